/*
 * Checks the reading of scene files, JSON text that describes a node tree and its timeline. The
 * first group of tests builds one file holding many node types and compares the fields of its
 * nodes with the values written there. The second group feeds in texts with a defect and expects a
 * null result, not a partly built tree. Where a tree is involved, the check without a build,
 * hasWellFormedTree(), must give the same verdict as createNode(), so a change to one reader needs
 * the same change in the other.
 */
#include <gtest/gtest.h>

#include "engine/internal/scenefile/NodeReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scenefile/ActionTimeline.h"
#include "engine/scenefile/CSLoader.h"
#include "engine/scenefile/NodePath.h"
#include "engine/scenefile/SceneFile.h"
#include "engine/scenefile/SceneFileTestData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using engine::CSLoader;
using engine::Node;
using engine::Size;
using engine::Vec2;

// Builds a fresh tree from "every_type.csb" for each test. The expected names, counts and values
// in the tests mirror that file and have to change with it.
class CSLoaderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/");
        // The frame must be registered before the tree is built, as the nodes look it up by name
        // while being created. It covers 4 x 3 of an 8 x 6 picture, so a node's size tells whether
        // it shows the frame or the whole file.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("scenefile/chip.png", engine::Rect(0, 0, 4, 3)), "chip_small.png");
        root = CSLoader::createNode(sceneFileBytes("every_type.csb"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use root
        // without a check.
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        // The frame cache is shared by all tests, so the frame added in SetUp is taken out again.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("chip_small.png");
        EngineFixture::TearDown();
    }

    // Finds a direct child of the root by name and checks its type. A missing child and a child of
    // another type both give null and a message that names what was found.
    template <typename T>
    T* child(const std::string& name) {
        Node* node = root->getChildByName(name);
        EXPECT_NE(node, nullptr) << name;
        // The cast of a null node is null as well, so a missing child reports both failures
        // without being dereferenced.
        auto* typed = dynamic_cast<T*>(node);
        EXPECT_NE(typed, nullptr) << name << " is a " << (node ? node->getTypeName() : "nothing");
        return typed;
    }

    Node* root = nullptr;
};

TEST_F(CSLoaderTest, CommonFieldsReachTheNode) {
    Node* plain = child<Node>("plain");
    // Any node would pass the cast to Node, so the type name is compared to make sure that no
    // subclass was built.
    EXPECT_EQ(plain->getTypeName(), "Node");
    EXPECT_EQ(plain->getTag(), 7);
    EXPECT_EQ(plain->getPosition(), Vec2(10, 20));
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(plain->getContentSize(), Size(30, 40));
    EXPECT_FLOAT_EQ(plain->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(plain->getRotation(), 45.f);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(plain->getLocalZOrder(), 5);
    // An ASSERT, since the next line reads the first child by index.
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    EXPECT_EQ(plain->getChildren()[0]->getName(), "inner");
    // Counts only the direct children of the root; "inner" and other nested nodes are not among
    // them.
    EXPECT_EQ(root->getChildrenCount(), 14u);
}

TEST_F(CSLoaderTest, SpritesShowTheirFileOrFrame) {
    // 8 x 6 is the whole picture and 4 x 3 the registered frame, so the two sizes show which
    // source each sprite took.
    EXPECT_EQ(child<engine::Sprite>("from_file")->getContentSize(), Size(8, 6));
    EXPECT_EQ(child<engine::Sprite>("from_frame")->getContentSize(), Size(4, 3));
    // A picture that is not there leaves an empty sprite in its place, so the names still resolve.
    auto* missing = child<engine::Sprite>("missing_picture");
    // With no texture to measure, the sprite still has a size of its own.
    EXPECT_EQ(missing->getTexture(), nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(16, 16));
}

TEST_F(CSLoaderTest, LayersAndWidgetsKeepTheirOwnFields) {
    EXPECT_EQ(child<engine::Layer>("layer")->getTypeName(), "Layer");
    auto* shade = child<engine::LayerColor>("shade");
    EXPECT_EQ(shade->getColor(), engine::Color3B(0, 0, 64));
    EXPECT_EQ(shade->getOpacity(), 100);

    // The cast accepts any widget; what counts here are the switches, with touch on but swallowing
    // and the enabled state off.
    auto* widget = child<engine::ui::Widget>("widget");
    EXPECT_TRUE(widget->isTouchEnabled());
    EXPECT_FALSE(widget->isSwallowTouches());
    EXPECT_FALSE(widget->isEnabled());

    auto* panel = child<engine::ui::Layout>("panel");
    EXPECT_EQ(panel->getBackGroundColorType(), engine::ui::Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(panel->getBackGroundColor(), engine::Color3B(0, 128, 0));
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 200);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getBackGroundImageFile().file, "scenefile/chip.png");
    // The texture's own size is kept apart from the panel's: the picture stays 8 x 6 while the
    // panel is 200 x 100.
    EXPECT_EQ(panel->getBackGroundImageTextureSize(), Size(8, 6));
    EXPECT_EQ(panel->getContentSize(), Size(200, 100));
}

