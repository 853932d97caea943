#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/ui/Widget.h"

namespace engine {
struct Create;
}

namespace engine::ui {

// A line (or block) of text in a TrueType font. It takes the size of its text until it is given a
// size of its own; the text is then laid out in that box by its alignment, wrapping at its width.
class Text : public Widget, public LabelProtocol {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    ~Text() override;
    std::string getTypeName() const override { return "Text"; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _label->getString(); }

    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return _label->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }
    const Color4B& getTextColor() const { return _label->getTextColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _label->getVerticalAlignment(); }
    // The box the text wraps in while the widget follows its text (zero: one line per paragraph).
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _areaSize; }

    Label* getVirtualRenderer() const { return _label; }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Text() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    Size getContentNaturalSize() const override;

private:
    void textChanged();
    void placeLabel();

    RefPtr<Label> _label;
    Size _areaSize;
    friend struct engine::Create;
};

}  // namespace engine::ui
