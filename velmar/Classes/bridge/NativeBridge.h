#pragma once

#include <string>

#include "bridge/ReplyRegistry.h"
#include "engine/base/Value.h"

// The two-way channel of named JSON messages between the library and the app's Android side.
// An envelope is one JSON object: "calling_method_name" (the message or reply name) and, when
// the sender has parameters, "calling_method_params". Outgoing envelopes are compact, ASCII-only
// text handed to the Android bridge class's static ReceiveCppMessage; replies come back through
// CPPNativeCallHandler and run the handler registered under their name. Main thread only.
class NativeBridge {
public:
    static constexpr const char* ANDROID_CLASS = "com/velmar/ndkwrapper/NativeBridge";
    static constexpr const char* RECEIVE_METHOD = "ReceiveCppMessage";
    static constexpr const char* RECEIVE_SIGNATURE = "(Ljava/lang/String;)V";

    // Sends nothing for an empty name; null params leave "calling_method_params" out. Dropped
    // without a word when the Android side has no ReceiveCppMessage.
    static void send(const std::string& name, const engine::Value& params = engine::Value::Null);

    static void registerReply(const std::string& group, const std::string& name, ReplyRegistry::Handler handler,
                              engine::Node* target = nullptr);
    static void unregisterReply(const std::string& group, const std::string& name);
    static void unregisterReplyGroup(const std::string& group);
    static void clearReplies();
    static const ReplyRegistry& replies();

    // The receiving entry: the Android side calls it with one envelope text. Text that is not
    // JSON writes "error: on line N: reason" to the standard error stream and runs nothing.
    static void CPPNativeCallHandler(const std::string& json);

private:
    static ReplyRegistry& registry();
};
