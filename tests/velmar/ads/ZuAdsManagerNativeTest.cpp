/*
 * Checks how ZuAdsManager handles native ads, from loading to layout, with the recording peer
 * standing in for Android. A test asks for an ad, plays the reply through the peer, and then reads
 * the stored data or has the ad laid out over a node tree. Layout finds children by name, fills in
 * texts and pictures, and sends one createNativeAd message with their rectangles. The peer gathers
 * messages until cleared, so helpers clear it before the part under test.
 */
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "velmar/ads/AdsFixture.h"

using engine::Node;
using engine::Value;
using engine::ValueMap;

namespace {

Value rectangle(double x, double y, double width, double height) {
    return Value(ValueMap{{"x", Value(x)}, {"y", Value(y)}, {"width", Value(width)}, {"height", Value(height)}});
}

// Builds the reply's shape: the ad's name beside a nested map of its data. The name decides where
// the manager keeps the ad.
Value nativeReply(const std::string& name, ValueMap data) {
    return Value(ValueMap{{"name", Value(name)}, {"nativeAdData", Value(std::move(data))}});
}

class ZuAdsManagerNativeTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The base SetUp has to run first, because it puts the ad ids in Config before the manager
        // is created.
        ads = launchQuietly();
        iconPath = picture("icon.png", 8, 6);
        imagePath = picture("image.png", 16, 12);
    }

    std::string picture(const std::string& file, int width, int height) {
        std::string path = writablePath() + file;
        engine::Image* image = engine::Image::create();
        // Four bytes a pixel, all 0xff, make an opaque white picture; 8 x 6 takes 192 bytes.
        EXPECT_TRUE(image->initWithRawData(std::vector<uint8_t>(size_t(width) * height * 4, 0xff), width, height));
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }

    // Delivers the native ad "feed" with every text and both pictures.
    void deliverFeed() {
        // The load comes first because it registers the reply handler that the next line triggers.
        ads->loadNativeAd("", "feed");
        peer.reply("loadNativeSuccess", nativeReply("feed", {{"headline", Value("Royal Slots")},
                                                             {"body", Value("Spin today")},
                                                             {"callToAction", Value("Install")},
                                                             {"iconPath", Value(iconPath)},
                                                             {"imagePath", Value(imagePath)}}));
        peer.clear();
    }

    // A zero size leaves a widget following its content.
    template <typename T>
    T* child(Node* parent, const std::string& name, engine::Vec2 position, engine::Size size = {}) {
        T* node = T::create();
        node->setName(name);
        node->setPosition(position);
        if (size.width > 0) node->setContentSize(size);
        parent->addChild(node);
        return node;
    }

    ZuAdsManager* ads = nullptr;
    std::string iconPath;
    std::string imagePath;
};

TEST_F(ZuAdsManagerNativeTest, ARepliedAdIsKeptUnderItsNameAndReplacedByTheNext) {
    ads->loadNativeAd("", "feed");
    EXPECT_TRUE(replyRegistered("loadNativeSuccess"));
    peer.reply("loadNativeSuccess", nativeReply("feed", {{"headline", Value("First")}, {"body", Value("b")}}));
    // A registration serves one reply and is then gone, so each further ad needs another load
    // call.
    EXPECT_FALSE(replyRegistered("loadNativeSuccess"));
    ASSERT_TRUE(ads->isNativeAdAvailable("feed"));
    EXPECT_EQ(ads->getNativeAdData("feed")->getHeadline(), "First");
    EXPECT_EQ(ads->getNativeAdData("feed")->getCallToAction(), "");

    // This load takes the same reply as loadNativeAd(). The second ad replaces the first as a
    // whole: it has no body, so the old "b" is gone, not merged in.
    ads->loadFacebookNative();
    EXPECT_EQ(peer.last().name, "loadFacebookNative");
    EXPECT_FALSE(peer.last().hasParams);
    peer.reply("loadNativeSuccess", nativeReply("feed", {{"headline", Value("Second")}}));
    EXPECT_EQ(ads->getNativeAdData("feed")->getHeadline(), "Second");
    EXPECT_EQ(ads->getNativeAdData("feed")->getBody(), "");
}

TEST_F(ZuAdsManagerNativeTest, AReplyWithoutAdDataIsLoggedAndKeepsNothing) {
    // The data may be absent or present as a null value. Both must use up the registration, log
    // one line and store nothing.
    for (const Value& reply :
         {Value(ValueMap{{"name", Value("feed")}}), Value(ValueMap{{"name", Value("feed")}, {"nativeAdData", Value()}})}) {
        ads->loadNativeAd("", "feed");
        peer.reply("loadNativeSuccess", reply);
        EXPECT_FALSE(replyRegistered("loadNativeSuccess"));
    }
    EXPECT_EQ(logged("i"), (std::vector<std::string>{"nativeAdData is null", "nativeAdData is null"}));
    EXPECT_EQ(ads->getNativeAdData("feed"), nullptr);
}

