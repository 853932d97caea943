#include "engine/scene/TexturePreloader.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr const char* kScheduleKey = "TexturePreloader";
}

void TexturePreloader::scheduleOn(Node* owner, std::vector<std::string> paths) {
    auto preloader = std::make_shared<TexturePreloader>(std::move(paths));
    // Scheduled from a touch, the callback would also run in this frame, which has its own work.
    const unsigned long scheduledIn = Director::getInstance()->getTotalFrames();
    owner->schedule(
        [owner, preloader, scheduledIn](float) {
            if (Director::getInstance()->getTotalFrames() == scheduledIn) return;
            if (!preloader->prepareNext() || preloader->isDone()) owner->unschedule(kScheduleKey);
        },
        0.f, kScheduleKey);
}

bool TexturePreloader::prepareNext() {
    if (isDone()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(_paths[_next++]);
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (texture && renderer) renderer->prepareTexture(texture);
    return true;
}

}  // namespace engine
