#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "table/CardInfo.h"

namespace engine {
struct Create;
class Node;
}  // namespace engine

// One card lying on the table: the catalogue record it was drawn as and the node that shows it.
// The node holds two sprites at its origin, "front" (the face) and "back" (the casino's card
// back); the card is face-up when "front" shows. The node belongs to its hand's node, not to the
// card.
class Card : public engine::Ref {
public:
    // Held by the caller alone (not autoreleased): the card goes when its last holder lets go.
    static engine::RefPtr<Card> create(engine::Node* node, const CardInfo& cardInfo);
    bool init(engine::Node* node, const CardInfo& cardInfo);

    // Face-down at once, silently.
    void hide();
    // Turns face-up in 0.35 s: a short pause, a squeeze to nothing, the face, and back to full
    // width. The flip sound plays on the card's first flip only.
    void show();
    // In place (within half a point of its read position) and not flipping.
    bool isReadShow() const;
    // Face-up and not flipping.
    bool wasShow() const;

    virtual CardInfo getCardInfo() const { return _cardInfo; }
    virtual void setCardInfo(const CardInfo& cardInfo) { _cardInfo = cardInfo; }
    virtual engine::Node* getCardNode() const { return _cardNode; }
    virtual void setCardNode(engine::Node* node) { _cardNode = node; }
    virtual engine::Vec2 getReadPosition() const { return _readPosition; }
    virtual void setReadPosition(const engine::Vec2& position) { _readPosition = position; }

protected:
    Card() = default;

private:
    void showFace(bool faceUp);

    CardInfo _cardInfo;
    engine::Node* _cardNode = nullptr;
    engine::Vec2 _readPosition;
    bool _flipped = false;
    friend struct engine::Create;
};
