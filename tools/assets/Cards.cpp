/*
 * Draws playing cards with cairo in a fixed 120 by 170 box and files them as frames of one sprite
 * sheet. A face is built in layers: the blank, the two corner indices, then a middle chosen by
 * rank, which is an ace, a court figure or rows of pips. A back starts from the same blank and
 * takes its colours and monogram from a casino style. Coordinates are absolute card units around
 * the centre (60, 85), so a new card size means reworking the numbers in the helpers too. Later
 * shapes cover earlier ones, which makes the drawing order part of the design.
 */
#include "Cards.h"

#include <cmath>
#include <vector>

#include "ArtSet.h"
#include "Draw.h"
#include "Text.h"

namespace assets {

namespace {
const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const Suit kSuits[] = {Suit::Spade, Suit::Heart, Suit::Diamond, Suit::Club};

const Rgb kGold = Rgb::hex(0xc9a227);

Rgb inkOf(Suit suit) { return isRed(suit) ? Rgb::hex(0xc8102e) : Rgb::hex(0x16161d); }

void cardBlank(cairo_t* cr) {
    // The outline is 1 wide and straddles its path, so the half-unit inset makes the left edge
    // cover x 0 to 1 and the right edge 119 to 120. Without it half the line would fall outside
    // the card.
    roundedRect(cr, 0.5, 0.5, kCardWidth - 1, kCardHeight - 1, 9);
    verticalGradient(cr, 0, kCardHeight, Rgb::hex(0xffffff), Rgb::hex(0xf1ede4));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x8f8a80));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Rank and suit in the top-left corner; the caller turns the card to draw the other corner.
void cornerIndex(cairo_t* cr, const std::string& rank, Suit suit) {
    TextStyle style;
    // "10" is the only rank with two characters, so it gets the narrow face to fit the same width
    // limit as the others.
    style.face = rank == "10" ? Face::Condensed : Face::SerifBold;
    style.size = 26;
    style.maxWidth = 25;
    style.fill = inkOf(suit);
    drawText(cr, rank, 15.5, 20, style);
    drawSuit(cr, suit, 15.5, 43, 16);
}

// Draws the pip, turned upside down when it lies in the lower half, as printed cards do.
void pip(cairo_t* cr, Suit suit, double x, double y, double size) {
    cairo_save(cr);
    // The middle row at y 85 is not beyond 86 and stays upright, while a pip at 103.3 is turned.
    // The rotation is about the pip's own centre, so its position doesn't change.
    if (y > kCardHeight / 2.0 + 1) {
        cairo_translate(cr, x, y);
        cairo_rotate(cr, M_PI);
        cairo_translate(cr, -x, -y);
    }
    drawSuit(cr, suit, x, y, size);
    cairo_restore(cr);
}

void numberPips(cairo_t* cr, int n, Suit suit) {
    // The pips keep clear of the corner indices: columns 17 apart, rows between y 30 and 140.
    const double l = 43, c = 60, r = 77;
    const double top = 30, bottom = 140, mid = 85;
    // The four-row layouts split the 110 between top and bottom into thirds: 30 + 36.7 = 66.7 and
    // 30 + 73.3 = 103.3.
    const double q1 = 66.7, q2 = 103.3;
    std::vector<std::pair<double, double>> at;
    auto both = [&](double y) {
        at.push_back({l, y});
        at.push_back({r, y});
    };
    // Single pips in the centre column sit halfway between two rows: 57.5 between 30 and 85, 112.5
    // between 85 and 140, 48.3 between 30 and 66.7. A number outside 2 to 10 matches no case and
    // leaves the middle empty.
    switch (n) {
        case 2: at = {{c, top}, {c, bottom}}; break;
        case 3: at = {{c, top}, {c, mid}, {c, bottom}}; break;
        case 4:
            both(top);
            both(bottom);
            break;
        case 5:
            both(top);
            both(bottom);
            at.push_back({c, mid});
            break;
        case 6:
            both(top);
            both(mid);
            both(bottom);
            break;
        case 7:
            both(top);
            both(mid);
            both(bottom);
            at.push_back({c, 57.5});
            break;
        case 8:
            both(top);
            both(mid);
            both(bottom);
            at.push_back({c, 57.5});
            at.push_back({c, 112.5});
            break;
        case 9:
            both(top);
            both(q1);
            both(q2);
            both(bottom);
            at.push_back({c, mid});
            break;
        case 10:
            both(top);
            both(q1);
            both(q2);
            both(bottom);
            at.push_back({c, 48.3});
            at.push_back({c, 121.7});
            break;
    }
    // Nine and ten have four rows instead of three, so their pips are slightly smaller to fit the
    // tighter spacing.
    double size = n >= 9 ? 20 : 22;
    for (auto [x, y] : at) pip(cr, suit, x, y, size);
}

void crown(cairo_t* cr, const std::string& rank, double cx, double base, const Rgb& jewel) {
    // Each branch only builds a path; the gradient fill and outline below are shared. With the
    // base at 42, the king's middle point reaches y 22, which is exactly the top of the court
    // frame, so a taller crown would be clipped.
    cairo_new_path(cr);
    if (rank == "K") {
        cairo_move_to(cr, cx - 17, base);
        cairo_line_to(cr, cx - 19, base - 16);
        cairo_line_to(cr, cx - 9, base - 8);
        cairo_line_to(cr, cx, base - 20);
        cairo_line_to(cr, cx + 9, base - 8);
        cairo_line_to(cr, cx + 19, base - 16);
        cairo_line_to(cr, cx + 17, base);
        cairo_close_path(cr);
    } else if (rank == "Q") {
        cairo_move_to(cr, cx - 15, base);
        cairo_curve_to(cr, cx - 18, base - 10, cx - 10, base - 16, cx - 6, base - 10);
        cairo_curve_to(cr, cx - 4, base - 18, cx + 4, base - 18, cx + 6, base - 10);
        cairo_curve_to(cr, cx + 10, base - 16, cx + 18, base - 10, cx + 15, base);
        cairo_close_path(cr);
    } else {
        // The jack's cap with a feather.
        cairo_move_to(cr, cx - 16, base);
        cairo_curve_to(cr, cx - 16, base - 14, cx + 12, base - 16, cx + 16, base);
        cairo_close_path(cr);
        cairo_move_to(cr, cx + 6, base - 10);
        cairo_curve_to(cr, cx + 14, base - 24, cx + 22, base - 22, cx + 24, base - 20);
        cairo_curve_to(cr, cx + 18, base - 16, cx + 14, base - 10, cx + 8, base - 6);
        cairo_close_path(cr);
    }
    verticalGradient(cr, base - 20, base, Rgb::hex(0xffe27a), kGold.darker(0.2));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x6b4e0a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The jewels go on after the outline. The jack's cap has no band to carry them.
    if (rank != "J") {
        for (double dx : {-9.0, 0.0, 9.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + dx, base - 4, 2, 0, 2 * M_PI);
            setColor(cr, jewel);
            cairo_fill(cr);
        }
    }
}

// One half of a court figure: robe, collar, face, headwear, letter and suit; drawn twice, turned.
void courtHalf(cairo_t* cr, const std::string& rank, Suit suit) {
    const double cx = 60;
    Rgb robe = isRed(suit) ? Rgb::hex(0xb3122e) : Rgb::hex(0x1f3a93);
    Rgb trim = isRed(suit) ? Rgb::hex(0x1f3a93) : Rgb::hex(0xb3122e);
    // Robe: shoulders widening from the neck, then straight down to the middle line.
    cairo_new_path(cr);
    // The robe stops at y 85, the line about which the figure is turned, so the two halves meet
    // there without a gap.
    cairo_move_to(cr, cx - 10, 60);
    cairo_curve_to(cr, cx - 20, 61, cx - 27, 64, cx - 28, 71);
    cairo_line_to(cr, cx - 28, 85);
    cairo_line_to(cr, cx + 28, 85);
    cairo_line_to(cr, cx + 28, 71);
    cairo_curve_to(cr, cx + 27, 64, cx + 20, 61, cx + 10, 60);
    cairo_close_path(cr);
    verticalGradient(cr, 60, 85, robe.lighter(0.2), robe.darker(0.1));
    cairo_fill(cr);
    // What each figure holds: the king a sceptre, the queen a flower, the jack a halberd.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (rank == "K" || rank == "J") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 13, 84);
        cairo_line_to(cr, cx + 22, 52);
        cairo_set_line_width(cr, 2.2);
        setColor(cr, rank == "K" ? kGold.darker(0.15) : Rgb::hex(0x6d4c2f));
        cairo_stroke(cr);
        cairo_new_path(cr);
        if (rank == "K") {
            cairo_arc(cr, cx + 22.5, 50.5, 3.2, 0, 2 * M_PI);
            setColor(cr, kGold);
        } else {
            cairo_move_to(cr, cx + 21, 47);
            cairo_line_to(cr, cx + 29, 52);
            cairo_line_to(cr, cx + 22, 56);
            cairo_close_path(cr);
            setColor(cr, Rgb::hex(0xb8bec8));
        }
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16, 84);
        cairo_line_to(cr, cx - 19, 64);
        cairo_set_line_width(cr, 1.4);
        setColor(cr, Rgb::hex(0x2e7d32));
        cairo_stroke(cr);
        // Five petals sit 72 degrees apart on a circle of radius 2.6 around (41, 62). For i = 1
        // the centre is about (41.8, 64.5). The stem is drawn before them and the gold centre
        // after them, so each covers the joint beneath it.
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5;
            cairo_new_path(cr);
            cairo_arc(cr, cx - 19 + 2.6 * std::cos(a), 62 + 2.6 * std::sin(a), 2.2, 0, 2 * M_PI);
            setColor(cr, trim.lighter(0.3));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, cx - 19, 62, 1.6, 0, 2 * M_PI);
        setColor(cr, kGold);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Collar stripes.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Each pass strokes one stripe and its mirror image about x 60: for i = 0 they run from 57
        // to 51 and from 63 to 69. The second stroke reuses the width and colour set for the
        // first.
        cairo_move_to(cr, cx - 3 + i * 3, 85);
        cairo_line_to(cr, cx - 9 + i * 3, 61);
        cairo_set_line_width(cr, 1.6);
        setColor(cr, i == 1 ? kGold : trim);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 3 - i * 3, 85);
        cairo_line_to(cr, cx + 9 - i * 3, 61);
        cairo_stroke(cr);
    }
    // Face.
    cairo_new_path(cr);
    // The head spans y 40 to 60, so its chin touches the top of the robe. It is painted after the
    // collar, and the beard or hair goes over it.
    cairo_arc(cr, cx, 50, 10, 0, 2 * M_PI);
    verticalGradient(cr, 40, 60, Rgb::hex(0xffe3c4), Rgb::hex(0xf0c39a));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0x8a5a33));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (double dx : {-3.5, 3.5}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + dx, 49, 1.1, 0, 2 * M_PI);
        setColor(cr, Rgb::hex(0x2b1a10));
        cairo_fill(cr);
    }
    if (rank == "K") {
        // Beard.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 9, 53);
        cairo_curve_to(cr, cx - 8, 63, cx + 8, 63, cx + 9, 53);
        cairo_curve_to(cr, cx + 4, 57, cx - 4, 57, cx - 9, 53);
        setColor(cr, Rgb::hex(0x7a4a1e));
        cairo_fill(cr);
    } else if (rank == "Q") {
        // Hair falling at both sides.
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + side * 9, 44);
            cairo_curve_to(cr, cx + side * 15, 50, cx + side * 13, 58, cx + side * 10, 62);
            cairo_line_to(cr, cx + side * 7, 56);
            cairo_close_path(cr);
            setColor(cr, Rgb::hex(0xd9a21b));
            cairo_fill(cr);
        }
    }
    // The headwear comes after the face and hair because its base at y 42 has to cover the top of
    // the head.
    crown(cr, rank, cx, 42, trim.lighter(0.2));
    // The suit in the free corners beside the headwear (the corner indices name the rank).
    drawSuit(cr, suit, 35, 32, 12);
    drawSuit(cr, suit, 85, 32, 12);
}

