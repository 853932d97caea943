/*
 * Lays out text, rasterises it and draws it as a single textured quad. Setters that change the
 * measurements call layout(), which fetches the font, breaks the lines, sets the content size and
 * marks the texture dirty. The costly part, rebuildTexture(), waits until getTexture() is called,
 * usually from draw(), so several changes in a row cost one rasterisation. Colour and vertical
 * alignment take effect in draw() and leave the texture alone.
 */
#include "engine/scene/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/base/Create.h"
#include "engine/platform/Image.h"
#include "engine/render/FontCache.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

float alignmentFactor(TextHAlignment alignment) {
    switch (alignment) {
        case TextHAlignment::CENTER: return 0.5f;
        case TextHAlignment::RIGHT: return 1.f;
        default: return 0.f;
    }
}
}  // namespace

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, const Size& dimensions,
                            TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    // The fields are written directly, not through the setters, so that layout() runs once instead
    // of once per property.
    label->_text = text;
    label->_fontFile = fontFile;
    label->_fontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->layout();
    return label;
}

// Defined here because the header only forward-declares Texture2D, and releasing _texture needs
// the complete type.
Label::~Label() = default;

bool Label::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return Node::init();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (fontFile == _fontFile) return;
    _fontFile = fontFile;
    layout();
}

void Label::setFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == _hAlignment) return;
    _hAlignment = alignment;
    // Lines of different widths sit differently inside the texture.
    _textureDirty = true;
}

// Moves the finished block inside the content box, which draw() works out each time, so neither a
// layout nor a new texture is needed.
void Label::setVerticalAlignment(TextVAlignment alignment) { _vAlignment = alignment; }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    setHorizontalAlignment(h);
    setVerticalAlignment(v);
}

void Label::setDimensions(float width, float height) {
    Size dimensions(std::max(0.f, width), std::max(0.f, height));
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    layout();
}

// Needs a loaded font; layout() checks _font before any path leads here.
int Label::widthOf(const std::string& text) const {
    int width = 0;
    if (!text.empty()) TTF_SizeUTF8(_font, text.c_str(), &width, nullptr);
    return width;
}

void Label::breakIntoLines(const std::string& paragraph, int maxWidth) {
    const int paragraphWidth = widthOf(paragraph);
    if (maxWidth <= 0 || paragraphWidth <= maxWidth) {
        _lines.push_back({paragraph, paragraphWidth});
        return;
    }
    // Greedy word wrap; a single word wider than the box keeps a line of its own.
    Line line;
    size_t start = 0;
    // The <= lets a trailing space yield a last, empty word; start then becomes size() + 1 and
    // ends the loop.
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        std::string word = paragraph.substr(start, space - start);
        Line candidate;
        candidate.text = line.text.empty() ? word : line.text + " " + word;
        // The joined text is measured afresh instead of adding up word widths, so the spaces and
        // any kerning are counted. With maxWidth 100, if "one two" measures 70 and "one two three"
        // 120, "one two" is pushed and "three" starts the next line.
        candidate.width = widthOf(candidate.text);
        if (!line.text.empty() && candidate.width > maxWidth) {
            _lines.push_back(line);
            line = {word, widthOf(word)};
        } else {
            line = candidate;
        }
        start = space + 1;
    }
    _lines.push_back(line);
}

float Label::textBlockHeight() const {
    if (_lines.empty() || !_font) return 0.f;
    // Each line but the last takes the line skip and the last one the full font height: three
    // lines with skip 20 and height 24 give 2 * 20 + 24 = 64.
    return static_cast<float>(TTF_FontLineSkip(_font) * (static_cast<int>(_lines.size()) - 1) + TTF_FontHeight(_font));
}

void Label::layout() {
    // The size is rounded to a whole number, so 12.4 and 12 ask for the same font. The label keeps
    // a plain pointer and never closes the font.
    _font = FontCache::getInstance()->getFont(_fontFile, static_cast<int>(std::lround(_fontSize)));
    _lines.clear();
    _blockWidth = 0;
    if (_font && !_text.empty()) {
        const int maxWidth = static_cast<int>(_dimensions.width);
        size_t start = 0;
        // An empty piece after a final newline still counts: "a\n" gives the lines "a" and "", so
        // the label is two lines high. An entirely empty text gives no lines.
        while (start <= _text.size()) {
            size_t newline = _text.find('\n', start);
            if (newline == std::string::npos) newline = _text.size();
            breakIntoLines(_text.substr(start, newline - start), maxWidth);
            start = newline + 1;
        }
        for (const Line& line : _lines) _blockWidth = std::max(_blockWidth, line.width);
    }
    const float height = textBlockHeight();
    Node::setContentSize(Size(_dimensions.width > 0.f ? _dimensions.width : static_cast<float>(_blockWidth),
                              _dimensions.height > 0.f ? _dimensions.height : height));
    _textureDirty = true;
}

