#pragma once

#include <string>
#include <vector>

namespace assets {

class OutputTree;

// The names the game plays; each is written as "sounds/NAME.wav".
const std::vector<std::string>& soundNames();

// Synthesises every sound (16-bit mono WAV, 22,050 Hz) into the tree.
void writeSounds(OutputTree& out);

}  // namespace assets
