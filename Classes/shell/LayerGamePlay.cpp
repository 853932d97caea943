/*
 * Builds the table screen in steps: init adds the opening transition and key forwarding, newGame
 * adds the table, and replaceScene shows the layer.
 */
#include "shell/LayerGamePlay.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "shell/TranScene.h"
#include "support/ControllTivi.h"
#include "table/WorldGame.h"

LayerGamePlay* LayerGamePlay::create() { return engine::createAutoreleased<LayerGamePlay>(); }

bool LayerGamePlay::init() {
    if (!engine::Layer::init()) return false;
    if (TranScene* reveal = TranScene::create()) {
        addChild(reveal, REVEAL_Z_ORDER);
        reveal->goIn();
    }
    ControllTivi::share()->forwardKeysOf(this);
    return true;
}

// On false no table was added.
bool LayerGamePlay::newGame(CasinoData* casino) {
    WorldGame* table = WorldGame::create();
    if (!table) return false;
    addChild(table, 0);
    table->newGame(casino);
    return true;
}

// The layer must have no parent yet; the new scene takes it as a child, which keeps the
// autoreleased layer alive.
void LayerGamePlay::replaceScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->addChild(this, 0, LAYER_NAME);
    engine::Director::getInstance()->replaceScene(scene);
}
