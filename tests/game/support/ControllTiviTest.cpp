/*
 * Feeds single touches to the television controller and checks which navigation operation the end
 * of the gesture triggers. A recording subclass replaces the operations, so no buttons or scene
 * are needed.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Touch.h"
#include "support/ControllTivi.h"

namespace {

// Records which navigation operation a gesture chose.
class RecordingControllTivi : public ControllTivi {
public:
    void selectButtonTop() override { chosen = "top"; }
    void selectButtonBot() override { chosen = "bottom"; }
    void selectButtonLeft() override { chosen = "left"; }
    void selectButtonRight() override { chosen = "right"; }
    void runCallBack() override { chosen = "press"; }
    // Stays empty until an operation runs, which shows that beginning and moving a touch choose
    // nothing.
    std::string chosen;
};

struct GestureCase {
    float x;
    float y;
    const char* chosen;
};

TEST(ControllTiviTest, AGestureEndPointsTheWayOfItsLargerDistanceFromTheCentre) {
    // Distances are measured from (640, 360), with y growing upwards. The larger one decides, and
    // it must reach 101, otherwise the gesture is a press: 740.9 is 100.9 away and presses, 741 is
    // 101 away and goes right.
    const GestureCase cases[] = {
        {500, 380, "left"},   {700, 400, "press"},    {640, 200, "bottom"},
        {640, 520, "top"},    {900, 300, "right"},    {790, 510, "top"} /* a tie goes up or down */,
        {490, 210, "bottom"}, {740, 360, "press"},    {740.9f, 360, "press"},
        {741, 360, "right"},  {539.5f, 360, "press"}, {640, 461, "top"},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        RecordingControllTivi controller;
        engine::Touch* touch = engine::Touch::create(0, {c.x, c.y});
        engine::EventTouch event(engine::EventTouch::EventCode::ENDED);
        EXPECT_TRUE(controller.onTouchBegan(touch, &event));
        controller.onTouchMoved(touch, &event);
        EXPECT_EQ(controller.chosen, "");
        controller.onTouchEnded(touch, &event);
        EXPECT_EQ(controller.chosen, c.chosen);
    }
    engine::AutoreleasePool::getInstance()->clear();  // the touches; no director drains it here
}

}  // namespace
