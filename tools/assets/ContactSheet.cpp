/*
 * Gathers the pictures of a finished art set into one tall sheet under headings. The same layout
 * runs twice: first through a Flow without a context, to learn the height, then through one that
 * paints on a sheet of that height. Both passes must make the same calls in the same order, or the
 * pictures would not fit the measured size. The sheets and pictures named here must already be in
 * the set.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ArtSet.h"
#include "Cards.h"
#include "Casinos.h"
#include "Draw.h"
#include "OutputTree.h"
#include "Text.h"

namespace assets {

namespace {
constexpr double kWidth = 1800;
constexpr double kMargin = 24;

struct Item {
    const Picture* picture;
    double scale;
};

// Lays out pictures in rows; in dry mode only measures. Returns the y after the last row.
class Flow {
public:
    Flow(cairo_t* cr, double y) : _cr(cr), _y(y) {}

    void heading(const std::string& text) {
        newRow();
        if (_cr) {
            TextStyle style;
            style.face = Face::Bold;
            style.size = 22;
            style.fill = Rgb::hex(0xe0b646);
            cairo_save(_cr);
            // The text is placed by its centre, so adding half its width lines its left edge up
            // with the margin.
            double w = textWidth(style.face, style.size, text);
            drawText(_cr, text, kMargin + w / 2, _y + 14, style);
            cairo_restore(_cr);
        }
        // Advances in both modes, so that measuring and painting agree.
        _y += 36;
    }

    void add(const Picture& p, double scale = 1) {
        double w = p.width() * scale, h = p.height() * scale;
        // Wraps when the picture would pass x = 1776, but only if the row already holds something.
        // A picture wider than the sheet therefore goes at the margin without leaving an empty row
        // above it.
        if (_x + w > kWidth - kMargin && _x > kMargin) newRow();
        if (_cr) {
            cairo_save(_cr);
            cairo_translate(_cr, _x, _y);
            cairo_scale(_cr, scale, scale);
            cairo_set_source_surface(_cr, p.surface(), 0, 0);
            cairo_paint(_cr);
            cairo_restore(_cr);
        }
        _x += w + 10;
        _rowHeight = std::max(_rowHeight, h);
    }

    void newRow() {
        // An _x beyond the margin means the row has content. On an empty row the height stays put,
        // so a heading straight after newRow() adds no second gap.
        if (_x > kMargin) _y += _rowHeight + 14;
        _x = kMargin;
        _rowHeight = 0;
    }

    double end() {
        // Closes the open row first; otherwise the height of the last row would be missing from
        // the result.
        newRow();
        return _y;
    }

private:
    cairo_t* _cr;
    double _x = kMargin, _y, _rowHeight = 0;
};

void layout(const ArtSet& art, cairo_t* cr, Flow& flow) {
    flow.heading("Cards");
    for (Suit suit : {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club}) {
        for (int i = 0; i < 13; ++i) flow.add(art.frame("sheets/cards", cardFrameName(cardRanks()[i], suit)));
        flow.newRow();
    }
    flow.heading("Chips");
    for (const auto& [name, picture] : art.sheets().at("sheets/chips")) flow.add(picture);
    flow.heading("Casinos: background, badge, title, card back, shoe");
    for (const CasinoStyle& c : casinoStyles()) {
        flow.add(art.file("res/bg_" + c.id + ".png"), 0.25);
        flow.add(art.frame("sheets/casinos", "badge_" + c.id + ".png"), 0.7);
        flow.add(art.frame("sheets/casinos", "title_" + c.id + ".png"));
        flow.add(art.frame("sheets/cards", "card_back_" + c.id + ".png"));
        flow.add(art.frame("sheets/casinos", "sabot_bot_" + c.id + ".png"));
        flow.add(art.frame("sheets/casinos", "sabot_top_" + c.id + ".png"));
        flow.newRow();
    }
    for (const char* sheet : {"sheets/table", "cos/sheets/screen", "cos_ipad/sheets/screen", "sheets/lobby", "sheets/store",
                              "sheets/offers", "res/res_logo"}) {
        flow.heading(sheet);
        // Wide pictures are shrunk to save room: one 1000 wide takes 500 here, and 300 in the
        // files section below.
        for (const auto& [name, picture] : art.sheets().at(sheet)) flow.add(picture, picture.width() > 900 ? 0.5 : 1);
    }
    flow.heading("Files");
    for (const auto& [path, picture] : art.files()) flow.add(picture, picture.width() > 400 ? 0.3 : 1);
    (void)cr;
}
}  // namespace

void writeContactSheet(const ArtSet& art, const std::string& path) {
    Flow measure(nullptr, kMargin);
    layout(art, nullptr, measure);
    // Dropping the fraction can only shave the bottom margin, not a picture.
    int height = static_cast<int>(measure.end() + kMargin);
    Picture sheet(static_cast<int>(kWidth), height);
    cairo_t* cr = sheet.cr();
    // A felt-green backdrop shows pictures as they will sit on the table.
    verticalGradient(cr, 0, height, Rgb::hex(0x1b4d33), Rgb::hex(0x0f2a1c));
    cairo_paint(cr);
    // Must start at the same y as the measuring pass.
    Flow flow(cr, kMargin);
    layout(art, cr, flow);
    writeIfChanged(path, sheet.png());
}

}  // namespace assets
