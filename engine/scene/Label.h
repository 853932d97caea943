#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text in a TrueType font. Lines break at "\n" and, when the dimensions give a width, between
// words that would pass it. The content size is the dimensions where they are given, otherwise
// the size of the text; the text sits in it by its horizontal and vertical alignment.
//
// The text is rasterised in white into one texture per label and tinted by the text colour when
// drawn, so a colour change costs nothing; the texture is rebuilt on the next draw after the
// text, font, size or dimensions change, and never for a frame in which nothing changed. A font
// that cannot be loaded leaves the label empty (logged once per file), never a crash.
class Label : public Node, public LabelProtocol {
public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;

    bool init() override;
    std::string getTypeName() const override { return "Label"; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _text; }

    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return _fontFile; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    void setAlignment(TextHAlignment h, TextVAlignment v);

    // A zero width never wraps; a zero height takes the text's height.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }

    // False when the font could not be loaded.
    bool hasFont() const { return _font != nullptr; }
    int getLineCount() const { return static_cast<int>(_lines.size()); }
    // How many times the text was rasterised: stays put over frames in which nothing changed.
    long getTextureBuildCount() const { return _textureBuilds; }
    // The rasterised text (built now if it is out of date); null for an empty label.
    Texture2D* getTexture();

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Label() = default;

private:
    struct Line {
        std::string text;
        int width = 0;
    };

    // Breaks the text into lines and sets the content size; the texture waits for the next draw.
    void layout();
    void breakIntoLines(const std::string& paragraph, int maxWidth);
    int widthOf(const std::string& text) const;
    void rebuildTexture();
    float textBlockHeight() const;

    std::string _text;
    std::string _fontFile;
    float _fontSize = 12.f;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;

    TTF_Font* _font = nullptr;
    std::vector<Line> _lines;
    int _blockWidth = 0;
    RefPtr<Texture2D> _texture;
    bool _textureDirty = false;
    long _textureBuilds = 0;
    friend struct Create;
};

}  // namespace engine
