/*
 * Records the subtree each frame and compares the recording with the one behind the current
 * picture. Only when they differ does compose replay it offscreen and refill the picture; visit
 * then draws that picture as a single quad. When there are no screen pixels or composing fails,
 * the children are drawn straight to the given renderer.
 */
#include "engine/scene/StaticLayer.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/platform/Image.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

StaticLayer::StaticLayer() : _children(std::make_unique<FrameRecording>()), _composed(std::make_unique<FrameRecording>()) {}

StaticLayer::~StaticLayer() = default;

StaticLayer* StaticLayer::create() { return createAutoreleased<StaticLayer>(); }

void StaticLayer::visit(Renderer* renderer, const DrawState& parentState) {
    if (!_visible) return;
    Director* director = Director::getInstance();
    const Renderer* screen = director->getRenderer();
    const Size pixels = screen ? screen->getOutputSize() : Size();
    if (pixels.width < 1.f || pixels.height < 1.f) {
        Node::visit(renderer, parentState);
        return;
    }
    // The picture is made in the screen's own pixels, as the screen would map the frame onto them.
    const Size frame = director->getFrameSize();
    AffineTransform toScreen = director->getDesignToFrame();
    // Adds the step from frame units to output pixels: a 960x640 frame on 1920x1280 pixels is
    // scaled by 2 both ways.
    toScreen = toScreen.then(AffineTransform{pixels.width / frame.width, 0, 0, pixels.height / frame.height, 0, 0});
    _children->beginFrame(toScreen, pixels, director->getClearColor());
    // The qualified call walks the children; a plain visit would enter this override again.
    Node::visit(_children.get(), parentState);
    _children->endFrame();
    // The first frame has no picture, so it composes whatever the comparison would say.
    if (!_picture || !_children->drawsLike(*_composed)) {
        if (!compose(pixels)) {
            Node::visit(renderer, parentState);
            return;
        }
        // Swapped only after success, so _composed keeps describing what the picture shows. The
        // older recording becomes the buffer that the next beginFrame starts over.
        std::swap(_children, _composed);
    }
    // One quad over the whole screen, its texels on the screen's pixels (texel rows run down).
    const AffineTransform toWorld = toScreen.inverse();
    const float w = pixels.width, h = pixels.height;
    const Color4B white{255, 255, 255, 255};
    const std::vector<Vertex> quad = {
        {toWorld.apply(Vec2(0.f, h)), Vec2(0.f, h), white},
        {toWorld.apply(Vec2(w, h)), Vec2(w, h), white},
        {toWorld.apply(Vec2(w, 0.f)), Vec2(w, 0.f), white},
        {toWorld.apply(Vec2(0.f, 0.f)), Vec2(0.f, 0.f), white},
    };
    static const std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    renderer->drawTriangles(_picture.get(), quad, indices);
}

bool StaticLayer::compose(const Size& pixels) {
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    // The offscreen renderer is kept between compositions and made anew only for another size. A
    // failed creation leaves it null, so the next attempt tries again.
    if (!_composer || _composer->getOutputSize() != pixels) _composer = OffscreenRenderer::create(width, height);
    if (!_composer) return false;
    _children->replay(*_composer);
    Image* image = _composer->captureFrame();
    if (!image) return false;
    if (_picture) {
        // Later compositions refill the same texture object; filter and opacity are set only when
        // it is first made.
        if (!_picture->initWithImage(image)) return false;
    } else {
        _picture = Texture2D::createWithImage(image);
        if (!_picture) return false;
        // Texels land on pixels one for one: nothing to smooth, and nothing below to blend with.
        Texture2D::TexParams exact;
        exact.minFilter = exact.magFilter = Texture2D::Filter::NEAREST;
        _picture->setTexParameters(exact);
        _picture->setOpaque(true);
    }
    ++_compositions;
    return true;
}

}  // namespace engine
