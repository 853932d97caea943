#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class FrameRecording;
class OffscreenRenderer;
class Texture2D;

// A subtree that rarely changes (a table's cloth, its colour and its light), drawn once into one
// opaque picture of the screen and then shown with one copy while it draws the same. Its children
// are recorded every frame, which costs no pixels; the picture is composed again when they would
// draw anything else (a change, a move, another screen size). It is the bottom of its screen: the
// picture is the frame's clear colour with the subtree drawn over it, so the copy shows exactly
// what clearing and drawing the subtree would, and it must be the first thing the frame draws.
// Without a screen that has a size (a renderer that draws no pixels) the children are drawn as
// any others.
class StaticLayer : public Node {
public:
    static StaticLayer* create();
    ~StaticLayer() override;
    std::string getTypeName() const override { return "StaticLayer"; }

    void visit(Renderer* renderer, const DrawState& parentState) override;

    // How many times the picture has been composed.
    long getCompositionCount() const { return _compositions; }

protected:
    StaticLayer();
    friend struct Create;

private:
    // Draws the recorded children into the picture; false when no picture could be made.
    bool compose(const Size& pixels);

    std::unique_ptr<FrameRecording> _children;  // this frame's
    std::unique_ptr<FrameRecording> _composed;  // the picture's
    std::unique_ptr<OffscreenRenderer> _composer;
    RefPtr<Texture2D> _picture;
    long _compositions = 0;
};

}  // namespace engine
