/*
 * Copies a node tree from the top down. A widget is left to its own clone method; another node is
 * created anew by type, given the common properties and then filled with copies of its children by
 * the same route, so widgets and plain nodes may be mixed at any depth.
 */
#include "engine/ui/NodeCloner.h"

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void copyNodeProperties(const Node& from, Node& to) {
    to.setPosition(from.getPosition());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setContentSize(from.getContentSize());
    to.setRotation(from.getRotation());
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setVisible(from.isVisible());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
    to.setLocalZOrder(from.getLocalZOrder());
    to.setName(from.getName());
    to.setTag(from.getTag());
}

namespace {

Node* copySprite(const Sprite& model) {
    // Without a texture there is no frame to build from, so the copy starts as an empty sprite.
    Sprite* copy = model.getTexture() ? Sprite::createWithSpriteFrame(model.getSpriteFrame()) : Sprite::create();
    copy->setFlippedX(model.isFlippedX());
    copy->setFlippedY(model.isFlippedY());
    return copy;
}

Node* copyLabel(const Label& model) {
    Label* copy = Label::createWithTTF(model.getString(), model.getFontFile(), model.getFontSize(), model.getDimensions(),
                                       model.getHorizontalAlignment(), model.getVerticalAlignment());
    copy->setTextColor(model.getTextColor());
    return copy;
}

// dynamic_cast also accepts derived types, so the more specific types are tested before the
// general ones. A type not listed here is copied as the nearest listed one, in the end a bare
// Node.
Node* createPlainCopy(const Node* model) {
    if (auto* sprite = dynamic_cast<const Sprite*>(model)) return copySprite(*sprite);
    if (auto* label = dynamic_cast<const Label*>(model)) return copyLabel(*label);
    if (dynamic_cast<const LayerColor*>(model)) return LayerColor::create();
    if (dynamic_cast<const Layer*>(model)) return Layer::create();
    return Node::create();
}

}  // namespace

Node* cloneNode(const Node* model) {
    if (!model) return nullptr;
    if (auto* widget = dynamic_cast<const Widget*>(model)) return widget->clone();
    Node* copy = createPlainCopy(model);
    // Runs after creation, so the model's content size replaces the one the new node started with.
    copyNodeProperties(*model, *copy);
    for (Node* child : model->getChildren()) copy->addChild(cloneNode(child));
    return copy;
}

}  // namespace engine::ui
