/*
 * Shows or hides the quit confirmation in the running scene. No state is kept here: the scene's
 * children, looked up by tag, say whether the dialog is open, so each toggle decides afresh
 * between opening and closing. Opening sizes the board first and then fills it, because the
 * helpers that place its parts measure from the board's content size. Both ways are animated, and
 * the backdrop stays behind as a transparent child for the next opening.
 */
#include "utils/ZuExitDialog.h"

#include <functional>
#include <string>

#include "appslinked/ZuAppsLinked.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::Director;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

const char* const kBoardPicture = "velmar/9patch.png";
const char* const kPictureFrame = "velmar/intersBoard.png";
const char* const kFont = "velmar/cambria.ttf";
constexpr float kFontSize = 45.f;
const Color3B kTitleColour(48, 180, 228);
const Color3B kInkColour(10, 10, 10);
const Color4F kRuleGrey(0.8f, 0.8f, 0.8f, 1.f);
// Out of 255, so the scene behind is dimmed by about 59 percent and stays visible.
constexpr uint8_t kBackdropOpacity = 150;
constexpr float kOpenSeconds = 0.1f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kFadeSeconds = 0.1f;
const Size kPlainBoardSize(640.f, 370.f);
// The extra 330 of height over the plain board makes room for the 310 high picture frame between
// the question and the lower rule.
const Size kPictureBoardSize(640.f, 700.f);
const Size kPictureFrameSize(520.f, 310.f);
// The answers' buttons: this much narrower than half the board, and this tall (the cell below the
// lower rule is 81 high).
constexpr float kButtonInset = 60.f;
constexpr float kButtonHeight = 62.f;

void fadeTo(Node* node, uint8_t opacity) { node->runAction(engine::FadeTo::create(kFadeSeconds, opacity)); }

// Size::ZERO sets no text box, so the label is as large as its text and does not wrap.
engine::Label* centredText(const std::string& text, const Color3B& colour, const Vec2& position) {
    auto* label = engine::Label::createWithTTF(text, kFont, kFontSize, Size::ZERO, engine::TextHAlignment::CENTER,
                                               engine::TextVAlignment::TOP);
    label->setTextColor(Color4B(colour, 255));
    label->setPosition(position);
    return label;
}

// A button as big as most of its cell below the lower rule, so a touch anywhere near the word and
// the key-navigation ring frame the answer, not just its letters.
engine::ui::Button* titledButton(const std::string& title, const Vec2& position, const Size& size,
                                 const std::function<void()>& action) {
    auto* button = engine::ui::Button::create();
    // Has to be off before the size is set; otherwise the button takes its size from its title and
    // the cell size is lost.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    button->setTitleText(title);
    button->setTitleFontName(kFont);
    button->setTitleFontSize(kFontSize);
    button->setTitleColor(kInkColour);
    button->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    button->setPosition(position);
    button->setZoomScale(0.2f);
    button->setPressedActionEnabled(true);
    // The lambda holds its own copy of the action, since the click comes long after the caller's
    // argument is gone.
    button->addClickEventListener([action](engine::Ref*) { action(); });
    return button;
}

}  // namespace

void ZuExitDialog::toggle() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Node* backdrop = scene->getChildByTag(BACKDROP_TAG);
    if (!backdrop) {
        backdrop = engine::LayerColor::create();
        scene->addChild(backdrop, BACKDROP_Z_ORDER, BACKDROP_TAG);
    }
    backdrop->setColor(Color3B::BLACK);
    // The board's presence under its tag is the open state. It keeps the tag until its closing
    // animation has run, so it still counts as open during those 0.15 seconds.
    if (Node* board = scene->getChildByTag(BOARD_TAG)) close(board, backdrop);
    else open(scene, backdrop);
}

void ZuExitDialog::close(Node* board, Node* backdrop) {
    // The removal comes last in the sequence, so the board leaves the scene only after it has
    // shrunk to nothing, taking its children and touch listener with it.
    board->runAction(engine::Sequence::create(engine::ScaleTo::create(kCloseSeconds, 0.f), engine::RemoveSelf::create()));
    fadeTo(backdrop, 0);
}

