#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Node;
class Texture2D;

// Readies the pictures a coming screen will draw, so that their decodes do not all land in its
// first frame. Each picture becomes the texture cache's texture of its file; its file is decoded
// on a worker thread (where there is none, in the frame that hands it over) while a frame plays,
// and the next frame hands the texels to the renderer as the texture's device copy: one picture a
// frame, on the same frames whatever the worker's speed. Nothing
// else happens early (no node is built, nothing is drawn).
class TexturePreloader {
public:
    explicit TexturePreloader(std::vector<std::string> paths) : _paths(std::move(paths)) {}

    // Steps the pictures on `owner`'s frames from the next one on; stops with the owner (a screen
    // left early simply draws the rest itself).
    static void scheduleOn(Node* owner, std::vector<std::string> paths);
    // The pictures the screen `owner` draws at a tap, in that very frame: readied as scheduleOn
    // does, their device copies then stay however long they go undrawn, until another screen
    // names its own.
    static void keepReady(Node* owner, std::vector<std::string> paths);

    // One frame's share, on the main thread: hands the picture started in the last step to the
    // renderer (waiting for its decode if need be), then starts decoding the next one (a missing
    // file is passed over, and so is a picture the renderer holds already: its copy only counts
    // as drawn, so it waits for the screen that draws it).
    void step();
    bool isDone() const { return _next >= _paths.size() && !_texels.valid(); }

private:
    std::vector<std::string> _paths;
    size_t _next = 0;
    RefPtr<Texture2D> _decoding;  // the texture whose file the worker decodes
    std::future<std::vector<uint8_t>> _texels;

    void startNextDecode();
};

}  // namespace engine
