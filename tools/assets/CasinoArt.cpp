#include "CasinoArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <tuple>

#include "ArtSet.h"
#include "Draw.h"
#include "Landmarks.h"
#include "Text.h"
#include "Texture.h"
#include "Widgets.h"

namespace assets {

namespace {
const char* const kSheet = "sheets/casinos";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kHorizon = 560;

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

double moonX(unsigned seed) { return seed % 2 ? 1040 : 230; }

void sky(cairo_t* cr, const CasinoStyle& c, unsigned seed) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    verticalGradient3(cr, 0, kHorizon, c.skyTop, c.skyTop.mix(c.skyBottom, 0.45), 0.55, c.skyBottom);
    cairo_fill(cr);
    Random r(seed);
    for (int i = 0; i < 170; ++i) {
        double x = r.uniform(0, kWidth), y = r.uniform(0, kHorizon * 0.7);
        double size = r.uniform(0.4, 1.5);
        double alpha = r.uniform(0.25, 0.9) * (1 - y / kHorizon);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        setColor(cr, Rgb::hex(0xffffff, alpha));
        cairo_fill(cr);
    }
    // The moon, with a halo, away from the landmark in the middle.
    double mx = moonX(seed), my = 110 + (seed % 3) * 20;
    radialGradient(cr, mx, my, 140, Rgb::hex(0xfff6d8, 0.22), Rgb::hex(0xfff6d8, 0));
    cairo_paint(cr);
    cairo_new_path(cr);
    cairo_arc(cr, mx, my, 34, 0, 2 * M_PI);
    radialGradient(cr, mx - 8, my - 10, 44, Rgb::hex(0xfffbea), Rgb::hex(0xe9dcb4));
    cairo_fill(cr);
    // City glow along the horizon.
    cairo_rectangle(cr, 0, 300, kWidth, kHorizon - 300 + 60);
    verticalGradient(cr, 300, kHorizon + 60, c.accent.withAlpha(0), c.accent.withAlpha(0.28));
    cairo_fill(cr);
}

// A row of buildings between x0 and x1 with lit windows; `skip` keeps the middle lower.
void skyline(cairo_t* cr, Random& r, double base, double minH, double maxH, const Rgb& body, const Rgb& window,
             double windowChance, bool lowMiddle) {
    double x = -20;
    while (x < kWidth + 20) {
        double w = r.uniform(38, 96);
        double h = r.uniform(minH, maxH);
        double mid = std::abs(x + w / 2 - kWidth / 2.0);
        if (lowMiddle && mid < 200) h *= 0.45 + 0.55 * (mid / 200);
        double top = base - h;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, top, w, h + 200);
        setColor(cr, body);
        cairo_fill(cr);
        if (r.next() % 3 == 0) {
            cairo_rectangle(cr, x + w * 0.3, top - 14, w * 0.4, 14);
            cairo_fill(cr);
        }
        for (double wy = top + 8; wy < base - 6; wy += 11) {
            for (double wx = x + 6; wx < x + w - 8; wx += 9) {
                if (r.uniform(0, 1) > windowChance) continue;
                cairo_rectangle(cr, wx, wy, 4, 5);
                setColor(cr, window.withAlpha(r.uniform(0.35, 0.95)));
                cairo_fill(cr);
            }
        }
        x += w + r.uniform(-6, 8);
    }
}