void ZuExitDialog::open(engine::Scene* scene, Node* backdrop) {
    // Without its picture there is no dialog to show.
    auto* board = engine::Scale9Sprite::create(kBoardPicture);
    if (!board) return;
    // Starts the fade from fully clear, whatever opacity the backdrop had. It comes after the
    // board check, so a missing picture leaves the backdrop undimmed.
    backdrop->setOpacity(0);
    fadeTo(backdrop, kBackdropOpacity);

    Size window = Director::getInstance()->getWinSize();
    board->setPosition(window.width / 2, window.height / 2);
    board->setScale(0.f);
    board->runAction(engine::ScaleTo::create(kOpenSeconds, 1.f));

    Node* picture = ZuAppsLinked::getInstance()->getMoreInterstitials(1.f);
    // Must precede the add calls below: they read this size to place the rules, texts and buttons.
    board->setContentSize(picture ? kPictureBoardSize : kPlainBoardSize);
    if (picture) addPicture(board, picture);
    swallowTouches(board);
    addRules(board);
    addTexts(board);
    addButtons(board);
    scene->addChild(board, BOARD_Z_ORDER, BOARD_TAG);
}

void ZuExitDialog::addPicture(Node* board, Node* picture) {
    auto* frame = engine::Scale9Sprite::create(kPictureFrame);
    // Without the frame the promotion picture is left out, but the board keeps its taller size and
    // the dialog still opens.
    if (!frame) return;
    const Size& boardSize = board->getContentSize();
    frame->setContentSize(kPictureFrameSize);
    // Measured from the top: on the 700 high board the centre is at 320, so the 310 high frame
    // spans 165 to 475, above the lower rule at 100 and below the question at 550.
    frame->setPosition(boardSize.width / 2, boardSize.height - 380.f);
    // The promotion pictures are 650 x 390; the frame shows them at 504 x 294.
    picture->setScale(static_cast<float>(504.0 / 650.0), static_cast<float>(294.0 / 390.0));
    // Children are placed in the frame's own coordinates, so half its size is its middle; 504 x
    // 294 inside 520 x 310 leaves a border of 8 on each side.
    picture->setPosition(kPictureFrameSize.width / 2, kPictureFrameSize.height / 2);
    frame->addChild(picture);
    board->addChild(frame);
}

void ZuExitDialog::addRules(Node* board) {
    const float w = board->getContentSize().width, h = board->getContentSize().height;
    auto* rules = engine::DrawNode::create();
    rules->setLineWidth(2.f);
    // The title rule hangs from the top edge, while the two grey ones stay at fixed heights from
    // the bottom, so only the space between them grows with the board.
    rules->drawRect(Vec2(19.f, h - 100.f), Vec2(w - 19.f, h - 101.f), Color4F(Color4B(kTitleColour, 255)));
    rules->drawLine(Vec2(19.f, 100.f), Vec2(w - 19.f, 100.f), kRuleGrey);
    rules->drawLine(Vec2(w / 2, 19.f), Vec2(w / 2, 100.f), kRuleGrey);
    board->addChild(rules);
}

void ZuExitDialog::addTexts(Node* board) {
    const float w = board->getContentSize().width, h = board->getContentSize().height;
    board->addChild(centredText("Are you sure ?", kTitleColour, Vec2(w / 2, h - 60.f)));
    board->addChild(centredText("Do you want to quit ?", kInkColour, Vec2(w / 2, h - 150.f)));
}

void ZuExitDialog::addButtons(Node* board) {
    const float w = board->getContentSize().width;
    // On a 640 wide board each cell is 260 x 62. "No" is centred at 160 and spans 30 to 290, "Yes"
    // is centred at 480 and spans 350 to 610, which keeps both clear of the divider at 320.
    const Size cell(w / 2.f - kButtonInset, kButtonHeight);
    // "No" is the same toggle that opened the dialog: it finds the board by its tag and closes it.
    board->addChild(titledButton("No", Vec2(w / 4, 60.f), cell, &ZuExitDialog::toggle));
    board->addChild(titledButton("Yes", Vec2(3 * w / 4, 60.f), cell, [] { Director::getInstance()->end(); }));
}

void ZuExitDialog::swallowTouches(Node* board) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims the touch without testing its position, so touches beside the board are swallowed
    // too. The listener is tied to the board's place in the scene graph, which lets the buttons
    // above it answer first.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, board);
}
