#include "shell/LayerGamePlay.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "shell/TranScene.h"
#include "support/ControllTivi.h"
#include "table/WorldGame.h"

LayerGamePlay* LayerGamePlay::create() {
    auto* layer = new LayerGamePlay();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

bool LayerGamePlay::init() {
    if (!engine::Layer::init()) return false;
    if (TranScene* reveal = TranScene::create()) {
        addChild(reveal, REVEAL_Z_ORDER);
        reveal->goIn();
    }
    ControllTivi::share()->forwardKeysOf(this);
    return true;
}

void LayerGamePlay::newGame(CasinoData* casino) {
    WorldGame* table = WorldGame::create();
    if (!table) return;
    addChild(table, 0);
    table->newGame(casino);
}

void LayerGamePlay::replaceScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    scene->addChild(this, 0, LAYER_NAME);
    engine::Director::getInstance()->replaceScene(scene);
}
