#pragma once

#include <string>
#include <vector>

#include "engine/plugin/PurchaseService.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridgePeer.h"

class LayerSorry;

namespace engine {
class Node;
}

namespace shop_testing {

// The purchase service as a test drives it: it records what the game asks and reports only
// what the test tells it to.
class FakePurchaseService : public engine::plugin::PurchaseService {
public:
    void start(const Configuration&) override { ++starts; }
    void setDebug(bool on) override { debug = on; }
    void setListener(engine::plugin::PurchaseListener* value) override { listener = value; }
    void purchase(const std::string& productName) override { purchases.push_back(productName); }
    void restore() override { ++restores; }
    void refresh() override { ++refreshes; }
    std::vector<engine::plugin::PurchaseProduct> getProducts() const override { return products; }
    void finishTransaction(const std::string& id) override { finished.push_back(id); }

    // A success of `name` with a transaction id.
    void succeed(const std::string& name, const std::string& transactionId);

    engine::plugin::PurchaseListener* listener = nullptr;
    int starts = 0;
    int restores = 0;
    int refreshes = 0;
    bool debug = false;
    std::vector<std::string> purchases;
    std::vector<std::string> finished;
    std::vector<engine::plugin::PurchaseProduct> products;
};

// The shop on stage: the packaged scene files, a test catalogue (tests/data/game/shop), a fresh
// profile, the fake service installed and ready, a recording bridge peer answering videos, and
// an empty running scene. Buttons are pressed by name through the engine's touch dispatch.
class ShopFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void setChips(int chips);
    int chips() const;
    // The balance the save file holds now.
    int savedChips() const;
    // Whether rewarded videos answer as ready.
    void setVideoReady(bool ready);
    // Answers the video shown last.
    void finishVideo(bool completed);
    // Taps the first shown node of the path, as a finger would.
    void tap(const std::vector<std::string>& path);
    engine::Node* find(const std::vector<std::string>& path) const;
    std::string textOf(const std::vector<std::string>& path) const;
    int waitingNodes() const;
    // The out-of-chips offer for a casino of that minimum stack, on the running scene.
    LayerSorry* openSorry(const std::string& minStack, const std::string& badge = "badge_vegas.png");
    // The sound names played so far, in order.
    std::vector<std::string> soundsPlayed();

    FakePurchaseService store;
    testing_support::RecordingBridgePeer bridge;
    bool videoReady = false;
};

}  // namespace shop_testing
