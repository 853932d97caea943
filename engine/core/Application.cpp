/*
 * Keeps a pointer to the most recently constructed application, cleared only by that object's own
 * destructor, and passes link opening to the Java side through JNI.
 */
#include "engine/core/Application.h"

#include "engine/platform/JniHelper.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

bool Application::openURL(const std::string& url) {
    return JniHelper::callStaticBooleanMethod(ANDROID_HELPER_CLASS, "openURL", url);
}

}  // namespace engine
