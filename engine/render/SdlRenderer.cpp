#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PngDecode.h"
#include "engine/render/BatchMatching.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : _renderer(renderer), _recorded(std::make_unique<FrameRecording>()), _shown(std::make_unique<FrameRecording>()) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (_software) _copies = std::make_unique<TransformedCopyCache>(renderer);
    Texture2D::addObserver(this);
    liveRenderers().push_back(this);
}

SdlRenderer::~SdlRenderer() {
    std::vector<const SdlRenderer*>& live = liveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Texture2D::removeObserver(this);
    destroyRenderer();
}

std::vector<const SdlRenderer*>& SdlRenderer::liveRenderers() {
    static std::vector<const SdlRenderer*> live;
    return live;
}

// May run twice, once from a derived destructor and again from this class's own; the null check
// ends the second run. The copy cache and the textures go before the renderer, because
// SDL_DestroyRenderer also frees the textures made with it.
void SdlRenderer::destroyRenderer() {
    if (!_renderer) return;
    _copies.reset();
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
    ++_frame;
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
    // The clear waits for the first drawing: an opaque copy over the whole target makes it moot.
    _clearColor = clearColor;
    _clearPending = true;
    // Untextured geometry blends with the draw blend mode.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _recordingFrame = _drawsOnlyChanges && _software;
    if (_recordingFrame) _recorded->beginFrame(worldToPixels, pixelSize, clearColor);
    else _shownLost = true;
}

void SdlRenderer::setDrawsOnlyChanges(bool changesOnly) {
    _drawsOnlyChanges = changesOnly;
    _shownLost = true;
}

void SdlRenderer::clearIfPending() {
    if (!_clearPending) return;
    _clearPending = false;
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    if (!_clipped) {
        SDL_RenderClear(_renderer);
        return;
    }
    // A clear ignores the clip; an unblended fill of the whole target writes the same pixels inside it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

namespace {
constexpr uint16_t kQuadCorners[6] = {0, 1, 2, 0, 2, 3};

// Texels in rows of `fromPitch` bytes copied into a texture's rows of `pitch` bytes.
bool copyRows(const uint8_t* from, int fromPitch, int width, int height, uint8_t* rows, int pitch) {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(rows + static_cast<size_t>(row) * pitch, from + static_cast<size_t>(row) * fromPitch, rowBytes);
    return true;
}

// The texels of another renderer's streaming texture of the same size, copied into `rows`.
bool copyTexture(SDL_Texture* from, int width, int height, uint8_t* rows, int pitch) {
    int fromWidth = 0, fromHeight = 0;
    void* texels = nullptr;
    int fromPitch = 0;
    if (SDL_QueryTexture(from, nullptr, nullptr, &fromWidth, &fromHeight) != 0 || fromWidth != width ||
        fromHeight != height || SDL_LockTexture(from, nullptr, &texels, &fromPitch) != 0)
        return false;
    copyRows(static_cast<const uint8_t*>(texels), fromPitch, width, height, rows, pitch);
    SDL_UnlockTexture(from);
    return true;
}

// True when the indices are whole quads over consecutive groups of four vertices, in the order
// the scene graph's quad batches write them.
bool isQuadList(const FrameRecording::BatchView& batch) {
    if (batch.vertexCount % 4 != 0 || batch.indexCount != batch.vertexCount / 4 * 6) return false;
    for (size_t i = 0; i < batch.indexCount; ++i)
        if (batch.indices[i] != (i / 6) * 4 + kQuadCorners[i % 6]) return false;
    return true;
}

bool near(float a, float b) { return std::fabs(a - b) < 1e-3f; }
bool whole(float v) { return near(v, std::round(v)); }

// The pixel edge an upright copy's edge at `v` is drawn at: the left (top) edge of the pixel it
// falls in, rounding noise just below a whole pixel taken as that pixel. SDL's software renderer
// cuts a copy's corner and its size to whole pixels each on its own, so two copies meeting at a
// fractional column could leave that column to neither (a line across a nine-slice panel); with
// every edge taken to a pixel by this one rule, copies that share an edge share the pixel edge.
// A copy at its picture's own size lands where SDL put it (right of and below the target's
// corner), and so do SDL's triangles, which cut each corner alike.
float pixelEdge(float v) { return std::floor(v + 1e-3f); }

// The pixels a batch of these bounds can touch: SDL truncates copies' and fills' corners to whole
// pixels, and a turned picture from the copy cache has a pixel of room each side.
PixelRect pixelsTouched(const Rect& bounds) {
    constexpr int kRoom = 3;
    return PixelRect{
        static_cast<int>(std::floor(bounds.getMinX())) - kRoom, static_cast<int>(std::floor(bounds.getMinY())) - kRoom,
        static_cast<int>(std::ceil(bounds.getMaxX())) + kRoom, static_cast<int>(std::ceil(bounds.getMaxY())) + kRoom};
}
}  // namespace

void SdlRenderer::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                                const std::vector<uint16_t>& indices) {
    if (vertices.empty() || indices.size() < 3) return;
    if (_recordingFrame) {
        _recorded->drawTriangles(texture, vertices, indices);
        return;
    }
    drawBatch(FrameRecording::BatchView{texture, vertices.data(), vertices.size(), indices.data(), indices.size()});
}

