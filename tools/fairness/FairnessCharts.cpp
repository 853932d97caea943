/*
 * Draws three PNG charts from a finished report: the house edge of each strategy, the dealer's
 * final totals, and how evenly the cards fall at each deal position. drawCharts loads the fonts,
 * picks an axis range and a gridline step for each chart, and hands chart a plotting callback.
 * chart paints the background, grid and title, then calls it with a function that turns values
 * into pixel rows. The callbacks run before chart returns, so they can capture local figures by
 * reference.
 */
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "FairnessFigures.h"
#include "FairnessReport.h"
#include "table/TableRules.h"

namespace fairness {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// Margins around the plot, which leave it 840 × 400. The bottom one holds the category labels and
// the legend.
constexpr double kLeft = 90, kRight = 30, kTop = 60, kBottom = 80;

struct Colour {
    double r, g, b;
};
const Colour kInk{0.13, 0.15, 0.18};
const Colour kGrid{0.85, 0.87, 0.9};
// Indexed by deal position in the card chart, so there must be at least as many colours as
// positions. The edge chart uses the first two, for its two measures.
const Colour kBars[] = {{0.16, 0.45, 0.70}, {0.85, 0.45, 0.15}, {0.20, 0.60, 0.35}, {0.55, 0.35, 0.65}};

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// The game's own text faces, read from the packaged fonts with FreeType, so the charts look the
// same on every machine; everything is let go when the charts are drawn.
class ChartFonts {
public:
    // Failure throws nothing: a face that cannot be opened stays null, and loaded reports it.
    explicit ChartFonts(const std::string& folder) {
        if (FT_Init_FreeType(&_library) != 0) return;
        _regular = load(folder + "/text.ttf");
        _bold = load(folder + "/text_bold.ttf");
    }
    ~ChartFonts() {
        for (cairo_font_face_t* face : {_regular, _bold})
            if (face) cairo_font_face_destroy(face);
        // Must come between dropping the faces and ending the library: cairo's caches may hold the
        // last references, and the FreeType faces have to close while their library still exists.
        cairo_debug_reset_static_data();
        if (_library) FT_Done_FreeType(_library);
    }
    bool loaded() const { return _regular && _bold; }
    cairo_font_face_t* regular() const { return _regular; }
    cairo_font_face_t* bold() const { return _bold; }

private:
    // The caller owns the returned reference. Null means that the file could not be opened as a
    // font.
    cairo_font_face_t* load(const std::string& file) {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, file.c_str(), 0, &face) != 0) return nullptr;
        cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
        // cairo may keep the face in its caches past our last use; it closes the FreeType face last.
        static cairo_user_data_key_t key;
        // Hands the FreeType face over to the cairo face, which closes it through this callback
        // when its last reference goes.
        cairo_font_face_set_user_data(cairoFace, &key, face, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
        return cairoFace;
    }
    FT_Library _library = nullptr;
    cairo_font_face_t* _regular = nullptr;
    cairo_font_face_t* _bold = nullptr;
};

// `y` is the baseline, and `alignX` is the part of the width that lies left of `x`: 0 starts
// there, 0.5 centres, 1 ends there. Words 40 wide at x 100 with 1 start at 60. The face and colour
// are whatever the context holds.
void text(cairo_t* cr, double x, double y, const std::string& words, double size, double alignX = 0.0) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, words.c_str(), &extents);
    cairo_move_to(cr, x - alignX * extents.x_advance, y);
    cairo_show_text(cr, words.c_str());
}

// `pattern` must take exactly one double. Output beyond 47 characters is cut off.
std::string number(const char* pattern, double value) {
    char out[48];
    std::snprintf(out, sizeof out, pattern, value);
    return out;
}

