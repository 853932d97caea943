/*
 * Moves chips between the player's balance and the table stake until the deal hands the round to
 * the per-frame update. A tap on a tray chip is checked against the limits, copied onto the panel
 * and merged into the stack of its value; a tap on a stack sends one chip back. The running stake,
 * the stacks and the saved balance change together, so balance plus stake stays the same while
 * betting. The labels are refreshed after those changes, which also drops a bet message whose
 * cause has gone.
 */
#include "table/WorldGame.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/PlatformLog.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/CasinoData.h"
#include "profile/UserData.h"
#include "support/Sound.h"
#include "support/TextConversions.h"
#include "support/TouchBinding.h"
#include "table/CardManager.h"
#include "table/ChipPile.h"
#include "table/Money.h"
#include "table/NamedChild.h"
#include "table/TableRules.h"

namespace {

// The tagged slide of a stack into its place on the panel.
constexpr int kStackSlideTag = 12;
constexpr float kStackSpacing = 90.f;
constexpr float kStackY = 50.f;
// Shared by the flights, the slide into place and the touch delay of a new chip, so that a chip
// starting a stack becomes tappable about when it arrives.
constexpr float kChipFlight = 0.2f;
// "max" gives up after this many chips, whatever is left to stake.
constexpr int kMaxChipsPerPress = 101;

void traceMax(const std::string& text) { engine::PlatformLog::write(engine::PlatformLog::Level::Debug, "WorldGame", text); }

// Where `node` stands, in the space of `other`.
engine::Vec2 placeIn(const engine::Node* node, const engine::Node* other) {
    // A node's position is relative to its parent, so the way to another space leads through the
    // parent's world space. The node must therefore have a parent.
    return other->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

}  // namespace

std::string WorldGame::chipPicture(int value) const {
    auto chip = _casino->chips.find(value);
    return chip != _casino->chips.end() ? chip->second : std::string();
}

// The casino holds its limits as text, so they are parsed at each call.
int WorldGame::minBet() const { return strTo<int>(_casino->min_bet); }

int WorldGame::maxBet() const { return strTo<int>(_casino->max_bet); }

void WorldGame::loadChips() {
    engine::Node* tray = namedChild(_nodes.woodenPart(), "chips_node");
    auto* chipTemplate = namedChild<engine::ui::ImageView>(tray, "chip_icon");
    const float width = chipTemplate->getBoundingBox().size.width;
    const float count = static_cast<float>(_casino->chips.size());
    // Centres the row on the template: four chips 100 wide around x = 0 start at -200 + 50 = -150
    // and end at 150.
    float x = chipTemplate->getPositionX() - width * (count / 2.f) + width / 2.f;
    const float y = chipTemplate->getPositionY();
    for (const auto& [value, picture] : _casino->chips) {
        auto* chip = static_cast<engine::ui::ImageView*>(chipTemplate->clone());
        chip->setVisible(true);
        chip->setName("chip_" + intToStr(value));
        chip->setPosition(x, y);
        tray->addChild(chip);
        chip->loadTexture(picture, engine::ui::Widget::TextureResType::PLIST);
        chip->setTouchEnabled(true);
        // Named copies, because before C++20 a lambda cannot capture structured bindings.
        const int chipValue = value;
        const std::string chipPicture = picture;
        bindTouch(chip, TouchType::BEGAN, [this, chipValue, chipPicture](engine::Ref* sender, TouchType type) {
            cb_bet(sender, type, chipValue, chipPicture);
        });
        // Taking a chip back and "max" find the tray chip by its value here.
        _chipButtons[value] = chip;
        x += width;
    }
    chipTemplate->setVisible(false);
}

// The sender must be the tray chip itself, since it is cloned and gives the flight its starting
// point; cb_max passes it for the same reason.
void WorldGame::cb_bet(engine::Ref* sender, TouchType type, int value, const std::string& picture) {
    if (type != TouchType::BEGAN) return;
    const TableRules::ChipRefusal refusal = TableRules::checkChip(_bet, value, maxBet(), balance());
    // The message stays while the same chip would be refused for the same reason.
    auto holds = [this, value, refusal] { return TableRules::checkChip(_bet, value, maxBet(), balance()) == refusal; };
    switch (refusal) {
        case TableRules::ChipRefusal::OverMaximum:
            showBetMessage(formatText("Max bet is $ %s", convertToMoney(_casino->max_bet).c_str()), holds);
            return;
        case TableRules::ChipRefusal::ShortOfChips: showBetMessage("You are not enough Chips", holds); return;
        case TableRules::ChipRefusal::None: break;
    }
    Sound::share()->PlaySoundEffect("bet", false);
    auto* trayChip = static_cast<engine::ui::ImageView*>(sender);
    auto* chip = static_cast<engine::ui::ImageView*>(trayChip->clone());
    engine::Node* panel = _nodes.betNode();
    chip->setPosition(placeIn(trayChip, panel));
    panel->addChild(chip);
    bindTouch(chip, TouchType::BEGAN, [this, value, picture](engine::Ref* chipSender, TouchType touchType) {
        cb_unbet(chipSender, touchType, value, picture);
    });
    // The copy starts on top of the tray chip: until it has flown off, a quick second tap must
    // reach the tray chip and stake again, not take this one back.
    chip->setTouchEnabled(false);
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(kChipFlight),
                                             engine::CallFunc::create([chip] { chip->setTouchEnabled(true); })));
    // addBet raises _bet first, so the save below pairs the lowered balance with the new stake.
    addBet(value, chip);
    setBalanceAndStake(balance() - value, _bet);
    setUIChipsText();
    hideChuaDatTien();
}

