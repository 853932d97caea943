/*
 * Carries named messages to the Android side and runs the handlers of its replies. send builds a
 * JSON envelope and passes its text to the static Java method; CPPNativeCallHandler parses an
 * incoming envelope and dispatches it by name through the one registry that the register and
 * unregister methods change. A reply finds a handler only if it was registered before the reply
 * arrives.
 */
#include "bridge/NativeBridge.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bridge/BridgeJson.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/PlatformLog.h"

namespace {

const char* const kNameKey = "calling_method_name";
const char* const kParamsKey = "calling_method_params";

struct JsonRelease {
    void operator()(json_t* json) const { json_decref(json); }
};
using JsonPointer = std::unique_ptr<json_t, JsonRelease>;

std::string compactAsciiText(const json_t* envelope) {
    // json_dumps allocates with malloc by default, hence the free; a failed dump becomes empty
    // text.
    std::unique_ptr<char, decltype(&std::free)> text(json_dumps(envelope, JSON_COMPACT | JSON_ENSURE_ASCII), &std::free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

void NativeBridge::send(const std::string& name, const engine::Value& params) {
    if (name.empty()) return;
    JsonPointer envelope(json_object());
    json_object_set_new(envelope.get(), kNameKey, json_stringn(name.data(), name.size()));
    if (!params.isNull())
        if (json_t* json = BridgeJson::toJson(params)) json_object_set_new(envelope.get(), kParamsKey, json);

    engine::JniHelper::JniMethodInfo receive;
    if (!engine::JniHelper::getStaticMethodInfo(receive, ANDROID_CLASS, RECEIVE_METHOD, RECEIVE_SIGNATURE)) return;
    receive.method(engine::ValueVector{engine::Value(compactAsciiText(envelope.get()))});
}

void NativeBridge::registerReply(const std::string& group, const std::string& name, ReplyRegistry::Handler handler,
                                 engine::Node* target) {
    registry().add(group, name, std::move(handler), target);
}

void NativeBridge::unregisterReply(const std::string& group, const std::string& name) { registry().remove(group, name); }

void NativeBridge::unregisterReplyGroup(const std::string& group) { registry().removeGroup(group); }

void NativeBridge::clearReplies() { registry().clear(); }

const ReplyRegistry& NativeBridge::replies() { return registry(); }

void NativeBridge::CPPNativeCallHandler(const std::string& json) {
    json_error_t error;
    JsonPointer envelope(json_loadb(json.data(), json.size(), 0, &error));
    if (!envelope) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    const json_t* name = json_object_get(envelope.get(), kNameKey);
    engine::PlatformLog::write(engine::PlatformLog::Level::Debug, "NativeBridge", json);
    // An envelope that is an array ends here too, since json_object_get gives null for anything
    // but an object.
    if (!json_is_string(name)) return;
    registry().dispatch(json_string_value(name), BridgeJson::toValue(json_object_get(envelope.get(), kParamsKey)));
}

ReplyRegistry& NativeBridge::registry() {
    // Built on first use, so it is ready for a registration made at any point, even during static
    // initialisation.
    static ReplyRegistry replies;
    return replies;
}
