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
    // Each its own key: a node may step two at once (its own pictures and the next screen's).
    static unsigned long preloaders = 0;
    const std::string key = kScheduleKey + std::to_string(++preloaders);
    owner->schedule(
        [owner, preloader, scheduledIn, key](float) {
            if (Director::getInstance()->getTotalFrames() == scheduledIn) return;
            preloader->step();
            if (preloader->isDone()) owner->unschedule(key);
        },
        0.f, key);
}

void TexturePreloader::keepReady(Node* owner, std::vector<std::string> paths) {
    std::vector<Texture2D*> textures;
    for (const std::string& path : paths)
        if (Texture2D* texture = TextureCache::getInstance()->addImage(path)) textures.push_back(texture);
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->keepDeviceCopies(textures);
    scheduleOn(owner, std::move(paths));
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
    Renderer* renderer = Director::getInstance()->getRenderer();
    Texture2D* texture = nullptr;
    while (!texture && _next < _paths.size()) {
        texture = TextureCache::getInstance()->addImage(_paths[_next++]);
        if (texture && renderer && renderer->hasDeviceCopy(texture)) {
            renderer->prepareTexture(texture, {});
            texture = nullptr;
        }
    }
    if (!texture) return;
    _decoding = texture;
    // Read here, where the files are served; only the decode runs on the worker.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(
        FileUtils::getInstance()->getDataFromFile(texture->getFilePath()));
    const int width = texture->getPixelsWide(), height = texture->getPixelsHigh();
    _texels = std::async(kDecodeOn, [bytes, width, height] { return decodeTexels(*bytes, width, height); });
}

}  // namespace engine
