/*
 * Passes purchase requests from screens on to IAPAgent and manages the waiting indicator. It keeps
 * no purchase state of its own: owner, callback and chip amount go straight to the agent. The
 * indicator is found by name in the running scene, so each scene gets its own.
 */
#include "shop/MyPurchase.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ActionTimeline.h"
#include "support/Factory.h"
#include "support/VisibleRect.h"

MyPurchase* MyPurchase::getInstance() {
    static MyPurchase* instance = nullptr;
    // The constructor is private; a lambda written inside a member function may still call it.
    return engine::Singletons::instance(instance, [] { return new MyPurchase(); });
}

void MyPurchase::loadIAPPlugin() { IAPAgent::getInstance()->initIAP(); }

void MyPurchase::buyItem(void* owner, const std::string& productName, const IAPAgent::PurchaseCallback& callback,
                         int chips) {
    IAPAgent::getInstance()->purchase(owner, productName, callback, chips);
}

void MyPurchase::restore(void* owner, const IAPAgent::ProductsCallback& callback) {
    IAPAgent::getInstance()->restore(owner, callback);
}

void MyPurchase::setWaitingNodeVisible(bool visible) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Node* waiting = scene->getChildByName(WAITING_NODE_NAME);
    // Built on demand: the first call in a scene creates it, and so does a call after the timeout
    // has removed it.
    if (!waiting) {
        waiting = Factory::share()->getNodeCSB(WAITING_NODE_FILE);
        if (!waiting) return;
        waiting->setPosition(VisibleRect::center());
        scene->addChild(waiting, WAITING_NODE_Z_ORDER, WAITING_NODE_NAME);
        if (auto* timeline = dynamic_cast<engine::ActionTimeline*>(waiting->getUserObject())) timeline->play("spin", true);
    }
    waiting->setVisible(visible);
    if (visible) {
        // The timeout removes the node rather than hiding it, so a purchase that never reports
        // back cannot block the screen for longer than 10 seconds.
        waiting->runAction(
            engine::Sequence::create(engine::DelayTime::create(WAITING_NODE_TIMEOUT), engine::RemoveSelf::create()));
    }
}
