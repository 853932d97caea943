#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
class Label;
struct Create;
}  // namespace engine

namespace engine::ui {

// A touch-enabled widget with a picture for each state (normal, pressed, disabled) and an
// optional title over it. A state without a picture of its own shows the normal one. With the
// pressed action enabled, the button's face grows by the zoom scale while pressed. The button
// takes the normal picture's size (or, without one, its title's) until it is given a size of
// its own, to which the pictures are then stretched.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    ~Button() override;
    std::string getTypeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const ResourceData& getNormalFile() const { return _normal.getResource(); }
    const ResourceData& getPressedFile() const { return _pressed.getResource(); }
    const ResourceData& getDisabledFile() const { return _disabled.getResource(); }
    // The sprites showing each state; null where no picture is loaded.
    Sprite* getRendererNormal() const { return _normal.getSprite(); }
    Sprite* getRendererClicked() const { return _pressed.getSprite(); }
    Sprite* getRendererDisabled() const { return _disabled.getSprite(); }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontFile);
    std::string getTitleFontName() const;
    void setTitleFontSize(float size);
    // 0 until a title is given.
    float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // Null until a title is given.
    Label* getTitleRenderer() const { return _title; }

    // How much the face grows while pressed, as a fraction of its size (0.05 is 5 % larger).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    // How long the face takes to grow or shrink back.
    static constexpr float ZOOM_DURATION = 0.05f;

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Button() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onPressStateChanged() override;
    void onSizeChanged() override;
    Size getContentNaturalSize() const override;

private:
    Label* titleRenderer();
    void imageChanged();
    void layoutFace();
    void zoomTowards(float target);

    WidgetImage _normal;
    WidgetImage _pressed;
    WidgetImage _disabled;
    RefPtr<Label> _title;
    float _zoomScale = 0.1f;
    bool _pressedActionEnabled = false;
    float _zoom = 1.f;
    friend struct engine::Create;
};

}  // namespace engine::ui
