#include "engine/ui/NodeCloner.h"

#include "engine/scene/Layer.h"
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

Node* createPlainCopy(const Node* model) {
    if (dynamic_cast<const LayerColor*>(model)) return LayerColor::create();
    if (dynamic_cast<const Layer*>(model)) return Layer::create();
    return Node::create();
}

}  // namespace

Node* cloneNode(const Node* model) {
    if (!model) return nullptr;
    if (auto* widget = dynamic_cast<const Widget*>(model)) return widget->clone();
    Node* copy = createPlainCopy(model);
    copyNodeProperties(*model, *copy);
    for (Node* child : model->getChildren()) copy->addChild(cloneNode(child));
    return copy;
}

}  // namespace engine::ui
