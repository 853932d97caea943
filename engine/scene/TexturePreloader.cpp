#include "engine/scene/TexturePreloader.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PngDecode.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr const char* kScheduleKey = "TexturePreloader";

#ifdef __EMSCRIPTEN__
// The page has no threads: a picture is decoded in the frame that hands it over.
constexpr std::launch kDecodeOn = std::launch::deferred;
#else
constexpr std::launch kDecodeOn = std::launch::async;
#endif

// The file's texels as the renderer takes them; empty when the bytes are no PNG of that size (the
// renderer then decodes the file itself, the way it knows).
std::vector<uint8_t> decodeTexels(const std::vector<uint8_t>& bytes, int width, int height) {
    return decodePngToBgra(bytes.data(), bytes.size(), width, height);
}
}  // namespace

void TexturePreloader::scheduleOn(Node* owner, std::vector<std::string> paths) {
    auto preloader = std::make_shared<TexturePreloader>(std::move(paths));
    // Scheduled from a touch, the callback would also run in this frame, which has its own work.
    const unsigned long scheduledIn = Director::getInstance()->getTotalFrames();
    owner->schedule(
        [owner, preloader, scheduledIn](float) {
            if (Director::getInstance()->getTotalFrames() == scheduledIn) return;
            preloader->step();
            if (preloader->isDone()) owner->unschedule(kScheduleKey);
        },
        0.f, kScheduleKey);
}

void TexturePreloader::step() {
    if (_texels.valid()) {
        // Started a frame ago, so in a paced frame loop the worker is done and this waits for nothing.
        const std::vector<uint8_t> texels = _texels.get();
        if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->prepareTexture(_decoding, texels);
        _decoding.reset();
    }
    startNextDecode();
}

void TexturePreloader::startNextDecode() {
    Texture2D* texture = nullptr;
    while (!texture && _next < _paths.size()) texture = TextureCache::getInstance()->addImage(_paths[_next++]);
    if (!texture) return;
    _decoding = texture;
    // Read here, where the files are served; only the decode runs on the worker.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        FileUtils::getInstance()->getDataFromFile(texture->getFilePath()));
    const int width = texture->getPixelsWide(), height = texture->getPixelsHigh();
    _texels = std::async(kDecodeOn, [bytes, width, height] { return decodeTexels(*bytes, width, height); });
}

}  // namespace engine
