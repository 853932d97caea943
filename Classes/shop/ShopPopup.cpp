/*
 * Helpers shared by pop-ups that sell chips: they build a scene file into a pop-up, place its back
 * button and frame a purchase. A purchase is a pair of calls: startPurchase shows the waiting
 * indicator and hands over to MyPurchase, and endPurchase must follow with the result to hide it
 * again. After a success the caller can go on to sayPurchased and refreshLobby. The functions keep
 * no state of their own.
 */
#include "shop/ShopPopup.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "lobby/LayerMenu.h"
#include "shop/MyPurchase.h"
#include "support/Factory.h"
#include "support/Notice.h"
#include "support/Sound.h"
#include "support/VisibleRect.h"
#include "table/Money.h"
#include "table/NamedChild.h"

namespace shop_popup {

namespace {
constexpr float kBackButtonInset = 100.f;
constexpr float kHalfDesignWidth = 640.f;
}  // namespace

engine::Node* addScene(engine::Node* popup, const std::string& file, int zOrder, const std::string& name) {
    engine::Node* root = Factory::share()->getNodeCSB(file);
    if (!root) return nullptr;
    root->setPosition(VisibleRect::center());
    popup->addChild(root, zOrder, name);
    return root;
}

engine::Node* placeBackButton(engine::Node* root, Edge edge) {
    engine::Node* back = namedChild(root, "back_btn");
    if (!back) return nullptr;
    const float x = edge == Edge::LEFT ? VisibleRect::left().x + kBackButtonInset
                                       : VisibleRect::right().x - kBackButtonInset;
    // Turns a visible-area x into one relative to a root centred at x 640. With a visible area
    // from 0 to 1280, LEFT gives 100 - 640 = -540 and RIGHT gives 1180 - 640 = 540.
    back->setPositionX(x - kHalfDesignWidth);
    return back;
}

void refreshLobby(engine::Node* node) {
    if (!node) node = namedChild(engine::Director::getInstance()->getRunningScene(), "LayerMenu");
    // The cast gives null for a missing node as well as for one of another type, so without a
    // lobby nothing happens.
    if (auto* lobby = dynamic_cast<LayerMenu*>(node)) lobby->updateCoin();
}

void addToRunningScene(engine::Node* popup, int zOrder, const std::string& name) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(popup, zOrder, name);
}

void startPurchase(void* owner, const std::string& productName, const IAPAgent::PurchaseCallback& onResult, int chips) {
    MyPurchase::getInstance()->setWaitingNodeVisible(true);
    MyPurchase::getInstance()->buyItem(owner, productName, onResult, chips);
}

bool endPurchase(IAPAgent::IAPPurchareResult result, engine::Node* screen, Notice::Place place) {
    // Done before the result is looked at, so the early return below cannot leave the indicator
    // showing.
    MyPurchase::getInstance()->setWaitingNodeVisible(false);
    if (result == IAPAgent::IAPPurchareResult::Failure) Notice::show(screen, Notice::PURCHASE_FAILED, place);
    if (result == IAPAgent::IAPPurchareResult::Canceled) Notice::show(screen, Notice::PURCHASE_CANCELLED, place);
    if (result != IAPAgent::IAPPurchareResult::Success) return false;
    Sound::share()->PlaySoundEffect("buy_success", false);
    return true;
}

void sayPurchased(int chips, engine::Node* screen) {
    const std::string text = std::string(Notice::PURCHASE_COMPLETE) + ": +" + convertToMoney(chips) + " chips";
    if (screen) Notice::show(screen, text);
    else Notice::show(engine::Director::getInstance()->getRunningScene(), text, Notice::Place::UNDER_TOP_BAR);
}

}  // namespace shop_popup
