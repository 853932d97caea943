/*
 * Draws the chip store's pictures with cairo and adds them to the ArtSet. The background tile
 * becomes a file of its own, while the pack icons, badges, item panels, buttons and waiting
 * indicators become frames of one sheet. Each helper creates a Picture, draws through its cairo
 * context and then moves it into the set, so a picture and its context must not be used after that
 * move. Larger pieces are put together from small shared drawing functions, such as drawHeap and
 * drawScreenSymbol, which scale with their arguments.
 */
#include "StoreArt.h"

#include <cmath>
#include <string>

#include "ArtSet.h"
#include "Chips.h"
#include "Draw.h"
#include "Text.h"
#include "Texture.h"
#include "Widgets.h"

namespace assets {

namespace {
const char* const kSheet = "sheets/store";

Picture storeTile() {
    Picture tile = clothTile(256, Rgb::hex(0x2a1440), 23);
    cairo_t* cr = tile.cr();
    // A diamond lattice that meets itself at the tile's edges.
    cairo_set_line_width(cr, 1.5);
    setColor(cr, Rgb::hex(0xe0b646, 0.16));
    // Lines start 64 pixels apart and run across the whole 256-pixel tile. The range begins at -4
    // so that a line leaving on the right continues on the left: the one from x = 64 leaves at y =
    // 192, and the one from x = -192 enters at y = 192.
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, i * 64.0, 0);
        cairo_line_to(cr, i * 64.0 + 256, 256);
        cairo_move_to(cr, i * 64.0, 256);
        cairo_line_to(cr, i * 64.0 + 256, 0);
    }
    cairo_stroke(cr);
    // The dots sit on the crossings at 32, 96, 160 and 224, away from the edges, so the seam cuts
    // none of them; those at 288 fall outside the tile.
    for (int y = 0; y <= 256; y += 64)
        for (int x = 0; x <= 256; x += 64) {
            cairo_new_path(cr);
            cairo_arc(cr, x + 32, y + 32, 2.5, 0, 2 * M_PI);
            setColor(cr, Rgb::hex(0xe0b646, 0.3));
            cairo_fill(cr);
        }
    return tile;
}

// A heap of chip stacks and coins; `size` from 1 to 7 grows the heap.
void drawHeap(cairo_t* cr, int size, double cx, double base, double scale) {
    static const int values[] = {100, 500, 1000, 5000, 25000, 100000};
    // Sizes 1 and 2 give two stacks, and every second size adds one, up to five at size 7. There,
    // with scale 1.1, r is 24.2 and the outer stack centres lie 4 * 1.3 * 24.2, about 126 pixels,
    // apart.
    int stacks = 1 + (size + 1) / 2;
    double r = 22 * scale;
    for (int s = 0; s < stacks; ++s) {
        // Subtracting (stacks - 1) / 2.0 centres the row on cx: three stacks land at -1.3 r, 0 and
        // 1.3 r. The division must stay in floating point, or even counts would shift by half a
        // step.
        double x = cx + (s - (stacks - 1) / 2.0) * r * 1.3;
        // Odd stacks stand a little higher, which gives the row some depth.
        double back = (s % 2) * r * 0.35;
        int height = 3 + size + (s * 3 + size) % 3;
        // The first stack's value moves on with the size and wraps after six: size 1 shows 100 and
        // 500, size 2 shows 500 and 1000.
        const ChipStyle& style = chipStyle(values[(s + size - 1) % 6]);
        for (int i = 0; i < height; ++i) drawChipSide(cr, style, x, base - back - i * r * 0.26 - r * 0.5, r);
    }
    if (size >= 3) {
        // From size 3 on, size - 1 smaller chips lie along the base. They are drawn last so that
        // they cover the feet of the stacks.
        for (int i = 0; i < size - 1; ++i) {
            double x = cx + (i - (size - 2) / 2.0) * r * 1.1;
            drawChip(cr, chipStyle(values[(i + 2) % 6]), x, base - r * 0.1, r * 0.55, false);
        }
    }
}

void addPacks(ArtSet& art) {
    for (int n = 1; n <= 7; ++n) {
        Picture p(180, 140);
        cairo_t* cr = p.cr();
        // The glow behind the heap grows stronger with the pack, from an alpha of 0.15 for the
        // first to 0.45 for the seventh.
        radialGradient(cr, 90, 80, 90, Rgb::hex(0xffe08a, 0.1 + n * 0.05), Rgb::hex(0xffe08a, 0));
        cairo_paint(cr);
        // The seventh heap has five stacks: drawn a little smaller, it still fits the frame.
        drawHeap(cr, n, 90, 130, n <= 6 ? 0.95 + n * 0.05 : 1.1);
        art.addFrame(kSheet, "pack_" + std::to_string(n) + ".png", std::move(p));
    }
}