void SdlRenderer::drawBatch(const FrameRecording::BatchView& batch) {
    if (!isQuadList(batch)) {
        appendTriangles(batch.texture, batch.vertices, batch.vertexCount, batch.indices, batch.indexCount);
        return;
    }
    // Rectangles are copied or filled, which SDL draws far faster than triangles: in software, a
    // blit or a span fill instead of a rasterised triangle pair, and no blending when opaque.
    for (size_t quad = 0; quad < batch.vertexCount; quad += 4) {
        const Vertex* corners = batch.vertices + quad;
        const bool drawn = batch.texture ? copyQuad(batch.texture, corners) : fillQuad(corners);
        if (!drawn) appendTriangles(batch.texture, corners, 4, kQuadCorners, 6);
    }
}

bool SdlRenderer::drawsExactlyClipped(const FrameRecording::BatchView& batch) const {
    // Fills, and triangles SDL rasterises pixel by pixel, are exact; so are solid rectangles SDL
    // makes of triangle pairs (fills too). Textured triangles it may turn into scaled copies.
    if (!batch.texture) return true;
    if (!isQuadList(batch)) return false;
    // A copy is a straight blit or one of the copy cache's pictures, which is blitted straight:
    // an upright copy's size is whole pixels, so one not at its picture's size is a cache picture.
    for (size_t quad = 0; quad < batch.vertexCount; quad += 4) {
        CopyPlan plan;
        if (!planCopy(batch.texture, batch.vertices + quad, plan)) return false;
    }
    return true;
}

void SdlRenderer::drawRecordedFrame() {
    _recordingFrame = false;
    // Each drawing pass clears what it draws over itself.
    _clearPending = false;
    const Size output = getOutputSize();
    const PixelRect screen{0, 0, static_cast<int>(output.width), static_cast<int>(output.height)};
    _recordedBounds.clear();
    for (size_t i = 0; i < _recorded->getBatchCount(); ++i)
        _recordedBounds.push_back(pixelsTouched(_recorded->getBatchBounds(i, _worldToTarget)).intersectedWith(screen));
    DamageRegion damage;
    _clippedDrawMayDiffer = false;
    const bool inPart = findDamage(damage) && !damage.holds(screen);
    if (inPart) {
        for (const PixelRect& rectangle : damage.getRectangles()) drawRecordedBatches(&rectangle);
        _lastFrameRedrawnPixels = damage.area();
        for (size_t i = 0; i < _recorded->getBatchCount(); ++i)
            if (!damage.overlaps(_recordedBounds[i])) keepCopiesOf(_recorded->getBatch(i));
    }
    if (!inPart || _clippedDrawMayDiffer) {
        drawRecordedBatches(nullptr);
        _lastFrameRedrawnPixels = screen.area();
    }
    std::swap(_recorded, _shown);
    std::swap(_recordedBounds, _shownBounds);
    _shownLost = false;
    _shownSize = output;
}