// A white chart with a title, a value axis from `low` to `high` with gridlines every `step`, and
// the plot drawn by `plot` in chart coordinates; written to `file`.
bool chart(const ChartFonts& fonts, const std::string& file, const std::string& title, double low, double high, double step,
           const char* tickFormat, const std::function<void(cairo_t*, std::function<double(double)>)>& plot) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_face(cr, fonts.regular());
    // Maps `high` to row 60 and `low` to row 460, since rows grow downwards. On an axis from -2 to
    // 2, zero lands at 60 + 2 / 4 * 400 = 260. `low` and `high` must differ.
    auto y = [low, high](double value) { return kTop + (high - value) / (high - low) * (kHeight - kTop - kBottom); };
    cairo_set_line_width(cr, 1.0);
    // Starts at the first multiple of `step` in the range. The small tolerances keep rounding from
    // dropping a gridline that falls exactly on either end.
    for (double tick = std::ceil(low / step - 1e-9) * step; tick <= high + 1e-9; tick += step) {
        setColour(cr, kGrid);
        // The extra half pixel centres the 1-wide line on a pixel row, so it is drawn sharp.
        cairo_move_to(cr, kLeft, std::round(y(tick)) + 0.5);
        cairo_line_to(cr, kWidth - kRight, std::round(y(tick)) + 0.5);
        cairo_stroke(cr);
        setColour(cr, kInk);
        // Repeated adding can leave a tiny negative instead of zero, which a signed format would
        // print as -0.0.
        text(cr, kLeft - 8, y(tick) + 4, number(tickFormat, std::fabs(tick) < 1e-9 ? 0.0 : tick), 13, 1.0);
    }
    setColour(cr, kInk);
    cairo_set_font_face(cr, fonts.bold());
    text(cr, kLeft, 34, title, 18);
    cairo_set_font_face(cr, fonts.regular());
    // Comes after the grid, so bars and dots cover the lines. The callback starts with the regular
    // face set.
    plot(cr, y);
    cairo_destroy(cr);
    // A surface that already failed also gives an error status here, so earlier drawing trouble is
    // reported as false too.
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// A step that gives four to eight gridlines over the range.
double niceStep(double range) {
    // Rounds a sixth of the range up to 1, 2, 5 or 10 times a power of ten: a range of 10 gives
    // 1.67 and so a step of 2. The range must be above zero for the logarithm.
    const double raw = range / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power) return factor * power;
    // Reached only if rounding leaves `raw` a hair above ten times the power.
    return 10.0 * power;
}

}  // namespace

