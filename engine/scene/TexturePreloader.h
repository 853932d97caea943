#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// Readies the pictures a coming screen will draw, one per frame, so that their decodes are spread
// over the frames before that screen instead of all landing in its first frame. Each picture
// becomes the texture cache's texture of its file and gets the renderer's device copy; nothing
// else happens early (no node is built, nothing is drawn).
class TexturePreloader {
public:
    explicit TexturePreloader(std::vector<std::string> paths) : _paths(std::move(paths)) {}

    // Readies the pictures on `owner`'s frames, one each frame, from the next one on; stops with
    // the owner (a screen left early simply draws the rest itself).
    static void scheduleOn(Node* owner, std::vector<std::string> paths);

    // Readies the next picture (a missing file is passed over); false when none was left.
    bool prepareNext();
    bool isDone() const { return _next >= _paths.size(); }

private:
    std::vector<std::string> _paths;
    size_t _next = 0;
};

}  // namespace engine