// Raises the running stake only; saving it and refreshing the labels are left to the caller. A
// call without an image must not name a value already staked, because joining a stack moves the
// image.
void WorldGame::addBet(int value, engine::ui::ImageView* image) {
    _bet += value;
    auto stack = _betStacks.find(value);
    if (stack != _betStacks.end()) {
        // One more chip of a value already staked joins its stack and goes.
        ++stack->second.first;
        showChipPile(stack->second.second, chipPicture(value), stack->second.first);
        image->runAction(engine::Spawn::create(
            engine::ScaleTo::create(kChipFlight, 1.f),
            engine::Sequence::create(
                engine::EaseIn::create(engine::MoveTo::create(kChipFlight, stack->second.second->getPosition()), 1.f),
                engine::RemoveSelf::create())));
        return;
    }
    if (image) _betStacks[value] = BetStack{1, image};

    const float stacks = static_cast<float>(_betStacks.size());
    // Centres the stacks around x = 6: one stands at 6, two at -39 and 51, three at -84, 6 and 96.
    float x = -((stacks - 1.f) / 2.f) * kStackSpacing + 6.f;
    int index = 0;
    for (auto& entry : _betStacks) {
        engine::ui::ImageView* chip = entry.second.second;
        // The map runs by ascending value, so larger chips stand further right and are drawn above
        // smaller ones.
        chip->setLocalZOrder(index++);
        if (chip == image) chip->runAction(engine::ScaleTo::create(kChipFlight, 1.f));
        // A slide still running from an earlier layout would pull the chip towards its old place.
        // The tag stops that slide alone and leaves the chip's other actions running.
        chip->stopActionByTag(kStackSlideTag);
        engine::Action* slide = engine::EaseIn::create(engine::MoveTo::create(kChipFlight, engine::Vec2{x, kStackY}), 3.f);
        slide->setTag(kStackSlideTag);
        chip->runAction(slide);
        x += kStackSpacing;
    }
}

void WorldGame::cb_unbet(engine::Ref*, TouchType type, int value, const std::string&) {
    if (type != TouchType::BEGAN) return;
    auto stack = _betStacks.find(value);
    auto button = _chipButtons.find(value);
    // Both are needed: the stack holds the count to lower, the tray chip is where the returned
    // chip flies.
    if (stack == _betStacks.end() || button == _chipButtons.end()) return;
    Sound::share()->PlaySoundEffect("unbet", false);

    engine::ui::ImageView* stackChip = stack->second.second;
    engine::Node* tray = button->second->getParent();
    // A copy makes the flight, so the stack can stay in place with one chip fewer. It is set to
    // show a single chip, whatever pile the stack pictured.
    auto* flying = static_cast<engine::ui::ImageView*>(stackChip->clone());
    flying->setTouchEnabled(false);
    showChipPile(flying, chipPicture(value), 1);
    flying->setPosition(placeIn(stackChip, tray));
    tray->addChild(flying);
    flying->runAction(
        engine::Spawn::create(engine::Sequence::create(engine::MoveTo::create(kChipFlight, button->second->getPosition()),
                                                       engine::RemoveSelf::create()),
                              engine::ScaleTo::create(kChipFlight, 1.f)));

    // _bet is lowered only further down, so the new stake is worked out here. Lowering _bet before
    // this line would take the chip off twice in the save.
    setBalanceAndStake(balance() + value, _bet - value);
    if (stack->second.first > 1) {
        --stack->second.first;
        showChipPile(stackChip, chipPicture(value), stack->second.first);
    } else {
        stackChip->removeFromParent();
        _betStacks.erase(stack);
        // Adds nothing to the stake; it closes the gap the removed stack left.
        addBet(0, nullptr);
    }
    _bet -= value;
    setUIChipsText();
}

