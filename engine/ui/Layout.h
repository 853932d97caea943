#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
struct Create;
}

namespace engine::ui {

// A panel: a rectangle that holds other widgets, optionally filled with a colour, covered by a
// background picture stretched to its size (drawn over the colour), and cut to its frame
// (clipping), so content scrolled out of it is neither drawn nor touched. A panel takes no touch
// unless told to; one that does swallows the touches on it, as a pop-up's backdrop does.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static Layout* create();
    bool init() override;
    std::string getTypeName() const override { return "Layout"; }

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }

    // An empty name removes the picture.
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage() { setBackGroundImage(""); }
    const ResourceData& getBackGroundImageFile() const { return _backGroundImage.getResource(); }
    // The picture's own size; zero without one.
    Size getBackGroundImageTextureSize() const { return _backGroundImage.getSize(); }

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }

    void visit(Renderer* renderer, const DrawState& parentState) override;
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Layout() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void drawBackGroundColor(Renderer* renderer, const DrawState& state);

    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor;
    uint8_t _backGroundOpacity = 255;
    WidgetImage _backGroundImage;
    bool _clippingEnabled = false;
    friend struct engine::Create;
};

}  // namespace engine::ui
