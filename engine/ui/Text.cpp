/*
 * Shows text through a label that the widget owns and draws itself, outside its children. Setters
 * that can alter the text's measure change the label first, then call textChanged, which resizes a
 * widget that follows its text. A resize ends in onSizeChanged, which sets the label's wrap box
 * and centres it.
 */
#include "engine/ui/Text.h"

#include "engine/base/Create.h"

namespace engine::ui {

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    Text* widget = create();
    if (!widget) return nullptr;
    // The size first: a font named before it would be opened at the default size for nothing.
    widget->_label->setFontSize(fontSize);
    widget->_label->setFontFile(fontFile);
    widget->setString(text);
    return widget;
}

bool Text::init() {
    if (!Widget::init()) return false;
    _label = Label::create();
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // Needs the label: it measures the text at once and, without one, would get a zero size.
    ignoreContentAdaptWithSize(true);
    return true;
}

Text::~Text() = default;

void Text::setString(const std::string& text) {
    _label->setString(text);
    textChanged();
}

void Text::setFontName(const std::string& fontFile) {
    _label->setFontFile(fontFile);
    textChanged();
}

void Text::setFontSize(float size) {
    _label->setFontSize(size);
    textChanged();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { _label->setHorizontalAlignment(alignment); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { _label->setVerticalAlignment(alignment); }

void Text::setTextAreaSize(const Size& size) {
    _areaSize = size;
    textChanged();
}

Size Text::getContentNaturalSize() const { return _label ? _label->getContentSize() : Size(); }

// With a fixed size the label keeps the box onSizeChanged gave it, say 200 by 50, and is only
// recentred, at (100, 25).
void Text::textChanged() {
    if (_ignoreSize) {
        _label->setDimensions(_areaSize.width, _areaSize.height);
        adaptSizeToContent();
    }
    placeLabel();
}

void Text::onSizeChanged() {
    Widget::onSizeChanged();
    if (!_label) return;
    // The wrap box is the area asked for, since the widget's own size here comes from the measured
    // text.
    if (_ignoreSize) _label->setDimensions(_areaSize.width, _areaSize.height);
    else _label->setDimensions(_contentSize.width, _contentSize.height);
    placeLabel();
}

void Text::placeLabel() { _label->setPosition(_contentSize.width / 2.f, _contentSize.height / 2.f); }

void Text::draw(Renderer* renderer, const DrawState& state) { _label->visit(renderer, state); }

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    // Stored directly: setString below lays the text out in it, once, after font and alignment are
    // set.
    _areaSize = text->_areaSize;
    _label->setFontSize(text->getFontSize());
    _label->setFontFile(text->getFontName());
    _label->setTextColor(text->getTextColor());
    _label->setAlignment(text->getTextHorizontalAlignment(), text->getTextVerticalAlignment());
    setString(text->getString());
}

}  // namespace engine::ui