void SdlRenderer::keepCopiesOf(const FrameRecording::BatchView& batch) {
    // Left as it was, the batch still shows: its device copy and turned pictures are in use.
    auto found = batch.texture ? _deviceTextures.find(batch.texture) : _deviceTextures.end();
    if (found == _deviceTextures.end()) return;
    found->second.lastFrameDrawn = _frame;
    if (!_copies || !isQuadList(batch)) return;
    for (size_t quad = 0; quad < batch.vertexCount; quad += 4) {
        CopyPlan plan;
        if (planCopy(batch.texture, batch.vertices + quad, plan) &&
            (plan.turned || plan.scaled || plan.flip != SDL_FLIP_NONE))
            _copies->keep(found->second.texture, batch.texture->getVersion(), plan.source, plan.target, plan.angle,
                          static_cast<SDL_RendererFlip>(plan.flip));
    }
}

bool SdlRenderer::findDamage(DamageRegion& damage) {
    const Size output = getOutputSize();
    if (_shownLost || output != _shownSize || !_recorded->framesLike(*_shown)) return false;
    const BatchMatching matching = BatchMatching::between(*_shown, *_recorded);
    for (size_t i = 0; i < matching.keptBefore.size(); ++i)
        if (!matching.keptBefore[i]) damage.add(_shownBounds[i]);
    for (size_t i = 0; i < matching.keptAfter.size(); ++i)
        if (!matching.keptAfter[i]) damage.add(_recordedBounds[i]);
    // A batch SDL may not draw exactly when clipped is drawn whole into one rectangle, or not at all.
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = 0; i < _recorded->getBatchCount(); ++i) {
            const PixelRect& bounds = _recordedBounds[i];
            if (damage.overlaps(bounds) && !damage.holds(bounds) && !drawsExactlyClipped(_recorded->getBatch(i))) {
                damage.add(bounds);
                grown = true;
            }
        }
    }
    return true;
}

void SdlRenderer::drawRecordedBatches(const PixelRect* clip) {
    if (clip) {
        const SDL_Rect rectangle{clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top};
        SDL_RenderSetClipRect(_renderer, &rectangle);
    }
    _clipped = clip != nullptr;
    _clearPending = true;
    for (size_t i = 0; i < _recorded->getBatchCount(); ++i)
        if (!clip || _recordedBounds[i].overlaps(*clip)) drawBatch(_recorded->getBatch(i));
    flush();
    clearIfPending();
    if (clip) SDL_RenderSetClipRect(_renderer, nullptr);
    _clipped = false;
}

bool SdlRenderer::fillQuad(const Vertex* corners) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        if (corners[i].color != corners[0].color) return false;
        p[i] = _worldToTarget.apply(corners[i].position);
        if (!whole(p[i].x) || !whole(p[i].y)) return false;
    }
    // Corners: bottom-left, bottom-right, top-right, top-left, in any mirroring.
    if (!near(p[0].y, p[1].y) || !near(p[2].y, p[3].y) || !near(p[0].x, p[3].x) || !near(p[1].x, p[2].x)) return false;
    const float left = std::round(std::min(p[0].x, p[1].x)), right = std::round(std::max(p[0].x, p[1].x));
    const float top = std::round(std::min(p[0].y, p[3].y)), bottom = std::round(std::max(p[0].y, p[3].y));
    if (right <= left || bottom <= top) return true;
    flush();
    clearIfPending();
    const Color4B& color = corners[0].color;
    SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect rect{left, top, right - left, bottom - top};
    SDL_RenderFillRectF(_renderer, &rect);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    ++_frameBatches;
    return true;
}

