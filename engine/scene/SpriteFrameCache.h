#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from sprite-sheet descriptions: property lists whose "frames"
// dictionary names each picture of one texture (formats 1 to 3: rectangle, offset, rotation flag,
// untrimmed size). Frames added from a description can be removed by naming it again.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads the description and its texture ("metadata/textureFileName" beside the description,
    // else the description's name with ".png"). Loading the same description twice does nothing.
    // False when the description or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() { removeSpriteFrames(); }
    bool addFrames(const std::string& plist, const ValueMap& description, Texture2D* texture,
                   const std::string& textureName);
    void addFramesFromDictionary(const ValueMap& frames, int format, Texture2D* texture, const std::string& key);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    // The frame names each loaded description added, by the description's full path.
    std::unordered_map<std::string, std::vector<std::string>> _framesByFile;
    friend class Singletons;
};

}  // namespace engine
