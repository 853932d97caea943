#include "shell/LayerOptions.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "support/Factory.h"
#include "support/VisibleRect.h"
#include "table/NamedChild.h"

LayerOptions* LayerOptions::create() { return engine::createAutoreleased<LayerOptions>(); }

bool LayerOptions::init() {
    if (!engine::Node::init()) return false;
    engine::Node* tree = Factory::share()->getNodeCSB(SCENE_FILE);
    if (!tree) return true;
    tree->setPosition(VisibleRect::leftTop());
    addChild(tree);
    if (auto* background = namedChild<engine::ui::Widget>(tree, "bg")) {
        background->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) removeFromParentAndCleanup(true);
        });
    }
    return true;
}

void LayerOptions::addToCurrentScene() {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(this, OVERLAY_Z_ORDER, OVERLAY_NAME);
}

bool LayerOptions::have() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildByName(OVERLAY_NAME);
}