void courtFigure(cairo_t* cr, const std::string& rank, Suit suit) {
    const double x = 29, y = 22, w = 62, h = 126;
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 4);
    cairo_clip(cr);
    // The outer colours match and the middle one sits at 0.5, so the background looks the same
    // when the card is turned.
    verticalGradient3(cr, y, y + h, Rgb::hex(0xfdf6e3), Rgb::hex(0xf3e3bd), 0.5, Rgb::hex(0xfdf6e3));
    cairo_paint(cr);
    courtHalf(cr, rank, suit);
    // The last transform applies first: the centre moves to the origin, turns and moves back. A
    // point (x, y) lands on (120 - x, 170 - y), so the suit at (35, 32) reappears at (85, 138).
    cairo_translate(cr, 60, 85);
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -60, -85);
    courtHalf(cr, rank, suit);
    // This undoes both the turn and the clip. The frame stroked below lies on the clip's edge and
    // would otherwise lose its outer half.
    cairo_restore(cr);
    // The line between the two halves and the frame.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 3, y + h / 2);
    cairo_line_to(cr, x + w - 3, y + h / 2);
    setColor(cr, kGold.darker(0.1));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, 4);
    setColor(cr, kGold.darker(0.15));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void acePip(cairo_t* cr, Suit suit) {
    // The ace of spades alone gets a ring and a larger pip.
    if (suit == Suit::Spade) {
        cairo_new_path(cr);
        cairo_arc(cr, 60, 85, 34, 0, 2 * M_PI);
        setColor(cr, kGold.withAlpha(0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    drawSuit(cr, suit, 60, 85, suit == Suit::Spade ? 50 : 46);
}
}  // namespace

// The array has 13 entries and no terminating null, so callers must stop at 13 themselves.
const char* const* cardRanks() { return kRanks; }

const char* suitName(Suit suit) {
    switch (suit) {
        case Suit::Spade: return "spade";
        case Suit::Heart: return "heart";
        case Suit::Diamond: return "diamond";
        case Suit::Club: return "club";
    }
    return "";
}

// The rank is used as given, so it must be spelled as in kRanks; "Q" with a spade gives
// "card_Q_spade.png".
std::string cardFrameName(const std::string& rank, Suit suit) { return "card_" + rank + "_" + suitName(suit) + ".png"; }

void drawCardFace(cairo_t* cr, const std::string& rank, Suit suit) {
    cairo_save(cr);
    cardBlank(cr);
    cornerIndex(cr, rank, suit);
    cairo_save(cr);
    // This maps (x, y) to (120 - x, 170 - y), so the rank drawn at (15.5, 20) also appears, upside
    // down, at (104.5, 150).
    cairo_translate(cr, kCardWidth, kCardHeight);
    cairo_rotate(cr, M_PI);
    cornerIndex(cr, rank, suit);
    cairo_restore(cr);
    // Ranks other than the ace and the court letters go to std::stoi, which throws if the text
    // doesn't start with a number.
    if (rank == "A") acePip(cr, suit);
    else if (rank == "J" || rank == "Q" || rank == "K") courtFigure(cr, rank, suit);
    else numberPips(cr, std::stoi(rank), suit);
    cairo_restore(cr);
}

void drawCardBack(cairo_t* cr, const CasinoStyle& casino) {
    cairo_save(cr);
    cardBlank(cr);
    const double inset = 6;
    double w = kCardWidth - 2 * inset, h = kCardHeight - 2 * inset;
    roundedRect(cr, inset, inset, w, h, 5);
    cairo_save(cr);
    // Preserving the path lets the same rounded rectangle serve as the clip and then as the shape
    // filled. The clip also trims the lattice, whose lines run well past the card.
    cairo_clip_preserve(cr);
    verticalGradient(cr, inset, inset + h, casino.main.lighter(0.12), casino.main.darker(0.3));
    cairo_fill(cr);
    // A fine lattice in the accent colour.
    cairo_set_line_width(cr, 1);
    setColor(cr, casino.accent.withAlpha(0.28));
    // Each line runs at 45 degrees, moving 170 sideways over the card's height, so the loop starts
    // at -170 to reach the lower left corner. All lines go into one path with one stroke, which
    // keeps crossings from showing darker in the translucent colour.
    for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 9) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + kCardHeight, kCardHeight);
        cairo_move_to(cr, d, kCardHeight);
        cairo_line_to(cr, d + kCardHeight, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, inset + 4, inset + 4, w - 8, h - 8, 3);
    setColor(cr, casino.accent.withAlpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The emblem: an oval with the casino's initial.
    cairo_save(cr);
    cairo_translate(cr, 60, 85);
    // The scale turns the circle into an oval 27 by 35.1 in radius. The path survives the restore,
    // and stroking it afterwards keeps the border equally thick all round instead of stretched.
    cairo_scale(cr, 1, 1.3);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
    cairo_restore(cr);
    radialGradient(cr, 60, 80, 40, casino.main.lighter(0.25), casino.main.darker(0.35));
    cairo_fill_preserve(cr);
    setColor(cr, casino.accent);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    TextStyle initial;
    initial.face = Face::SerifBold;
    initial.size = casino.monogram.size() > 1 ? 26 : 34;
    initial.maxWidth = 46;
    initial.fill = casino.accent.lighter(0.35);
    initial.gradient = true;
    initial.fillBottom = casino.accent.darker(0.1);
    initial.shadow = 3;
    drawText(cr, casino.monogram, 60, 85, initial);
    // The marks sit at y 37 and 133, beyond the oval, which ends near 50 and 120.
    for (double dy : {-48.0, 48.0}) {
        cairo_new_path(cr);
        suitPath(cr, dy < 0 ? Suit::Spade : Suit::Heart, 60, 85 + dy, 10);
        setColor(cr, casino.accent.withAlpha(0.9));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void addCards(ArtSet& art) {
    for (Suit suit : kSuits) {
        for (const char* rank : kRanks) {
            Picture face(kCardWidth, kCardHeight);
            drawCardFace(face.cr(), rank, suit);
            // addFrame throws on a repeated name, so this function can fill a given ArtSet only
            // once, and the casino ids used for the backs below must differ.
            art.addFrame("sheets/cards", cardFrameName(rank, suit), std::move(face));
        }
    }
    for (const CasinoStyle& casino : casinoStyles()) {
        Picture back(kCardWidth, kCardHeight);
        drawCardBack(back.cr(), casino);
        art.addFrame("sheets/cards", "card_back_" + casino.id + ".png", std::move(back));
    }
}

}  // namespace assets
