#pragma once

#include <string>

#include "shop/IAPAgent.h"
#include "support/Notice.h"

namespace engine {
class Node;
}

// What the chip store and the offers share.
namespace shop_popup {

// Builds `file` into `popup`, centred on the visible area; null when the scene file is missing.
engine::Node* addScene(engine::Node* popup, const std::string& file, int zOrder = 0, const std::string& name = "");
enum class Edge { LEFT, RIGHT };
// Moves the root's "back_btn" (the root centred on a 1280-wide design) 100 points in from an edge
// of the visible area; returns the button, null when the root has none.
engine::Node* placeBackButton(engine::Node* root, Edge edge);
// Asks the lobby to show the balance again: `node` when it is the lobby, else the running
// scene's "LayerMenu" when there is one.
void refreshLobby(engine::Node* node = nullptr);
// Adds the pop-up to the running scene.
void addToRunningScene(engine::Node* popup, int zOrder, const std::string& name);

// Shows the waiting indicator and starts the purchase (chips: as IAPAgent::purchase).
void startPurchase(void* owner, const std::string& productName, const IAPAgent::PurchaseCallback& onResult,
                   int chips = IAPAgent::CATALOGUE_CHIPS);
// The screen's part of a purchase result (the purchase front has credited the chips): hides the
// indicator and, on a success, plays "buy_success"; a failed or cancelled purchase says so over
// `screen`, at `place`. Whether it was a success.
bool endPurchase(IAPAgent::IAPPurchareResult result, engine::Node* screen, Notice::Place place = Notice::Place::BOTTOM);
// After a success: says over `screen` what the purchase gave ("Purchase complete: +5,000 chips");
// when `screen` is null (an offer, which closes once it has sold), over the running scene's lobby,
// under its top bar beside the balance that went up.
void sayPurchased(int chips, engine::Node* screen = nullptr);

}  // namespace shop_popup
