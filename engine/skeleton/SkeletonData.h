#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/skeleton/Atlas.h"

namespace engine {

// A skeleton's setup: its bones (each placed in its parent's space) and its slots (where a
// picture of the atlas hangs on a bone). Read from JSON:
//   {"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0,
//               "rotation": 90, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "arm", "bone": "arm", "attachment": "arm_picture"}]}
// A parent comes before its children; an attachment names a region of the atlas.
class SkeletonData : public Ref {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 position;
        float rotation = 0.f;
        float scaleX = 1.f;
        float scaleY = 1.f;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        // Empty when nothing hangs there in the setup pose.
        std::string attachment;
    };

    // Autoreleased; null when the text is not such a skeleton. Positions are multiplied by `scale`.
    static SkeletonData* create(const std::string& json, Atlas* atlas, float scale);
    bool init(const std::string& json, Atlas* atlas, float scale);
    ~SkeletonData() override;

    const std::vector<Bone>& getBones() const { return _bones; }
    const std::vector<Slot>& getSlots() const { return _slots; }
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    Atlas* getAtlas() const { return _atlas; }

private:
    SkeletonData() = default;
    bool parse(const std::string& json, float scale);

    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    RefPtr<Atlas> _atlas;
    friend struct Create;
};

}  // namespace engine