void water(cairo_t* cr, const CasinoStyle& c, Random& r, double moon) {
    cairo_rectangle(cr, 0, kHorizon + 40, kWidth, kHeight - kHorizon - 40);
    verticalGradient(cr, kHorizon + 40, kHeight, c.skyBottom.darker(0.55), c.skyTop.darker(0.5));
    cairo_fill(cr);
    // The moon's path on the water, and the landmark's lights below it.
    for (auto [x, color, spread] :
         {std::tuple<double, Rgb, double>{moon, Rgb::hex(0xfff6d8), 40}, {kWidth / 2.0, c.accent, 70}}) {
        for (double y = kHorizon + 44; y < kHeight; y += 5) {
            double fade = 1 - (y - kHorizon - 44) / (kHeight - kHorizon - 44);
            double w = r.uniform(0.3, 1.0) * spread * (0.6 + 0.8 * (1 - fade));
            cairo_rectangle(cr, x - w / 2 + r.uniform(-8, 8), y, w, 1.6);
            setColor(cr, color.withAlpha(0.32 * fade + 0.05));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 260; ++i) {
        double x = r.uniform(0, kWidth), y = r.uniform(kHorizon + 44, kHeight);
        double len = r.uniform(6, 28);
        cairo_rectangle(cr, x, y, len, 1.3);
        setColor(cr, (i % 3 ? c.accent : Rgb::hex(0xffe9a8)).withAlpha(r.uniform(0.1, 0.45) * (1.1 - (y - kHorizon) / 200)));
        cairo_fill(cr);
    }
}

Picture background(const CasinoStyle& c, unsigned seed) {
    Picture p(kWidth, kHeight);
    cairo_t* cr = p.cr();
    sky(cr, c, seed);
    Random r(seed * 31 + 5);
    skyline(cr, r, kHorizon + 40, 60, 190, c.skyBottom.darker(0.45), c.accent.lighter(0.4), 0.08, false);
    // The landmark stands in the middle 960, so the 4:3 crop keeps it.
    double lh = c.landmark == Landmark::Wheel ? 300 : c.landmark == Landmark::Palace ? 260 : 430;
    radialGradient(cr, kWidth / 2.0, kHorizon + 40 - lh * 0.55, lh * 0.8, c.accent.withAlpha(0.22), c.accent.withAlpha(0));
    cairo_paint(cr);
    cairo_new_path(cr);
    landmarkPath(cr, c.landmark, kWidth / 2.0, kHorizon + 40, lh);
    setColor(cr, c.skyTop.darker(0.35));
    cairo_fill(cr);
    landmarkLights(cr, c.landmark, kWidth / 2.0, kHorizon + 40, lh, c.accent.lighter(0.2));
    skyline(cr, r, kHorizon + 48, 70, 250, c.skyTop.darker(0.6), Rgb::hex(0xffd27a), 0.22, true);
    water(cr, c, r, moonX(seed));
    // Darker at the bottom so the lobby's texts and buttons stand out.
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(640, 340, 300, 640, 360, 900);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, vignette);
    cairo_pattern_destroy(vignette);
    cairo_fill(cr);
    return p;
}

Picture title(const CasinoStyle& c) {
    Picture p(460, 90);
    TextStyle text;
    text.face = Face::Black;
    text.size = 54;
    text.maxWidth = 430;
    text.fill = c.accent.lighter(0.6);
    text.gradient = true;
    text.fillBottom = c.accent;
    text.outline = 2.5;
    text.outlineColor = c.main.darker(0.6);
    text.shadow = 5;
    drawText(p.cr(), upper(c.title), 230, 44, text);
    return p;
}

