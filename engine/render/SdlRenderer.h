#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/render/DamageRegion.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TransformedCopyCache.h"

namespace engine {

class Image;

// Draws the scene graph's triangles through an SDL renderer: textured quads that are rectangles on
// screen as rectangle copies, everything else with SDL_RenderGeometry, where consecutive
// triangles of the same texture go to SDL as one batch. Textures get a device copy on first use,
// refreshed when their pixels change and dropped when they are destroyed; once it is made, a
// texture that can decode its pixels again from its file lets its own copy go. The concrete targets
// are a window (SdlWindowRenderer) and an offscreen surface (OffscreenRenderer). In software, each
// edge of an upright copy is drawn at the pixel it falls in, so pieces that meet in the scene (a
// nine-slice's, a tiled picture's) meet on screen at any scale; SDL would cut each copy's corner
// and size apart.
//
// With SDL's software renderer the target keeps the last frame's pixels, so a frame is recorded
// and only what changed is drawn again: the batches this frame and the last one drawn do not
// have in common (BatchMatching) mark the pixels they cover, before and now, as damaged, and
// the frame is drawn clipped to that region, each batch that touches it in order. Every other
// pixel is drawn by the same batches in the same order in both frames, so it keeps its colour.
// SDL draws fills, unscaled copies and triangles clipped exactly as unclipped; a batch it may
// draw as a scaled copy (which SDL clips by moving its source) is drawn whole or not at all.
// Another transform, clear colour or target size, a lost picture (forgetShownPicture) or an
// accelerated renderer draws the frame whole.
class SdlRenderer : public Renderer, public Texture2D::Observer {
public:
    ~SdlRenderer() override;

    void beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) override;
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                       const std::vector<uint16_t>& indices) override;
    void endFrame() override;

    // The target's size in pixels (for a high-DPI window, more than its size in points). A frame
    // drawn for another pixel size is stretched over the whole target.
    Size getOutputSize() const override;
    // Counts as drawn for the idle copies' release, so the copy waits for the screen that draws it.
    void prepareTexture(Texture2D* texture, const std::vector<uint8_t>& decodedBgra) override;
    bool hasDeviceCopy(const Texture2D* texture) const override;
    void keepDeviceCopies(const std::vector<Texture2D*>& textures) override;

    // The pixels of the frame drawn last (autoreleased), or null when SDL cannot read them. A
    // window's frame is readable between endFrame and its present.
    Image* captureFrame() const override;

    // Device copies not drawn for this many frames go when their texture can give its pixels
    // again (from memory or its file): what left the screen stops holding memory, and comes
    // back with one upload (and decode) when it shows again. Zero keeps every copy; the kept
    // textures' copies (keepDeviceCopies) stay too.
    static constexpr unsigned long kDefaultIdleFrames = 60;
    void setIdleFramesBeforeRelease(unsigned long frames) { _idleFrames = frames; }
    size_t getDeviceTextureCount() const { return _deviceTextures.size(); }

    // Draw calls handed to SDL during the last complete frame (triangle batches and copies).
    long getLastFrameBatchCount() const { return _lastFrameBatches; }

    // Whether a software target draws only what changed since the frame it drew last (on by
    // default); off, every frame is drawn whole.
    void setDrawsOnlyChanges(bool changesOnly);
    bool drawsOnlyChanges() const { return _drawsOnlyChanges; }
    // The pixels the last complete frame drew again: all of the target's for a frame drawn whole.
    long getLastFrameRedrawnPixels() const { return _lastFrameRedrawnPixels; }
    void forgetShownPicture() override { _shownLost = true; }

    SDL_Renderer* getSdlRenderer() const { return _renderer; }

protected:
    // Takes ownership of `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer);
    // Subclasses destroy the renderer (and with it every device texture) before its target.
    void destroyRenderer();

