#pragma once

#include <vector>

namespace engine {

class FrameRecording;

// Which batches two frames have in common, kept in the order both draw them: the longest such
// sequence of batches that draw alike (after the common start and end, a longest common
// subsequence of the rest). A pixel that no other batch of either frame touches is drawn by
// the same batches in the same order in both, so it shows the same colour.
struct BatchMatching {
    std::vector<bool> keptBefore;  // per batch of the earlier frame
    std::vector<bool> keptAfter;   // per batch of the later frame

    static BatchMatching between(const FrameRecording& before, const FrameRecording& after);
};

}  // namespace engine
