/*
 * Builds the options overlay from its scene file, hangs it on whatever scene is running and binds
 * both touch and keys to its removal. Adding and asking are linked by one fixed name:
 * addToCurrentScene() attaches under it, and have() looks for it in the scene running at that
 * moment.
 */
#include "shell/LayerOptions.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "support/ControllTivi.h"
#include "support/Factory.h"
#include "support/TouchBinding.h"
#include "support/VisibleRect.h"
#include "table/NamedChild.h"

LayerOptions* LayerOptions::create() { return engine::createAutoreleased<LayerOptions>(); }

bool LayerOptions::init() {
    if (!engine::Node::init()) return false;
    engine::Node* tree = Factory::share()->getNodeCSB(SCENE_FILE);
    // Without a tree init() still succeeds and leaves an empty node with nothing bound to it.
    if (!tree) return true;
    tree->setPosition(VisibleRect::leftTop());
    addChild(tree);
    auto* background = namedChild<engine::ui::Widget>(tree, "bg");
    if (!background) return true;
    bindTouch(background, TouchPhase::ENDED, [this](engine::Ref*, TouchPhase) { removeFromParentAndCleanup(true); });
    // The whole overlay is its one button: back or Enter closes it, and no ring frames the screen.
    ControllTivi* keys = ControllTivi::share();
    keys->registerPopup(this, {}, nullptr, background);
    keys->pushButton(static_cast<int>(engine::EventKeyboard::KeyCode::KEY_ENTER), background, nullptr);
    return true;
}

void LayerOptions::addToCurrentScene() {
    // With no running scene nothing takes hold of the overlay, and have() stays false.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(this, OVERLAY_Z_ORDER, OVERLAY_NAME);
}

bool LayerOptions::have() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildByName(OVERLAY_NAME);
}
