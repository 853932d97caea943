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
// not be drawn or presented again.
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

    // True when both hold a whole frame and draw it alike. A texture destroyed since either was
    // recorded makes them unequal: its address may now belong to another picture.
    bool drawsLike(const FrameRecording& other) const;
    // Draws the recorded frame into `target`, from its beginFrame to its endFrame.
    void replay(Renderer& target) const;
    // Forgets the frame: it compares equal to no other until the next one is recorded.
    void clear();

private:
    struct Batch {
        Texture2D* texture;
        unsigned int version;
        Texture2D::Filter filter;
        size_t vertexEnd;
        size_t indexEnd;
    };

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
