#pragma once

#include "common/ZuCallbackGuard.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

// The welcome pack: 2500 chips at a tap, or 25000 for a completed rewarded video (the video
// button shows only when a video is ready). It lives on the lobby and refreshes its chip label.
class AskWelcomePack : public engine::Node {
public:
    static constexpr const char* NAME = "AskWelcomePack";
    static constexpr const char* SCENE_FILE = "cos/ask_welcome_pack.csb";
    static constexpr int FREE_CHIPS = 2500;
    static constexpr int VIDEO_CHIPS = 25000;
    static constexpr const char* VIDEO_LABEL = "Welcome back";
    static constexpr int Z_ORDER = 20;

    static AskWelcomePack* create();
    bool init() override;

    void addToCurrentScene();

    void cb_buy(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_buy_10(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void cb_back(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    friend struct engine::Create;
    AskWelcomePack() = default;

private:
    // Credits the chips, refreshes the lobby below and closes.
    void give(int chips);

    // A video that ends after the pop-up closed reaches nothing.
    ZuCallbackGuard _videoGuard;
};
