#pragma once

#include <string>

namespace engine {

// The game's application object: the platform creates exactly one and calls its hooks.
class Application {
public:
    Application();
    virtual ~Application();

    static Application* getInstance();

    // Before the rendering context exists: ask for its attributes.
    virtual void initGLContextAttrs() {}
    // Once the context exists. Returning false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Hands a link to the platform to open (a "market:" link opens the store app). It goes to the
    // static openURL "(Ljava/lang/String;)Z" of the engine's Android helper class through the JNI
    // facility, so whoever plays the Android side decides; false when nothing opened it.
    static constexpr const char* ANDROID_HELPER_CLASS = "org/blackjack/engine/EngineHelper";
    static bool openURL(const std::string& url);
};

}  // namespace engine