TEST_F(CSLoaderTest, ImagesButtonsAndTextsKeepTheirOwnFields) {
    using engine::ui::Widget;
    auto* picture = child<engine::ui::ImageView>("picture");
    // PLIST marks a picture taken from the frame cache by name, LOCAL one read from a file; the
    // button below uses both kinds at once.
    EXPECT_EQ(picture->getRenderFile().type, Widget::TextureResType::PLIST);
    EXPECT_EQ(picture->getRenderFile().file, "chip_small.png");
    // The view takes its size from the frame, 4 x 3.
    EXPECT_EQ(picture->getContentSize(), Size(4, 3));

    auto* button = child<engine::ui::Button>("deal_btn");
    EXPECT_EQ(button->getNormalFile().type, Widget::TextureResType::LOCAL);
    EXPECT_EQ(button->getNormalFile().file, "scenefile/chip.png");
    EXPECT_EQ(button->getPressedFile().type, Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getPressedFile().file, "chip_small.png");
    // A picture that cannot be found keeps its name in the button and does not make the build
    // fail.
    EXPECT_EQ(button->getDisabledFile().file, "scenefile/missing.png");
    EXPECT_EQ(button->getTitleText(), "DEAL");
    EXPECT_EQ(button->getTitleFontName(), "DejaVuSans.ttf");
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 24.f);
    EXPECT_EQ(button->getTitleColor(), engine::Color3B(255, 255, 0));
    EXPECT_FLOAT_EQ(button->getZoomScale(), 0.2f);
    EXPECT_TRUE(button->isPressedActionEnabled());
    // The size is that of the normal picture, 8 x 6, and not of the smaller pressed one.
    EXPECT_EQ(button->getContentSize(), Size(8, 6));
    // A size in the file stretches the button's pictures to it.
    EXPECT_EQ(child<engine::ui::Button>("max_btn")->getContentSize(), Size(120, 50));

    auto* text = child<engine::ui::Text>("lb_bet");
    EXPECT_EQ(text->getString(), "1,000");
    EXPECT_EQ(text->getFontName(), "DejaVuSans.ttf");
    EXPECT_FLOAT_EQ(text->getFontSize(), 30.f);
    // The fourth channel is kept too: the text is half transparent.
    EXPECT_EQ(text->getTextColor(), engine::Color4B(250, 200, 0, 128));
    EXPECT_EQ(text->getTextHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(text->getTextVerticalAlignment(), engine::TextVAlignment::CENTER);
    // The exact width depends on the font, so the test only asks that the text was laid out at
    // all.
    EXPECT_GT(text->getContentSize().width, 0.f);
}

