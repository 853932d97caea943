/*
 * Turns the configuration's app list into cached pictures and promotion widgets. handleAppData
 * fills _apps and passes both image keys of an app to downloadImage, which counts a cached picture
 * or queues a missing one; startWaitingDownloads sends the queue a few at a time, and
 * onImageCompleted writes the pictures to the writable folder. The widget builders draw an app
 * with getAppData, find its picture by the same cache name and keep the link in the node's name,
 * where the touch handlers read it back. Until a list has been handled, the builders return null.
 */
#include "appslinked/ZuAppsLinked.h"

#include <rapidjson/document.h>

#include "Config.h"
#include "analytics/ZuAnalytics.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/base/Singletons.h"
#include "engine/core/Application.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/utils/JsonDocument.h"
#include "log/Zulog.h"
#include "platform/ZuPlatform.h"
#include "remoteconfig/ZuGame.h"

using engine::network::HttpResponse;

namespace {

ZuAppsLinked* g_instance = nullptr;

// Shorter keys give no cache path at all.
constexpr size_t kMinimumPathKeyLength = 11;

// Path separators and dots are outside this set, so a name that passes cannot point to another
// folder.
bool isPlainNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A missing or non-string member reads as empty text, so an incomplete entry still becomes a
// listed app.
std::string textMember(const rapidjson::Value& object, const char* name) {
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return "";
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::string cachedFilePath(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + name + ".png";
}

std::string storeLink(const std::string& packageName) { return "market://details?id=" + packageName; }

std::string attributionLink(const std::string& packageName) {
    return "https://app.appsflyer.com/" + packageName + "?pid=" + Config::APP_NAME;
}

std::string pictureLink(const std::string& packageName) {
    return storeLink(packageName) + "&referrer=appId=" + packageName + "&installFrom=" + Config::APPSLINKED_ID;
}

}  // namespace

ZuAppsLinked* ZuAppsLinked::getInstance() {
    if (!g_instance) {
        g_instance = new ZuAppsLinked();
        // Runs again for an instance created after destroyInstance, so the new one is registered
        // for teardown as well.
        engine::Singletons::registerTeardown(&g_instance, destroyInstance);
    }
    return g_instance;
}

void ZuAppsLinked::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// The key "abcdefghij" gives "abcdefgh"; "ab/cdefghij" gives an empty name because of the slash.
// Characters after the eighth are not checked, and a shorter key is used whole.
std::string ZuAppsLinked::cacheNameFor(const std::string& key) {
    std::string name = key.substr(0, CACHE_NAME_LENGTH);
    if (name.empty()) return "";
    for (char c : name)
        if (!isPlainNameCharacter(c)) return "";
    return name;
}

void ZuAppsLinked::handleAppData(const std::string& text) {
    // The old list goes before the text is parsed, so a malformed document leaves zero apps rather
    // than the previous ones. Pointers handed out by getAppData and getAppDataAt point into _apps
    // and must not be kept across this call.
    _totalAppLink = 0;
    _apps.clear();
    // The pictures of the list this one replaces are no longer wanted; those out still land.
    _waitingDownloads.clear();
    rapidjson::Document document;
    if (!engine::json::parseObject(text, document)) return;
    auto list = document.FindMember("appMore");
    if (list == document.MemberEnd() || !list->value.IsArray()) return;
    for (const rapidjson::Value& entry : list->value.GetArray()) {
        // The limit counts accepted apps: skipped entries, such as the reserved name, take no
        // place.
        if (_apps.size() == MAX_APPS) break;
        if (!entry.IsObject()) continue;
        ZuAppData app(textMember(entry, "appName"), textMember(entry, "appPackageName"), textMember(entry, "appLinkIconUrl"),
                      textMember(entry, "appInterstitialUrl"));
        if (app.getAppName() == ZuAppData::RESERVED_NAME) continue;
        _apps.push_back(app);
        ++_totalAppLink;
        downloadImage(app.getAppLinkIconUrl());
        downloadImage(app.getAppInterstitialUrl());
    }
}

ZuAppData* ZuAppsLinked::getAppDataAt(int index) {
    if (index < 0 || index >= static_cast<int>(_apps.size())) return nullptr;
    return &_apps[index];
}

bool ZuAppsLinked::isAppInstalled(const std::string& packageName) {
    return ZuPlatform::getInstance()->isAppInstalled(packageName);
}

ZuAppData* ZuAppsLinked::getAppData() {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < _apps.size(); ++i)
        if (!isAppInstalled(_apps[i].getAppPackageName())) candidates.push_back(i);
    if (candidates.empty()) return nullptr;
    int draw = engine::random(0, 100);
    // With apps 1, 3 and 4 not installed, a draw of 50 gives app 1, while 51 goes on to pick
    // position 1 or 2, which is app 3 or 4. A single candidate must be settled here, since the
    // range below would run from 1 to 0.
    if (draw <= 50 || candidates.size() == 1) return &_apps[candidates.front()];
    return &_apps[candidates[engine::random(1, static_cast<int>(candidates.size()) - 1)]];
}

