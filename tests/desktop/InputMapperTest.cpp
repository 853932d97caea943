/*
 * Feeds SDL events to an InputMapper and checks which touches and keys reach listeners on the
 * engine's dispatcher. The fixture's listeners record what they hear, in order, in `touches` and
 * `keys`, and its static builders make the events by hand. Positions are checked in design
 * coordinates, whose origin is at the bottom left. The test that plugs in a gamepad works
 * differently: it attaches a virtual pad and passes on what SDL itself puts in its queue.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"
#include "engine/core/View.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/KeyNames.h"
#include "support/EngineFixture.h"

namespace {

using engine::EventKeyboard;
using engine::EventTouch;
using engine::Vec2;
using KeyCode = EventKeyboard::KeyCode;

// Keeps the location as it was at that event; a pointer to the Touch would show a later place, or
// outlive it.
struct HeardTouch {
    EventTouch::EventCode code;
    Vec2 location;
};

class InputMapperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runEmptyScene();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({EventTouch::EventCode::BEGAN, t->getLocation()});
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({EventTouch::EventCode::MOVED, t->getLocation()});
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({EventTouch::EventCode::ENDED, t->getLocation()});
        };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) {
            touches.push_back({EventTouch::EventCode::CANCELLED, t->getLocation()});
        };
        auto* keyListener = engine::EventListenerKeyboard::create();
        keyListener->onKeyPressed = [this](KeyCode code, engine::Event*) { keys.push_back({code, true}); };
        keyListener->onKeyReleased = [this](KeyCode code, engine::Event*) { keys.push_back({code, false}); };
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithFixedPriority(listener, 1);
        dispatcher->addEventListenerWithFixedPriority(keyListener, 1);
        // At this size one window point is one design unit, so only y needs converting in the
        // tests that keep it: design y = 720 - window y.
        mapper.setWindowSize(1280, 720);
    }

    // `which` is 0 for an ordinary mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL made from
    // a touch.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // `device` tells a touch screen from SDL_MOUSE_TOUCHID, which marks touches that SDL made from
    // the mouse, and `id` tells the fingers apart.
    static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 7, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // For a resize, data1 and data2 are the new width and height; the other window events in these
    // tests leave them at 0.
    static SDL_Event window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        return e;
    }

    // Leaves out the places, so one comparison covers the whole sequence and an extra, missing or
    // misplaced event fails it.
    std::vector<EventTouch::EventCode> codes() const {
        std::vector<EventTouch::EventCode> result;
        for (const auto& t : touches) result.push_back(t.code);
        return result;
    }

    desktop::InputMapper mapper;
    std::vector<HeardTouch> touches;
    // True for a press and false for a release, both in one list so that their order can be
    // checked.
    std::vector<std::pair<KeyCode, bool>> keys;
};

TEST_F(InputMapperTest, MouseClickBecomesOneTouchInDesignCoordinates) {
    mapper.handleEvent(mouseMotion(10, 10));  // hovering is not touching
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 700));
    mapper.handleEvent(mouseMotion(150, 650));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 200, 600));
    // Four events, not three: the button comes up at a new place, so a move to that place is heard
    // before the end. The check is an ASSERT because the lines below index into the list.
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(codes(), (std::vector<EventTouch::EventCode>{EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                           EventTouch::EventCode::MOVED, EventTouch::EventCode::ENDED}));
    // Pixel rows grow downwards, design y grows upwards.
    EXPECT_TRUE(touches[0].location.fuzzyEquals(Vec2(100, 20), 1e-3f));
    EXPECT_TRUE(touches[3].location.fuzzyEquals(Vec2(200, 120), 1e-3f));
    EXPECT_FALSE(mapper.isTouching());
}

TEST_F(InputMapperTest, HighDpiAndCroppedFramesMapToTheSameDesignPoint) {
    struct Case {
        int windowW, windowH;
        float pixelScale;
        float frameW, frameH;  // the drawable in pixels
        Vec2 windowPoint;
        Vec2 design;
    };
    // The last case by hand: 720 design units fill 768 pixels, so a pixel is 0.9375 units. The
    // width of 1024 pixels shows 960 of the 1280 units, which cuts 160 off each side, and the
    // window's left edge is at design x 640 - 480 = 160.
    const Case cases[] = {
        // A 2x screen: the window reports half the pixels.
        {640, 360, 2.f, 1280, 720, Vec2(320, 180), Vec2(640, 360)},
        {640, 360, 2.f, 1280, 720, Vec2(0, 360), Vec2(0, 0)},
        // 4:3 with no border: the design height is scaled to 768 px and the sides are cropped.
        {1024, 768, 1.f, 1024, 768, Vec2(512, 384), Vec2(640, 360)},
        {1024, 768, 1.f, 1024, 768, Vec2(0, 768), Vec2(640.f - 512.f * 720.f / 768.f, 0)},
    };
    for (const Case& c : cases) {
        float scale = c.pixelScale;
        // The query is set before the size, so that setWindowSize() can work out the frame with
        // this case's scale: 640x360 at 2 gives 1280x720. It captures the scale by value, because
        // the mapper keeps the query after the local variable is gone.
        mapper.setPixelSizeQuery([scale](const engine::Size& w) { return engine::Size(w.width * scale, w.height * scale); });
        mapper.setWindowSize(c.windowW, c.windowH);
        const auto& frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
        EXPECT_EQ(frame, engine::Size(c.frameW, c.frameH));
        touches.clear();
        mapper.handleEvent(
            mouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.windowPoint.x), static_cast<int>(c.windowPoint.y)));
        mapper.handleEvent(
            mouseButton(SDL_MOUSEBUTTONUP, static_cast<int>(c.windowPoint.x), static_cast<int>(c.windowPoint.y)));
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_TRUE(touches[0].location.fuzzyEquals(c.design, 1e-2f))
            << c.windowW << "x" << c.windowH << " at " << c.windowPoint.x << "," << c.windowPoint.y << " -> "
            << touches[0].location.x << "," << touches[0].location.y;

        // A finger reports where it is as a fraction of the drawable.
        touches.clear();
        // The same point as a fraction: (0, 360) in a 640x360 window becomes (0, 1), the bottom
        // left corner, and has to give the same design point as the mouse did.
        float fx = c.windowPoint.x / c.windowW, fy = c.windowPoint.y / c.windowH;
        mapper.handleEvent(finger(SDL_FINGERDOWN, fx, fy));
        mapper.handleEvent(finger(SDL_FINGERUP, fx, fy));
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_TRUE(touches[0].location.fuzzyEquals(c.design, 1e-2f));
    }
}

TEST_F(InputMapperTest, CopiesOfATouchAsMouseAndOfTheMouseAsTouchAreIgnored) {
    // SDL sends its copy of a touch as mouse events just before the touch itself.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
    mapper.handleEvent(mouseMotion(650, 360, SDL_TOUCH_MOUSEID));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 650, 360, SDL_TOUCH_MOUSEID));
    mapper.handleEvent(finger(SDL_FINGERUP, 0.5f, 0.5f));

    // Now the other way round: the finger events are the copies, and the mouse's own events are
    // the ones to be heard.
    mapper.handleEvent(finger(SDL_FINGERDOWN, 0.1f, 0.1f, 0, SDL_MOUSE_TOUCHID));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    mapper.handleEvent(finger(SDL_FINGERMOTION, 0.2f, 0.1f, 0, SDL_MOUSE_TOUCHID));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    mapper.handleEvent(finger(SDL_FINGERUP, 0.2f, 0.1f, 0, SDL_MOUSE_TOUCHID));

    // Each contact is a start and an end with nothing between. A copy let through would add a move
    // or a second start.
    EXPECT_EQ(codes(), (std::vector<EventTouch::EventCode>{EventTouch::EventCode::BEGAN, EventTouch::EventCode::ENDED,
                                                           EventTouch::EventCode::BEGAN, EventTouch::EventCode::ENDED}));
    // The copied mouse events had moved on to x 650; the end must stay at the finger's own place,
    // 0.5 x 1280 = 640.
    EXPECT_TRUE(touches[1].location.fuzzyEquals(Vec2(640, 360), 1e-2f));
    // The copied finger had moved to 0.2, which would be x 256. The mouse came up at (100, 100),
    // so design y is 720 - 100 = 620.
    EXPECT_TRUE(touches[3].location.fuzzyEquals(Vec2(100, 620), 1e-2f));
}

TEST_F(InputMapperTest, OnlyTheFirstContactIsHeardUntilItLifts) {
    // Finger 1 holds the contact. Finger 2 and the mouse go down and lift again before it does,
    // and none of that may be heard.
    mapper.handleEvent(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 1));
    mapper.handleEvent(finger(SDL_FINGERDOWN, 0.75f, 0.5f, 2));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    mapper.handleEvent(finger(SDL_FINGERMOTION, 0.8f, 0.5f, 2));
    mapper.handleEvent(finger(SDL_FINGERUP, 0.75f, 0.5f, 2));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    // The releases of the other two must not end a contact that they did not start.
    EXPECT_TRUE(mapper.isTouching());
    mapper.handleEvent(finger(SDL_FINGERUP, 0.25f, 0.5f, 1));
    EXPECT_EQ(codes(), (std::vector<EventTouch::EventCode>{EventTouch::EventCode::BEGAN, EventTouch::EventCode::ENDED}));
    // The end is at finger 1's own place, 0.25 x 1280 = 320, untouched by the motion of finger 2.
    EXPECT_TRUE(touches[1].location.fuzzyEquals(Vec2(320, 360), 1e-2f));
}

TEST_F(InputMapperTest, LosingFocusCancelsTheContact) {
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    mapper.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The release still arrives after the focus is lost, and must not add an ENDED to a contact
    // already cancelled.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    EXPECT_EQ(codes(), (std::vector<EventTouch::EventCode>{EventTouch::EventCode::BEGAN, EventTouch::EventCode::CANCELLED}));
}

TEST_F(InputMapperTest, KeysReachListenersByTheirEngineNames) {
    mapper.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
    mapper.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat of a held key
    mapper.handleEvent(key(SDL_KEYUP, SDLK_ESCAPE));
    mapper.handleEvent(key(SDL_KEYDOWN, SDLK_AC_BACK));
    mapper.handleEvent(key(SDL_KEYDOWN, SDLK_F13));  // no engine key: not delivered
    mapper.handleEvent(key(SDL_KEYDOWN, SDLK_q));
    // Six events leave four entries: the auto-repeat and F13 are dropped, and the Q after F13
    // still gets through. Escape and the Back key both arrive as KEY_BACK, the second time without
    // a release because none was sent.
    std::vector<std::pair<KeyCode, bool>> expected = {
        {KeyCode::KEY_BACK, true}, {KeyCode::KEY_BACK, false}, {KeyCode::KEY_BACK, true}, {KeyCode::KEY_Q, true}};
    EXPECT_EQ(keys, expected);
}

TEST(KeyNames, SdlKeysAndScenarioNamesAgree) {
    struct Case {
        SDL_Keycode sdl;
        const char* name;
        KeyCode code;
    };
    // Several SDL keys may share a name, as Escape and Back do, or Return and the keypad's Enter.
    // The names "a" and "Z" show that a letter is accepted in either case.
    const Case cases[] = {
        {SDLK_ESCAPE, "back", KeyCode::KEY_BACK},
        {SDLK_AC_BACK, "back", KeyCode::KEY_BACK},
        {SDLK_RETURN, "enter", KeyCode::KEY_ENTER},
        {SDLK_KP_ENTER, "enter", KeyCode::KEY_ENTER},
        {SDLK_SPACE, "space", KeyCode::KEY_SPACE},
        {SDLK_LEFT, "left", KeyCode::KEY_LEFT_ARROW},
        {SDLK_RIGHT, "right", KeyCode::KEY_RIGHT_ARROW},
        {SDLK_UP, "up", KeyCode::KEY_UP_ARROW},
        {SDLK_DOWN, "down", KeyCode::KEY_DOWN_ARROW},
        {SDLK_a, "a", KeyCode::KEY_A},
        {SDLK_z, "Z", KeyCode::KEY_Z},
        {SDLK_0, "0", KeyCode::KEY_0},
        {SDLK_9, "9", KeyCode::KEY_9},
        {SDLK_MENU, "menu", KeyCode::KEY_MENU},
    };
    // Both lookups are held to the same code, so a key named in a scenario and the same key
    // pressed by a player mean one thing to the game.
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::keyCodeFromSdl(c.sdl), c.code) << c.name;
        EXPECT_EQ(desktop::keyCodeFromName(c.name), c.code) << c.name;
    }
    EXPECT_EQ(desktop::keyCodeFromName("escape-ish"), std::nullopt);
    // A name of two letters is unknown; it is not cut down to its first letter.
    EXPECT_EQ(desktop::keyCodeFromName("ab"), std::nullopt);
    EXPECT_EQ(desktop::keyCodeFromName(""), std::nullopt);
}

// The test never hands this object to the mapper. Constructing it is enough for its hooks to be
// called, so it has to be alive while the window events are handled.
class CountingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

TEST_F(InputMapperTest, MinimiseAndRestoreCallTheHooksOnceEach) {
    CountingApplication app;
    mapper.handleEvent(window(SDL_WINDOWEVENT_RESTORED));  // un-maximising is no return from background
    EXPECT_EQ(app.foregrounds, 0);
    // Puts a contact down first, so that minimising has one to cancel.
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    mapper.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    mapper.handleEvent(window(SDL_WINDOWEVENT_MINIMIZED));
    mapper.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));  // nobody can touch a minimised window
    // Two minimise events in a row count as one change to the background.
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_TRUE(mapper.isInBackground());
    mapper.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    // The game is already in front again, so this second restore must not call the hook.
    mapper.handleEvent(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    // Both entries belong to the press made before minimising; the press made while minimised left
    // no trace.
    EXPECT_EQ(codes(), (std::vector<EventTouch::EventCode>{EventTouch::EventCode::BEGAN, EventTouch::EventCode::CANCELLED}));
}

TEST_F(InputMapperTest, ClosingTheWindowEndsTheRun) {
    auto* director = engine::Director::getInstance();
    mapper.handleEvent(window(SDL_WINDOWEVENT_RESIZED, 800, 600));
    // A resize is a window event too, and must leave the run going; the ending checked below is
    // then due to the close event alone.
    EXPECT_FALSE(director->isEnding());
    mapper.handleEvent(window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(director->isEnding());
}

}  // namespace

namespace {

// No pad is attached for these events and their instance id stays 0, so the mapper has to go by
// the button alone.
SDL_Event padButton(Uint8 button, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

TEST_F(InputMapperTest, AGamepadsDPadAAndBAndStartAreTheRemotesKeys) {
    const std::pair<Uint8, KeyCode> buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::KEY_UP_ARROW},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::KEY_DOWN_ARROW},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::KEY_LEFT_ARROW},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::KEY_RIGHT_ARROW},
        {SDL_CONTROLLER_BUTTON_A, KeyCode::KEY_DPAD_CENTER},
        {SDL_CONTROLLER_BUTTON_B, KeyCode::KEY_BACK},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::KEY_MENU},
    };
    for (const auto& [button, code] : buttons) {
        keys.clear();
        mapper.handleEvent(padButton(button, true));
        mapper.handleEvent(padButton(button, false));
        // The button is a Uint8, which a stream would print as a character, so it is converted to
        // show its number on failure.
        EXPECT_EQ(keys, (std::vector<std::pair<KeyCode, bool>>{{code, true}, {code, false}})) << int(button);
    }
    keys.clear();
    // Buttons outside the table have no key and must stay silent, rather than reach the game as
    // some default key.
    for (Uint8 other : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER})
        mapper.handleEvent(padButton(other, true));
    EXPECT_TRUE(keys.empty());
}

// A virtual pad plugged in while the game runs is opened, heard, and let go when it is pulled.
TEST_F(InputMapperTest, AGamepadPluggedInDuringPlayIsHeardUntilItIsPulledOut) {
    // SDL's controller support has to be running before a virtual pad can be attached. SDL counts
    // these starts, and the SDL_QuitSubSystem at the end gives this one back.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Does a host's work for one frame: the update turns the pad's state into events, and the
    // whole queue then goes through the mapper.
    auto feed = [this] {
        SDL_JoystickUpdate();
        for (SDL_Event event; SDL_PollEvent(&event);) mapper.handleEvent(event);
    };
    // Drains what starting the subsystem may have queued, so that the keys recorded from here on
    // come from the virtual pad.
    feed();
    keys.clear();
    // Returns a device index, which is a place in the list of connected devices, or a negative
    // number on failure. An opened joystick is looked up by its instance id instead, hence the
    // conversion below.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    feed();
    EXPECT_EQ(mapper.gamepadCount(), 1u);
    // SDL finds only opened joysticks by instance id, so a result that is not null also shows that
    // the mapper has opened the pad.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    // Fed between press and release because a virtual button holds only its present state: set and
    // cleared before one update, it would show no change and send nothing.
    feed();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    feed();
    EXPECT_EQ(keys, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::KEY_BACK, true}, {KeyCode::KEY_BACK, false}}));
    // Detaching takes the device index again, not the instance id. The mapper learns of it from
    // the removal event in the next feed, and only then can its count fall to 0.
    SDL_JoystickDetachVirtual(index);
    feed();
    EXPECT_EQ(mapper.gamepadCount(), 0u);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
