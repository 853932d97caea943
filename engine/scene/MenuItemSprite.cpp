/*
 * Shows one of up to three child images according to the item's enabled and selected state.
 * Changes of state or image end in showCurrentImage(), which works out the visible one afresh, so
 * the order of the calls doesn't matter.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/Create.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback) {
    return createAutoreleased<MenuItemSprite>(&MenuItemSprite::initWithNormalImage, normalImage, selectedImage,
                                              disabledImage, callback);
}

bool MenuItemSprite::initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                         const Callback& callback) {
    if (!normalImage || !initWithCallback(callback)) return false;
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

// The slots are plain pointers; the child list holds the reference. An image must therefore have
// no parent yet and can't fill two slots, since addChild() asserts on a node that already has one.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normalImage, image);
    // Clearing the normal image leaves the previous content size, and with it the touch area, in
    // place.
    if (_normalImage) setContentSize(_normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(_selectedImage, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(_disabledImage, image); }

void MenuItemSprite::showCurrentImage() {
    Node* shown = _normalImage;
    // Disabled wins over selected: an item disabled while pressed shows its disabled image, or the
    // normal one if it has none.
    if (!isEnabled() && _disabledImage) shown = _disabledImage;
    else if (isEnabled() && isSelected() && _selectedImage) shown = _selectedImage;
    for (Node* image : {_normalImage, _selectedImage, _disabledImage})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    // The base class must store the flag first, because showCurrentImage() reads it back.
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

}  // namespace engine
