/*
 * Builds the sheet that asks whether to buy a product and hands the choice to a callback. create()
 * makes the node and its tree of boxes and labels; the keyboard listener exists from onEnter() to
 * onExit(), while the sheet is in a running scene. Button clicks and keys both end in answer(),
 * which empties the callback before calling it, so the first answer counts and later ones do
 * nothing.
 */
#include "platform/desktop/SandboxStoreDialog.h"

#include "engine/base/Create.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"

namespace desktop {

namespace {

constexpr const char* kFont = "fonts/text_bold.ttf";
constexpr float kPanelWidth = 560.f;
constexpr float kPanelHeight = 280.f;

// Makes the box behind the shade, the sheet and both buttons. Taking touches is what lets a button
// be clicked and the shade stop a tap beside the sheet.
engine::ui::Layout* panel(const std::string& name, const engine::Size& size, const engine::Color3B& color, uint8_t opacity) {
    engine::ui::Layout* layout = engine::ui::Layout::create();
    layout->setName(name);
    layout->setContentSize(size);
    layout->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor(color);
    layout->setBackGroundColorOpacity(opacity);
    layout->setTouchEnabled(true);
    return layout;
}

engine::Label* label(const std::string& text, float size, const engine::Color4B& color) {
    engine::Label* line = engine::Label::createWithTTF(text, kFont, size);
    line->setTextColor(color);
    // Positions given to a label mean the middle of its text, so a longer title grows evenly to
    // both sides.
    line->setAnchorPoint({0.5f, 0.5f});
    return line;
}

}  // namespace

SandboxStoreDialog* SandboxStoreDialog::create(const std::string& title, const std::string& price,
                                               std::function<void(bool bought)> onAnswer) {
    return engine::createAutoreleased<SandboxStoreDialog>(title, price, std::move(onAnswer));
}

bool SandboxStoreDialog::init(const std::string& title, const std::string& price,
                              std::function<void(bool bought)> onAnswer) {
    // The callback is stored once the tree stands; after a failed init answer() finds none and
    // does nothing.
    if (!Node::init() || !build(title, price)) return false;
    _onAnswer = std::move(onAnswer);
    return true;
}

bool SandboxStoreDialog::build(const std::string& title, const std::string& price) {
    setName("sandbox_store");
    const engine::Size screen(1280.f, 720.f);
    // Design coordinates: the overlay is drawn without the scene's camera offset.
    addChild(panel("sandbox_store_shade", screen, {0, 0, 0}, 150));

    engine::ui::Layout* sheet = panel("sandbox_store_sheet", {kPanelWidth, kPanelHeight}, {246, 246, 248}, 255);
    // Centres the sheet by its lower left corner: (1280 - 560) / 2 = 360 across and (720 - 280) /
    // 2 = 220 up.
    sheet->setPosition((screen.width - kPanelWidth) / 2.f, (screen.height - kPanelHeight) / 2.f);
    addChild(sheet);

    auto place = [sheet](engine::Node* node, float x, float y) {
        node->setPosition(x, y);
        sheet->addChild(node);
    };
    place(label("Sandbox store", 20.f, {110, 110, 120, 255}), kPanelWidth / 2.f, 248.f);
    place(label(title, 30.f, {30, 30, 36, 255}), kPanelWidth / 2.f, 196.f);
    place(label(price, 36.f, {20, 120, 60, 255}), kPanelWidth / 2.f, 142.f);

    auto button = [&](const std::string& name, const std::string& text, const engine::Color3B& color, float x, bool bought) {
        engine::ui::Layout* key = panel(name, {220.f, 64.f}, color, 255);
        key->setPosition(x, 28.f);
        engine::Label* caption = label(text, 28.f, {255, 255, 255, 255});
        caption->setPosition(110.f, 32.f);
        key->addChild(caption);
        // The click comes after build() has returned, so `bought` is captured by value here,
        // unlike the references the enclosing lambda takes.
        key->addClickEventListener([this, bought](engine::Ref*) { answer(bought); });
        sheet->addChild(key);
    };
    // Cancel spans x 40 to 260 and Buy 300 to 520, which leaves 40 at both edges of the 560 wide
    // sheet and 40 between them.
    button("sandbox_store_cancel", "Cancel", {128, 128, 136}, 40.f, false);
    button("sandbox_store_buy", "Buy", {30, 150, 70}, kPanelWidth - 260.f, true);
    return true;
}

void SandboxStoreDialog::answer(bool bought) {
    if (!_onAnswer) return;
    auto onAnswer = std::move(_onAnswer);
    // A moved-from std::function may still hold something, so it is cleared for the test above to
    // stop a second answer.
    _onAnswer = nullptr;
    // Taken off the screen before the answer is told, and alive until it has been.
    const engine::RefPtr<SandboxStoreDialog> alive = this;
    removeFromParentAndCleanup(true);
    onAnswer(bought);
}

void SandboxStoreDialog::onEnter() {
    engine::Node::onEnter();
    _keys = engine::EventListenerKeyboard::create();
    // The sheet's keys stop here: the game below does not hear them.
    _keys->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        using Key = engine::EventKeyboard::KeyCode;
        const bool buy = code == Key::KEY_ENTER || code == Key::KEY_SPACE;
        // Other keys return before stopPropagation() and stay available to the listeners below.
        if (!buy && code != Key::KEY_BACK) return;
        event->stopPropagation();
        // Comes last, because it takes the sheet off the screen and so runs onExit(), which
        // removes this listener.
        answer(buy);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keys, this);
}

void SandboxStoreDialog::onExit() {
    if (_keys) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_keys);
    // `_keys` is a plain pointer that keeps nothing alive, so it is dropped with the registration;
    // onEnter() makes a new listener.
    _keys = nullptr;
    engine::Node::onExit();
}

}  // namespace desktop
