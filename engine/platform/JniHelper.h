#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// The static methods of the app's Android side, reached the way JNI reaches them: by class path
// ("com/example/Util"), method name and signature ("(Ljava/lang/String;)Z"). Whoever plays the
// Android side (the desktop host, a test) registers the methods it offers; a method that nobody
// registered reads as not found, exactly as on a device whose app lacks it. Main thread only.
class JniHelper {
public:
    // Arguments arrive in declaration order as values (Java strings as strings, jint as integers,
    // jboolean as booleans...); the result is the method's return value, null for void methods.
    using StaticMethod = std::function<Value(const ValueVector& arguments)>;

    struct JniMethodInfo {
        std::string className;
        std::string methodName;
        std::string signature;
        StaticMethod method;
    };

    static void registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticMethod method);
    static void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature);

    // Fills `info` with a copy of the method, so the method may unregister itself while it runs.
    // Returns false, leaving `info` untouched, when the method is not found.
    static bool getStaticMethodInfo(JniMethodInfo& info, const std::string& className, const std::string& methodName,
                                    const std::string& signature);

    // Typed call forms. The signature is spelt from the arguments' C++ types and the form's return
    // type (bool "Z", int "I", float "F", double "D", text "Ljava/lang/String;", void "V"), so a
    // call matches the method registered under that signature. A method that is not found leaves
    // everything as it is and the call returns false, 0 or empty text.
    template <typename... Args>
    static void callStaticVoidMethod(const std::string& className, const std::string& methodName, const Args&... args) {
        call(className, methodName, signature("V", args...), args...);
    }

    template <typename... Args>
    static bool callStaticBooleanMethod(const std::string& className, const std::string& methodName, const Args&... args) {
        return call(className, methodName, signature("Z", args...), args...).asBool();
    }

    template <typename... Args>
    static int callStaticIntMethod(const std::string& className, const std::string& methodName, const Args&... args) {
        return call(className, methodName, signature("I", args...), args...).asInt();
    }

    template <typename... Args>
    static std::string callStaticStringMethod(const std::string& className, const std::string& methodName,
                                              const Args&... args) {
        return call(className, methodName, signature("Ljava/lang/String;", args...), args...).asString();
    }

    template <typename... Args>
    static std::string signature(const char* returnType, const Args&... args) {
        return (std::string("(") + ... + typeCode(args)) + ")" + returnType;
    }

private:
    static const char* typeCode(bool) { return "Z"; }
    static const char* typeCode(int) { return "I"; }
    static const char* typeCode(float) { return "F"; }
    static const char* typeCode(double) { return "D"; }
    static const char* typeCode(const char*) { return "Ljava/lang/String;"; }
    static const char* typeCode(const std::string&) { return "Ljava/lang/String;"; }

    // Null when the method is not found.
    template <typename... Args>
    static Value call(const std::string& className, const std::string& methodName, const std::string& signature,
                      const Args&... args) {
        JniMethodInfo info;
        if (!getStaticMethodInfo(info, className, methodName, signature)) return Value();
        return info.method(ValueVector{Value(args)...});
    }
};

}  // namespace engine
