/*
 * Turns JSON objects into a node tree by recursion. For each object the "type" text picks a
 * builder from a table, the builder creates the node and applies the fields of that type,
 * readCommonFields() applies those shared by all types, and then "children" and "items" are read
 * one level deeper and attached. One failure anywhere makes every enclosing call return null, so a
 * partly built tree is never handed out. A check takes the same path with fields that withhold
 * their values, so the setters guarded by a getter do not run while the nodes are still created
 * and attached.
 */
#include "engine/internal/scenefile/NodeReader.h"

#include <string>
#include <unordered_map>

#include "engine/internal/scenefile/JsonFields.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using ui::Widget;

// A picture reference: {"frame": NAME} for a frame of a loaded sprite sheet, {"file": PATH} for a
// picture file. False when absent; marks the object malformed when present but neither.
bool getImage(JsonFields& f, const char* key, Widget::ResourceData& image) {
    // The inner object gets its own JsonFields with the same use, so its errors have to be copied
    // to `f` by hand; without that a bad picture reference would go unnoticed by the final ok()
    // test in read().
    const rapidjson::Value* object = f.getObject(key);
    if (!object) return false;
    JsonFields source(*object, f.use());
    static constexpr const char* kSources[] = {"frame", "file"};
    size_t which = 0;
    const bool named = source.getFirstText(kSources, image.file, which);
    // `which` is the position in kSources, so 0 means "frame" and 1 means "file". When neither is
    // present it ends at 2, but then source.ok() is false and the result is not used.
    image.type = which == 0 ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL;
    if (!source.ok()) f.fail();
    // For a check `named` is false even when the reference is well formed, so callers load no
    // picture and the object still counts as well formed.
    return named && source.ok();
}

// One variable serves all three fields because a getter writes it only when it returns true, and
// the setter runs only then; a value left from the field before is never applied. The other
// readers here reuse their variables in the same way.
void readWidgetFields(Widget* widget, JsonFields& f) {
    bool flag = false;
    if (f.get("touchEnabled", flag)) widget->setTouchEnabled(flag);
    if (f.get("swallowTouches", flag)) widget->setSwallowTouches(flag);
    if (f.get("enabled", flag)) widget->setEnabled(flag);
}

void readLayoutFields(ui::Layout* layout, JsonFields& f) {
    readWidgetFields(layout, f);
    Color3B color;
    if (f.get("backgroundColor", color)) {
        // The type is set only when a colour is given, so "backgroundOpacity" alone changes the
        // opacity and leaves the background type as create() made it.
        layout->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        layout->setBackGroundColor(color);
    }
    uint8_t opacity = 255;
    if (f.getByte("backgroundOpacity", opacity)) layout->setBackGroundColorOpacity(opacity);
    bool clipping = false;
    if (f.get("clipping", clipping)) layout->setClippingEnabled(clipping);
    Widget::ResourceData image;
    if (getImage(f, "backgroundImage", image)) layout->setBackGroundImage(image.file, image.type);
}

Node* buildNode(JsonFields&) { return Node::create(); }

Node* buildLayer(JsonFields&) { return Layer::create(); }

// Has no fields of its own: colour, opacity and size come from readCommonFields(), like those of
// any other node.
Node* buildLayerColor(JsonFields&) { return LayerColor::create(); }

// A picture that cannot be found leaves an empty sprite, so the tree keeps its shape and names.
Node* buildSprite(JsonFields& f) {
    Widget::ResourceData image;
    Sprite* sprite = nullptr;
    if (getImage(f, "image", image))
        sprite = image.type == Widget::TextureResType::PLIST ? Sprite::createWithSpriteFrameName(image.file)
                                                             : Sprite::create(image.file);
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
    static constexpr std::pair<const char*, ui::ScrollView::Direction> directions[] = {
        {"vertical", ui::ScrollView::Direction::VERTICAL}, {"horizontal", ui::ScrollView::Direction::HORIZONTAL}};
    // Holds a value only once getNamed() has returned true, so it must not be read outside that
    // condition.
    ui::ScrollView::Direction direction;
    if (f.getNamed("direction", directions, direction)) list->setDirection(direction);
    float margin = 0.f;
    if (f.get("itemsMargin", margin)) list->setItemsMargin(margin);
    return list;
}

Node* buildPageView(JsonFields& f) {
    ui::PageView* pages = ui::PageView::create();
    readLayoutFields(pages, f);
    float number = 0.f;
    if (f.get("scrollDuration", number)) pages->setScrollDuration(number);
    if (f.get("scrollThreshold", number)) pages->setCustomScrollThreshold(number);
    return pages;
}

Node* buildImageView(JsonFields& f) {
    ui::ImageView* view = ui::ImageView::create();
    readWidgetFields(view, f);
    Widget::ResourceData image;
    if (getImage(f, "image", image)) view->loadTexture(image.file, image.type);
    return view;
}

Node* buildButton(JsonFields& f) {
    ui::Button* button = ui::Button::create();
    readWidgetFields(button, f);
    Widget::ResourceData image;
    // The three pictures are independent, and one left out leaves that state of the button as
    // create() made it.
    if (getImage(f, "normal", image)) button->loadTextureNormal(image.file, image.type);
    if (getImage(f, "pressed", image)) button->loadTexturePressed(image.file, image.type);
    if (getImage(f, "disabled", image)) button->loadTextureDisabled(image.file, image.type);
    // The size before the font, as for a text.
    float size = 0.f;
    if (f.get("titleFontSize", size)) button->setTitleFontSize(size);
    std::string text;
    if (f.get("titleFont", text)) button->setTitleFontName(text);
    Color3B color;
    if (f.get("titleColor", color)) button->setTitleColor(color);
    if (f.get("title", text)) button->setTitleText(text);
    // `size` is reused here for a scale factor, not a font size.
    if (f.get("zoomScale", size)) button->setZoomScale(size);
    bool pressedAction = false;
    if (f.get("pressedActionEnabled", pressedAction)) button->setPressedActionEnabled(pressedAction);
    return button;
}

