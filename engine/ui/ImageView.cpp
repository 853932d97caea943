/*
 * Shows one picture, held in a WidgetImage that is laid out again on a load and on a change of
 * size, so the sprite keeps in step with the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Create.h"

namespace engine::ui {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(file, type);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    _image.load(file, type);
    // The size is adapted first because layout reads _contentSize. The explicit layout serves the
    // newly loaded sprite even when the widget keeps its size.
    adaptSizeToContent();
    _image.layout(_contentSize, !_ignoreSize, 1.f);
}

void ImageView::onSizeChanged() {
    Widget::onSizeChanged();
    _image.layout(_contentSize, !_ignoreSize, 1.f);
}

void ImageView::draw(Renderer* renderer, const DrawState& state) { _image.draw(renderer, state); }

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* model) {
    if (auto* view = dynamic_cast<const ImageView*>(model))
        loadTexture(view->getRenderFile().file, view->getRenderFile().type);
}

}  // namespace engine::ui
