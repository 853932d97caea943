#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/platform/Image.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

// A renderer that draws only what changed must show, after every frame, what the same frames
// drawn whole show: the same batches fed to two offscreen renderers, one of each kind.
namespace {

constexpr int kWidth = 200, kHeight = 150;

// A texture of translucent and opaque stripes, so that blending and every texel's place show.
RefPtr<Texture2D> stripes(int width, int height, uint8_t alpha, bool smooth) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool odd = (x / 3 + y / 2) % 2 != 0;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(40 + x * 7), static_cast<uint8_t>(200 - y * 5),
                                     static_cast<uint8_t>(odd ? 250 : 30), odd ? alpha : uint8_t(255)});
        }
    Image* image = Image::create();
    image->initWithRawData(std::move(rgba), width, height);
    RefPtr<Texture2D> texture(Texture2D::createWithImage(image));
    Texture2D::TexParams params;
    params.minFilter = params.magFilter = smooth ? Texture2D::Filter::LINEAR : Texture2D::Filter::NEAREST;
    texture->setTexParameters(params);
    return texture;
}

// One quad of world rectangle (x, y, w, h), y up, turned by `degrees` about its centre, showing
// texels [left, right) x [top, bottom).
struct Quad {
    Texture2D* texture;
    float x, y, w, h;
    float left, top, right, bottom;
    float degrees = 0.f;
    Color4B color{255, 255, 255, 255};
};

void draw(Renderer& renderer, const Quad& q) {
    const float cx = q.x + q.w / 2.f, cy = q.y + q.h / 2.f;
    const float c = std::cos(q.degrees * static_cast<float>(M_PI) / 180.f);
    const float s = std::sin(q.degrees * static_cast<float>(M_PI) / 180.f);
    auto corner = [&](float dx, float dy, float u, float v) {
        return Vertex{Vec2(cx + dx * c - dy * s, cy + dx * s + dy * c), Vec2(u, v), q.color};
    };
    const std::vector<Vertex> vertices = {
        corner(-q.w / 2, -q.h / 2, q.left, q.bottom), corner(q.w / 2, -q.h / 2, q.right, q.bottom),
        corner(q.w / 2, q.h / 2, q.right, q.top), corner(-q.w / 2, q.h / 2, q.left, q.top)};
    renderer.drawTriangles(q.texture, vertices, {0, 1, 2, 0, 2, 3});
}

class DamagedRedrawTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(changes, nullptr);
        ASSERT_NE(whole, nullptr);
        whole->setDrawsOnlyChanges(false);
    }
    void TearDown() override {
        textures.clear();
        changes.reset();
        whole.reset();
        EngineFixture::TearDown();
    }

    // Draws frame `frame` of `scene` into both and expects the same pixels; true when the
    // renderer drawing changes drew only part of the frame.
    bool drawAndCompare(const std::function<void(Renderer&, int)>& scene, int frame) {
        const AffineTransform yDown{1, 0, 0, -1, 0, static_cast<float>(kHeight)};
        for (OffscreenRenderer* renderer : {changes.get(), whole.get()}) {
            renderer->beginFrame(yDown, Size(kWidth, kHeight), Color4B(20, 60, 30, 255));
            scene(*renderer, frame);
            renderer->endFrame();
        }
        const SDL_Surface* a = changes->getSurface();
        const SDL_Surface* b = whole->getSurface();
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            differing += std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                                     static_cast<const uint8_t*>(b->pixels) + y * b->pitch, kWidth * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differ in frame " << frame;
        return changes->getLastFrameRedrawnPixels() < kWidth * kHeight;
    }

    Texture2D* texture(int width, int height, uint8_t alpha, bool smooth) {
        textures.push_back(stripes(width, height, alpha, smooth));
        return textures.back().get();
    }

    std::unique_ptr<OffscreenRenderer> changes = OffscreenRenderer::create(kWidth, kHeight);
    std::unique_ptr<OffscreenRenderer> whole = OffscreenRenderer::create(kWidth, kHeight);
    std::vector<RefPtr<Texture2D>> textures;
};

