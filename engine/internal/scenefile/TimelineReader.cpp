/*
 * Builds an ActionTimeline from a JSON object in two passes, the named frame ranges of
 * "animations" and then the "tracks" of key frames. Each track names a node by path and one
 * property, and the property decides what shape the "value" of its key frames must have. The path
 * is only stored in the track; no node is looked up here. Any malformed entry makes the whole read
 * return null, even if earlier entries were already added to the timeline.
 */
#include "engine/internal/scenefile/TimelineReader.h"

#include <string>
#include <vector>

#include "engine/internal/scenefile/JsonFields.h"
#include "engine/scenefile/ActionTimeline.h"

namespace engine {

namespace {

const std::pair<const char*, TimelineProperty> PROPERTIES[] = {
    {"position", TimelineProperty::POSITION}, {"scale", TimelineProperty::SCALE},
    {"rotation", TimelineProperty::ROTATION}, {"opacity", TimelineProperty::OPACITY},
    {"visible", TimelineProperty::VISIBLE},   {"color", TimelineProperty::COLOR},
};

// How a key frame's value travels to the next one: a curve, or held ("constant").
struct KeyFrameEase {
    // These defaults let a row of EASINGS give the curve alone; only "constant" also sets `hold`.
    Easing easing = Easing::Linear;
    bool hold = false;
};

// "easeIn", "easeOut" and "easeInOut" are the quadratic curves.
const std::pair<const char*, KeyFrameEase> EASINGS[] = {
    {"linear", {Easing::Linear}},         {"constant", {Easing::Linear, true}},     {"easeIn", {Easing::QuadIn}},
    {"easeOut", {Easing::QuadOut}},       {"easeInOut", {Easing::QuadInOut}},       {"quadIn", {Easing::QuadIn}},
    {"quadOut", {Easing::QuadOut}},       {"quadInOut", {Easing::QuadInOut}},       {"cubicIn", {Easing::CubicIn}},
    {"cubicOut", {Easing::CubicOut}},     {"cubicInOut", {Easing::CubicInOut}},     {"sineIn", {Easing::SineIn}},
    {"sineOut", {Easing::SineOut}},       {"sineInOut", {Easing::SineInOut}},       {"backIn", {Easing::BackIn}},
    {"backOut", {Easing::BackOut}},       {"backInOut", {Easing::BackInOut}},       {"elasticIn", {Easing::ElasticIn}},
    {"elasticOut", {Easing::ElasticOut}}, {"elasticInOut", {Easing::ElasticInOut}}, {"bounceIn", {Easing::BounceIn}},
    {"bounceOut", {Easing::BounceOut}},   {"bounceInOut", {Easing::BounceInOut}},
};

// The key frame's value in the three numbers of TimelineKeyFrame.
bool readValue(TimelineProperty property, JsonFields& f, TimelineKeyFrame& key) {
    // The property fixes how many numbers are written: two for position and scale, three for
    // colour, one for the rest. Opacity and colour keep their 0..255 range, so [255, 128, 0]
    // becomes 255, 128, 0, and visibility becomes 1 or 0. A missing "value" does not clear ok(),
    // so the result must be tested as well.
    switch (property) {
        case TimelineProperty::POSITION:
        case TimelineProperty::SCALE: {
            Vec2 pair;
            if (!f.get("value", pair)) return false;
            key.value[0] = pair.x;
            key.value[1] = pair.y;
            return true;
        }
        case TimelineProperty::ROTATION: return f.get("value", key.value[0]);
        case TimelineProperty::OPACITY: {
            uint8_t opacity = 0;
            if (!f.getByte("value", opacity)) return false;
            key.value[0] = opacity;
            return true;
        }
        case TimelineProperty::VISIBLE: {
            bool visible = false;
            if (!f.get("value", visible)) return false;
            key.value[0] = visible ? 1.f : 0.f;
            return true;
        }
        case TimelineProperty::COLOR: {
            Color3B color;
            if (!f.get("value", color)) return false;
            key.value[0] = color.r;
            key.value[1] = color.g;
            key.value[2] = color.b;
            return true;
        }
    }
    return false;
}

bool readKeyFrame(TimelineProperty property, const rapidjson::Value& object, TimelineKeyFrame& key) {
    if (!object.IsObject()) return false;
    JsonFields f(object);
    // The order matters: key.frame is compared only after get() has filled it.
    if (!f.get("frame", key.frame) || key.frame < 0 || !readValue(property, f, key)) return false;
    KeyFrameEase ease;
    // With no "ease" the key keeps the defaults of TimelineKeyFrame. An unknown name also skips
    // this block, but it clears ok() and the key frame is refused below.
    if (f.getNamed("ease", EASINGS, ease)) {
        key.easing = ease.easing;
        key.hold = ease.hold;
    }
    return f.ok();
}

bool readTrack(const rapidjson::Value& object, ActionTimeline* timeline) {
    if (!object.IsObject()) return false;
    JsonFields f(object);
    std::string path;
    TimelineProperty property;
    if (!f.get("node", path) || !f.getNamed("property", PROPERTIES, property)) return false;
    const rapidjson::Value* frames = f.getArray("frames");
    // A track without key frames is refused, so addTrack() always receives at least one.
    if (!frames || frames->Empty()) return false;
    std::vector<TimelineKeyFrame> keys;
    for (const auto& frameObject : frames->GetArray()) {
        TimelineKeyFrame key;
        if (!readKeyFrame(property, frameObject, key)) return false;
        // Frames must strictly increase: 0, 10, 20 is accepted, while 0, 10, 10 fails at the third
        // key because 10 <= 10. The keys are not sorted here, so the file has to list them in
        // order.
        if (!keys.empty() && key.frame <= keys.back().frame) return false;
        keys.push_back(key);
    }
    if (!f.ok()) return false;
    timeline->addTrack(TimelineTrack(path, property, std::move(keys)));
    return true;
}

bool readAnimation(const rapidjson::Value& object, ActionTimeline* timeline) {
    if (!object.IsObject()) return false;
    JsonFields f(object);
    AnimationInfo info;
    if (!f.get("name", info.name) || !f.get("start", info.startIndex) || !f.get("end", info.endIndex)) return false;
    // The end may equal the start, giving a range of a single frame. Names must be unique: each
    // range is added before the next is read, so a second "idle" finds the first and fails the
    // read.
    if (info.startIndex < 0 || info.endIndex < info.startIndex || timeline->isAnimationInfoExists(info.name)) return false;
    timeline->addAnimationInfo(info);
    return f.ok();
}

}  // namespace

ActionTimeline* TimelineReader::read(const rapidjson::Value& object) {
    if (!object.IsObject()) return nullptr;
    auto* timeline = ActionTimeline::create();
    JsonFields f(object);
    // Both arrays are optional, and an object with neither gives a timeline to which nothing was
    // added. A member that is present but not an array is skipped here and refused by the ok()
    // test at the end.
    if (const auto* animations = f.getArray("animations"))
        for (const auto& animation : animations->GetArray())
            if (!readAnimation(animation, timeline)) return nullptr;
    if (const auto* tracks = f.getArray("tracks"))
        for (const auto& track : tracks->GetArray())
            if (!readTrack(track, timeline)) return nullptr;
    return f.ok() ? timeline : nullptr;
}

}  // namespace engine
