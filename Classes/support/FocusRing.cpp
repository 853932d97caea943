#include "support/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Widget.h"

namespace {

// Above every picture and title of the button.
constexpr int kRingZOrder = 10000;

// Opaque, so the pieces of a band may overlap where they meet.
const engine::Color4F kDarkEdge(0.12f, 0.08f, 0.03f, 1.f);
const engine::Color4F kGold(0.878f, 0.714f, 0.275f, 1.f);
const engine::Color4F kGoldLight(1.f, 0.94f, 0.69f, 1.f);
constexpr int kArcSteps = 10;
// How much the button's scale on screen changes before its ring is drawn again.
constexpr float kRedrawChange = 0.01f;

float worldScaleOf(const engine::Node* node) {
    return node->convertToWorldSpace({1.f, 0.f}).distance(node->convertToWorldSpace({0.f, 0.f}));
}

// A band `halfWidth` either side of the outline of a pill `inset` inside a w x h box: straight
// sides and round ends (a circle around a square box), the shape of the game's buttons and chips.
void pillBand(engine::DrawNode* node, float w, float h, float inset, float halfWidth, const engine::Color4F& color) {
    const float radius = std::min(w, h) / 2.f - inset;
    if (radius <= 0.f) return;
    const float left = inset + radius, right = w - inset - radius;
    const float bottom = inset + radius, top = h - inset - radius;
    // The corners' centres, anticlockwise from the top right, each with its quarter of the turn.
    const engine::Vec2 centres[4] = {{right, top}, {left, top}, {left, bottom}, {right, bottom}};
    std::vector<engine::Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / kArcSteps) * 1.5707964f;
            outline.push_back(centres[corner] + engine::Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    for (size_t i = 0; i < outline.size(); ++i)
        node->drawSegment(outline[i], outline[(i + 1) % outline.size()], halfWidth, color);
}

}  // namespace

FocusRing* FocusRing::create() { return engine::createAutoreleased<FocusRing>(); }

void FocusRing::surround(engine::ui::Widget* button) {
    leave();
    if (!button) return;
    setAnchorPoint({0.5f, 0.5f});
    button->addChild(this, kRingZOrder, NODE_NAME);
    fitButton();
    setScale(ARRIVAL_SCALE);
    runAction(engine::EaseQuadOut::create(engine::ScaleTo::create(SETTLE_SECONDS, 1.f)));
    scheduleUpdate();
}

void FocusRing::leave() {
    stopAllActions();
    unscheduleUpdate();
    if (getParent()) removeFromParentAndCleanup(true);
}

void FocusRing::update(float) {
    if (!getParent() || std::abs(worldScaleOf(getParent()) - _drawnScale) <= kRedrawChange * _drawnScale) return;
    fitButton();
}

void FocusRing::fitButton() {
    engine::Node* button = getParent();
    // The same width on screen whatever the button's scale (the table's promotion icon is shrunk).
    _drawnScale = worldScaleOf(button);
    const float unit = _drawnScale > 0.f ? 1.f / _drawnScale : 1.f;
    const engine::Size size = button->getContentSize();
    const engine::Size framed(size.width + 2 * MARGIN * unit, size.height + 2 * MARGIN * unit);
    drawFrame(framed, unit);
    setContentSize(framed);
    setPosition(size.width / 2, size.height / 2);
}

void FocusRing::drawFrame(const engine::Size& size, float unit) {
    clear();
    const float w = size.width, h = size.height;
    // Dark outside and inside, gold between with a light line along its inner edge.
    pillBand(this, w, h, 1.f * unit, 1.f * unit, kDarkEdge);
    pillBand(this, w, h, 4.f * unit, 2.f * unit, kGold);
    pillBand(this, w, h, 6.75f * unit, 0.75f * unit, kGoldLight);
    pillBand(this, w, h, 8.25f * unit, 0.75f * unit, kDarkEdge);
}
