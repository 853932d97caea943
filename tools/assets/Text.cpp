/*
 * Draws lettering as cairo paths and paints them in layers, with fonts opened from fixed files
 * through FreeType. A face is opened on first use and kept in one process-wide cache until
 * releaseFonts empties it. The drawing functions select a face, measure the text, build its
 * outline on the caller's context and hand it to paintPath, which lays down shadow, outline and
 * fill in that order.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <stdexcept>

#include "Draw.h"

namespace assets {

namespace {
struct Fonts {
    FT_Library library = nullptr;
    std::map<Face, cairo_font_face_t*> faces;
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

// Returns a borrowed pointer: the cache keeps the reference until releaseFonts, so callers must
// not destroy it. FreeType itself starts with the first face asked for.
cairo_font_face_t* faceFor(Face face) {
    Fonts& f = fonts();
    auto it = f.faces.find(face);
    if (it != f.faces.end()) return it->second;
    if (!f.library && FT_Init_FreeType(&f.library) != 0) throw std::runtime_error("cannot start FreeType");
    FT_Face ft = nullptr;
    std::string file = fontFile(face);
    if (FT_New_Face(f.library, file.c_str(), 0, &ft) != 0) throw std::runtime_error("cannot read font " + file);
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // cairo may keep the face in its caches after we drop it; it frees the FreeType face last.
    static cairo_user_data_key_t key;
    // cairo identifies user data by the key's address, so the static key needs no value. The
    // lambda runs when the last reference to the cairo face goes.
    cairo_font_face_set_user_data(cf, &key, ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    f.faces[face] = cf;
    return cf;
}

// With hinting off, advances scale in proportion to the size, which the single correction in
// fittedSize relies on.
void applyOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Only ever shrinks. Text 200 wide at size 24 with a maxWidth of 150 comes out at 24 * 150 / 200 =
// 18.
double fittedSize(const std::string& text, const TextStyle& style) {
    double size = style.size;
    if (style.maxWidth > 0) {
        double w = textWidth(style.face, size, text);
        if (w > style.maxWidth) size *= style.maxWidth / w;
    }
    return size;
}

// Fills the current path in the style's colours, with its outline and shadow.
void paintPath(cairo_t* cr, const TextStyle& style, double top, double bottom) {
    // Filling and stroking clear the current path, so each layer replays this copy. It is owned
    // here and freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    auto replay = [path](cairo_t* c) { cairo_append_path(c, path); };
    if (style.shadow > 0) {
        cairo_new_path(cr);
        softShadow(
            cr,
            [&](cairo_t* c) {
                replay(c);
                if (style.outline > 0) {
                    // A stroke straddles the letter's edge, so half of it falls inside. Doubling
                    // the width leaves the full `outline` showing outside.
                    cairo_set_line_width(c, style.outline * 2);
                    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke_preserve(c);
                }
            },
            0, style.shadowDy, style.shadow, style.shadowColor);
    }
    // Must come before the fill, which covers the inner half of the stroke.
    if (style.outline > 0) {
        cairo_new_path(cr);
        replay(cr);
        setColor(cr, style.outlineColor);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    replay(cr);
    if (style.gradient) verticalGradient(cr, top, bottom, style.fill, style.fillBottom);
    else setColor(cr, style.fill);
    cairo_fill(cr);
    cairo_path_destroy(path);
}

// Measures with whatever face and size the context holds, so call it after useFace. y_bearing is
// negative above the baseline, hence the sign.
double capHeight(cairo_t* cr) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    return -e.y_bearing;
}
}  // namespace

// Lato comes from fonts-lato, DejaVu Serif from fonts-dejavu-core and DejaVu Sans Condensed from
// fonts-dejavu-extra, all installed by the blackjack script.
std::string fontFile(Face face) {
    switch (face) {
        case Face::Black: return "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
        case Face::Bold: return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
        case Face::Regular: return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
        case Face::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
        case Face::Condensed: return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    }
    return {};
}

void useFace(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, faceFor(face));
    cairo_set_font_size(cr, size);
    applyOptions(cr);
}

// cairo measures only through a context, so a throwaway 1 × 1 surface serves. It goes through
// useFace so that its widths match what is later drawn.
double textWidth(Face face, double size, const std::string& text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    useFace(cr, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return e.x_advance;
}

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    cairo_save(cr);
    useFace(cr, style.face, fittedSize(text, style));
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double cap = capHeight(cr);
    // With capitals 20 high and cy 100 the baseline is 110, so they span 90 to 110.
    double baseline = cy + cap / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - e.x_advance / 2, baseline);
    cairo_text_path(cr, text.c_str());
    paintPath(cr, style, baseline - cap, baseline);
    cairo_restore(cr);
}

// Places one glyph per byte, so the text must be single-byte characters. `maxWidth` has no effect
// here.
void drawArcText(cairo_t* cr, const std::string& text, double cx, double cy, double radius, const TextStyle& style) {
    cairo_save(cr);
    useFace(cr, style.face, style.size);
    double cap = capHeight(cr);
    double total = textWidth(style.face, style.size, text);
    // y grows downwards, so -π/2 is the top of the circle. A text 100 wide on radius 200 spans 0.5
    // radians and starts 0.25 before the top.
    double angle = -M_PI / 2 - (total / radius) / 2;
    cairo_new_path(cr);
    for (size_t i = 0; i < text.size(); ++i) {
        std::string glyph(1, text[i]);
        double w = textWidth(style.face, style.size, glyph);
        double mid = angle + (w / 2) / radius;
        cairo_save(cr);
        cairo_translate(cr, cx + radius * std::cos(mid), cy + radius * std::sin(mid));
        cairo_rotate(cr, mid + M_PI / 2);
        cairo_move_to(cr, -w / 2, cap / 2);
        cairo_text_path(cr, glyph.c_str());
        // Restoring undoes the move and rotation but keeps the path, so the glyphs gather into one
        // outline that is painted once.
        cairo_restore(cr);
        angle += w / radius;
    }
    paintPath(cr, style, cy - radius - cap, cy - radius + cap);
    cairo_restore(cr);
}

// The order matters: drop our references, make cairo let go of its cached ones so the FreeType
// faces close, then end the library they belong to. Contexts still using a face must be gone by
// then. A later faceFor starts afresh.
void releaseFonts() {
    Fonts& f = fonts();
    for (auto& [face, cf] : f.faces) cairo_font_face_destroy(cf);
    f.faces.clear();
    cairo_debug_reset_static_data();
    if (f.library) FT_Done_FreeType(f.library);
    f.library = nullptr;
}

}  // namespace assets