void addBadges(ArtSet& art) {
    struct Badge {
        const char* name;
        const char* line1;
        const char* line2;
        Rgb color;
    };
    for (const Badge& b : {Badge{"icon_pop.png", "MOST", "POPULAR", Rgb::hex(0xd32f2f)},
                           Badge{"icon_best.png", "BEST", "VALUE", Rgb::hex(0xe0a512)}}) {
        Picture p(120, 120);
        cairo_t* cr = p.cr();
        // Traces 32 points at radii of 56 and 50 in turn, which makes 16 teeth. The first
        // cairo_line_to acts as a move only when the path is empty, so the path is cleared before
        // the seal is traced again for the fill.
        auto seal = [](cairo_t* k) {
            for (int i = 0; i < 32; ++i) {
                double r = i % 2 ? 50 : 56, a = i * M_PI / 16;
                cairo_line_to(k, 60 + r * std::cos(a), 60 + r * std::sin(a));
            }
            cairo_close_path(k);
        };
        softShadow(cr, seal, 0, 3, 6, Rgb::hex(0x000000, 0.5));
        cairo_new_path(cr);
        seal(cr);
        verticalGradient(cr, 4, 116, b.color.lighter(0.3), b.color.darker(0.3));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 60, 60, 43, 0, 2 * M_PI);
        setColor(cr, Rgb::hex(0xffffff, 0.85));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        TextStyle text;
        text.face = Face::Black;
        text.size = 20;
        // The words sit 12 pixels above and below the centre, where the ring's inner edge (radius
        // 42) leaves about 80 pixels of width.
        text.maxWidth = 78;
        text.fill = Rgb::hex(0xffffff);
        text.outline = 1.5;
        text.outlineColor = b.color.darker(0.6);
        drawText(cr, b.line1, 60, 48, text);
        drawText(cr, b.line2, 60, 72, text);
        art.addFrame(kSheet, b.name, std::move(p));
    }
}

// All measures derive from w, so the same drawing serves the 150-pixel panel picture and the
// 84-pixel icon.
void drawScreenSymbol(cairo_t* cr, double cx, double cy, double w) {
    double h = w * 0.66;
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.08);
    verticalGradient(cr, cy - h / 2, cy + h / 2, Rgb::hex(0x36415a), Rgb::hex(0x151a26));
    // The fill keeps the path because the stroke below outlines the same rectangle.
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xdfe6f0));
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    drawPlaySymbol(cr, cx + w * 0.03, cy, h * 0.5, Rgb::hex(0xffb300));
}

void addItems(ArtSet& art) {
    Picture item(280, 380);
    drawPanel(item.cr(), 0, 0, 280, 380, 24, Rgb::hex(0x3a2056, 0.97), Rgb::hex(0x160a24, 0.97), gold());
    art.addFrame(kSheet, "store_item.png", std::move(item));

    Picture watch(280, 380);
    cairo_t* cr = watch.cr();
    drawPanel(cr, 0, 0, 280, 380, 24, Rgb::hex(0x16405a, 0.97), Rgb::hex(0x081824, 0.97), Rgb::hex(0x5fd3f3));
    drawScreenSymbol(cr, 140, 130, 150);
    art.addFrame(kSheet, "item_watch.png", std::move(watch));

    Picture video(96, 96);
    drawScreenSymbol(video.cr(), 48, 48, 84);
    art.addFrame(kSheet, "icon_video.png", std::move(video));

    addButtonPair(art, kSheet, "btn_buy", 220, 70, {Rgb::hex(0x2e9e3e), ""});
    addButtonPair(art, kSheet, "btn_watch", 220, 70, videoButtonLook());
    // The arrow is placed from the rectangle passed in, not from fixed coordinates, so it follows
    // whatever area the button gives it.
    addRoundButtonPair(art, kSheet, "btn_back", 80, Rgb::hex(0x3a4256),
                       [](cairo_t* k, double x, double y, double w, double h, bool) {
                           drawArrowSymbol(k, x + w / 2 - 2, y + h / 2, w * 0.5, true, Rgb::hex(0xffffff));
                       });

    Picture title(420, 80);
    drawText(title.cr(), "CHIP STORE", 210, 40, goldLettering(52));
    art.addFrame(kSheet, "store_title.png", std::move(title));
}

void addWaiting(ArtSet& art) {
    Picture toast(560, 80);
    drawPlate(toast.cr(), 0, 0, 560, 80, 36, Rgb::hex(0x101318, 0.92));
    art.addFrame(kSheet, "toast.png", std::move(toast));

    Picture spinner(96, 96);
    cairo_t* cr = spinner.cr();
    // Twelve dots, 30 degrees apart, run clockwise from the top. Radius and alpha grow from 4 and
    // 0.15 to 7.85 and 0.92, so the ring shows a direction when it is turned. The largest dot
    // reaches 41.85 pixels from the centre, inside the 48 available.
    for (int i = 0; i < 12; ++i) {
        double a = -M_PI / 2 + i * M_PI / 6;
        cairo_new_path(cr);
        cairo_arc(cr, 48 + 34 * std::cos(a), 48 + 34 * std::sin(a), 4 + i * 0.35, 0, 2 * M_PI);
        setColor(cr, Rgb::hex(0xffffff, 0.15 + i * 0.07));
        cairo_fill(cr);
    }
    art.addFrame(kSheet, "spinner.png", std::move(spinner));

    Picture plate(200, 200);
    drawPlate(plate.cr(), 0, 0, 200, 200, 28, Rgb::hex(0x0b0d12, 0.88));
    art.addFrame(kSheet, "waiting_plate.png", std::move(plate));
}
}  // namespace

void addStoreArt(ArtSet& art) {
    art.addFile("res/store_bg.png", storeTile());
    addPacks(art);
    addBadges(art);
    addItems(art);
    addWaiting(art);
}

}  // namespace assets
