/*
 * Parses skeleton JSON into bones and slots that refer to each other by index, resolving names
 * while reading. init stores the atlas before parse because parse looks up the slots' attachments
 * in it, and bones are read before slots so that each slot can be resolved to a bone.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include "engine/base/Create.h"
#include "engine/internal/scenefile/JsonFields.h"
#include "engine/utils/JsonDocument.h"

namespace engine {

SkeletonData* SkeletonData::create(const std::string& json, Atlas* atlas, float scale) {
    return createAutoreleased<SkeletonData>(json, atlas, scale);
}

bool SkeletonData::init(const std::string& json, Atlas* atlas, float scale) {
    // A null atlas is refused here, so a caller may pass on the result of a failed atlas load.
    if (!atlas) return false;
    _atlas = atlas;
    return parse(json, scale);
}

SkeletonData::~SkeletonData() = default;

int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SkeletonData::parse(const std::string& json, float scale) {
    rapidjson::Document document;
    if (!engine::json::parseObject(json, document)) return false;
    JsonFields top(document);
    const rapidjson::Value* bones = top.getArray("bones");
    if (!bones || bones->Empty()) return false;
    for (const auto& object : bones->GetArray()) {
        if (!object.IsObject()) return false;
        JsonFields f(object);
        Bone bone;
        std::string parent;
        if (!f.get("name", bone.name) || findBone(bone.name) >= 0) return false;
        // Only bones already read are found, so a parent's index is below its child's, and a bone
        // naming itself or a later one fails. Without a parent field the index stays -1, which
        // marks a root.
        if (f.get("parent", parent) && (bone.parent = findBone(parent)) < 0) return false;
        f.get("x", bone.position.x);
        f.get("y", bone.position.y);
        // Only the position is scaled: x 10 at scale 0.5 is stored as 5, while scaleX and scaleY
        // stay as given.
        bone.position = bone.position * scale;
        f.get("rotation", bone.rotation);
        f.get("scaleX", bone.scaleX);
        f.get("scaleY", bone.scaleY);
        if (!f.ok()) return false;
        _bones.push_back(bone);
    }
    if (const rapidjson::Value* slots = top.getArray("slots")) {
        for (const auto& object : slots->GetArray()) {
            if (!object.IsObject()) return false;
            JsonFields f(object);
            Slot slot;
            std::string bone;
            if (!f.get("name", slot.name) || !f.get("bone", bone) || (slot.bone = findBone(bone)) < 0) return false;
            if (f.get("attachment", slot.attachment) && !_atlas->findRegion(slot.attachment)) return false;
            if (!f.ok()) return false;
            _slots.push_back(slot);
        }
    }
    return top.ok();
}

}  // namespace engine
