#include "table/WorldGame.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/CasinoData.h"
#include "support/VisibleRect.h"
#include "table/CardGroup.h"
#include "table/Money.h"
#include "table/TableRules.h"

// What the table shows beyond the round's own nodes, so the player can read a round at a glance.

namespace {

const char* const kPlaceName = "hand_place";
const char* const kPlaceText = "hand_place_text";
const char* const kPlacePlate = "hand_active";
// A hand's place, a tag across the foot of its cards, clear of the felt's print below them.
const engine::Vec2 kPlaceOffset{0.f, -80.f};
// Edge tabs of the hands waiting off screen: their height on the table, and how far apart they
// stack when several wait on one side.
constexpr float kTabY = 430.f;
constexpr float kTabStep = 92.f;
constexpr float kTabWidth = 150.f;
constexpr int kTabZOrder = 100;
const engine::Color4B kActiveColor{255, 214, 102, 255};
const engine::Color4B kWaitingColor{200, 206, 214, 255};

engine::ui::Text* textNode(const std::string& name, const std::string& font, float size) {
    auto* text = engine::ui::Text::create("", font, size);
    text->setName(name);
    return text;
}

// The "HAND 2 / 3" node under a hand's cards, made on first use.
engine::Node* placeOf(CardGroup* hand) {
    engine::Node* handNode = hand->getCardParentNode();
    if (engine::Node* place = handNode->getChildByName(kPlaceName)) return place;
    engine::Node* place = engine::Node::create();
    place->setName(kPlaceName);
    place->setPosition(kPlaceOffset);
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("hand_active.png")) {
        plate->setName(kPlacePlate);
        place->addChild(plate);
    }
    place->addChild(textNode(kPlaceText, "fonts/title.ttf", 24.f));
    handNode->addChild(place, 100);
    return place;
}

std::string tabName(size_t index) { return "hand_tab_" + std::to_string(index + 1); }

// The edge tab of the hand at `index`, made on first use on the table's root.
engine::Node* tabOf(engine::Node* root, size_t index) {
    const std::string name = tabName(index);
    if (engine::Node* tab = root->getChildByName(name)) return tab;
    engine::Sprite* tab = engine::Sprite::createWithSpriteFrameName("hand_tab.png");
    if (!tab) tab = engine::Sprite::create();
    tab->setName(name);
    auto* title = textNode("hand_tab_title", "fonts/title.ttf", 20.f);
    title->setTextColor(kActiveColor);
    auto* detail = textNode("hand_tab_text", "fonts/text_bold.ttf", 22.f);
    tab->addChild(title);
    tab->addChild(detail);
    root->addChild(tab, kTabZOrder);
    return tab;
}

}  // namespace

void WorldGame::dressFelt(engine::Sprite* pattern) {
    using Res = engine::ui::Widget::TextureResType;
    if (pattern && !_casino->felt.empty()) pattern->setTexture(_casino->felt);
    engine::Node* print = _rootNode->getChildByName("table_felt");
    if (!print) return;
    if (auto* trim = dynamic_cast<engine::ui::ImageView*>(print->getChildByName("felt_trim"))) {
        trim->setVisible(!_casino->felt_trim.empty());
        if (trim->isVisible()) trim->loadTexture(_casino->felt_trim, Res::LOCAL);
    }
    if (auto* oval = dynamic_cast<engine::ui::ImageView*>(print->getChildByName("bet_circle"))) {
        oval->setVisible(!_casino->bet_circle.empty());
        if (oval->isVisible()) oval->loadTexture(_casino->bet_circle, Res::PLIST);
    }
}

void WorldGame::markBlackjacks() {
    for (CardGroup* hand : {_hostGroup.get(), currentGroup()}) {
        if (hand && hand->getNumberCard() == 2 && hand->bestScore() == TableRules::BLACKJACK) hand->setShowsBlackjack(true);
    }
}

void WorldGame::showHandPlaces() {
    const size_t hands = _myGroups.size();
    // Tabs left from hands no longer on the table hide; a single hand needs no places.
    for (size_t i = hands > 1 ? hands : 0; engine::Node* tab = _rootNode->getChildByName(tabName(i)); ++i) {
        tab->setVisible(false);
    }
    if (hands < 2) return;

    const float visibleLeft = _rootNode->convertToNodeSpace(VisibleRect::left()).x;
    const float visibleRight = _rootNode->convertToNodeSpace(VisibleRect::right()).x;
    int waitingLeft = 0, waitingRight = 0;
    for (size_t i = 0; i < hands; ++i) {
        CardGroup* hand = _myGroups[i].get();
        const bool active = static_cast<int>(i) == _currentGroup;
        const std::string place = "HAND " + std::to_string(i + 1) + " / " + std::to_string(hands);

        engine::Node* label = placeOf(hand);
        label->setVisible(!hand->getChecked());
        auto* text = static_cast<engine::ui::Text*>(label->getChildByName(kPlaceText));
        text->setString(place);
        text->setTextColor(active ? kActiveColor : kWaitingColor);
        if (engine::Node* plate = label->getChildByName(kPlacePlate)) plate->setVisible(active);

        // A hand whose place is off the screen waits at the edge on its side.
        engine::Node* tab = tabOf(_rootNode, i);
        const float x = hand->getReadPosition().x;
        const bool onLeft = x < visibleLeft;
        tab->setVisible(!active && !hand->getChecked() && (onLeft || x > visibleRight));
        if (!tab->isVisible()) continue;
        int& stacked = onLeft ? waitingLeft : waitingRight;
        tab->setScaleX(onLeft ? 1.f : -1.f);
        tab->setPosition(onLeft ? visibleLeft + kTabWidth / 2.f : visibleRight - kTabWidth / 2.f,
                         kTabY - kTabStep * static_cast<float>(stacked++));
        // The texts read the right way round on a mirrored tab, inside its rounded part.
        const float textX = kTabWidth / 2.f + 6.f;
        auto* title = static_cast<engine::ui::Text*>(tab->getChildByName("hand_tab_title"));
        auto* detail = static_cast<engine::ui::Text*>(tab->getChildByName("hand_tab_text"));
        title->setString(place);
        detail->setString(std::to_string(hand->bestScore()) + " · $" + convertToMoney(hand->getBet()));
        title->setPosition(engine::Vec2{textX, 58.f});
        detail->setPosition(engine::Vec2{textX, 30.f});
        title->setScaleX(tab->getScaleX());
        detail->setScaleX(tab->getScaleX());
    }
}