TEST_F(ZuAdsManagerNativeTest, AnAdNeverLoadedIsNotLaidOut) {
    Node* node = Node::create();
    EXPECT_FALSE(ads->setNativeAdPositionWithNode(node, "feed", 1.f));
    EXPECT_EQ(logged("e"), std::vector<std::string>{"Please loadNativeAd before create it"});
    deliverFeed();
    // The ad is loaded by now, so it is the null node that makes this call return false.
    // deliverFeed() cleared the peer, so the check below covers this call.
    EXPECT_FALSE(ads->setNativeAdPositionWithNode(nullptr, "feed", 1.f));
    EXPECT_TRUE(peer.named("createNativeAd").empty());
}

TEST_F(ZuAdsManagerNativeTest, TheLayoutSendsEveryRectangleAsDoubles) {
    // A narrower frame: the visible area starts 160 design units in from the left.
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(960.f, 720.f);
    ASSERT_EQ(engine::Director::getInstance()->getVisibleOrigin(), engine::Vec2(160.f, 0.f));
    deliverFeed();

    Node* node = Node::create();
    // The node's position and scale affect the panel's world corner: 100 + 2 * 10 = 120 and 50 + 2
    // * 20 = 90.
    node->setPosition(engine::Vec2(100.f, 50.f));
    node->setScale(2.f);
    child<Node>(node, "panel", {10.f, 20.f}, {300.f, 200.f});
    // The callToAction rectangle is taken from this node, while the Text of that name below
    // receives the wording.
    child<Node>(node, "button", {70.f, 30.f}, {40.f, 20.f});
    // The icon keeps the placeholder's size; the image takes its picture's, 16 x 12.
    auto* icon = child<engine::ui::ImageView>(node, "icon", {40.f, 60.f}, {20.f, 30.f});
    icon->ignoreContentAdaptWithSize(false);
    auto* image = child<engine::ui::ImageView>(node, "image", {100.f, 80.f});
    auto* headline = child<engine::ui::Text>(node, "headline", {0.f, 0.f});
    auto* body = child<engine::ui::Text>(node, "body", {0.f, 0.f});
    auto* callToAction = child<engine::ui::Text>(node, "callToAction", {0.f, 0.f});

    ASSERT_TRUE(ads->setNativeAdPositionWithNode(node, "feed", 0.5f));
    ASSERT_EQ(peer.names(), std::vector<std::string>{"createNativeAd"});
    // The panel's corner lands at (120, 90) in the world; y is measured down from the top.
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"name", Value("feed")},
                                                 {"adsize", rectangle(-40, 720 - 90 - 100, 150, 100)},
                                                 {"icon", rectangle(15, 22.5, 10, 15)},
                                                 {"image", rectangle(46, 37, 8, 6)},
                                                 {"callToAction", rectangle(25, 10, 20, 10)}}))
        << peer.last().text;
    // Whole numbers such as 150 matter most here, since a number written without a fraction could
    // be read back as an integer.
    for (const char* key : {"adsize", "icon", "image", "callToAction"})
        for (const auto& [field, number] : peer.last().map().at(key).asValueMap())
            EXPECT_EQ(number.getType(), Value::Type::DOUBLE) << key << "." << field << " in " << peer.last().text;

    // A renderer is present once the widget has loaded its picture.
    EXPECT_NE(icon->getVirtualRenderer(), nullptr);
    EXPECT_NE(image->getVirtualRenderer(), nullptr);
    EXPECT_EQ(headline->getString(), "Royal Slots");
    EXPECT_EQ(body->getString(), "Spin today");
    EXPECT_EQ(callToAction->getString(), "Install");
}

TEST_F(ZuAdsManagerNativeTest, MissingPartsAndPicturesAreLeftOut) {
    ads->loadNativeAd("", "feed");
    // The icon's path names a file that does not exist, and the reply has no image path at all.
    peer.reply("loadNativeSuccess",
               nativeReply("feed", {{"headline", Value("Royal Slots")}, {"iconPath", Value(writablePath() + "gone.png")}}));
    peer.clear();
    Node* node = Node::create();
    auto* icon = child<engine::ui::ImageView>(node, "icon", {40.f, 60.f}, {20.f, 30.f});
    child<engine::ui::ImageView>(node, "image", {40.f, 60.f}, {20.f, 30.f});
    auto* headline = child<engine::ui::Text>(node, "headline", {0.f, 0.f});

    ASSERT_TRUE(ads->setNativeAdPositionWithNode(node, "feed", 1.f));
    // The layout still succeeds and sends its message. Without a panel there is no adsize, without
    // a button no callToAction, and a widget whose picture did not load gets no rectangle even
    // though it has a size.
    EXPECT_EQ(peer.last().params, Value(ValueMap{{"name", Value("feed")}}));
    EXPECT_EQ(icon->getVirtualRenderer(), nullptr);
    EXPECT_EQ(headline->getString(), "Royal Slots");
}

TEST_F(ZuAdsManagerNativeTest, VisibilityIsOneMessage) {
    ads->setNativeAdVisible(false);
    EXPECT_EQ(peer.lastParam("setNativeAdVisible", "visible"), Value(false));
}

}  // namespace
