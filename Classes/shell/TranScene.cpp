/*
 * Plays one of two animations of a scene file and times a callback and its own removal to the
 * animation's length. goIn() and goOut() differ just in the animation's name; play() does the work
 * for both with an action sequence on this node.
 */
#include "shell/TranScene.h"

#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scenefile/ActionTimeline.h"
#include "support/Factory.h"
#include "support/VisibleRect.h"

TranScene* TranScene::create() { return engine::createAutoreleased<TranScene>(); }

bool TranScene::init() {
    if (!engine::Node::init()) return false;
    engine::Node* tree = Factory::share()->getNodeCSB(SCENE_FILE);
    if (tree) {
        tree->setPosition(VisibleRect::center());
        addChild(tree);
        // Stays null when the tree carries no timeline; play() then waits zero seconds.
        _timeline = dynamic_cast<engine::ActionTimeline*>(tree->getUserObject());
    }
    return true;
}

float TranScene::goIn(engine::CallFunc* callback) { return play(REVEAL_ANIMATION, callback); }

float TranScene::goOut(engine::CallFunc* callback) { return play(COVER_ANIMATION, callback); }

float TranScene::play(const char* animation, engine::CallFunc* callback) {
    float wait = 0.f;
    if (_timeline && _timeline->isAnimationInfoExists(animation)) {
        const engine::AnimationInfo info = _timeline->getAnimationInfo(animation);
        _timeline->play(animation, false);
        // Frames to seconds: an animation from frame 10 to 40 waits 30 / FRAME_RATE.
        wait = static_cast<float>(info.endIndex - info.startIndex) / engine::ActionTimeline::FRAME_RATE;
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(wait)};
    if (callback) steps.push_back(callback);
    // Removal comes last, since a node taken out earlier would stop its actions before the
    // callback ran.
    steps.push_back(engine::RemoveSelf::create());
    runAction(engine::Sequence::create(steps));
    return wait;
}
