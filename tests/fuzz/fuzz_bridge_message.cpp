// Messages from the Android side over the native bridge: the handler takes any text, and the value
// a message carries maps to JSON and back without changing once it has been through the mapping.
#include <jansson.h>

#include "FuzzSupport.h"
#include "bridge/BridgeJson.h"
#include "bridge/NativeBridge.h"

namespace {

// One trip through the bridge's JSON form, as a value sent and answered unchanged would make.
engine::Value roundTrip(const engine::Value& value) {
    json_t* json = BridgeJson::toJson(value);
    engine::Value back = BridgeJson::toValue(json);
    json_decref(json);
    return back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    json_error_t error;
    json_t* envelope = json_loadb(reinterpret_cast<const char*>(data), size, 0, &error);
    // Unparsable text is only reported by the handler; the fuzzer need not print it millions of times.
    if (!envelope) return 0;
    static engine::Value received;
    NativeBridge::registerReply("fuzz", "fuzzReply", [](engine::Node*, const engine::Value& params) { received = params; });
    NativeBridge::CPPNativeCallHandler(fuzz::text(data, size));

    engine::Value once = roundTrip(BridgeJson::toValue(json_object_get(envelope, "calling_method_params")));
    fuzz::check(roundTrip(once) == once, "a value through the bridge's JSON form comes back unchanged");
    json_decref(envelope);
    return 0;
}
