/*
 * Gathers small services behind one shared object. Alerts, sharing and the invite are packed as
 * named messages for the native bridge, while the rating, network and device id calls are passed
 * to the platform object. The compression functions are static and need no instance: packing runs
 * zlib and then base64, unpacking runs the same steps backwards, and both zlib directions share
 * one loop that collects the output in chunks. Packing reports failure by throwing, unpacking by
 * returning empty text.
 */
#include "utils/ZuUtils.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <zlib.h>

#include "Config.h"
#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/utils/ScreenCapture.h"
#include "platform/ZuPlatform.h"
#include "utils/Base64.h"
#include "utils/ZuExitDialog.h"

using engine::Value;
using engine::ValueMap;

namespace {

// zlib hands its output over in pieces of this size.
constexpr size_t kChunkSize = 32768;

// Runs one zlib step (deflate or inflate) a chunk of output at a time, appending what it writes to
// `out`, for as long as the step reports progress; returns the step's last result, or Z_BUF_ERROR
// once `out` would grow past `limit`.
template <typename Step>
int pumpStream(z_stream& stream, std::string& out, Step step, size_t limit = std::string::npos) {
    char buffer[kChunkSize];
    int result;
    do {
        // The same buffer is offered again on each pass, which is fine because its content has
        // already been appended to `out`.
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = step();
        size_t produced = sizeof buffer - stream.avail_out;
        // `out` never exceeds the limit, so the subtraction cannot wrap. With a limit of 16 MiB,
        // 512 full chunks fit exactly and one more byte ends the loop, before that chunk is
        // appended.
        if (produced > limit - out.size()) return Z_BUF_ERROR;
        out.append(buffer, produced);
    } while (result == Z_OK);
    return result;
}

void sendTitled(const char* message, const std::string& title, const std::string& text) {
    NativeBridge::send(message, Value(ValueMap{{"title", Value(title)}, {"message", Value(text)}}));
}

void sendShare(const char* message, const std::string& picturePath, const std::string& text) {
    NativeBridge::send(message, Value(ValueMap{{"image", Value(picturePath)}, {"text", Value(text)}}));
}

}  // namespace

ZuUtils* ZuUtils::getInstance() {
    static ZuUtils* instance = nullptr;
    return engine::Singletons::instance(instance);
}

// The seed is in whole seconds, so two runs started within the same second draw the same std::rand
// sequence.
ZuUtils::ZuUtils() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void ZuUtils::alert(const std::string& title, const std::string& message) { sendTitled("alert", title, message); }

void ZuUtils::rateAlert(const std::string& title, const std::string& message) { sendTitled("rateAlert", title, message); }

void ZuUtils::deleteAllLocalData() { NativeBridge::send("deleteAllLocalData"); }

void ZuUtils::shareThisScreen(const std::string& text, const std::string& fileName) {
    // Held in the member because the capture finishes later; there is one slot, so the callback
    // sends the text set last.
    _shareText = text;
    engine::utils::captureScreen(
        [this](bool saved, const std::string& path) {
            if (saved) sendShare("shareIntend", path, _shareText);
        },
        fileName);
}

void ZuUtils::shareImage(const std::string& text, const std::string& imageName) {
    sendShare("shareIntend", sharedPicture(imageName), text);
}

void ZuUtils::shareTwitter(const std::string& text, const std::string& imageName, const std::string& moreText) {
    // The two texts are joined as they are, so any space between them must come from the caller.
    sendShare("shareTwitter", sharedPicture(imageName), text + moreText);
}

std::string ZuUtils::sharedPicture(const std::string& imageName) {
    // Plain joining: the separator has to be part of the folder or the name.
    std::string target = Config::SHARE_IMAGE_FOLDER + imageName;
    // Only the name is checked, so an existing copy is reused even if the packaged picture has
    // since changed.
    if (!engine::FileUtils::getInstance()->isFileExist(target)) {
        engine::Image* picture = engine::Image::create();
        if (picture->initWithImageFile(imageName)) picture->saveToFile(target);
    }
    return target;
}

void ZuUtils::shareFacebook() {
    const std::string appPage = "https://apps.apple.com/app/id" + Config::GAME_PACKAGE_NAME;
    NativeBridge::send("shareFacebook", Value(ValueMap{{"url", Value(appPage)}, {"text", Value("")}}));
}

void ZuUtils::inviteFacebook(ReplyRegistry::Handler handler) {
    // Registered before the message goes out, so that a reply finds its handler waiting.
    NativeBridge::registerReply("ZuFacebook", "facebookSendRequestSuccess", std::move(handler));
    NativeBridge::send("facebookSendRequest",
                       Value(ValueMap{{"title", Value("You're Invited")},
                                      {"message", Value("CLICK HERE to play " + Config::APP_NAME + " with me!")},
                                      {"data", Value("invite")},
                                      {"to", Value("")}}));
}

void ZuUtils::rateGame() { ZuPlatform::getInstance()->rate(); }

bool ZuUtils::isNetworkAvailable() { return ZuPlatform::getInstance()->isNetworkAvailable(); }

std::string ZuUtils::getDeviceId() { return ZuPlatform::getInstance()->getDeviceId(); }

void ZuUtils::exitAlert() { ZuExitDialog::toggle(); }

std::string ZuUtils::compress(const std::string& text) {
    // The zlib output is binary; base64 turns it into plain text at four characters for every
    // three bytes, so 30 bytes become 40 characters.
    return base64_compress_string(zLib_compress_string(text, Z_BEST_COMPRESSION));
}

// Base64 decoding stops quietly at the first foreign character, so damaged text arrives here cut
// short; it is the inflating step that then rejects it, as the stream has no proper end.
std::string ZuUtils::deCompress(const std::string& text) { return zLib_decompress_string(base64_decompress_string(text)); }

std::string ZuUtils::zLib_compress_string(const std::string& text, int level) {
    // The zeroed struct matters: null allocator fields make zlib use its own defaults.
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK) throw std::runtime_error("deflateInit failed while compressing.");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());

    std::string compressed;
    // All the input is handed over at once, so Z_FINISH is right from the first call; Z_OK then
    // means only that more output is waiting.
    const int result = pumpStream(stream, compressed, [&stream] { return deflate(&stream, Z_FINISH); });

    // Copied while the stream is still live, because deflateEnd releases its state before the
    // error is thrown.
    std::string reason = stream.msg ? stream.msg : "";
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("Exception during zlib compression: (" + std::to_string(result) + ") " + reason);
    return compressed;
}

std::string ZuUtils::zLib_decompress_string(const std::string& bytes) {
    if (bytes.empty()) return "";
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return "";
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string inflated;
    // Input that ends early makes inflate run out of progress and return Z_BUF_ERROR, the same
    // result as passing the size limit.
    const int result = pumpStream(
        stream, inflated, [&stream] { return inflate(&stream, Z_NO_FLUSH); }, MAX_INFLATED_SIZE);

    inflateEnd(&stream);
    // All or nothing: a partly inflated text is dropped. Since a compressed empty text also gives
    // "", the caller cannot tell it from a failure.
    return result == Z_STREAM_END ? inflated : "";
}

std::string ZuUtils::base64_compress_string(const std::string& bytes) {
    // The length comes from size(), so zero bytes inside the compressed data are kept.
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned int>(bytes.size()));
}

std::string ZuUtils::base64_decompress_string(const std::string& text) { return base64_decode(text); }
