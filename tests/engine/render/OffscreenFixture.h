#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/platform/Image.h"
#include "engine/render/OffscreenRenderer.h"
#include "support/EngineFixture.h"

namespace engine {
class Node;
class Scene;
class Texture2D;
}  // namespace engine

namespace testing_support {

// The engine fixture drawing into a small offscreen frame with SDL's software backend, one design
// unit a pixel, so a test can read what a scene looks like. Textures are made texel by texel with
// nearest filtering, so that every edge is exact.
class OffscreenFixture : public EngineFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;
    static constexpr engine::Color4B kBackground{40, 40, 40, 255};

    void SetUp() override;
    void TearDown() override;

    // A texture of `width` x `height` texels coloured by `texel(x, y)` (y = 0 is the top row),
    // cached under `key`.
    static engine::Texture2D* makeTexture(const std::string& key, int width, int height,
                                          const std::function<engine::Color4B(int, int)>& texel);
    // Red, green, blue and yellow quarters: top-left, top-right, bottom-left, bottom-right.
    static engine::Texture2D* quarters(const std::string& key, int size);

    // Steps one frame and returns what it drew.
    engine::Image* frame();
    // The pixel under a point of `node`'s own space.
    static engine::Image::Pixel pixelAt(const engine::Image& picture, const engine::Node* node, const engine::Vec2& local);
    static void expectColor(const engine::Image::Pixel& p, const engine::Color4B& c, int tolerance,
                            const std::string& where);

    engine::Scene* scene = nullptr;

private:
    std::unique_ptr<engine::OffscreenRenderer> _offscreen;
};

inline constexpr engine::Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace testing_support
