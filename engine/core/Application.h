#pragma once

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
};

}  // namespace engine
