#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Singletons;
class SkeletonAnimation;
class SkeletonData;
class SkeletonRenderer;
}  // namespace engine

// Loads each skeleton once (its ".json" and ".atlas" beside each other, under a path prefix) and
// hands out animation nodes of it, reusing one that was handed back.
class SkeletonRendererCache {
public:
    static SkeletonRendererCache* share();
    virtual ~SkeletonRendererCache();

    virtual const std::string& getPath() const { return _path; }
    virtual void setPath(const std::string& path) { _path = path; }
    std::string getFullPath(const std::string& name) const { return _path + name; }

    // The list file is a JSON object: "folder_spine" holds the path prefix, every other member an
    // array of skeleton names; all named skeletons are loaded under that prefix.
    void loadAllSkeletonData(const std::string& listFile);
    // Skeletons always load at scale 1.0; `scale` is ignored.
    void loadSkeletonData(const std::string& name, float scale);
    // Null when the skeleton's files are missing or invalid.
    engine::SkeletonData* getSkeletonData(const std::string& name);
    // An animation node in its setup pose, or the one last handed back under that name, held by
    // the caller alone. Null when the skeleton cannot be loaded.
    engine::RefPtr<engine::SkeletonAnimation> getSkeletonAnimation(const std::string& name);
    // Takes the node off its parent and keeps it, visible, for the next request of that name.
    void pushSkeletonAnimation(const std::string& name, engine::SkeletonAnimation* node);

protected:
    // The game uses the one cache of share(); tests build their own.
    SkeletonRendererCache() = default;

private:
    std::string _path;
    // By full name.
    std::map<std::string, engine::RefPtr<engine::SkeletonRenderer>> _renderers;
    std::map<std::string, engine::RefPtr<engine::SkeletonAnimation>> _released;
    friend class engine::Singletons;
};
