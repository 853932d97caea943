#pragma once

namespace engine {
class Node;
namespace ui {
class ImageView;
}
}  // namespace engine

// The parts of the table's scene that the round shows, hides and fills, looked up once when the
// table is built: a scene file without one of them makes no table, so no step of a round meets a
// missing part.
class TableNodes {
public:
    // Finds every part under the scene's `root`; false, keeping none, when one is missing.
    bool find(const engine::Node* root);

    // The wooden panel of the balance, the chip tray and the stake.
    engine::Node* woodenPart() const { return _woodenPart; }
    // The stake's plate on the panel.
    engine::Node* betNode() const { return _betNode; }
    // The betting buttons: deal, max and the x10 video.
    engine::Node* startGame() const { return _startGame; }
    // The x10 video's button among the betting buttons.
    engine::Node* x10Button() const { return _x10Button; }
    // The badge that says the x10 bonus is in use.
    engine::Node* usingX10() const { return _usingX10; }
    // The player's buttons of the turn: hit and stand.
    engine::Node* inGame() const { return _inGame; }
    // Where the result banners of settled hands show.
    engine::Node* results() const { return _results; }
    // Where settled cards fly off to.
    engine::Node* cardsAwayPoint() const { return _cardsAwayPoint; }
    // The split offer with its yes and no.
    engine::Node* split() const { return _split; }
    // The places of the player's and the dealer's hands.
    engine::Node* myCards() const { return _myCards; }
    engine::Node* hostCards() const { return _hostCards; }
    // The shoe in the casino's dress: its two halves, and the card on top that deals fly from.
    engine::ui::ImageView* shoeBottom() const { return _shoeBottom; }
    engine::ui::ImageView* shoeTop() const { return _shoeTop; }
    engine::ui::ImageView* shoeCard() const { return _shoeCard; }

private:
    engine::Node* _woodenPart = nullptr;
    engine::Node* _betNode = nullptr;
    engine::Node* _startGame = nullptr;
    engine::Node* _x10Button = nullptr;
    engine::Node* _usingX10 = nullptr;
    engine::Node* _inGame = nullptr;
    engine::Node* _results = nullptr;
    engine::Node* _cardsAwayPoint = nullptr;
    engine::Node* _split = nullptr;
    engine::Node* _myCards = nullptr;
    engine::Node* _hostCards = nullptr;
    engine::ui::ImageView* _shoeBottom = nullptr;
    engine::ui::ImageView* _shoeTop = nullptr;
    engine::ui::ImageView* _shoeCard = nullptr;
};