void WorldGame::cb_max(engine::Ref*, TouchType type) {
    if (type != TouchType::BEGAN) return;
    const int limit = maxBet();
    // Stays constant through the loop, as each accepted chip moves its value from the balance to
    // _bet.
    const int total = balance() + _bet;
    std::vector<int> values;
    for (const auto& entry : _casino->chips) values.push_back(entry.first);

    int value = -1;
    std::string picture;
    // The round count also ends the loop when no chip fits, for then _bet no longer grows.
    for (int round = 0; round < kMaxChipsPerPress && _bet < limit && _bet < total; ++round) {
        traceMax(formatText("coin = %d, _bet=%d", balance(), _bet));
        // Keeps the same chip until it no longer fits, then picks again. With chips of 5, 25 and
        // 100, a limit of 130 and ample balance, it stakes 100, then 25, then 5.
        if (value == -1 || _bet + value > limit || _bet + value > total) {
            value = TableRules::nextMaxChip(values, _bet, limit, total, value);
            auto chip = _casino->chips.find(value);
            if (chip != _casino->chips.end()) picture = chip->second;
            traceMax(formatText("betvalue = %d", value));
        }
        auto button = _chipButtons.find(value);
        if (button != _chipButtons.end()) {
            // Goes through the ordinary tap, so each chip gets the same check, animation and save
            // as one staked by hand.
            cb_bet(button->second, TouchType::BEGAN, value, picture);
            traceMax(formatText("add betvalue = %d, _bet=%d", value, _bet));
        }
    }
}

void WorldGame::cb_deal(engine::Ref*, TouchType type) {
    if (type != TouchType::BEGAN) return;
    const TableRules::DealRefusal refusal = TableRules::checkDeal(_bet, minBet(), maxBet());
    // The message stays while the stake would be refused for the same reason.
    auto holds = [this, refusal] { return TableRules::checkDeal(_bet, minBet(), maxBet()) == refusal; };
    switch (refusal) {
        case TableRules::DealRefusal::BelowMinimum:
            showBetMessage(formatText("Min bet is $ %s", convertToMoney(_casino->min_bet).c_str()), holds);
            return;
        case TableRules::DealRefusal::AboveMaximum:
            showBetMessage(formatText("Max bet is $ %s", convertToMoney(_casino->max_bet).c_str()), holds);
            return;
        case TableRules::DealRefusal::None: break;
    }
    if (!CardManager::share()->canDeal()) {
        // A damaged card catalogue deals nothing: the round never starts, so the stake goes back.
        returnStake();
        // Shown after returnStake, whose label refresh may hide a bet message.
        showChuaDatTien("Cannot deal: stake returned");
        return;
    }
    hideChuaDatTien();
    hideWoodenPart();
    // From the deal on the stake plays and the round uses the bonus: a round ended by closing the
    // game forfeits both.
    UserData::share()->setTableBonus(false);
    // Clears only the saved stake; _bet is not reset here and still holds the amount in play.
    setBalanceAndStake(balance(), 0);
    scheduleUpdate();
    _isPlaying = true;
    if (engine::Node* menu = namedChild(_rootNode, "menuBtn")) menu->setVisible(false);
}

void WorldGame::returnStake() {
    // Must come before _bet is cleared, which is the amount given back.
    setBalanceAndStake(balance() + _bet, 0);
    // The pictures leave the panel before the map is cleared, as the map is what leads to them.
    for (auto& entry : _betStacks) entry.second.second->removeFromParent();
    _betStacks.clear();
    _bet = 0;
    setUIChipsText();
}

// Call it after both the balance and _bet have their new values: it reads them for the labels and
// for the message's condition. A chip of 100 refused at a balance of 60 keeps its message until,
// say, enough chips are bought.
void WorldGame::setUIChipsText() {
    _betText->setString(_bet != 0 ? "BET : $" + convertToMoney(_bet) : "");
    _chipsText->setString("$ " + convertToMoney(balance()));
    _tableBalance.show(balance());
    // Chips bought, a chip taken back, a new round's stake: a message they answered goes.
    if (_betMessageHolds && !_betMessageHolds()) hideChuaDatTien();
}

// A later message replaces the earlier condition, so only the latest one is tested.
void WorldGame::showBetMessage(const std::string& text, const std::function<bool()>& holds) {
    showChuaDatTien(text);
    _betMessageHolds = holds;
}
