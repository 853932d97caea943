#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Image.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) { Texture2D::addObserver(this); }

SdlRenderer::~SdlRenderer() {
    Texture2D::removeObserver(this);
    destroyRenderer();
}

void SdlRenderer::destroyRenderer() {
    if (!_renderer) return;
    for (auto& entry : _deviceTextures) SDL_DestroyTexture(entry.second.texture);
    _deviceTextures.clear();
    SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
}

Size SdlRenderer::getOutputSize() const {
    int width = 0, height = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void SdlRenderer::beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) {
    _frameBatches = 0;
    _batchTexture = nullptr;
    _batchVertices.clear();
    _batchIndices.clear();
    Size output = getOutputSize();
    AffineTransform stretch;
    if (pixelSize.width > 0.f && pixelSize.height > 0.f) {
        stretch.a = output.width / pixelSize.width;
        stretch.d = output.height / pixelSize.height;
    }
    _worldToTarget = worldToPixels.then(stretch);
    SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(_renderer);
    // Untextured geometry blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                                const std::vector<uint16_t>& indices) {
    if (vertices.empty() || indices.size() < 3) return;
    if (texture != _batchTexture) flush();
    _batchTexture = texture;
    // Texel coordinates become SDL's 0..1 ones; clamping keeps a stray coordinate from sampling
    // outside the texture (repeat is done by splitting geometry into tiles before it gets here).
    float width = texture ? static_cast<float>(std::max(1, texture->getPixelsWide())) : 1.f;
    float height = texture ? static_cast<float>(std::max(1, texture->getPixelsHigh())) : 1.f;
    const int base = static_cast<int>(_batchVertices.size());
    for (const Vertex& v : vertices) {
        Vec2 p = _worldToTarget.apply(v.position);
        SDL_Vertex out;
        out.position = {p.x, p.y};
        out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord = {std::clamp(v.texCoord.x / width, 0.f, 1.f), std::clamp(v.texCoord.y / height, 0.f, 1.f)};
        _batchVertices.push_back(out);
    }
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < whole; ++i) _batchIndices.push_back(base + indices[i]);
}

void SdlRenderer::flush() {
    if (_batchIndices.empty()) return;
    SDL_Texture* device = _batchTexture ? deviceTextureFor(_batchTexture) : nullptr;
    if (!_batchTexture || device) {
        SDL_RenderGeometry(_renderer, device, _batchVertices.data(), static_cast<int>(_batchVertices.size()),
                           _batchIndices.data(), static_cast<int>(_batchIndices.size()));
        ++_frameBatches;
    }
    _batchVertices.clear();
    _batchIndices.clear();
}

void SdlRenderer::endFrame() {
    flush();
    _batchTexture = nullptr;
    _lastFrameBatches = _frameBatches;
    completeCaptures();
}

SDL_Texture* SdlRenderer::deviceTextureFor(Texture2D* texture) {
    const Image* image = texture->getImage();
    if (!image) return nullptr;
    DeviceTexture& entry = _deviceTextures[texture];
    if (!entry.texture || entry.version != texture->getVersion()) {
        int width = 0, height = 0;
        if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
        if (width != image->getWidth() || height != image->getHeight()) {
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              image->getWidth(), image->getHeight());
            if (!entry.texture) {
                std::fprintf(stderr, "SdlRenderer: cannot create a texture: %s\n", SDL_GetError());
                _deviceTextures.erase(texture);
                return nullptr;
            }
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        SDL_UpdateTexture(entry.texture, nullptr, image->getData().data(), image->getWidth() * 4);
        entry.version = texture->getVersion();
    }
    const bool smooth = texture->getTexParameters().magFilter == Texture2D::Filter::LINEAR;
    SDL_SetTextureScaleMode(entry.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return entry.texture;
}

void SdlRenderer::textureDestroyed(const Texture2D* texture) {
    auto it = _deviceTextures.find(texture);
    if (it == _deviceTextures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _deviceTextures.erase(it);
    if (_batchTexture == texture) {
        _batchTexture = nullptr;
        _batchVertices.clear();
        _batchIndices.clear();
    }
}

Image* SdlRenderer::captureFrame() const {
    Size output = getOutputSize();
    const int width = static_cast<int>(output.width), height = static_cast<int>(output.height);
    if (width <= 0 || height <= 0) return nullptr;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        std::fprintf(stderr, "SdlRenderer: cannot read the frame: %s\n", SDL_GetError());
        return nullptr;
    }
    Image* image = Image::create();
    return image->initWithRawData(std::move(pixels), width, height) ? image : nullptr;
}

}  // namespace engine