// The shoe's body. The table lays the card back over its middle and the top over its upper half,
// so the body shows a dark mouth below the top where the card slides out, and a front lip.
Picture shoeBottom(const CasinoStyle& c) {
    Picture p(210, 190);
    cairo_t* cr = p.cr();
    softShadow(cr, roundedRectPath(10, 8, 190, 176, 20), 0, 5, 10, Rgb::hex(0x000000, 0.65));
    roundedRect(cr, 10, 8, 190, 176, 20);
    verticalGradient3(cr, 8, 184, c.main.lighter(0.3), c.main, 0.45, c.main.darker(0.45));
    cairo_fill(cr);
    // The mouth: a dark ramp the cards rest on.
    roundedRect(cr, 30, 60, 150, 104, 12);
    verticalGradient(cr, 60, 164, Rgb::hex(0x050505, 0.95), c.main.darker(0.75));
    cairo_fill(cr);
    // Edges of the cards stacked inside, seen under the top.
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, 40, 104 + i * 4.5, 130, 1.6);
        setColor(cr, Rgb::hex(0xf4f1ea, 0.75 - i * 0.1));
        cairo_fill(cr);
    }
    // The front lip with its brass trim.
    roundedRect(cr, 10, 158, 190, 26, 12);
    verticalGradient(cr, 158, 184, c.main.lighter(0.15), c.main.darker(0.55));
    cairo_fill(cr);
    cairo_rectangle(cr, 22, 158, 166, 2.5);
    verticalGradient(cr, 158, 160.5, goldLight(), goldDark());
    cairo_fill(cr);
    roundedRect(cr, 11, 9, 188, 174, 19);
    setColor(cr, c.accent.withAlpha(0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return p;
}

// A closed trapezoid about the shoe's middle: its top edge `topHalf` either side at `top`, its
// bottom edge `bottomHalf` either side at `bottom`.
void trapezoid(cairo_t* cr, double top, double topHalf, double bottom, double bottomHalf) {
    constexpr double middle = 105;
    cairo_move_to(cr, middle - topHalf, top);
    cairo_line_to(cr, middle + topHalf, top);
    cairo_line_to(cr, middle + bottomHalf, bottom);
    cairo_line_to(cr, middle - bottomHalf, bottom);
    cairo_close_path(cr);
}

// The shoe's top, seen from the player's side: the back of the shoe as a top face narrowing away,
// with a clear window over the stacked cards (their edges show as fine lines), and the sloped
// front face with the finger notch where the dealer's thumb pushes the next card out.
Picture shoeTop(const CasinoStyle& c) {
    Picture p(210, 140);
    cairo_t* cr = p.cr();
    auto outline = [](cairo_t* k) {
        cairo_new_path(k);
        trapezoid(k, 6, 69, 128, 99);
        cairo_new_sub_path(k);
        cairo_arc_negative(k, 105, 128, 28, 0, M_PI);
        cairo_close_path(k);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    softShadow(
        cr,
        [&](cairo_t* k) {
            cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
            outline(k);
        },
        0, 4, 8, Rgb::hex(0x000000, 0.6));
    // The top face.
    outline(cr);
    verticalGradient3(cr, 6, 128, c.main.lighter(0.25), c.main, 0.6, c.main.darker(0.3));
    cairo_fill(cr);
    // The window over the cards: a dark recess with the edges of the deck inside.
    cairo_new_path(cr);
    trapezoid(cr, 16, 51, 82, 69);
    verticalGradient(cr, 16, 82, Rgb::hex(0x0a0a0c, 0.9), c.main.darker(0.7));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double y = 24 + i * 6.6, inset = 52 - (y - 16) * 18 / 66;
        cairo_rectangle(cr, inset + 4, y, 210 - 2 * (inset + 4), 1.5);
        setColor(cr, Rgb::hex(0xf4f1ea, 0.35 + i * 0.05));
        cairo_fill(cr);
    }
    // The sloped front face, darker, between the brass edge and the notch.
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 92, 210, 40);
    verticalGradient(cr, 92, 128, c.main.darker(0.35), c.main.darker(0.6));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 90, 210, 3);
    verticalGradient(cr, 90, 93, goldLight(), goldDark());
    cairo_fill(cr);
    cairo_restore(cr);
    outline(cr);
    setColor(cr, c.accent.withAlpha(0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The casino's monogram on the front face, on either side of the notch.
    TextStyle text = goldLettering(18);
    text.outlineColor = c.main.darker(0.7);
    drawText(cr, c.monogram, 46, 111, text);
    drawText(cr, c.monogram, 164, 111, text);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    return p;
}

// The casino's trim printed on its felt (1280 x 720, transparent elsewhere): a double arc in its
// accent colour between the dealer's place and the player's, bowing down towards the player as on
// a real table, with the casino's monogram at each end.
Picture feltTrim(const CasinoStyle& c) {
    Picture p(kWidth, kHeight);
    cairo_t* cr = p.cr();
    // In picture space (y down): the arc's lowest point lies 228 below the top, just above the stake.
    const double cx = kWidth / 2.0, apex = 228, radius = 1000;
    for (auto [r, width, alpha] : {std::tuple<double, double, double>{radius, 3.0, 0.55}, {radius + 9, 1.4, 0.4}}) {
        cairo_new_path(cr);
        cairo_arc_negative(cr, cx, apex - radius, r, M_PI - 0.62, 0.62);
        setColor(cr, c.accent.withAlpha(alpha));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    TextStyle text;
    text.face = Face::Black;
    text.size = 26;
    text.fill = c.accent.withAlpha(0.4);
    for (double side : {-1.0, 1.0}) {
        const double angle = M_PI / 2 + side * 0.27;
        drawText(cr, c.monogram, cx + (radius + 34) * std::cos(angle), apex - radius + (radius + 34) * std::sin(angle),
                 text);
    }
    return p;
}

// Where the stake lands: an oval ring in the casino's accent with a gold inner line.
Picture betCircle(const CasinoStyle& c) {
    Picture p(420, 170);
    cairo_t* cr = p.cr();
    auto oval = [cr](double w, double h) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 210, 85);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    oval(400, 150);
    setColor(cr, Rgb::hex(0x000000, 0.12));
    cairo_fill_preserve(cr);
    setColor(cr, c.accent.withAlpha(0.7));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    oval(384, 136);
    setColor(cr, goldLight().withAlpha(0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return p;
}
}  // namespace

void drawBadge(cairo_t* cr, const CasinoStyle& c, double size) {
    double s = size / 260;
    cairo_save(cr);
    cairo_scale(cr, s, s);
    const double cx = 130, cy = 130;
    softShadow(cr, circlePath(cx, cy, 122), 0, 4, 8, Rgb::hex(0x000000, 0.6));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 122, 0, 2 * M_PI);
    verticalGradient(cr, 8, 252, goldLight(), goldDark());
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 114, 0, 2 * M_PI);
    verticalGradient(cr, 16, 244, c.main.lighter(0.15), c.main.darker(0.4));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 84, 0, 2 * M_PI);
    verticalGradient(cr, 46, 214, c.skyTop, c.skyBottom.lighter(0.1));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    landmarkPath(cr, c.landmark, cx, 200, c.landmark == Landmark::Wheel || c.landmark == Landmark::Palace ? 110 : 140);
    setColor(cr, Rgb::hex(0x05060a, 0.9));
    cairo_fill(cr);
    landmarkLights(cr, c.landmark, cx, 200, c.landmark == Landmark::Wheel || c.landmark == Landmark::Palace ? 110 : 140,
                   c.accent);
    cairo_rectangle(cr, 0, 196, 260, 30);
    setColor(cr, Rgb::hex(0x05060a, 0.95));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 84, 0, 2 * M_PI);
    setColor(cr, gold());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle ring;
    ring.face = Face::Black;
    ring.size = 22;
    ring.fill = goldLight();
    ring.outline = 1;
    ring.outlineColor = c.main.darker(0.6);
    drawArcText(cr, upper(c.title), cx, cy, 99, ring);
    for (double a : {-0.5, 0.0, 0.5}) {
        cairo_save(cr);
        cairo_translate(cr, cx + 99 * std::sin(a), cy + 99 * std::cos(a));
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            double rr = i % 2 ? 3.5 : 8, aa = -M_PI / 2 + i * M_PI / 5;
            cairo_line_to(cr, rr * std::cos(aa), rr * std::sin(aa));
        }
        cairo_close_path(cr);
        setColor(cr, goldLight());
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void addCasinoArt(ArtSet& art) {
    unsigned seed = 1;
    for (const CasinoStyle& c : casinoStyles()) {
        art.addFile("res/bg_" + c.id + ".png", background(c, seed++));
        Picture badge(260, 260);
        drawBadge(badge.cr(), c, 260);
        art.addFrame(kSheet, "badge_" + c.id + ".png", std::move(badge));
        art.addFrame(kSheet, "title_" + c.id + ".png", title(c));
        art.addFrame(kSheet, "sabot_bot_" + c.id + ".png", shoeBottom(c));
        art.addFrame(kSheet, "sabot_top_" + c.id + ".png", shoeTop(c));
        art.addFile("res/felt_" + c.id + ".png", clothTile(256, c.felt, 11));
        art.addFile("res/felt_trim_" + c.id + ".png", feltTrim(c));
        art.addFrame(kSheet, "bet_circle_" + c.id + ".png", betCircle(c));
    }
}

}  // namespace assets