void SdlRenderer::appendTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                                  size_t indexCount) {
    if (texture != _batchTexture) flush();
    _batchTexture = texture;
    // Texel coordinates become SDL's 0..1 ones; clamping keeps a stray coordinate from sampling
    // outside the texture (repeat is done by splitting geometry into tiles before it gets here).
    float width = texture ? static_cast<float>(std::max(1, texture->getPixelsWide())) : 1.f;
    float height = texture ? static_cast<float>(std::max(1, texture->getPixelsHigh())) : 1.f;
    const int base = static_cast<int>(_batchVertices.size());
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        Vec2 p = _worldToTarget.apply(v.position);
        SDL_Vertex out;
        out.position = {p.x, p.y};
        out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord = {std::clamp(v.texCoord.x / width, 0.f, 1.f), std::clamp(v.texCoord.y / height, 0.f, 1.f)};
        _batchVertices.push_back(out);
    }
    const size_t wholeTriangles = indexCount - indexCount % 3;
    for (size_t i = 0; i < wholeTriangles; ++i) _batchIndices.push_back(base + indices[i]);
}

bool SdlRenderer::planCopy(const Texture2D* texture, const Vertex* corners, CopyPlan& plan) const {
    // Corners: bottom-left, bottom-right, top-right, top-left of the node's rectangle.
    const Vec2 p0 = _worldToTarget.apply(corners[0].position);
    const Vec2 p2 = _worldToTarget.apply(corners[2].position);
    const Vec2 u = _worldToTarget.apply(corners[1].position) - p0;  // along the bottom edge
    const Vec2 v = _worldToTarget.apply(corners[3].position) - p0;  // up the left edge
    const float width = std::hypot(u.x, u.y), height = std::hypot(v.x, v.y);
    const Vec2& t0 = corners[0].texCoord;
    const Vec2& t1 = corners[1].texCoord;
    const Vec2& t3 = corners[3].texCoord;
    const Color4B& color = corners[0].color;
    // A copy is a rectangle, turned at most, showing an upright texel rectangle in one colour;
    // a skewed quad (a turned child of an unevenly scaled parent) keeps its triangles.
    if (width < 1e-3f || height < 1e-3f || std::fabs(u.x * v.x + u.y * v.y) > 1e-3f * width * height) return false;
    if (!near(t0.y, t1.y) || !near(t0.x, t3.x)) return false;
    if (color != corners[1].color || color != corners[2].color || color != corners[3].color) return false;
    const float texLeft = std::min(t0.x, t1.x), texRight = std::max(t0.x, t1.x);
    const float texTop = std::min(t0.y, t3.y), texBottom = std::max(t0.y, t3.y);
    // Copies take whole texels; a picture cut mid-texel keeps the exact triangles.
    if (!whole(texLeft) || !whole(texRight) || !whole(texTop) || !whole(texBottom) || texRight <= texLeft ||
        texBottom <= texTop || texLeft < -0.5f || texTop < -0.5f || texRight > texture->getPixelsWide() + 0.5f ||
        texBottom > texture->getPixelsHigh() + 0.5f)
        return false;
    plan.source = SDL_Rect{static_cast<int>(std::lround(texLeft)), static_cast<int>(std::lround(texTop)),
                           static_cast<int>(std::lround(texRight - texLeft)),
                           static_cast<int>(std::lround(texBottom - texTop))};
    const Vec2 centre = (p0 + p2) * 0.5f;
    plan.target = SDL_FRect{centre.x - width / 2.f, centre.y - height / 2.f, width, height};
    // SDL turns the copy clockwise (y down) about its centre, so the bottom edge runs along u;
    // "down" in the turned copy is u turned a quarter clockwise. Texels that run against those
    // directions are mirrored.
    double angle = std::atan2(u.y, u.x) * 180.0 / M_PI;
    // Rounding noise of an upright quad must not send it down SDL's rotating path.
    const bool turned = !near(static_cast<float>(angle), 0.f);
    if (!turned) angle = 0.0;
    const Vec2 down(-u.y, u.x);
    const bool vPointsDown = v.x * down.x + v.y * down.y > 0.f;
    int flip = SDL_FLIP_NONE;
    if (t1.x < t0.x) flip |= SDL_FLIP_HORIZONTAL;
    if ((t3.y > t0.y) != vPointsDown) flip |= SDL_FLIP_VERTICAL;
    plan.angle = angle;
    plan.turned = turned;
    if (!turned && _software) {
        // Upright, its edges lie along the target's pixel columns and rows: each one taken to a
        // pixel edge, neighbours meet without a gap (SDL keeps a turned copy's centre instead).
        const float left = pixelEdge(std::min(p0.x, p2.x)), right = pixelEdge(std::max(p0.x, p2.x));
        const float top = pixelEdge(std::min(p0.y, p2.y)), bottom = pixelEdge(std::max(p0.y, p2.y));
        plan.target = SDL_FRect{left, top, right - left, bottom - top};
        plan.scaled = plan.target.w != plan.source.w || plan.target.h != plan.source.h;
    } else {
        plan.scaled = std::fabs(width - plan.source.w) > 0.01f || std::fabs(height - plan.source.h) > 0.01f;
    }
    plan.flip = flip;
    plan.color = color;
    return true;
}

