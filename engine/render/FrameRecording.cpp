/*
 * Stores a frame as flat arrays: all batches share one vertex array and one index array, and each
 * batch keeps only where its part ends. Comparisons check the cheap facts first (counts, texture
 * identity, version, filter, hash) and the stored bytes last. The recording observes textures for
 * its whole life, so a batch whose texture dies stops matching while its geometry stays.
 */
#include "engine/render/FrameRecording.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Padding bytes between the fields would hold arbitrary values and make equal vertices compare or
// hash as different.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Color4B), "vertices are compared byte for byte");

namespace {
// Vertices and transforms are compared bit for bit: equal bits draw equal pixels.
template <typename T>
bool sameBits(const T& a, const T& b) {
    // Stricter than ==: 0.0 and -0.0 differ here, which can only make a match fail, not appear.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector's data() may be null, which memcmp must not be given even for zero bytes.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

template <typename T>
bool sameBits(const T* a, const T* b, size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof(T)) == 0;
}

// Mixes the bytes into `hash`, eight at a time.
uint64_t hashBytes(const void* data, size_t size, uint64_t hash) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Twenty bytes, for example, go in as two words and then four single bytes. memcpy reads each
    // word because the data need not be aligned for uint64_t.
    for (; size >= 8; bytes += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        // Multiplying carries changes only towards the high bits; the shift brings them back down
        // to the low ones.
        hash ^= hash >> 29;
    }
    for (; size > 0; ++bytes, --size) hash = (hash ^ *bytes) * 1099511628211ull;
    return hash;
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
    // Indices are stored unchanged, so they still count from their own batch's first vertex.
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    // The ends are taken after the insertions above. Batches of 4 and 8 vertices end at 4 and 12,
    // so the second starts at 4 and holds 8. Version and filter are copied now because the texture
    // may change after this frame.
    Batch batch{texture,
                texture ? texture->getVersion() : 0u,
                texture ? texture->getTexParameters().magFilter : Texture2D::Filter::NEAREST,
                _vertices.size(),
                _indices.size(),
                14695981039346656037ull,
                true};
    // The filter is left out of the hash, so batchDrawsLike has to compare it separately.
    batch.hash = hashBytes(&batch.texture, sizeof(batch.texture), batch.hash);
    batch.hash = hashBytes(&batch.version, sizeof(batch.version), batch.hash);
    batch.hash = hashBytes(vertices.data(), vertices.size() * sizeof(Vertex), batch.hash);
    batch.hash = hashBytes(indices.data(), indices.size() * sizeof(uint16_t), batch.hash);
    _batches.push_back(batch);
}

bool FrameRecording::framesLike(const FrameRecording& other) const {
    return _complete && other._complete && sameBits(_worldToPixels, other._worldToPixels) &&
           sameBits(_pixelSize, other._pixelSize) && _clearColor == other._clearColor;
}

bool FrameRecording::drawsLike(const FrameRecording& other) const {
    if (!framesLike(other) || _batches.size() != other._batches.size()) return false;
    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& a = _batches[i];
        const Batch& b = other._batches[i];
        // Equal ends in every batch mean equal starts and counts too, so the whole arrays can then
        // be compared in one go.
        if (a.texture != b.texture || a.version != b.version || a.filter != b.filter || a.vertexEnd != b.vertexEnd ||
            a.indexEnd != b.indexEnd || !a.textureAlive || !b.textureAlive)
            return false;
    }
    return sameBits(_vertices, other._vertices) && sameBits(_indices, other._indices);
}

// The view points into the shared arrays: recording another batch or clearing the frame may
// invalidate it. `index` must be below getBatchCount().
FrameRecording::BatchView FrameRecording::getBatch(size_t index) const {
    const size_t vertices = vertexStart(index), indices = indexStart(index);
    const Batch& batch = _batches[index];
    return BatchView{batch.texture, _vertices.data() + vertices, batch.vertexEnd - vertices, _indices.data() + indices,
                     batch.indexEnd - indices};
}

bool FrameRecording::batchDrawsLike(size_t index, const FrameRecording& other, size_t otherIndex) const {
    const Batch& a = _batches[index];
    const Batch& b = other._batches[otherIndex];
    // A different hash settles most mismatches without touching the geometry; an equal one proves
    // nothing yet, so the bytes are compared below.
    if (a.hash != b.hash || a.texture != b.texture || a.version != b.version || a.filter != b.filter || !a.textureAlive ||
        !b.textureAlive)
        return false;
    const BatchView mine = getBatch(index), theirs = other.getBatch(otherIndex);
    return mine.vertexCount == theirs.vertexCount && mine.indexCount == theirs.indexCount &&
           sameBits(mine.vertices, theirs.vertices, mine.vertexCount) &&
           sameBits(mine.indices, theirs.indices, mine.indexCount);
}

// Each vertex is transformed before it is measured, so the box fits a turned batch too. A batch
// without vertices gives a default Rect.
Rect FrameRecording::getBatchBounds(size_t index, const AffineTransform& worldToTarget) const {
    const BatchView batch = getBatch(index);
    if (batch.vertexCount == 0) return Rect();
    Vec2 low = worldToTarget.apply(batch.vertices[0].position), high = low;
    for (size_t i = 1; i < batch.vertexCount; ++i) {
        const Vec2 p = worldToTarget.apply(batch.vertices[i].position);
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// `target` must not be this recording, whose own beginFrame would clear the batches being
// replayed.
void FrameRecording::replay(Renderer& target) const {
    target.beginFrame(_worldToPixels, _pixelSize, _clearColor);
    for (size_t index = 0; index < _batches.size(); ++index) {
        const BatchView batch = getBatch(index);
        // drawTriangles takes vectors, so each batch's slice is copied out of the shared arrays
        // first.
        _batchVertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
        _batchIndices.assign(batch.indices, batch.indices + batch.indexCount);
        target.drawTriangles(batch.texture, _batchVertices, _batchIndices);
    }
    target.endFrame();
}

void FrameRecording::clear() {
    _complete = false;
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void FrameRecording::textureDestroyed(const Texture2D* texture) {
    // Its address may be given to another picture: the batches that drew it match none again.
    for (Batch& batch : _batches)
        if (batch.texture == texture) batch.textureAlive = false;
}

}  // namespace engine
