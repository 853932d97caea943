/*
 * Advances a fractional frame number and applies every track's value at that frame to its node.
 * startWithTarget looks the nodes up once, and from then on _trackNodes and the tracks are matched
 * by index. Starting, seeking and stepping all end in applyFrame. Clones share their track data
 * until one of them is edited, while the playing state belongs to each timeline.
 */
#include "engine/scenefile/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "engine/scenefile/NodePath.h"

namespace engine {

namespace {

// Frames are counted in float steps of 1/60 s; a count within this of a whole frame is that frame,
// so thirty steps land exactly on frame 30 and not a hair before it.
constexpr double FRAME_SNAP = 1e-3;

double snapToFrame(double frame) {
    double whole = std::round(frame);
    // A count of 29.9997 becomes 30, being 0.0003 away, while 29.5 stays as it is.
    return std::fabs(frame - whole) < FRAME_SNAP ? whole : frame;
}

}  // namespace

ActionTimeline::ActionTimeline() : _data(std::make_shared<Data>()) {}

ActionTimeline* ActionTimeline::create() { return createAutoreleased<ActionTimeline>(); }

ActionTimeline::~ActionTimeline() { releaseNodes(); }

ActionTimeline* ActionTimeline::clone() const {
    auto* copy = create();
    copy->_data = _data;
    return copy;
}

ActionTimeline::Data& ActionTimeline::editableData() {
    // Copies the data first if a clone shares it, so building on one timeline leaves the others
    // unchanged.
    if (_data.use_count() > 1) _data = std::make_shared<Data>(*_data);
    return *_data;
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) { editableData().animations[info.name] = info; }

void ActionTimeline::addTrack(const TimelineTrack& track) { editableData().tracks.push_back(track); }

bool ActionTimeline::isAnimationInfoExists(const std::string& name) const { return _data->animations.count(name) != 0; }

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    auto found = _data->animations.find(name);
    return found == _data->animations.end() ? AnimationInfo{} : found->second;
}

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bindNodes();
    // Playing may have been requested before there was a tree; applyFrame then had no nodes to
    // reach, so the current frame is shown now.
    if (_playing) applyFrame();
}

void ActionTimeline::stop() {
    releaseNodes();
    Action::stop();
}

void ActionTimeline::bindNodes() {
    // A restart must first give back the old nodes, or their retains would leak and the new list
    // would be appended to the old one.
    releaseNodes();
    // Remembered apart from _target, so that releaseNodes skips exactly the node that was not
    // retained here.
    _boundRoot = _target;
    for (const TimelineTrack& track : _data->tracks) {
        Node* node = findNodeByPath(_target, track.getNodePath());
        if (node && node != _boundRoot) node->retain();
        // A node that was not found is stored as null too; leaving it out would shift every later
        // track onto the wrong node.
        _trackNodes.push_back(node);
    }
}

void ActionTimeline::releaseNodes() {
    for (Node* node : _trackNodes)
        if (node && node != _boundRoot) node->release();
    _trackNodes.clear();
    _boundRoot = nullptr;
}

void ActionTimeline::play(const std::string& name, bool loop) {
    auto found = _data->animations.find(name);
    if (found == _data->animations.end()) return;
    gotoFrameAndPlay(found->second.startIndex, found->second.endIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    _startFrame = startFrame;
    // An end before the start is raised to the start, so the range's length is never negative.
    _endFrame = std::max(startFrame, endFrame);
    _loop = loop;
    _frame = startFrame;
    _playing = true;
    applyFrame();
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    _frame = frame;
    _playing = false;
    applyFrame();
}

int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(_frame)); }

void ActionTimeline::step(float dt) {
    if (!_playing) return;
    _frame = snapToFrame(_frame + static_cast<double>(dt) * FRAME_RATE);
    if (_frame >= _endFrame) {
        int length = _endFrame - _startFrame;
        if (_loop && length > 0) {
            // The overshoot is carried over: in a range of 10 to 40, frame 43 becomes 10 + 33 mod
            // 30 = 13, and exactly 40 becomes 10. A loop of zero length takes the other branch,
            // since fmod by zero gives no number.
            _frame = snapToFrame(_startFrame + std::fmod(_frame - _startFrame, length));
        } else {
            _frame = _endFrame;
            _playing = false;
        }
    }
    applyFrame();
}

void ActionTimeline::applyFrame() {
    // Runs over the bound nodes, not the tracks, so it does nothing before binding or after stop.
    for (size_t i = 0; i < _trackNodes.size(); ++i) _data->tracks[i].apply(_trackNodes[i], _frame);
}

}  // namespace engine