TEST_F(CSLoaderTest, ListItemsArriveInOrder) {
    auto* list = child<engine::ui::ListView>("list");
    // The loop below reads items 0 to 2, so a wrong count has to stop the test here.
    ASSERT_EQ(list->getItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list->getItem(i)->getName(), "row" + std::to_string(i));
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4.f);
    // The items sit in the list's scrolled content, reachable by path like any child.
    EXPECT_EQ(engine::findNodeByPath(root, "list/row1"), list->getItem(1));
}

TEST_F(CSLoaderTest, PagesArriveInOrderWithTheirScrollSettings) {
    auto* pages = child<engine::ui::PageView>("pageview");
    // Checked before the pages are read by index.
    ASSERT_EQ(pages->getItems().size(), 2u);
    EXPECT_EQ(pages->getItem(0)->getName(), "page0");
    EXPECT_EQ(pages->getItem(1)->getName(), "page1");
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(pages->getScrollDuration(), 0.5f);
    EXPECT_FLOAT_EQ(pages->getCustomScrollThreshold(), 80.f);
    // The path crosses the page view, its second page and a button inside it, so a null result
    // would mean that one of the three is not reachable by name.
    EXPECT_NE(engine::findNodeByPath(root, "pageview/page1/play_btn"), nullptr);
}

TEST_F(CSLoaderTest, EachReadBuildsANewTree) {
    // The same bytes are read a second time while the first tree still exists; no node may be
    // shared, or a change to one screen would show in the other.
    Node* again = CSLoader::createNode(sceneFileBytes("every_type.csb"));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, root);
    EXPECT_NE(again->getChildByName("plain"), root->getChildByName("plain"));
}

using CSLoaderMalformedTest = testing_support::EngineFixture;

// Everything that is not a scene file of our format, and every field of the wrong shape.
TEST_F(CSLoaderMalformedTest, MalformedBytesGiveNoTreeAndNoTimeline) {
    // A valid root, so that the cases about the version fail for the version alone.
    const std::string node = R"("root": {"type": "Node"})";
    struct Case {
        const char* why;
        std::string text;
    };
    // Each case has a single defect named by its first field. The last one is an ordinary string
    // literal, because \xff and \xfe must become real bytes and a raw literal would keep the
    // backslashes.
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "<scene/>"},
        {"cut short", R"({"version": 1, "root": {"type": "Node")"},
        {"not an object", "[1, 2]"},
        {"no version", "{" + node + "}"},
        {"other version", R"({"version": 2, )" + node + "}"},
        {"invalid UTF-8", "{\"version\": 1, \"root\": {\"type\": \"Node\", \"name\": \"\xff\xfe\"}}"},
    };
    for (const Case& c : cases) {
        // Both readers are asked, because a file broken at this level must give neither a tree nor
        // a timeline.
        EXPECT_EQ(CSLoader::createNode(bytesOf(c.text)), nullptr) << c.why;
        EXPECT_EQ(CSLoader::createTimeline(bytesOf(c.text)), nullptr) << c.why;
    }
}

