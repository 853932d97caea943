#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// One frame's drawing as the scene graph handed it over (the frame's transform and clear colour,
// then every batch of triangles with its texture's identity, pixels version and filter), kept so
// that it can be compared with the frame drawn before and replayed into a real backend. Two
// recordings that are equal draw the same pixels, so a frame equal to the last one drawn need
// not be drawn or presented again; batch by batch, the batches two frames have in common tell a
// backend which parts of the picture it may keep.
class FrameRecording : public Renderer, private Texture2D::Observer {
public:
    FrameRecording();
    ~FrameRecording() override;
    FrameRecording(const FrameRecording&) = delete;
    FrameRecording& operator=(const FrameRecording&) = delete;

    void beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) override;
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                       const std::vector<uint16_t>& indices) override;
    void endFrame() override {}

    // True when both hold a whole frame and draw it alike. A texture they draw that has been
    // destroyed since makes them unequal: its address may now belong to another picture.
    bool drawsLike(const FrameRecording& other) const;
    // True when both hold a whole frame with the same transform, pixel size and clear colour:
    // then equal batches draw equal pixels in both.
    bool framesLike(const FrameRecording& other) const;
    // Draws the recorded frame into `target`, from its beginFrame to its endFrame.
    void replay(Renderer& target) const;
    // Forgets the frame: it compares equal to no other until the next one is recorded.
    void clear();

    // The recorded batches, in drawing order.
    struct BatchView {
        Texture2D* texture;
        const Vertex* vertices;
        size_t vertexCount;
        const uint16_t* indices;
        size_t indexCount;
    };
    size_t getBatchCount() const { return _batches.size(); }
    BatchView getBatch(size_t index) const;
    // A number equal for batches that draw alike (and, rarely, for some that do not).
    uint64_t getBatchHash(size_t index) const { return _batches[index].hash; }
    // True when this frame's batch `index` and the other's `otherIndex` draw the same triangles
    // from the same pixels; never for a batch whose texture has been destroyed since.
    bool batchDrawsLike(size_t index, const FrameRecording& other, size_t otherIndex) const;
    // The smallest rectangle of `worldToTarget`'s space that holds the batch's vertices.
    Rect getBatchBounds(size_t index, const AffineTransform& worldToTarget) const;

private:
    struct Batch {
        Texture2D* texture;
        unsigned int version;
        Texture2D::Filter filter;
        size_t vertexEnd;
        size_t indexEnd;
        uint64_t hash;
        bool textureAlive;
    };
    size_t vertexStart(size_t index) const { return index == 0 ? 0 : _batches[index - 1].vertexEnd; }
    size_t indexStart(size_t index) const { return index == 0 ? 0 : _batches[index - 1].indexEnd; }

    void textureDestroyed(const Texture2D* texture) override;

    bool _complete = false;
    AffineTransform _worldToPixels;
    Size _pixelSize;
    Color4B _clearColor;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
    // What replay hands the target, batch by batch; kept to reuse its memory.
    mutable std::vector<Vertex> _batchVertices;
    mutable std::vector<uint16_t> _batchIndices;
};

}  // namespace engine
