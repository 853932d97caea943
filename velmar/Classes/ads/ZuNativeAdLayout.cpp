/*
 * Fills a placeholder node with a native ad's texts and pictures and builds the message that tells
 * the Android side where each part lies. ZuAdsManager sends the resulting map. Children are looked
 * up by name, and one that is absent is left out of both the screen and the message.
 */
#include "ads/ZuNativeAdLayout.h"

#include "ads/ZuNativeAdData.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"

using engine::Node;
using engine::Value;
using engine::ValueMap;

namespace {

Value rectangle(double x, double y, double width, double height) {
    return Value(ValueMap{{"x", Value(x)}, {"y", Value(y)}, {"width", Value(width)}, {"height", Value(height)}});
}

}  // namespace

// `node` must not be null; setNativeAdPositionWithNode checks it before calling.
ValueMap ZuNativeAdLayout::layOut(Node* node, const std::string& name, const ZuNativeAdData& ad, float scale) {
    ValueMap message{{"name", Value(name)}};
    if (Node* panel = node->getChildByName("panel")) message["adsize"] = panelRectangle(node, panel, scale);
    Node* icon = node->getChildByName("icon");
    // The rectangle is reported only if the picture file exists, so a missing icon leaves no
    // "icon" entry.
    if (icon && showPicture(icon, ad.getIconPath())) message["icon"] = childRectangle(icon, scale);
    Node* image = node->getChildByName("image");
    if (image && showPicture(image, ad.getImagePath())) message["image"] = childRectangle(image, scale);
    if (Node* headline = node->getChildByName("headline")) setText(headline, ad.getHeadline());
    if (Node* body = node->getChildByName("body")) setText(body, ad.getBody());
    if (Node* callToAction = node->getChildByName("callToAction")) {
        setText(callToAction, ad.getCallToAction());
        // The tappable area is the button under the text; a placeholder without one has none.
        if (Node* button = node->getChildByName("button")) message["callToAction"] = childRectangle(button, scale);
    }
    return message;
}

// Gives window coordinates, unlike childRectangle. `scale` changes the size but not the position.
Value ZuNativeAdLayout::panelRectangle(Node* node, Node* panel, float scale) {
    auto* director = engine::Director::getInstance();
    engine::Vec2 world = node->convertToWorldSpace(panel->getPosition());
    engine::Vec2 origin = director->getVisibleOrigin();
    double width = static_cast<double>(panel->getContentSize().width) * scale;
    double height = static_cast<double>(panel->getContentSize().height) * scale;
    double windowHeight = director->getWinSize().height;
    // Flips y to count from the opposite window edge to the rectangle's far side: with window
    // height 800, world y 100, scaled height 100 and origin 0, the result is 600.
    return rectangle(world.x - origin.x, windowHeight - world.y - height - origin.y, width, height);
}

// Treats the position as the child's centre and stays in the parent's coordinates, with y not
// flipped. Position (100, 60), size 40 by 20 and scale 2 give x 160, y 100, width 80, height 40.
Value ZuNativeAdLayout::childRectangle(Node* child, float scale) {
    const engine::Vec2& position = child->getPosition();
    const engine::Size& size = child->getContentSize();
    return rectangle((static_cast<double>(position.x) - size.width / 2.0) * scale,
                     (static_cast<double>(position.y) - size.height / 2.0) * scale, static_cast<double>(size.width) * scale,
                     static_cast<double>(size.height) * scale);
}

// False means there is no file to show, and the widget keeps what it had.
bool ZuNativeAdLayout::showPicture(Node* widget, const std::string& path) {
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) return false;
    // The Android side may have downloaded a new picture under the same file name.
    engine::TextureCache::getInstance()->reloadTexture(path);
    // A widget of another type is left unchanged but still counts as shown, so its rectangle is
    // sent.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widget)) image->loadTexture(path);
    return true;
}

// Goes through the label interface, so any widget type implementing it works; others are left
// alone.
void ZuNativeAdLayout::setText(Node* widget, const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelProtocol*>(widget)) label->setString(text);
}