TEST_F(CSLoaderMalformedTest, MalformedTreesGiveNoTree) {
    // Wraps a root in an otherwise valid file, so that a refusal can only come from the root
    // itself.
    auto scene = [](const std::string& root) { return bytesOf(R"({"version": 1, "root": )" + root + "}"); };
    struct Case {
        const char* why;
        std::string root;
    };
    // One wrong field anywhere refuses the whole tree: in "bad child" the first child is fine and
    // the second has 1 where a bool belongs. In the last case the frame is a number, and the valid
    // file beside it must not be used in its place.
    const Case cases[] = {
        {"no root", "null"},
        {"no type", R"({"name": "a"})"},
        {"unknown type", R"({"type": "Spaceship"})"},
        {"position not a pair", R"({"type": "Node", "position": "10,20"})"},
        {"pair too short", R"({"type": "Node", "anchor": [0.5]})"},
        {"negative size", R"({"type": "Node", "size": [-1, 5]})"},
        {"colour out of range", R"({"type": "Node", "color": [0, 300, 0]})"},
        {"opacity not a byte", R"({"type": "Node", "opacity": 1.5})"},
        {"tag not a number", R"({"type": "Node", "tag": "7"})"},
        {"children not a list", R"({"type": "Node", "children": {}})"},
        {"bad child", R"({"type": "Node", "children": [{"type": "Node"}, {"type": "Node", "visible": 1}]})"},
        {"items on a plain node", R"({"type": "Node", "items": [{"type": "Layout"}]})"},
        {"list item not a widget", R"({"type": "ListView", "items": [{"type": "Node"}]})"},
        {"widget switch not a bool", R"({"type": "Widget", "touchEnabled": "yes"})"},
        {"picture neither frame nor file", R"({"type": "ImageView", "image": {"path": "a.png"}})"},
        {"picture as a bare name", R"({"type": "Sprite", "image": "a.png"})"},
        {"unknown alignment", R"({"type": "Text", "hAlign": "middle"})"},
        {"text colour of two channels", R"({"type": "Text", "textColor": [1, 2]})"},
        {"page not a widget", R"({"type": "PageView", "items": [{"type": "Sprite"}]})"},
        {"picture frame not a text", R"({"type": "Sprite", "image": {"frame": 5, "file": "a.png"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSLoader::createNode(scene(c.root)), nullptr) << c.why;
        // The check must refuse what the build refuses, case by case.
        EXPECT_FALSE(engine::SceneFile(scene(c.root)).hasWellFormedTree()) << c.why;
    }
}

// The launch's check reads a tree as a build does, without building it: it agrees with the build
// and neither looks up a picture nor lays out a text.
TEST_F(CSLoaderMalformedTest, ACheckFindsTheTreesABuildGivesWithoutLoadingAnything) {
    // This fixture is the bare EngineFixture, so the resource root that CSLoaderTest sets in its
    // SetUp has to be set here.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/");
    const std::vector<uint8_t> everyType = sceneFileBytes("every_type.csb");
    auto scene = [](const std::string& root) { return bytesOf(R"({"version": 1, "root": )" + root + "}"); };
    const std::vector<uint8_t> wellFormed[] = {
        everyType,
        // A picture's frame is taken first: a build never reads the file beside it.
        scene(R"({"type": "Sprite", "image": {"frame": "a.png", "file": 5}})"),
        scene(R"({"type": "ListView", "direction": "horizontal", "items": [{"type": "Text", "hAlign": "right"}]})"),
    };
    // The opposite of the malformed cases: what the check accepts, the build must be able to make.
    // The text of a failing file is printed, as these cases have no names.
    for (const auto& bytes : wellFormed) {
        EXPECT_TRUE(engine::SceneFile(bytes).hasWellFormedTree()) << std::string(bytes.begin(), bytes.end());
        EXPECT_NE(CSLoader::createNode(bytes), nullptr) << std::string(bytes.begin(), bytes.end());
    }

    // The builds in the loop have loaded "chip.png", so the cache is emptied; otherwise the lookup
    // after the check would find that old texture.
    engine::TextureCache::getInstance()->removeAllTextures();
    const engine::SceneFile file(everyType);
    ASSERT_TRUE(file.hasWellFormedTree());
    // The order matters: this lookup has to come after the check and before createNode(), which
    // does load the picture.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("scenefile/chip.png"), nullptr);
    auto* text = dynamic_cast<engine::ui::Text*>(file.createNode()->getChildByName("lb_bet"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey("scenefile/chip.png"), nullptr);
    EXPECT_GT(text->getContentSize().width, 0.f) << "a build lays the text out";
}

TEST_F(CSLoaderMalformedTest, NestingBeyondTheLimitIsRefusedWithoutExhaustingTheStack) {
    // Wraps a leaf in the given number of nodes, so the tree has one level more than its argument:
    // nested(2) is a node in a node in a node.
    auto nested = [](int depth) {
        std::string text = R"({"version": 1, "root": )";
        for (int i = 0; i < depth; ++i) text += R"({"type": "Node", "children": [)";
        text += R"({"type": "Node"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return bytesOf(text + "}");
    };
    // MAX_DEPTH - 1 wrappers and the leaf make exactly MAX_DEPTH levels, the deepest tree
    // accepted; one more is refused.
    EXPECT_NE(CSLoader::createNode(nested(engine::NodeReader::MAX_DEPTH - 1)), nullptr);
    EXPECT_EQ(CSLoader::createNode(nested(engine::NodeReader::MAX_DEPTH)), nullptr);
    EXPECT_TRUE(engine::SceneFile(nested(engine::NodeReader::MAX_DEPTH - 1)).hasWellFormedTree());
    EXPECT_FALSE(engine::SceneFile(nested(engine::NodeReader::MAX_DEPTH)).hasWellFormedTree());
    // Far deeper than any stack would take recursively.
    std::string deepJson = std::string(200000, '[') + std::string(200000, ']');
    // A list at the top would be refused in any case; what counts is that the call returns and
    // does not run out of stack while reading the text.
    EXPECT_EQ(CSLoader::createNode(bytesOf(deepJson)), nullptr);
}

TEST_F(CSLoaderMalformedTest, MalformedTimelinesGiveNoTimeline) {
    // The root is valid, so a null result can only come from the timeline.
    auto scene = [](const std::string& timeline) {
        return bytesOf(R"({"version": 1, "root": {"type": "Node"}, "timeline": )" + timeline + "}");
    };
    // Makes a timeline with a single track; the key frames are pasted in as JSON text, so a case
    // can give them in any shape.
    auto track = [](const std::string& property, const std::string& frames) {
        return R"({"tracks": [{"node": "a", "property": ")" + property + R"(", "frames": )" + frames + "}]}";
    };
    struct Case {
        const char* why;
        std::string timeline;
    };
    // The key frames must rise strictly: 10 followed by 5 is refused, and so is 5 followed by 5. A
    // value has to fit its property, so 256 is one too many for an opacity and 1 is no bool for
    // visibility.
    const Case cases[] = {
        {"not an object", "[]"},
        {"animation without end", R"({"animations": [{"name": "in", "start": 0}]})"},
        {"animation ends before it starts", R"({"animations": [{"name": "in", "start": 30, "end": 10}]})"},
        {"two animations of one name",
         R"({"animations": [{"name": "in", "start": 0, "end": 1}, {"name": "in", "start": 2, "end": 3}]})"},
        {"unknown property", track("size", R"([{"frame": 0, "value": [1, 1]}])")},
        {"no key frames", track("rotation", "[]")},
        {"frames out of order", track("rotation", R"([{"frame": 10, "value": 0}, {"frame": 5, "value": 1}])")},
        {"repeated frame", track("rotation", R"([{"frame": 5, "value": 0}, {"frame": 5, "value": 1}])")},
        {"negative frame", track("rotation", R"([{"frame": -1, "value": 0}])")},
        {"value of the wrong shape", track("position", R"([{"frame": 0, "value": 3}])")},
        {"visibility not a bool", track("visible", R"([{"frame": 0, "value": 1}])")},
        {"opacity out of range", track("opacity", R"([{"frame": 0, "value": 256}])")},
        {"unknown easing", track("rotation", R"([{"frame": 0, "value": 0, "ease": "bounce"}])")},
    };
    for (const Case& c : cases) EXPECT_EQ(CSLoader::createTimeline(scene(c.timeline)), nullptr) << c.why;
    // The tree of such a file is still readable on its own.
    EXPECT_NE(CSLoader::createNode(scene("[]")), nullptr);
}

TEST_F(CSLoaderMalformedTest, AFileWithoutTimelineHasAnEmptyOne) {
    // A file that leaves the timeline out is valid and gives an object without animations, so
    // callers can tell it from a malformed timeline, which gives null.
    auto* timeline = CSLoader::createTimeline(bytesOf(R"({"version": 1, "root": {"type": "Node"}})"));
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isAnimationInfoExists("show"));
}

}  // namespace
