/*
 * Draws the lower chips and the count badge as children of the top chip, so they move and go away
 * with it. Every chip and badge added here carries a fixed name, by which the next call removes
 * the old pile before drawing the new one.
 */
#include "table/ChipPile.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kPileMost = 5;
constexpr float kStep = 6.f;
const char* const kPileChipName = "pile_chip";
const char* const kCountName = "pile_count";
const char* const kCountBadge = "score_badge.png";

}  // namespace

void showChipPile(engine::Node* topChip, const std::string& picture, int count) {
    if (!topChip) return;
    while (engine::Node* old = topChip->getChildByName(kPileChipName)) old->removeFromParent();
    // Removed before the count is looked at, so a stack that shrinks from 7 to 5 loses its badge.
    if (engine::Node* old = topChip->getChildByName(kCountName)) old->removeFromParent();

    const engine::Size size = topChip->getContentSize();
    const engine::Vec2 middle{size.width / 2.f, size.height / 2.f};
    // The top chip counts as one of those shown: a count of 3 adds two chips, a count of 7 adds
    // four and the badge "x7".
    const int shown = count < kPileMost ? count : kPileMost;
    for (int i = 1; i < shown; ++i) {
        engine::Sprite* chip = engine::Sprite::createWithSpriteFrameName(picture);
        if (!chip) break;
        chip->setName(kPileChipName);
        // Drawn under the top chip, each lower one a little further down and to alternate sides.
        const float sideways = (i % 2 ? 2.5f : -2.f);
        chip->setPosition(middle + engine::Vec2{sideways, -kStep * static_cast<float>(i)});
        // The tint runs from 230 down to 200, within what uint8_t holds.
        chip->setColor(engine::Color3B{static_cast<uint8_t>(240 - 10 * i), static_cast<uint8_t>(240 - 10 * i),
                                       static_cast<uint8_t>(240 - 10 * i)});
        // The falling z-order puts each chip behind the one above it.
        topChip->addChild(chip, -i);
    }
    if (count <= kPileMost) return;
    // The count on a small dark badge at the pile's right.
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kCountBadge);
    if (!badge) return;
    badge->setName(kCountName);
    badge->setScale(0.62f);
    badge->setPosition(engine::Vec2{size.width + 6.f, size.height * 0.25f});
    auto* label = engine::ui::Text::create("x" + std::to_string(count), "fonts/text_bold.ttf", 34.f);
    label->setTextColor(engine::Color4B{255, 255, 255, 255});
    const engine::Size badgeSize = badge->getContentSize();
    label->setPosition(engine::Vec2{badgeSize.width / 2.f, badgeSize.height / 2.f});
    badge->addChild(label);
    topChip->addChild(badge, 1);
}
