#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item drawn by images: the normal one, the selected one while pressed (the normal one
// when there is none) and the disabled one while disabled (likewise). The item takes the normal
// image's size; the images are its children, placed over its content rectangle.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);
    bool initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage, const Callback& callback);
    std::string getTypeName() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
    friend struct Create;
};

}  // namespace engine