bool ZuAppsLinked::isFileExist(const std::string& key) {
    std::string name = cacheNameFor(key);
    if (name.empty()) return false;
    return engine::FileUtils::getInstance()->isFileExist(cachedFilePath(name));
}

// A key of ten plain characters has a cache name but gets no path here, although downloadImage
// accepts it.
std::string ZuAppsLinked::getFilePathFromUrl(const std::string& key) {
    std::string name = cacheNameFor(key);
    if (key.size() < kMinimumPathKeyLength || name.empty()) return "";
    return cachedFilePath(name);
}

engine::Sprite* ZuAppsLinked::getSpriteFromUrl(const std::string& key) {
    if (!isFileExist(key)) return nullptr;
    return engine::Sprite::create(cachedFilePath(cacheNameFor(key)));
}

void ZuAppsLinked::downloadImage(const std::string& key) {
    std::string name = cacheNameFor(key);
    if (name.empty()) {
        Zulog::e("image key refused: not a plain file name");
        return;
    }
    // A picture already on disk counts as ready at once and takes no download slot.
    if (isFileExist(key)) {
        ++_imagesReady;
        return;
    }
    _waitingDownloads.emplace_back(key, name);
    startWaitingDownloads();
}

void ZuAppsLinked::startWaitingDownloads() {
    while (_downloadsInFlight < MAX_DOWNLOADS_IN_FLIGHT && !_waitingDownloads.empty()) {
        // Copies the pair, because pop_front destroys the queue's element and a reference to it
        // would dangle.
        const auto [key, name] = _waitingDownloads.front();
        _waitingDownloads.pop_front();
        // Counted before the send, so that the decrement in the callback always has a matching
        // increment. With six pictures queued, four start and two wait; the first completion
        // brings the count to 3 and lets the fifth start.
        ++_downloadsInFlight;
        ZuHttpGet::send(Config::SERVER_URL + "image?blob-key=" + key, name, MAX_PICTURE_SIZE, _downloads,
                        [this](HttpResponse* response) {
                            // The slot is freed first, or the startWaitingDownloads call below
                            // would still find the limit reached and the queue would stall. Failed
                            // downloads pass through here too, so they do not block the ones
                            // behind them.
                            --_downloadsInFlight;
                            onImageCompleted(response);
                            startWaitingDownloads();
                        });
    }
}

void ZuAppsLinked::onImageCompleted(HttpResponse* response) {
    if (!response) {
        _lastImageStatus = NO_RESPONSE;
        return;
    }
    _lastImageStatus = static_cast<int>(response->getResponseCode());
    if (!response->isSucceed()) {
        Zulog::e("response failed %s", response->getErrorBuffer());
        return;
    }
    ++_imagesReady;
    // The tag is a checked cache name, so the picture lands inside the writable folder.
    const std::string& name = response->getHttpRequest()->getTag();
    const std::vector<char>& body = *response->getResponseData();
    engine::Image* image = engine::Image::create();
    // Decoding comes before saving, so bytes that are not a picture never reach the cache, where
    // isFileExist would take them for a finished download.
    if (!image->initWithImageData(reinterpret_cast<const uint8_t*>(body.data()), body.size())) {
        Zulog::e("image not decoded: %s", name.c_str());
        return;
    }
    if (!image->saveToFile(cachedFilePath(name), true)) Zulog::e("image not saved: %s", name.c_str());
}

