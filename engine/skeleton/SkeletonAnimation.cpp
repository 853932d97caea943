/*
 * Advances the clock and then recomputes the bones' world transforms on each update, so a pose
 * reset since the last one takes effect without its own updateWorldTransform call.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Create.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    return createAutoreleased<SkeletonAnimation>(&SkeletonAnimation::initWithData, data);
}

void SkeletonAnimation::onEnter() {
    SkeletonRenderer::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float delta) {
    _time += delta;
    updateWorldTransform();
}

}  // namespace engine
