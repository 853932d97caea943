/*
 * Gives a new scene the director's window size once, in init, and marks a physics scene with a
 * flag alone.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    scene->_physics = true;
    return scene;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