bool drawCharts(const Report& report, const Catalogue& catalogue, const std::string& fontFolder, const std::string& folder,
                std::string& why) {
    // Declared ahead of the charts so that the faces outlive every context that uses them.
    const ChartFonts fonts(fontFolder);
    if (!fonts.loaded()) {
        why = "the chart fonts cannot be read from " + fontFolder;
        return false;
    }
    const double plotWidth = kWidth - kLeft - kRight;

    // Each strategy's edge with its interval, per round and per unit staked.
    double low = 0.0, high = 0.0;
    // Both limits start at 0, so the axis always includes the zero line from which the bars grow.
    // The whole interval is counted, so the error marks fit as well.
    for (const StrategyResult& result : report.results) {
        for (const Interval& edge : {edgePerRound(result.tally), edgePerUnitStaked(result.tally)}) {
            low = std::min(low, 100.0 * (edge.value - edge.margin));
            high = std::max(high, 100.0 * (edge.value + edge.margin));
        }
    }
    // The minimum of 0.5 keeps the step from shrinking to nothing when the edges are all close to
    // zero.
    double step = niceStep(std::max(high - low, 0.5));
    // Rounds outwards to a gridline and adds one more step, as room for the figures beside the
    // bars. From -1.3 to 2.1 the step is 1, and the axis runs from -3 to 4.
    low = std::floor(low / step) * step - step;
    high = std::ceil(high / step) * step + step;
    const bool edges = chart(
        fonts, folder + "/house_edge.png", "House edge by strategy, % (95 % interval; below 0 the player wins)", low, high,
        step, "%+.1f", [&](cairo_t* cr, std::function<double(double)> y) {
            const double slot = plotWidth / report.results.size();
            for (size_t i = 0; i < report.results.size(); ++i) {
                const Interval figures[2] = {edgePerRound(report.results[i].tally),
                                             edgePerUnitStaked(report.results[i].tally)};
                for (int k = 0; k < 2; ++k) {
                    // The two bars cover 0.22 to 0.46 and 0.54 to 0.78 of the slot, so the pair
                    // sits centred in it.
                    const double x = kLeft + slot * i + slot * (0.22 + 0.32 * k);
                    const double width = slot * 0.24;
                    setColour(cr, kBars[k]);
                    // A bar always runs between its value and zero. A positive edge has its value
                    // at the top, a negative one has zero at the top and its value below.
                    const double top = y(std::max(0.0, 100.0 * figures[k].value)),
                                 bottom = y(std::min(0.0, 100.0 * figures[k].value));
                    // At least one pixel high, so an edge near zero still shows.
                    cairo_rectangle(cr, x, top, width, std::max(1.0, bottom - top));
                    cairo_fill(cr);
                    setColour(cr, kInk);
                    cairo_set_line_width(cr, 2.0);
                    const double centre = x + width / 2;
                    // The interval's line and its two end caps form one path, stroked together.
                    cairo_move_to(cr, centre, y(100.0 * (figures[k].value - figures[k].margin)));
                    cairo_line_to(cr, centre, y(100.0 * (figures[k].value + figures[k].margin)));
                    for (double end : {figures[k].value - figures[k].margin, figures[k].value + figures[k].margin}) {
                        cairo_move_to(cr, centre - 8, y(100.0 * end));
                        cairo_line_to(cr, centre + 8, y(100.0 * end));
                    }
                    cairo_stroke(cr);
                    // The figure goes beyond the bar's end: above a positive bar, below a negative
                    // one.
                    text(cr, centre, y(100.0 * figures[k].value) + (figures[k].value >= 0 ? -8 : 18),
                         number("%+.3f", 100.0 * figures[k].value), 12, 0.5);
                }
                setColour(cr, kInk);
                text(cr, kLeft + slot * (i + 0.5), kHeight - kBottom + 28, report.results[i].strategy.name, 15, 0.5);
            }
            // Drawn after the bars so that they cannot cover the zero line.
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, kLeft, y(0));
            cairo_line_to(cr, kWidth - kRight, y(0));
            cairo_stroke(cr);
            for (int k = 0; k < 2; ++k) {
                setColour(cr, kBars[k]);
                cairo_rectangle(cr, kLeft + 260 * k, kHeight - 30, 14, 14);
                cairo_fill(cr);
                setColour(cr, kInk);
                text(cr, kLeft + 260 * k + 20, kHeight - 18, k == 0 ? "per round" : "per unit staked", 13);
            }
        });

    // The dealer's final totals in the rounds that reached its turn.
    const RoundTally& main = report.results.front().tally;
    std::vector<std::pair<std::string, double>> totals;
    int64_t lower = 0, bust = 0;
    for (int total = 0; total < RoundTally::kTotals; ++total) {
        // Totals below 16 share one bar and those above BLACKJACK another. The totals between get
        // a bar each further down.
        if (total < 16) lower += main.dealerFinal[static_cast<size_t>(total)];
        if (total > TableRules::BLACKJACK) bust += main.dealerFinal[static_cast<size_t>(total)];
    }
    // With no dealer turns this divides by 1, which avoids dividing by zero.
    const double turns = std::max<int64_t>(1, main.dealerTurns);
    totals.emplace_back("15 or less", lower / turns);
    for (int total = 16; total <= TableRules::BLACKJACK; ++total)
        totals.emplace_back(std::to_string(total), main.dealerFinal[static_cast<size_t>(total)] / turns);
    totals.emplace_back("bust", bust / turns);
    double tallest = 0.0;
    for (const auto& entry : totals) tallest = std::max(tallest, 100.0 * entry.second);
    // The axis ends on the first gridline at or above the tallest bar: 27.4 gives a step of 5 and
    // a top of 30.
    const double totalStep = niceStep(tallest);
    const bool dealer = chart(
        fonts, folder + "/dealer_totals.png",
        "Dealer's final total, % of the rounds that reach its turn (" + report.results.front().strategy.name + ")", 0.0,
        std::ceil(tallest / totalStep) * totalStep, totalStep, "%.0f", [&](cairo_t* cr, std::function<double(double)> y) {
            const double slot = plotWidth / totals.size();
            for (size_t i = 0; i < totals.size(); ++i) {
                const double x = kLeft + slot * i + slot * 0.15;
                setColour(cr, kBars[0]);
                // Rows grow downwards, so the height is the zero row minus the value's row.
                cairo_rectangle(cr, x, y(100.0 * totals[i].second), slot * 0.7, y(0) - y(100.0 * totals[i].second));
                cairo_fill(cr);
                setColour(cr, kInk);
                text(cr, x + slot * 0.35, y(100.0 * totals[i].second) - 6, number("%.2f", 100.0 * totals[i].second), 12,
                     0.5);
                text(cr, x + slot * 0.35, kHeight - kBottom + 24, totals[i].first, 14, 0.5);
            }
        });

    // Each card's share at each deal position against its fair share.
    const size_t cards = catalogue.cards.size();
    // The starting spread of 0.2 % keeps the axis from collapsing when every share is almost
    // exactly fair.
    double spread = 0.002;
    for (int position = 0; position < RoundTally::kDealPositions; ++position) {
        const Uniformity u = uniformityAt(catalogue, main, position);
        spread = std::max({spread, std::fabs(u.lowestShare - 1.0), std::fabs(u.highestShare - 1.0)});
    }
    // The axis is symmetric about zero, so its range is twice the spread. A spread of 0.013 gives
    // a range of 2.6, a step of 0.5 and limits of ±1.5.
    const double spreadStep = niceStep(2 * 100.0 * spread);
    const double limit = std::ceil(100.0 * spread / spreadStep) * spreadStep;
    const bool frequencies = chart(
        fonts, folder + "/card_frequencies.png",
        "Each card's frequency against its fair share, % off, at the four cards of the deal", -limit, limit, spreadStep,
        "%+.2f", [&](cairo_t* cr, std::function<double(double)> y) {
            const double slot = plotWidth / cards;
            for (int position = 0; position < RoundTally::kDealPositions; ++position) {
                setColour(cr, kBars[position]);
                for (size_t card = 0; card < cards; ++card) {
                    // Cards whose `shoe` entry names another card are skipped and leave their slot
                    // blank. They count as copies of the card named, which raises its expected
                    // share.
                    if (catalogue.shoe[card] != card) continue;
                    int copies = 0;
                    for (uint8_t other : catalogue.shoe) copies += other == card;
                    const double expected = static_cast<double>(main.rounds) * copies / cards;
                    // The counts lie in one flat array, a row of cards per position: with 52
                    // cards, card 5 at position 2 is entry 109.
                    const double seen = static_cast<double>(main.positions[static_cast<size_t>(position) * cards + card]);
                    // Plots the deviation in per cent: 1010 seen where 1000 were expected lies at
                    // +1.
                    cairo_arc(cr, kLeft + slot * (card + 0.5), y(100.0 * (seen / expected - 1.0)), 3.0, 0, 2 * M_PI);
                    cairo_fill(cr);
                }
                // The colour is still that of this position's dots, so the legend square matches
                // them.
                cairo_rectangle(cr, kLeft + 200 * position, kHeight - 30, 14, 14);
                cairo_fill(cr);
                setColour(cr, kInk);
                const double pValue = uniformityAt(catalogue, main, position).pValue;
                text(cr, kLeft + 200 * position + 20, kHeight - 18,
                     "card " + std::to_string(position + 1) + " of the deal, p " + number("%.2f", pValue), 13);
                setColour(cr, kBars[position]);
            }
            setColour(cr, kInk);
            text(cr, kLeft + plotWidth / 2, kHeight - kBottom + 24, "the catalogue's cards, in catalogue order", 13, 0.5);
        });

    // Checked only after all three attempts, so one failure does not keep the other charts from
    // being written.
    if (!(edges && dealer && frequencies)) {
        why = "a chart cannot be written into " + folder;
        return false;
    }
    return true;
}

}  // namespace fairness
