#include "engine/render/FrameRecording.h"

#include <cstring>

namespace engine {

static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Color4B), "vertices are compared byte for byte");

namespace {
// Vertices and transforms are compared bit for bit: equal bits draw equal pixels.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

FrameRecording::FrameRecording() { Texture2D::addObserver(this); }

FrameRecording::~FrameRecording() { Texture2D::removeObserver(this); }

void FrameRecording::beginFrame(const AffineTransform& worldToPixels, const Size& pixelSize, const Color4B& clearColor) {
    clear();
    _complete = true;
    _worldToPixels = worldToPixels;
    _pixelSize = pixelSize;
    _clearColor = clearColor;
}

void FrameRecording::drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                                   const std::vector<uint16_t>& indices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _batches.push_back(Batch{texture, texture ? texture->getVersion() : 0u,
                             texture ? texture->getTexParameters().magFilter : Texture2D::Filter::NEAREST, _vertices.size(),
                             _indices.size()});
}

bool FrameRecording::drawsLike(const FrameRecording& other) const {
    if (!_complete || !other._complete) return false;
    if (!sameBits(_worldToPixels, other._worldToPixels) || !sameBits(_pixelSize, other._pixelSize) ||
        _clearColor != other._clearColor || _batches.size() != other._batches.size())
        return false;
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& a = _batches[i];
        const Batch& b = other._batches[i];
        if (a.texture != b.texture || a.version != b.version || a.filter != b.filter || a.vertexEnd != b.vertexEnd ||
            a.indexEnd != b.indexEnd)
            return false;
    }
    return sameBits(_vertices, other._vertices) && sameBits(_indices, other._indices);
}

void FrameRecording::replay(Renderer& target) const {
    target.beginFrame(_worldToPixels, _pixelSize, _clearColor);
    size_t vertexStart = 0, indexStart = 0;
    for (const Batch& batch : _batches) {
        _batchVertices.assign(_vertices.begin() + vertexStart, _vertices.begin() + batch.vertexEnd);
        _batchIndices.assign(_indices.begin() + indexStart, _indices.begin() + batch.indexEnd);
        target.drawTriangles(batch.texture, _batchVertices, _batchIndices);
        vertexStart = batch.vertexEnd;
        indexStart = batch.indexEnd;
    }
    target.endFrame();
}

void FrameRecording::clear() {
    _complete = false;
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void FrameRecording::textureDestroyed(const Texture2D*) { _complete = false; }

}  // namespace engine
