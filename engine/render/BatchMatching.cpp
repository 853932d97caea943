#include "engine/render/BatchMatching.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/FrameRecording.h"

namespace engine {

namespace {
// Past this many cells the middles are taken as all changed: a frame that different is drawn
// nearly whole anyway.
constexpr size_t kMaxTableCells = size_t(1) << 20;
}  // namespace

BatchMatching BatchMatching::between(const FrameRecording& before, const FrameRecording& after) {
    const size_t n = before.getBatchCount(), m = after.getBatchCount();
    BatchMatching matching;
    matching.keptBefore.assign(n, false);
    matching.keptAfter.assign(m, false);
    size_t prefix = 0;
    while (prefix < n && prefix < m && after.batchDrawsLike(prefix, before, prefix)) ++prefix;
    size_t suffix = 0;
    while (suffix < n - prefix && suffix < m - prefix && after.batchDrawsLike(m - 1 - suffix, before, n - 1 - suffix))
        ++suffix;
    for (size_t i = 0; i < prefix; ++i) matching.keptBefore[i] = matching.keptAfter[i] = true;
    for (size_t i = 0; i < suffix; ++i) matching.keptBefore[n - 1 - i] = matching.keptAfter[m - 1 - i] = true;

    const size_t rows = n - prefix - suffix, columns = m - prefix - suffix;
    if (rows == 0 || columns == 0 || (rows + 1) * (columns + 1) > kMaxTableCells) return matching;
    // common[i][j]: the longest common run of the earlier frame's middle from i and the later's from j,
    // by hash; pairs are then confirmed batch by batch on the way through.
    const size_t width = columns + 1;
    std::vector<uint32_t> common((rows + 1) * width, 0);
    auto sameHash = [&](size_t i, size_t j) { return before.getBatchHash(prefix + i) == after.getBatchHash(prefix + j); };
    for (size_t i = rows; i-- > 0;)
        for (size_t j = columns; j-- > 0;)
            common[i * width + j] = sameHash(i, j) ? common[(i + 1) * width + j + 1] + 1
                                                   : std::max(common[(i + 1) * width + j], common[i * width + j + 1]);
    size_t i = 0, j = 0;
    while (i < rows && j < columns) {
        if (sameHash(i, j) && after.batchDrawsLike(prefix + j, before, prefix + i)) {
            matching.keptBefore[prefix + i] = matching.keptAfter[prefix + j] = true;
            ++i;
            ++j;
        } else if (common[(i + 1) * width + j] >= common[i * width + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return matching;
}

}  // namespace engine
