/*
 * Creates skeleton nodes that schedule their own updates whenever they enter a scene.
 */
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    auto* animation = new SkeletonAnimation();
    if (!animation->initWithData(data)) {
        delete animation;
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

void SkeletonAnimation::onEnter() {
    SkeletonRenderer::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float delta) {
    _time += delta;
    // Local placements reset by setBonesToSetupPose since the last frame reach the world
    // transforms here.
    updateWorldTransform();
}

}  // namespace engine
