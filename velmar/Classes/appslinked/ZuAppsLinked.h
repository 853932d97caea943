#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "appslinked/ZuAppData.h"
#include "common/ZuCallbackGuard.h"
#include "common/ZuHttpGet.h"
#include "engine/ui/Widget.h"

namespace engine {
class Menu;
class Ref;
class Sprite;
namespace network {
class HttpResponse;
}  // namespace network
namespace ui {
class Button;
}
}  // namespace engine

// Cross-promotion of the publisher's other apps. It keeps the list that the remote configuration
// supplies, downloads each app's icon and full-screen picture from the publisher's server into
// the writable folder, and builds promotion widgets that open the promoted app's store page.
// An app already installed on the device is never offered.
//
// Each picture is cached as a PNG named by the first eight characters of its image key. Those
// characters become a file name, so a key whose first eight characters are anything but letters,
// digits, "-" and "_" is refused: never downloaded and never looked up.
class ZuAppsLinked {
public:
    // The last image status when an image request produced no response at all.
    static constexpr int NO_RESPONSE = ZuHttpGet::NO_RESPONSE;
    static constexpr size_t CACHE_NAME_LENGTH = 8;
    // A promoted app's picture is an icon or one screen; a larger download is a failed one.
    static constexpr size_t MAX_PICTURE_SIZE = 4 * 1024 * 1024;
    // A promotion shows one app at a time: a list longer than this keeps its first apps, so a
    // hostile or broken list of thousands cannot start thousands of downloads.
    static constexpr size_t MAX_APPS = 20;
    // Pictures downloaded at once; the others wait their turn.
    static constexpr int MAX_DOWNLOADS_IN_FLIGHT = 4;

    static ZuAppsLinked* getInstance();
    // Forgets the list and the counts, as the end of the process does; downloads still out are
    // ignored when they complete. Cached pictures stay on disk.
    static void destroyInstance();

    // Rebuilds the list from the first MAX_APPS apps of the "appMore" array of a configuration
    // document and starts the downloads of its pictures, MAX_DOWNLOADS_IN_FLIGHT at a time.
    void handleAppData(const std::string& text);
    // The app to promote now, or null: the first app that is not installed about half the time
    // (51 in 101), otherwise one of the others not installed, evenly.
    ZuAppData* getAppData();
    ZuAppData* getAppDataAt(int index);
    // Apps listed by the last document; -1 before any.
    int getTotalAppLink() const { return _totalAppLink; }

    bool isAppInstalled(const std::string& packageName);

    bool isFileExist(const std::string& key);
    // Where the picture of `key` is cached, whether or not it is there yet; empty for a key
    // shorter than 11 characters or a refused one.
    std::string getFilePathFromUrl(const std::string& key);
    // A sprite of the cached picture, or null when it is not cached.
    engine::Sprite* getSpriteFromUrl(const std::string& key);
    // Queues the picture's download unless it is cached.
    void downloadImage(const std::string& key);
    // Downloads started and not yet answered.
    int getDownloadsInFlight() const { return _downloadsInFlight; }
    // True when every listed picture is cached, or when the server could not be reached.
    bool isLoadedComplete();

    // A button showing a promoted app's icon; its name is the link it opens. Null without an app
    // to promote or a usable icon key.
    engine::ui::Button* getMoreIcon();
    // The same with a frame, a "new" badge, a wobble, and an attribution link for its name.
    engine::ui::Button* getMoreIconWithNewImage();
    // A one-item menu showing a promoted app's full-screen picture, scaled by `scale`; null as
    // for the icon.
    engine::Menu* getMoreInterstitials(float scale);
    void iconTouchEvent(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getImagesReadyCount() const { return _imagesReady; }
    int getLastImageStatus() const { return _lastImageStatus; }

    // The file name that the picture of `key` is cached under, or empty when the key is refused.
    static std::string cacheNameFor(const std::string& key);

private:
    ZuAppsLinked() = default;
    void onImageCompleted(engine::network::HttpResponse* response);
    // Starts waiting downloads while fewer than MAX_DOWNLOADS_IN_FLIGHT are out.
    void startWaitingDownloads();
    // The icon button of a picked app, named by its store link or, with `attributionLink`, by
    // its attribution link; null as getMoreIcon says.
    engine::ui::Button* createIconButton(bool attributionLink);
    static void openPromotedLink(const std::string& link, const char* logText);

    std::vector<ZuAppData> _apps;
    int _totalAppLink = -1;
    int _imagesReady = 0;
    int _lastImageStatus = 0;
    // Image key and cache name of each picture waiting for a download slot, oldest first.
    std::deque<std::pair<std::string, std::string>> _waitingDownloads;
    int _downloadsInFlight = 0;
    // Guards the download callbacks, so a completion after destroyInstance finds no one to count.
    ZuCallbackGuard _downloads;
};
