#pragma once

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine {
class ActionTimeline;
class CallFunc;
}  // namespace engine

// The full-screen overlay that covers the switch from one screen to the next. The screen being
// left adds one and plays the cover with a callback that builds the next screen; the next screen
// adds its own and plays the reveal. Each overlay removes itself when its animation is over.
class TranScene : public engine::Node {
public:
    static constexpr const char* SCENE_FILE = "cos/transcene.csb";
    static constexpr const char* COVER_ANIMATION = "fadeIn";
    static constexpr const char* REVEAL_ANIMATION = "fadeOut";

    static TranScene* create();
    bool init() override;

    // Plays the reveal, then runs `callback` (may be null) and removes the overlay. Returns the
    // time waited, in seconds.
    float goIn(engine::CallFunc* callback = nullptr);
    // The same with the cover.
    float goOut(engine::CallFunc* callback = nullptr);

protected:
    friend struct engine::Create;
    TranScene() = default;

private:
    // An animation the scene file lacks waits nothing: the callback runs on the next frame and
    // the screen is never left covered.
    float play(const char* animation, engine::CallFunc* callback);

    engine::ActionTimeline* _timeline = nullptr;  // held by the scene file's tree
};
