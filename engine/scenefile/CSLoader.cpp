/*
 * Reads the given bytes through a temporary SceneFile on each call and returns the node or
 * timeline it creates.
 */
#include "engine/scenefile/CSLoader.h"

#include "engine/scenefile/SceneFile.h"

namespace engine {

Node* CSLoader::createNode(const std::vector<uint8_t>& bytes) { return SceneFile(bytes).createNode(); }

ActionTimeline* CSLoader::createTimeline(const std::vector<uint8_t>& bytes) { return SceneFile(bytes).createTimeline(); }

}  // namespace engine
