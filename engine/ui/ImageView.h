#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
struct Create;
}

namespace engine::ui {

// A picture from a sprite-sheet frame or a file. It takes the picture's size until it is given a
// size of its own, to which the picture is then stretched. A picture that cannot be found shows
// nothing and keeps its name.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    std::string getTypeName() const override { return "ImageView"; }

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const ResourceData& getRenderFile() const { return _image.getResource(); }
    // Null when no picture is loaded.
    Sprite* getVirtualRenderer() const { return _image.getSprite(); }

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    ImageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    Size getContentNaturalSize() const override { return _image.getSize(); }

private:
    WidgetImage _image;
    friend struct engine::Create;
};

}  // namespace engine::ui