bool SdlRenderer::copyQuad(Texture2D* texture, const Vertex* corners) {
    CopyPlan plan;
    if (!planCopy(texture, corners, plan)) return false;
    // An upright copy thinner than a pixel between two pixel edges covers no pixel.
    if (plan.target.w <= 0.f || plan.target.h <= 0.f) return true;
    flush();
    const DeviceTexture* entry = deviceTextureFor(texture);
    if (!entry) return true;
    SDL_Texture* device = entry->texture;
    const SDL_Rect& source = plan.source;
    const SDL_FRect& target = plan.target;
    const double angle = plan.angle;
    const bool turned = plan.turned, scaled = plan.scaled;
    const int flip = plan.flip;
    const Color4B& color = plan.color;

    const bool opaque = color.a == 255 && entry->opaque && !turned;
    const Size output = getOutputSize();
    const bool coversTarget = opaque && flip == SDL_FLIP_NONE && near(target.x, 0.f) && near(target.y, 0.f) &&
                              near(target.w, output.width) && near(target.h, output.height);
    if (coversTarget) _clearPending = false;
    else clearIfPending();
    if (_copies && (turned || scaled || flip != SDL_FLIP_NONE) &&
        _copies->draw(device, texture->getVersion(), source, target, angle, static_cast<SDL_RendererFlip>(flip), color,
                      opaque)) {
        ++_frameBatches;
        return true;
    }
    // SDL clips a scaled or turned copy by moving its source: not what it draws unclipped.
    if (_clipped && (turned || scaled || flip != SDL_FLIP_NONE)) _clippedDrawMayDiffer = true;
    SDL_SetTextureColorMod(device, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(device, color.a);
    SDL_SetTextureBlendMode(device, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!turned && flip == SDL_FLIP_NONE) SDL_RenderCopyF(_renderer, device, &source, &target);
    else SDL_RenderCopyExF(_renderer, device, &source, &target, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    ++_frameBatches;
    return true;
}

void SdlRenderer::flush() {
    if (_batchIndices.empty()) return;
    clearIfPending();
    const DeviceTexture* entry = _batchTexture ? deviceTextureFor(_batchTexture) : nullptr;
    if (!_batchTexture || entry) {
        SDL_RenderGeometry(_renderer, entry ? entry->texture : nullptr, _batchVertices.data(),
                           static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                           static_cast<int>(_batchIndices.size()));
        ++_frameBatches;
    }
    _batchVertices.clear();
    _batchIndices.clear();
}

void SdlRenderer::endFrame() {
    if (_recordingFrame) {
        drawRecordedFrame();
    } else {
        const Size output = getOutputSize();
        _lastFrameRedrawnPixels = static_cast<long>(output.width) * static_cast<long>(output.height);
    }
    flush();
    clearIfPending();
    _batchTexture = nullptr;
    _lastFrameBatches = _frameBatches;
    if (_copies) _copies->endFrame();
    releaseIdleCopies();
    completeCaptures();
}

void SdlRenderer::releaseIdleCopies() {
    if (_idleFrames == 0) return;
    bool released = false;
    for (auto it = _deviceTextures.begin(); it != _deviceTextures.end();) {
        const Texture2D* texture = it->first;
        const bool idle = _frame - it->second.lastFrameDrawn > _idleFrames && _kept.count(texture) == 0;
        if (idle && (texture->isImageLoaded() || texture->isImageReloadable())) {
            destroyDeviceTexture(it->second.texture);
            it = _deviceTextures.erase(it);
            released = true;
        } else {
            ++it;
        }
    }
#ifdef __GLIBC__
    // The copies are large blocks in the middle of the heap: hand their pages back to the system.
    if (released) malloc_trim(0);
#else
    (void)released;
#endif
}

void SdlRenderer::prepareTexture(Texture2D* texture, const std::vector<uint8_t>& decodedBgra) {
    if (!texture) return;
    const size_t texels = static_cast<size_t>(texture->getPixelsWide()) * texture->getPixelsHigh();
    if (decodedBgra.size() == texels * 4 && decodesToDevice(texture) &&
        _deviceTextures.find(texture) == _deviceTextures.end())
        decodeToDevice(texture, &decodedBgra);
    deviceTextureFor(texture);
}

bool SdlRenderer::hasDeviceCopy(const Texture2D* texture) const {
    const auto found = _deviceTextures.find(texture);
    return found != _deviceTextures.end() && found->second.version == texture->getVersion();
}

void SdlRenderer::keepDeviceCopies(const std::vector<Texture2D*>& textures) {
    _kept.clear();
    for (const Texture2D* texture : textures)
        if (texture) _kept.insert(texture);
}

bool SdlRenderer::decodesToDevice(const Texture2D* texture) const {
    return _software && !texture->isImageLoaded() && texture->isImageReloadable();
}

const SdlRenderer::DeviceTexture* SdlRenderer::deviceTextureFor(Texture2D* texture) {
    auto found = _deviceTextures.find(texture);
    if (found == _deviceTextures.end() && decodesToDevice(texture)) found = decodeToDevice(texture);
    const bool current = found != _deviceTextures.end() && found->second.version == texture->getVersion();
    // Pixels are asked for only to make or refresh the copy: a texture may have let them go.
    const Image* image = current ? nullptr : texture->getImage();
    if (!current && !image) return nullptr;
    DeviceTexture& entry = current ? found->second : _deviceTextures[texture];
    if (!current) {
        int width = 0, height = 0;
        if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
        if (width != image->getWidth() || height != image->getHeight()) {
            if (entry.texture) destroyDeviceTexture(entry.texture);
            // The targets' own layout: software blits between equal layouts take the fast paths.
            entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              image->getWidth(), image->getHeight());
            if (!entry.texture) {
                PlatformLog::write(PlatformLog::Level::Error, "SdlRenderer",
                                   std::string("cannot create a texture: ") + SDL_GetError());
                _deviceTextures.erase(texture);
                return nullptr;
            }
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        upload(*image, entry.texture);
        entry.version = texture->getVersion();
        entry.opaque = texture->isOpaque() || !image->hasTransparency();
        // The device copy is what draws from now on; a texture whose file can give its pixels
        // again need not keep them in memory too.
        texture->releaseImage();
    }
    entry.lastFrameDrawn = _frame;
    const bool smooth = texture->getTexParameters().magFilter == Texture2D::Filter::LINEAR;
    SDL_SetTextureScaleMode(entry.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return &entry;
}

const SdlRenderer::DeviceTexture* SdlRenderer::decodedElsewhere(const Texture2D* texture) const {
    for (const SdlRenderer* other : liveRenderers()) {
        if (other == this || !other->_renderer || !other->hasDeviceCopy(texture)) continue;
        const DeviceTexture& copy = other->_deviceTextures.find(texture)->second;
        if (copy.decoded) return &copy;
    }
    return nullptr;
}

SdlRenderer::DeviceTextures::iterator SdlRenderer::decodeToDevice(Texture2D* texture,
                                                                  const std::vector<uint8_t>* decodedBgra) {
    const DeviceTexture* elsewhere = decodedBgra ? nullptr : decodedElsewhere(texture);
    const std::vector<uint8_t> bytes = decodedBgra || elsewhere
                                           ? std::vector<uint8_t>()
                                           : FileUtils::getInstance()->getDataFromFile(texture->getFilePath());
    const int width = texture->getPixelsWide(), height = texture->getPixelsHigh();
    // A software texture's memory can be written in place: the file is decoded right into it.
    SDL_Texture* device = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!device || SDL_LockTexture(device, nullptr, &pixels, &pitch) != 0) {
        if (device) SDL_DestroyTexture(device);
        return _deviceTextures.end();
    }
    // ARGB8888 words lie in memory as B, G, R, A on a little-endian machine.
    uint8_t* rows = static_cast<uint8_t*>(pixels);
    bool decoded = false;
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        if (decodedBgra) decoded = copyRows(decodedBgra->data(), width * 4, width, height, rows, pitch);
        else if (elsewhere) decoded = copyTexture(elsewhere->texture, width, height, rows, pitch);
        else decoded = decodePngAsBgra(bytes.data(), bytes.size(), width, height, rows, pitch);
    }
    // A copy of another renderer's texels knows already whether they are opaque.
    bool opaque = elsewhere ? elsewhere->opaque : true;
    for (int row = 0; decoded && !elsewhere && opaque && row < height; ++row) {
        const uint8_t* texel = static_cast<const uint8_t*>(pixels) + static_cast<size_t>(row) * pitch;
        for (int x = 0; x < width && opaque; ++x) opaque = texel[x * 4 + 3] == 255;
    }
    SDL_UnlockTexture(device);
    // Anything else (another format, a file that changed) takes the way through the texture's pixels.
    if (!decoded) {
        SDL_DestroyTexture(device);
        return _deviceTextures.end();
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    return _deviceTextures.emplace(texture, DeviceTexture{device, texture->getVersion(), opaque, _frame, true}).first;
}

void SdlRenderer::upload(const Image& image, SDL_Texture* device) {
    // Converted a band of rows at a time, so a large sheet is never held twice more meanwhile.
    constexpr int kBandRows = 64;
    const int width = image.getWidth(), height = image.getHeight(), pitch = width * 4;
    std::vector<uint8_t> band(static_cast<size_t>(pitch) * std::min(height, kBandRows));
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, image.getData().data() + static_cast<size_t>(top) * pitch,
                          pitch, SDL_PIXELFORMAT_ARGB8888, band.data(), pitch);
        const SDL_Rect area{0, top, width, rows};
        SDL_UpdateTexture(device, &area, band.data(), pitch);
    }
}

void SdlRenderer::destroyDeviceTexture(SDL_Texture* device) {
    // The cache is told while the handle is still valid, before SDL can free it and reuse the
    // address.
    if (_copies) _copies->forget(device);
    SDL_DestroyTexture(device);
}

void SdlRenderer::textureDestroyed(const Texture2D* texture) {
    _kept.erase(texture);
    auto it = _deviceTextures.find(texture);
    if (it == _deviceTextures.end()) return;
    destroyDeviceTexture(it->second.texture);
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
        PlatformLog::write(PlatformLog::Level::Error, "SdlRenderer",
                           std::string("cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    Image* image = Image::create();
    return image->initWithRawData(std::move(pixels), width, height) ? image : nullptr;
}

}  // namespace engine
