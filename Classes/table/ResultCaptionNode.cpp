/*
 * Fills the caption's scene with the texts of a ResultCaption and then lays out its two rows. The
 * order matters: rows are measured from the nodes' current boxes and visibility, so texts and
 * visibility have to be set first.
 */
#include "table/ResultCaptionNode.h"

#include "engine/ui/Text.h"
#include "support/Factory.h"
#include "table/NamedChild.h"

namespace {

constexpr float kRowGap = 14.f;
const engine::Color4B kWinColor{124, 240, 140, 255};
const engine::Color4B kPushColor{235, 238, 245, 255};
const engine::Color4B kLossColor{255, 120, 110, 255};

// A hidden or null node measures 0, which centreRow takes as absent: it gets neither room nor a
// gap.
float widthOf(const engine::Node* node) { return node && node->isVisible() ? node->getBoundingBox().size.width : 0.f; }

// Centres the shown nodes of a row around x = 0, `gap` apart, in the order given.
void centreRow(std::initializer_list<engine::Node*> row) {
    float total = 0.f;
    int shown = 0;
    for (engine::Node* node : row) {
        if (widthOf(node) <= 0.f) continue;
        total += widthOf(node);
        ++shown;
    }
    // Gaps lie only between shown nodes. Widths 100 and 60 make a total of 174, so the row starts
    // at -87 and the centres land at -37 and 57.
    total += kRowGap * static_cast<float>(shown > 0 ? shown - 1 : 0);
    float x = -total / 2.f;
    for (engine::Node* node : row) {
        const float width = widthOf(node);
        if (width <= 0.f) continue;
        // Placing by x plus half the width expects nodes anchored at their middle.
        node->setPositionX(x + width / 2.f);
        x += width + kRowGap;
    }
}

}  // namespace

engine::Node* createResultCaptionNode(const ResultCaption& caption) {
    engine::Node* root = Factory::share()->getNodeCSB("cos/result_caption.csb");
    if (!root) return nullptr;
    auto* reason = namedChild<engine::ui::Text>(root, "lb_reason");
    auto* totals = namedChild<engine::ui::Text>(root, "lb_totals");
    auto* amount = namedChild<engine::ui::Text>(root, "lb_amount");
    engine::Node* x10 = namedChild(root, "x10_mark");
    // A scene lacking one of these nodes is returned as loaded, with nothing written.
    if (!reason || !totals || !amount || !x10) return root;

    reason->setString(caption.reason);
    reason->setVisible(!caption.reason.empty());
    totals->setString(caption.totals);
    amount->setString(caption.amount);
    switch (caption.result) {
        case TableRules::HandResult::Win: amount->setTextColor(kWinColor); break;
        case TableRules::HandResult::Push: amount->setTextColor(kPushColor); break;
        case TableRules::HandResult::Loss: amount->setTextColor(kLossColor); break;
    }
    x10->setVisible(caption.x10);
    centreRow({reason, totals});
    centreRow({amount, x10});
    return root;
}