TEST_F(DamagedRedrawTest, EveryFrameShowsWhatDrawingItWholeShows) {
    Texture2D* backdrop = texture(kWidth, kHeight, 255, false);
    Texture2D* sharp = texture(24, 18, 120, false);
    Texture2D* smooth = texture(24, 18, 160, true);
    const Color4B dim{0, 0, 0, 90};
    int partial = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const bool drawnInPart = drawAndCompare(
            [&](Renderer& r, int f) {
                draw(r, {backdrop, 0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight});
                r.drawSolidRect(AffineTransform{1, 0, 0, 1, 30, 20}, Size(60, 40), dim);
                // Still: pictures cut mid-texel and stretched (SDL finds the second, drawn from
                // its right edge, to be a rectangle and copies it scaled), a scaled copy.
                draw(r, {smooth, 100, 60, 70, 50, 2.5f, 1.5f, 21.5f, 16.5f});
                draw(r, {smooth, 175, 95, -50, 40, 21.5f, 1.5f, 2.5f, 16.5f});
                draw(r, {sharp, 10, 90, 48, 36, 0, 0, 24, 18});
                // Moving by fractions of a pixel, over and under the others; turning; growing;
                // coming and going; changing places in the drawing order.
                const Quad mover{sharp, -20.f + f * 5.3f, 70.f - f * 0.7f, 24, 18, 0, 0, 24, 18};
                if (f % 10 < 5) draw(r, mover);
                draw(r, {smooth, 120.f - f * 2.1f, 20, 30, 22, 0, 0, 24, 18, f * 7.f});
                draw(r, {sharp, 150, 100, 20.f + f * 0.6f, 15.f + f * 0.45f, 0, 0, 24, 18});
                if (f % 10 >= 5) draw(r, mover);
                if (f % 7 == 3) r.drawSolidRect(AffineTransform{1, 0, 0, 1, 5.5f + f, 5}, Size(30.25f, 10), dim);
            },
            frame);
        partial += drawnInPart;
    }
    EXPECT_GT(partial, 30) << "most frames change in part";
}

TEST_F(DamagedRedrawTest, ALostPictureIsDrawnWhole) {
    Texture2D* sharp = texture(24, 18, 120, false);
    auto scene = [&](Renderer& r, int f) { draw(r, {sharp, 10.f + f, 10, 24, 18, 0, 0, 24, 18}); };
    drawAndCompare(scene, 0);
    EXPECT_TRUE(drawAndCompare(scene, 1));
    // Something else drew over the target (a window's surface made anew, say), and the window
    // said so: every window event asks the director to draw the next frame anew.
    SDL_FillRect(changes->getSurface(), nullptr, 0xff00ff00u);
    Director::getInstance()->setRenderer(changes.get());
    Director::getInstance()->redrawNextFrame();
    Director::getInstance()->setRenderer(nullptr);
    EXPECT_FALSE(drawAndCompare(scene, 2));
    EXPECT_EQ(changes->getLastFrameRedrawnPixels(), kWidth * kHeight);
    EXPECT_TRUE(drawAndCompare(scene, 3));
}

TEST_F(DamagedRedrawTest, APictureDestroyedAndAnotherInItsPlaceIsDrawnAgain) {
    RefPtr<Texture2D> first = stripes(24, 18, 255, false);
    Texture2D* shown = first.get();
    auto scene = [&](Renderer& r, int) { draw(r, {shown, 40, 40, 24, 18, 0, 0, 24, 18}); };
    drawAndCompare(scene, 0);
    first = nullptr;
    // Often at the same address as the one destroyed.
    RefPtr<Texture2D> second = stripes(24, 18, 60, false);
    shown = second.get();
    drawAndCompare(scene, 1);
}

// Rectangles added to a region never overlap, and every pixel added stays in it.
TEST(DamageRegionTest, KeepsAFewRectanglesThatNeverOverlapAndHoldEverythingAdded) {
    DamageRegion region;
    std::vector<PixelRect> added;
    unsigned seed = 7;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 60; ++i) {
        const int left = next(180), top = next(130);
        added.push_back(PixelRect{left, top, left + 1 + next(30), top + 1 + next(30)});
        region.add(added.back());
        const auto& rectangles = region.getRectangles();
        ASSERT_LE(rectangles.size(), DamageRegion::kMaxRectangles);
        for (size_t a = 0; a < rectangles.size(); ++a)
            for (size_t b = a + 1; b < rectangles.size(); ++b) ASSERT_FALSE(rectangles[a].overlaps(rectangles[b]));
        for (const PixelRect& pixels : added)
            for (int y = pixels.top; y < pixels.bottom; y += 3)
                for (int x = pixels.left; x < pixels.right; x += 3)
                    ASSERT_TRUE(region.overlaps(PixelRect{x, y, x + 1, y + 1})) << x << "," << y;
    }
}

}  // namespace
