#pragma once

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

namespace ui_testing {

// A running empty scene and one finger driven through the engine's event dispatcher, as the
// platform layer delivers it: down, moves, up, with frames stepped between them.
class UiFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The font of the text tests.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(BLACKJACK_TEST_DATA) + "/engine/");
        scene = runEmptyScene();
        stepFrames(1);
    }
    void TearDown() override {
        if (finger) finger->release();
        finger = nullptr;
        EngineFixture::TearDown();
    }

    void press(const engine::Vec2& at) {
        if (finger) finger->release();
        finger = engine::Touch::create(++touchId, at);
        finger->retain();
        dispatch(engine::EventTouch::EventCode::BEGAN);
    }
    void moveTo(const engine::Vec2& at) {
        finger->moveTo(at);
        dispatch(engine::EventTouch::EventCode::MOVED);
    }
    void lift() { dispatch(engine::EventTouch::EventCode::ENDED); }
    void tap(const engine::Vec2& at) {
        press(at);
        stepFrames(1);
        lift();
    }
    // A drag in `steps` moves, one frame apart, then the finger lifts at `to`.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            stepFrames(1);
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        lift();
    }

    // A plain picture of the given size, known by `name` both as a file and as a sprite frame.
    static void addPicture(const std::string& name, float width, float height) {
        auto* image = engine::Image::create();
        const int w = static_cast<int>(width), h = static_cast<int>(height);
        image->initWithRawData(std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 200), w, h);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, name);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
    }

    // The widget, sized, placed at `at` (by its anchor point) and added to `parent`.
    template <typename W>
    W* place(W* widget, engine::Node* parent, const engine::Vec2& at, const engine::Size& size) {
        widget->setContentSize(size);
        widget->setPosition(at);
        parent->addChild(widget);
        return widget;
    }
    // Writes the widget's touch phases and clicks to `heard`, each under `label`.
    void record(engine::ui::Widget* widget, const std::string& label) {
        widget->addTouchEventListener([this, label](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            heard.push_back(label + " " + phaseName(type));
        });
        widget->addClickEventListener([this, label](engine::Ref*) { heard.push_back(label + " click"); });
    }
    static std::string phaseName(engine::ui::Widget::TouchEventType type) {
        using T = engine::ui::Widget::TouchEventType;
        switch (type) {
            case T::BEGAN: return "began";
            case T::MOVED: return "moved";
            case T::ENDED: return "ended";
            case T::CANCELED: return "canceled";
        }
        return "?";
    }

    engine::Scene* scene = nullptr;
    engine::Touch* finger = nullptr;
    int touchId = 0;
    std::vector<std::string> heard;

private:
    void dispatch(engine::EventTouch::EventCode code) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(code, finger);
    }
};

}  // namespace ui_testing
