/*
 * Computes a property's value at a frame by finding the key frames around it, blending their
 * numbers and passing the result to the matching setter of the node. The search is binary, so the
 * key frames must be in ascending order; the constructor takes them as given.
 */
#include "engine/scenefile/TimelineTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f))); }

}  // namespace

TimelineTrack::TimelineTrack(std::string nodePath, TimelineProperty property, std::vector<TimelineKeyFrame> keyFrames)
    : _nodePath(std::move(nodePath)), _property(property), _keyFrames(std::move(keyFrames)) {}

void TimelineTrack::apply(Node* node, double frame) const {
    if (!node || _keyFrames.empty()) return;
    // The first key frame after `frame`; the value lies between it and the one before.
    auto next = std::upper_bound(_keyFrames.begin(), _keyFrames.end(), frame,
                                 [](double f, const TimelineKeyFrame& key) { return f < key.frame; });
    float v[3];
    if (next == _keyFrames.begin() || next == _keyFrames.end()) {
        const TimelineKeyFrame& held = next == _keyFrames.begin() ? _keyFrames.front() : _keyFrames.back();
        std::copy(held.value, held.value + 3, v);
    } else {
        const TimelineKeyFrame& from = *(next - 1);
        const TimelineKeyFrame& to = *next;
        const bool hold = from.hold || _property == TimelineProperty::VISIBLE;
        // Here from.frame <= frame < to.frame, so the divisor is above zero even when two keys
        // share a frame. Keys of 0 at frame 10 and 100 at frame 20 give progress 0.5 at frame 15,
        // hence 50 when linear.
        const double t = hold ? 0.0 : ease(from.easing, static_cast<float>((frame - from.frame) / (to.frame - from.frame)));
        for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(from.value[i] + (to.value[i] - from.value[i]) * t);
    }
    switch (_property) {
        case TimelineProperty::POSITION: node->setPosition(Vec2(v[0], v[1])); break;
        case TimelineProperty::SCALE: node->setScale(v[0], v[1]); break;
        case TimelineProperty::ROTATION: node->setRotation(v[0]); break;
        case TimelineProperty::OPACITY: node->setOpacity(toByte(v[0])); break;
        case TimelineProperty::VISIBLE: node->setVisible(v[0] != 0.f); break;
        case TimelineProperty::COLOR: node->setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2]))); break;
    }
}

}  // namespace engine
