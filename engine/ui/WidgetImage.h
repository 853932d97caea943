#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {
class Renderer;
class Sprite;
struct DrawState;
}  // namespace engine

namespace engine::ui {

// One picture of a widget (a button's state, an image view's image, a panel's background): a
// sprite that the widget owns and draws itself, outside its children, so that scene lookups,
// dumps and clones see only the children that were put there. It remembers where the picture
// came from, including a name that could not be found, so a copy asks for the same one.
class WidgetImage {
public:
    WidgetImage() = default;
    ~WidgetImage();
    WidgetImage(const WidgetImage&) = delete;
    WidgetImage& operator=(const WidgetImage&) = delete;

    // An empty name removes the picture. False when the frame or file cannot be found: the
    // widget then shows nothing there.
    bool load(const std::string& file, Widget::TextureResType type);
    void copyFrom(const WidgetImage& other);

    bool isLoaded() const { return _sprite != nullptr; }
    const Widget::ResourceData& getResource() const { return _resource; }
    // The picture's own size (zero without one).
    Size getSize() const;
    Sprite* getSprite() const { return _sprite; }

    // Centres the picture in `area`; stretched to fill it, or at its own size, then scaled by `zoom`.
    void layout(const Size& area, bool stretch, float zoom);
    void setVisible(bool visible);
    void draw(Renderer* renderer, const DrawState& widgetState);

private:
    Widget::ResourceData _resource;
    RefPtr<Sprite> _sprite;
};

}  // namespace engine::ui
