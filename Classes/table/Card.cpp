/*
 * Shows a card by switching its two sprites, and answers whether it rests or is turned from the
 * node's own position, scale and visibility, so running actions change the answers.
 */
#include "table/Card.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"
#include "support/Sound.h"

engine::RefPtr<Card> Card::create(engine::Node* node, const CardInfo& cardInfo) {
    return engine::adoptRef(engine::createOwned<Card>(node, cardInfo));
}

bool Card::init(engine::Node* node, const CardInfo& cardInfo) {
    _cardNode = node;
    _cardInfo = cardInfo;
    _readPosition = engine::Vec2{0.f, 0.f};
    _flipped = false;
    return true;
}

void Card::showFace(bool faceUp) {
    if (engine::Node* front = _cardNode->getChildByName("front")) front->setVisible(faceUp);
    if (engine::Node* back = _cardNode->getChildByName("back")) back->setVisible(!faceUp);
}

// `_flipped` is kept, so a card turned down and up again makes no second sound.
void Card::hide() { showFace(false); }

void Card::show() {
    if (!_flipped) {
        Sound::share()->PlaySoundEffect("card_flip", false);
        _flipped = true;
    }
    // Only the width shrinks. The sprites are swapped at width 0, where the change can't be seen.
    _cardNode->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f), engine::ScaleTo::create(0.15f, 0.f, 1.f),
                                                  engine::CallFunc::create([this] { showFace(true); }),
                                                  engine::ScaleTo::create(0.15f, 1.f, 1.f)));
}

bool Card::isReadShow() const {
    // The exact compare with 1 works because the flip ends on a scale of exactly 1; partway
    // through, the width differs.
    return _cardNode->getPosition().distance(_readPosition) < 0.5f && _cardNode->getScaleX() == 1.f;
}

bool Card::wasShow() const {
    engine::Node* front = _cardNode->getChildByName("front");
    return front && front->isVisible() && _cardNode->getScaleX() == 1.f;
}
