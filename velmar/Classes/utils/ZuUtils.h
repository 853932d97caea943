#pragma once

#include <string>

#include "bridge/ReplyRegistry.h"

namespace engine {
class Singletons;
}

// The library's small services: alerts and the rate prompt, sharing, the Facebook invite, wiping
// the Android side's local data, the platform queries the game asks through it, the exit dialog,
// and the text compression that keeps the stored remote configuration small.
class ZuUtils {
public:
    // Created on first use, never destroyed; creating it seeds the C library's generator.
    static ZuUtils* getInstance();

    void alert(const std::string& title, const std::string& message);
    void rateAlert(const std::string& title, const std::string& message);
    void deleteAllLocalData();
    // Shares a picture of the screen: the next frame is saved as `fileName` in the writable folder
    // and, once it is written, offered with `text`. A frame that cannot be saved is not shared.
    void shareThisScreen(const std::string& text, const std::string& fileName);
    // Both share the packaged picture `imageName`, first copied into Config::SHARE_IMAGE_FOLDER
    // unless it is there already; the message goes out even when the picture cannot be copied.
    void shareImage(const std::string& text, const std::string& imageName);
    void shareTwitter(const std::string& text, const std::string& imageName, const std::string& moreText);
    void shareFacebook();
    // `handler` gets the Android side's reply unchanged.
    void inviteFacebook(ReplyRegistry::Handler handler);

    // Opens the game's store page.
    void rateGame();
    bool isNetworkAvailable();
    std::string getDeviceId();
    // The Android side knows the device's id itself.
    void setMyDeviceId(const std::string&) {}

    // Opens the exit dialog in the running scene, or closes it when it is open (the back key's
    // second press, say).
    static void exitAlert();

    // Text compression: zlib at level 9, then standard base64. Only a failure of zlib itself
    // (out of memory, a level zlib does not know) throws, as std::runtime_error.
    static std::string compress(const std::string& text);
    // Empty text for anything that is not a whole compressed text, or that inflates past
    // MAX_INFLATED_SIZE (a small stored copy can otherwise inflate to gigabytes).
    static std::string deCompress(const std::string& text);
    static constexpr size_t MAX_INFLATED_SIZE = 16 * 1024 * 1024;

    static std::string zLib_compress_string(const std::string& text, int level);
    static std::string zLib_decompress_string(const std::string& bytes);
    static std::string base64_compress_string(const std::string& bytes);
    static std::string base64_decompress_string(const std::string& text);

private:
    ZuUtils();
    // The path of the shared copy of the picture.
    static std::string sharedPicture(const std::string& imageName);

    std::string _shareText;  // waits in shareThisScreen for the picture
    friend class engine::Singletons;
};