Node* buildText(JsonFields& f) {
    ui::Text* text = ui::Text::create();
    readWidgetFields(text, f);
    // The size first: a font named before it would be opened at the default size for nothing.
    float size = 0.f;
    if (f.get("fontSize", size)) text->setFontSize(size);
    std::string string;
    if (f.get("font", string)) text->setFontName(string);
    Color4B color;
    if (f.get("textColor", color)) text->setTextColor(color);
    static const std::pair<const char*, TextHAlignment> horizontal[] = {
        {"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}};
    static const std::pair<const char*, TextVAlignment> vertical[] = {
        {"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}};
    TextHAlignment hAlignment;
    if (f.getNamed("hAlign", horizontal, hAlignment)) text->setTextHorizontalAlignment(hAlignment);
    TextVAlignment vAlignment;
    if (f.getNamed("vAlign", vertical, vAlignment)) text->setTextVerticalAlignment(vAlignment);
    Size area;
    if (f.get("textArea", area)) text->setTextAreaSize(area);
    if (f.get("text", string)) text->setString(string);
    return text;
}

using Builder = Node* (*)(JsonFields&);

// The table is built on the first call and shared afterwards. Names match exactly, including case,
// and one that is not listed makes read() return null. A new node type needs a builder and a row
// here.
const std::unordered_map<std::string, Builder>& builders() {
    static const std::unordered_map<std::string, Builder> table = {
        {"Node", buildNode},         {"Layer", buildLayer},       {"LayerColor", buildLayerColor},
        {"Sprite", buildSprite},     {"Widget", buildWidget},     {"Layout", buildLayout},
        {"ListView", buildListView}, {"PageView", buildPageView}, {"ImageView", buildImageView},
        {"Button", buildButton},     {"Text", buildText},
    };
    return table;
}

// Runs after the builder, so a "size" in the file is applied after the type's own pictures, fonts
// and texts have been set.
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
    if (f.get("size", size)) {
        // A widget that follows its picture or text takes the file's size instead.
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->ignoreContentAdaptWithSize(false);
        node->setContentSize(size);
    }
    float rotation = 0.f;
    if (f.get("rotation", rotation)) node->setRotation(rotation);
    bool visible = true;
    if (f.get("visible", visible)) node->setVisible(visible);
    uint8_t opacity = 255;
    if (f.getByte("opacity", opacity)) node->setOpacity(opacity);
    Color3B color;
    if (f.get("color", color)) node->setColor(color);
}

// A list's entries and a page view's pages sit in its scrolled content, so they are added as
// items, not as children.
bool addItem(Node* parent, Node* child) {
    // An item that is not a widget, or a parent that is neither a list nor a page view, gives
    // false, and read() then refuses the whole tree rather than dropping the item.
    auto* item = dynamic_cast<Widget*>(child);
    if (!item) return false;
    if (auto* list = dynamic_cast<ui::ListView*>(parent)) {
        list->pushBackCustomItem(item);
        return true;
    }
    if (auto* pages = dynamic_cast<ui::PageView*>(parent)) {
        pages->addPage(item);
        return true;
    }
    return false;
}

}  // namespace

Node* NodeReader::read(const rapidjson::Value& object) { return read(object, 0, JsonFields::Use::READ); }

bool NodeReader::check(const rapidjson::Value& object) { return read(object, 0, JsonFields::Use::CHECK_ONLY); }

// For a check the nodes are made bare, so that what they are (a widget, a list) is found as for a
// build.
Node* NodeReader::read(const rapidjson::Value& object, int depth, JsonFields::Use use) {
    // The root has depth 0, so objects at depths 0 to 63 are accepted and one at depth 64 is
    // refused. The test comes before any node is made or any deeper call happens.
    if (!object.IsObject() || depth >= MAX_DEPTH) return nullptr;
    JsonFields f(object, use);
    std::string type;
    // Uses getKind() and not get(), which would return false for a check and make every check fail
    // here.
    if (!f.getKind("type", type)) return nullptr;
    auto builder = builders().find(type);
    if (builder == builders().end()) return nullptr;

    Node* node = builder->second(f);
    if (!node) return nullptr;
    readCommonFields(node, f);
    // An absent or empty array adds nothing and is no error. One that is not an array also gives
    // null here, but it clears ok() and is caught at the end.
    if (const auto* children = f.getArray("children")) {
        for (const auto& childObject : children->GetArray()) {
            Node* child = read(childObject, depth + 1, use);
            if (!child) return nullptr;
            node->addChild(child);
        }
    }
    if (const auto* items = f.getArray("items")) {
        for (const auto& itemObject : items->GetArray()) {
            // Items count towards the depth just as children do, so mixing the two cannot get past
            // MAX_DEPTH.
            Node* item = read(itemObject, depth + 1, use);
            if (!item || !addItem(node, item)) return nullptr;
        }
    }
    // A field of the wrong shape does not stop the reading where it is met; it only leaves its
    // setter uncalled. This last test is what turns such an object into a failure.
    return f.ok() ? node : nullptr;
}

}  // namespace engine
