/*
 * Checks that each panel opened over the lobby hides the casino card completely, on a 16:9 and a
 * 4:3 screen. The fixture sizes the view, loads the catalogue and shows the lobby; the test then
 * opens one panel at a time, compares world boxes and removes the panel before the next. Nodes are
 * looked up by name, so renaming "frame", "bg" or "panel" in the layouts breaks the lookup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/View.h"
#include "game/shell/ShellFixture.h"
#include "lobby/LayerMenu.h"
#include "shell/LayerOptions.h"
#include "shop/AskBuyCoin.h"
#include "shop/AskWelcomePack.h"
#include "shop/DataCoin.h"
#include "shop/LayerSorry.h"
#include "support/Kit.h"

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    const char* folder;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Shape;
// without it a parameter prints as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Depth first, the node itself included: the first match in child order wins, and null means no
// match. The starting node must not be null.
engine::Node* findBelow(engine::Node* node, const std::string& name) {
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

// Converting both corners takes in the scale of the node and its parents. The two corners bound
// the node only while nothing above it is rotated or flipped.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace({0.f, 0.f});
    const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// Shared edges count as covered: 0..100 covers 0..100, but not 0..101.
bool covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMaxX() >= inner.getMaxX() && outer.getMinY() <= inner.getMinY() &&
           outer.getMaxY() >= inner.getMaxY();
}

std::string describe(const engine::Rect& box) {
    return "x " + std::to_string(box.getMinX()) + ".." + std::to_string(box.getMaxX()) + ", y " +
           std::to_string(box.getMinY()) + ".." + std::to_string(box.getMaxY());
}

// The lobby of the packaged catalogue and art on a wide and a 4:3 screen, with each of the panels
// that open over it.
class LobbyOverlaysTest : public ShellFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        const Shape& shape = GetParam();
        // The view gets its shape before the menu is created, so the lobby is built for the screen
        // under test.
        auto* view = engine::Director::getInstance()->getOpenGLView();
        view->setFrameSize(static_cast<float>(shape.width), static_cast<float>(shape.height));
        view->setDesignResolutionSize(1280.f, 720.f, engine::ResolutionPolicy::NO_BORDER);
        useResources({shape.folder});
        Kit::loadResource("data/loading.json");
        CasinoManager::share()->loadData("data/menu_data.xml");
        DataCoin::share()->load("data/store_data.xml");
        UserData::share()->setchip(1000);
        menu = LayerMenu::create();
        menu->replaceScene();
        stepSeconds(0.5);
    }

    LayerMenu* menu = nullptr;
};

TEST_P(LobbyOverlaysTest, EachPanelOverTheLobbyHidesTheCasinoCardAndItsPlayButton) {
    engine::Node* card = findBelow(menu->getPageView(), "frame");
    ASSERT_NE(card, nullptr);
    // A card without width would shrink to a line that a panel hides too easily.
    ASSERT_GT(card->getContentSize().width, 0.f);
    const struct {
        const char* overlay;
        const char* panel;
        std::function<void()> open;
    } cases[] = {
        {"options", "bg", [] { LayerOptions::create()->addToCurrentScene(); }},
        {"welcome pack", "panel", [] { AskWelcomePack::create()->addToCurrentScene(); }},
        {"buy coins", "panel", [] { AskBuyCoin::create()->addToCurrentScene(); }},
        {"out of chips", "panel",
         [] {
             LayerSorry* offer = LayerSorry::create();
             offer->loadUI(CasinoManager::share()->getData().back());
             offer->addToCurrentScene();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overlay);
        c.open();
        stepSeconds(0.3);
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        // The panel just added is taken to be the scene's last child, which is why the previous
        // one must be gone by now.
        engine::Node* overlay = scene->getChildren().back();
        engine::Node* panel = findBelow(overlay, c.panel);
        ASSERT_NE(panel, nullptr);
        // Half a dimmed button peeking out below a panel reads as a button that is still there.
        EXPECT_TRUE(covers(worldBox(panel), worldBox(card)))
            << "the panel at " << describe(worldBox(panel)) << " leaves part of the card at " << describe(worldBox(card));
        overlay->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyOverlaysTest,
                         ::testing::Values(Shape{"Wide", 1280, 720, "cos"}, Shape{"FourByThree", 1024, 768, "cos_ipad"}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