bool ZuAppsLinked::isLoadedComplete() {
    // An app has two pictures, so three listed apps need a count of 6. Before any list the total
    // is -1 and the product -2, which the count, starting at 0 and only rising, does not match.
    return _imagesReady == 2 * _totalAppLink || _lastImageStatus == -1 || ZuGame::getInstance()->getResponseCode() == -1;
}

engine::ui::Button* ZuAppsLinked::createIconButton(bool withAttributionLink) {
    // Each builder makes its own draw, so an icon and an interstitial built one after the other
    // may promote different apps.
    ZuAppData* app = getAppData();
    if (!app) return nullptr;
    std::string path = getFilePathFromUrl(app->getAppLinkIconUrl());
    if (path.empty()) return nullptr;
    auto* button = engine::ui::Button::create(path, "", "", engine::ui::Widget::TextureResType::LOCAL);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { iconTouchEvent(sender, type); });
    button->setZoomScale(0.05f);
    button->setPressedActionEnabled(true);
    const std::string& package = app->getAppPackageName();
    // The name is the only place the link is kept: iconTouchEvent opens whatever the name holds,
    // so renaming the button changes its target.
    button->setName(withAttributionLink ? attributionLink(package) : storeLink(package));
    return button;
}

engine::ui::Button* ZuAppsLinked::getMoreIcon() { return createIconButton(false); }

engine::ui::Button* ZuAppsLinked::getMoreIconWithNewImage() {
    engine::ui::Button* button = createIconButton(true);
    if (!button) return nullptr;
    engine::Size size = button->getContentSize();
    const std::pair<const char*, engine::Vec2> decorations[] = {
        {"velmar/img_more_border.png", engine::Vec2(size.width / 2, size.height / 2)},
        {"velmar/img_more_new.png", engine::Vec2(size.width / 2, 0.f)},
    };
    for (const auto& [file, position] : decorations) {
        // Packaged pictures; a build without them shows the bare icon.
        if (auto* sprite = engine::Sprite::create(file)) {
            sprite->setPosition(position);
            button->addChild(sprite);
        }
    }
    // One round lasts 1.3 seconds: 0.3 of turning to 5, -5 and back to 0 degrees, then a second at
    // rest. Ending at 0 lets the next round start from the upright position.
    auto* wobble = engine::Sequence::create(engine::RotateTo::create(0.1f, 5.f), engine::RotateTo::create(0.1f, -5.f),
                                            engine::RotateTo::create(0.1f, 0.f), engine::DelayTime::create(1.f));
    button->runAction(engine::RepeatForever::create(wobble));
    return button;
}

void ZuAppsLinked::openPromotedLink(const std::string& link, const char* logText) {
    engine::Application::openURL(link);
    Zulog::v("%s", logText);
    // The "package" parameter carries the whole link, not the bare package name.
    ZuAnalytics::logEvent("ZuAppsLinked", engine::ValueMap{{"package", engine::Value(link)}}, 0);
}

void ZuAppsLinked::iconTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only a completed touch opens the link; the other touch phases are ignored.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node) openPromotedLink(node->getName(), "iconButton touched end event");
}

engine::Menu* ZuAppsLinked::getMoreInterstitials(float scale) {
    ZuAppData* app = getAppData();
    if (!app) return nullptr;
    std::string path = getFilePathFromUrl(app->getAppInterstitialUrl());
    if (path.empty()) return nullptr;
    // The item needs two separate sprites, one for each state; the second is darkened to 180 of
    // 255 as pressed feedback.
    auto* normal = engine::Sprite::create(path);
    auto* selected = engine::Sprite::create(path);
    // A picture that never arrived leaves nothing to show.
    if (!normal || !selected) return nullptr;
    selected->setColor(engine::Color3B(180, 180, 180));
    // The handler captures nothing, since openPromotedLink is static and the link comes from the
    // item's name, so it does not depend on this object staying alive.
    auto* item = engine::MenuItemSprite::create(normal, selected, [](engine::Ref* sender) {
        auto* node = static_cast<engine::Node*>(sender);
        openPromotedLink(node->getName(), "interstitial Button touched end event");
    });
    item->setName(pictureLink(app->getAppPackageName()));
    item->setScale(scale);
    auto* menu = engine::Menu::create(item);
    menu->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return menu;
}