void Label::rebuildTexture() {
    _textureDirty = false;
    const int height = static_cast<int>(textBlockHeight());
    // Also covers a missing font, for which textBlockHeight() returns 0, so the TTF calls below
    // have a font to work with.
    if (_blockWidth <= 0 || height <= 0) {
        _texture.reset();
        return;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(_blockWidth) * height * 4, 0);
    // Transparent pixels are white too, so that filtering at glyph edges doesn't mix in black;
    // only alpha carries the shape of the text.
    for (size_t i = 0; i < pixels.size(); i += 4) std::memset(&pixels[i], 255, 3);
    const int lineSkip = TTF_FontLineSkip(_font);
    const float factor = alignmentFactor(_hAlignment);
    for (size_t index = 0; index < _lines.size(); ++index) {
        const Line& line = _lines[index];
        if (line.text.empty()) continue;
        std::unique_ptr<SDL_Surface, SurfaceDeleter> rendered(
            TTF_RenderUTF8_Blended(_font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
        std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(
            rendered ? SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        // A line that fails to render is left blank and the others are still drawn.
        if (!rgba) continue;
        const int left = static_cast<int>(std::lround((_blockWidth - line.width) * factor));
        const int top = static_cast<int>(index) * lineSkip;
        SDL_LockSurface(rgba.get());
        for (int y = 0; y < rgba->h && top + y < height; ++y) {
            // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes. RGBA32
            // puts alpha in the fourth byte on any byte order.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w && left + x < _blockWidth; ++x) {
                uint8_t& alpha = pixels[(static_cast<size_t>(top + y) * _blockWidth + left + x) * 4 + 3];
                // Lines may overlap by a row or two where the font's line skip is tight.
                alpha = std::max(alpha, row[x * 4 + 3]);
            }
        }
        SDL_UnlockSurface(rgba.get());
    }
    Image* image = Image::create();
    image->initWithRawData(std::move(pixels), _blockWidth, height);
    if (_texture) {
        // The existing texture object is refilled, so the pointer getTexture() gave out earlier
        // stays the label's current one.
        _texture->initWithImage(image);
    } else {
        _texture = Texture2D::createWithImage(image);
    }
    ++_textureBuilds;
}

Texture2D* Label::getTexture() {
    if (_textureDirty) rebuildTexture();
    return _texture;
}

void Label::draw(Renderer* renderer, const DrawState& state) {
    if (state.opacity <= 0.f || _textColor.a == 0) return;
    Texture2D* texture = getTexture();
    if (!texture) return;
    const Size block = texture->getContentSize();
    // y points up, so 0 is the bottom alignment. With a box 100 high and a block 40 high, TOP
    // gives 60 and CENTER 30; text taller than the box gives a negative value and hangs out below
    // it.
    float bottom = 0.f;
    if (_vAlignment == TextVAlignment::TOP) bottom = _contentSize.height - block.height;
    if (_vAlignment == TextVAlignment::CENTER) bottom = (_contentSize.height - block.height) / 2.f;
    const float left = (_contentSize.width - block.width) * alignmentFactor(_hAlignment);

    DrawState tinted = state;
    tinted.tint = Color4F(state.tint.r * _textColor.r / 255.f, state.tint.g * _textColor.g / 255.f,
                          state.tint.b * _textColor.b / 255.f, state.tint.a);
    tinted.opacity = state.opacity * _textColor.a / 255.f;
    QuadBatch batch(tinted);
    const Rect whole(Vec2::ZERO, block);
    // The position is rounded to whole units in node space, so that centring doesn't put the quad
    // at a half unit and blur the glyphs.
    batch.addQuad(Rect(std::round(left), std::round(bottom), block.width, block.height), TextureRegion{whole, false}, whole);
    batch.draw(renderer, texture);
}

}  // namespace engine
