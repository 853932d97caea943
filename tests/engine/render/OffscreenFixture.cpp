/*
 * Gives drawing tests a director, a view and an empty scene that render into a 160 x 120 picture
 * in memory. A test builds textures, adds nodes to the scene, calls frame to step and capture,
 * then probes the picture with pixelAt and expectColor. The fixture owns the renderer while the
 * director gets only a raw pointer, so the order of teardown matters.
 */
#include "OffscreenFixture.h"

#include <vector>

#include "RenderTestData.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace testing_support {

void OffscreenFixture::SetUp() {
    EngineFixture::SetUp();
    FileUtils::getInstance()->setDefaultResourceRootPath(engineTestData(""));
    _offscreen = OffscreenRenderer::create(kWidth, kHeight);
    ASSERT_NE(_offscreen, nullptr) << SDL_GetError();
    auto* director = Director::getInstance();
    View* view = View::create("offscreen");
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->setRenderer(_offscreen.get());
    director->setClearColor(kBackground);
    scene = runEmptyScene();
}

void OffscreenFixture::TearDown() {
    // The base teardown comes first, while the renderer the director was given still exists;
    // cached textures are dropped next and the renderer last.
    EngineFixture::TearDown();
    TextureCache::getInstance()->removeAllTextures();
    _offscreen.reset();
}

Texture2D* OffscreenFixture::makeTexture(const std::string& key, int width, int height,
                                         const std::function<Color4B(int, int)>& texel) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color4B c = texel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    Image* image = Image::create();
    image->initWithRawData(std::move(rgba), width, height);
    Texture2D* texture = TextureCache::getInstance()->addImage(image, key);
    texture->setAliasTexParameters();
    return texture;
}

Texture2D* OffscreenFixture::quarters(const std::string& key, int size) {
    return makeTexture(key, size, size, [size](int x, int y) {
        // Size 16 splits at 8: texels 0..7 are left or top, 8..15 right or bottom.
        bool right = x >= size / 2, bottom = y >= size / 2;
        return bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
    });
}

Image* OffscreenFixture::frame() {
    stepFrames(1);
    Image* picture = _offscreen->captureFrame();
    // A failure here does not stop the test, so callers must check for null before reading pixels.
    EXPECT_NE(picture, nullptr);
    return picture;
}

Image::Pixel OffscreenFixture::pixelAt(const Image& picture, const Node* node, const Vec2& local) {
    Vec2 world = node->convertToWorldSpace(local);
    // World y grows upwards and picture rows downwards: world y 90 gives row 120 - 1 - 90 = 29.
    // Fractions are cut off, so a point picks the pixel that contains it.
    return picture.getPixel(static_cast<int>(world.x), kHeight - 1 - static_cast<int>(world.y));
}

void OffscreenFixture::expectColor(const Image::Pixel& p, const Color4B& c, int tolerance, const std::string& where) {
    EXPECT_NEAR(p.r, c.r, tolerance) << where;
    EXPECT_NEAR(p.g, c.g, tolerance) << where;
    EXPECT_NEAR(p.b, c.b, tolerance) << where;
}

}  // namespace testing_support