private:
    struct DeviceTexture {
        SDL_Texture* texture = nullptr;
        unsigned int version = 0;
        bool opaque = false;  // no transparent texel: copies need no blending
        unsigned long lastFrameDrawn = 0;
        bool decoded = false;  // decoded from the file into a streaming texture, whose texels can be read
    };

    // Lets go the device copies not drawn for the idle frames whose pixels can be had again.
    void releaseIdleCopies();

    using DeviceTextures = std::unordered_map<const Texture2D*, DeviceTexture>;

    void textureDestroyed(const Texture2D* texture) override;
    // The device copy of a PNG file's texture whose pixels are not in memory, decoded from the
    // file right into device memory (or copied from `decodedBgra`, its texels decoded ahead); the
    // end of the map when that cannot be done.
    DeviceTextures::iterator decodeToDevice(Texture2D* texture, const std::vector<uint8_t>* decodedBgra = nullptr);
    // Whether the texture is a picture file the device copy can be decoded from without its pixels.
    bool decodesToDevice(const Texture2D* texture) const;
    // The texture's current pixels decoded into another renderer's device copy (the screen's, for
    // a layer composed offscreen), whose texels can be copied instead of decoding the file again;
    // null when no renderer holds them.
    const DeviceTexture* decodedElsewhere(const Texture2D* texture) const;
    // Every live renderer, for decodedElsewhere; all are used on the main thread.
    static std::vector<const SdlRenderer*>& liveRenderers();
    // The texture's device copy, made or refreshed as needed; null when it cannot be made.
    const DeviceTexture* deviceTextureFor(Texture2D* texture);
    // Copies the pixels into a device texture of their size.
    static void upload(const Image& image, SDL_Texture* device);
    void destroyDeviceTexture(SDL_Texture* device);
    void appendTriangles(Texture2D* texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                         size_t indexCount);
    // Draws a batch of triangles now: quads as copies and fills where they can be.
    void drawBatch(const FrameRecording::BatchView& batch);

    // An evenly coloured textured quad that is a rectangle on screen, as SDL copies it.
    struct CopyPlan {
        SDL_Rect source;
        SDL_FRect target;
        double angle;
        bool turned;
        bool scaled;
        int flip;
        Color4B color;
    };
    // The copy that draws the quad; false when it is no such quad.
    bool planCopy(const Texture2D* texture, const Vertex* corners, CopyPlan& plan) const;
    // Draws one evenly coloured quad that is a rectangle on screen as a copy; false when it is not one.
    bool copyQuad(Texture2D* texture, const Vertex* corners);
    // True when SDL draws the batch clipped to any rectangle exactly as it draws it whole, there.
    bool drawsExactlyClipped(const FrameRecording::BatchView& batch) const;

    // Draws the recorded frame: whole, or only its damaged region.
    void drawRecordedFrame();
    // The damaged region between the frame drawn last and the recorded one; false when the
    // frame must be drawn whole.
    bool findDamage(DamageRegion& damage);
    // Draws the recorded frame's batches that touch `clip`, clipped to it; all when null.
    void drawRecordedBatches(const PixelRect* clip);
    // Marks what a batch left as it was draws from as in use: it still shows.
    void keepCopiesOf(const FrameRecording::BatchView& batch);
    // An upright, whole-pixel, one-colour quad as a filled rectangle; false for any other quad.
    bool fillQuad(const Vertex* corners);
    void flush();
    // Clears the target to the frame's clear colour, unless done or made moot already.
    void clearIfPending();

    SDL_Renderer* _renderer;
    bool _software = false;
    std::unique_ptr<TransformedCopyCache> _copies;  // software renderers only
    DeviceTextures _deviceTextures;
    std::unordered_set<const Texture2D*> _kept;  // whose copies the idle release keeps
    AffineTransform _worldToTarget;
    Color4B _clearColor;
    bool _clearPending = false;
    Texture2D* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    long _frameBatches = 0;
    long _lastFrameBatches = 0;
    unsigned long _frame = 0;
    unsigned long _idleFrames = kDefaultIdleFrames;

    bool _drawsOnlyChanges = true;
    bool _recordingFrame = false;  // this frame's batches go to _recorded, drawn at its end
    std::unique_ptr<FrameRecording> _recorded;
    std::unique_ptr<FrameRecording> _shown;                // what the target shows, when not lost
    std::vector<PixelRect> _recordedBounds, _shownBounds;  // each batch's pixels
    bool _shownLost = true;
    Size _shownSize;
    bool _clipped = false;
    // A batch drawn clipped that SDL may not have drawn exactly: the frame is drawn whole.
    bool _clippedDrawMayDiffer = false;
    long _lastFrameRedrawnPixels = 0;
};

}  // namespace engine
