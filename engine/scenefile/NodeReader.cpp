/*
 * Builds a node tree from parsed JSON by recursion: read looks up the builder for an object's
 * type, the builder creates the node and sets the fields special to that type, readCommonFields
 * sets the shared ones, and then children and items are read the same way and attached. One
 * JsonFields object serves all these steps for a node, so its ok() is asked once, at the end. A
 * failure at any depth makes the whole tree null instead of leaving a gap.
 */
#include "engine/scenefile/NodeReader.h"

#include <string>
#include <unordered_map>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/JsonFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace engine {

namespace {

using ui::Widget;

// A setter runs only when get succeeds, so one flag can serve all three fields and an absent field
// keeps the widget's own default.
void readWidgetFields(Widget* widget, JsonFields& f) {
    bool flag = false;
    if (f.get("touchEnabled", flag)) widget->setTouchEnabled(flag);
    if (f.get("swallowTouches", flag)) widget->setSwallowTouches(flag);
    if (f.get("enabled", flag)) widget->setEnabled(flag);
}

void readLayoutFields(ui::Layout* layout, JsonFields& f) {
    readWidgetFields(layout, f);
    Color3B color;
    // Giving a colour is what switches the solid fill on; a layout without this field keeps the
    // background type it was created with.
    if (f.get("backgroundColor", color)) {
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(color);
    }
    uint8_t opacity = 255;
    if (f.getByte("backgroundOpacity", opacity)) layout->setBackGroundColorOpacity(opacity);
    bool clipping = false;
    if (f.get("clipping", clipping)) layout->setClippingEnabled(clipping);
}

Node* buildNode(JsonFields&) { return Node::create(); }

Node* buildLayer(JsonFields&) { return Layer::create(); }

Node* buildLayerColor(JsonFields&) { return LayerColor::create(); }

// A picture that cannot be found leaves an empty sprite, so the tree keeps its shape and names.
Node* buildSprite(JsonFields& f) {
    std::string name;
    Sprite* sprite = nullptr;
    // A frame name wins over a file: when both are given, the file is not tried even if the frame
    // is not found.
    if (f.get("frame", name)) sprite = Sprite::createWithSpriteFrameName(name);
    else if (f.get("file", name)) sprite = Sprite::create(name);
    return sprite ? sprite : Sprite::create();
}

Node* buildWidget(JsonFields& f) {
    Widget* widget = Widget::create();
    readWidgetFields(widget, f);
    return widget;
}

Node* buildLayout(JsonFields& f) {
    ui::Layout* layout = ui::Layout::create();
    readLayoutFields(layout, f);
    return layout;
}

Node* buildListView(JsonFields& f) {
    ui::ListView* list = ui::ListView::create();
    readLayoutFields(list, f);
    float margin = 0.f;
    if (f.get("itemsMargin", margin)) list->setItemsMargin(margin);
    return list;
}

using Builder = Node* (*)(JsonFields&);

// The table is built on the first call and kept. A new type needs a builder and an entry here;
// names must match exactly, so "sprite" finds nothing.
const std::unordered_map<std::string, Builder>& builders() {
    static const std::unordered_map<std::string, Builder> table = {
        {"Node", buildNode},     {"Layer", buildLayer},   {"LayerColor", buildLayerColor},
        {"Sprite", buildSprite}, {"Widget", buildWidget}, {"Layout", buildLayout},
        {"ListView", buildListView},
    };
    return table;
}

// Runs after the builder, so a size given here replaces the one the node was created with.
void readCommonFields(Node* node, JsonFields& f) {
    std::string name;
    if (f.get("name", name)) node->setName(name);
    int number = 0;
    if (f.get("tag", number)) node->setTag(number);
    if (f.get("zOrder", number)) node->setLocalZOrder(number);
    Vec2 pair;
    if (f.get("anchor", pair)) node->setAnchorPoint(pair);
    if (f.get("position", pair)) node->setPosition(pair);
    if (f.get("scale", pair)) node->setScale(pair.x, pair.y);
    Size size;
    if (f.get("size", size)) node->setContentSize(size);
    float rotation = 0.f;
    if (f.get("rotation", rotation)) node->setRotation(rotation);
    bool visible = true;
    if (f.get("visible", visible)) node->setVisible(visible);
    uint8_t opacity = 255;
    if (f.getByte("opacity", opacity)) node->setOpacity(opacity);
    Color3B color;
    if (f.get("color", color)) node->setColor(color);
}

// The list's entries sit in its scrolled content, so they are added as items, not as children.
bool addItem(Node* parent, Node* child) {
    // Both casts must succeed: a child that is no widget, or a parent that is no list, is refused,
    // and read then gives up the whole tree.
    auto* item = dynamic_cast<Widget*>(child);
    if (!item) return false;
    if (auto* list = dynamic_cast<ui::ListView*>(parent)) {
        list->pushBackCustomItem(item);
        return true;
    }
    return false;
}

}  // namespace

Node* NodeReader::read(const rapidjson::Value& object) { return read(object, 0); }

Node* NodeReader::read(const rapidjson::Value& object, int depth) {
    // The root is read at depth 0 and its children at 1, so a tree has at most MAX_DEPTH levels;
    // this bounds the recursion on deeply nested input.
    if (!object.IsObject() || depth >= MAX_DEPTH) return nullptr;
    JsonFields f(object);
    std::string type;
    if (!f.get("type", type)) return nullptr;
    auto builder = builders().find(type);
    if (builder == builders().end()) return nullptr;

    Node* node = builder->second(f);
    if (!node) return nullptr;
    readCommonFields(node, f);
    if (const auto* children = f.getArray("children")) {
        for (const auto& childObject : children->GetArray()) {
            Node* child = read(childObject, depth + 1);
            if (!child) return nullptr;
            node->addChild(child);
        }
    }
    if (const auto* items = f.getArray("items")) {
        for (const auto& itemObject : items->GetArray()) {
            Node* item = read(itemObject, depth + 1);
            if (!item || !addItem(node, item)) return nullptr;
        }
    }
    return f.ok() ? node : nullptr;
}

}  // namespace engine
