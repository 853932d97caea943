/*
 * Takes the place of the Android receiver by registering a static method with JniHelper, so that
 * each message sent there lands in receive(). That method parses the JSON text into an envelope
 * and appends it to a list, which the query methods read. Replies travel the other way: reply()
 * builds the JSON and deliver() hands it to the native call handler. Malformed messages fail the
 * running test through gtest expectations without stopping it.
 */
#include "support/RecordingBridgePeer.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>
#include <jansson.h>

#include "bridge/BridgeJson.h"
#include "bridge/NativeBridge.h"
#include "engine/platform/JniHelper.h"

namespace testing_support {

RecordingBridgePeer::RecordingBridgePeer() {
    // The handler captures this object, so the destructor unregisters it under the same class,
    // method and signature.
    engine::JniHelper::registerStaticMethod(NativeBridge::ANDROID_CLASS, NativeBridge::RECEIVE_METHOD,
                                            NativeBridge::RECEIVE_SIGNATURE, [this](const engine::ValueVector& arguments) {
                                                EXPECT_EQ(arguments.size(), 1u);
                                                receive(arguments.empty() ? "" : arguments[0].asString());
                                                return engine::Value();
                                            });
}

RecordingBridgePeer::~RecordingBridgePeer() {
    engine::JniHelper::unregisterStaticMethod(NativeBridge::ANDROID_CLASS, NativeBridge::RECEIVE_METHOD,
                                              NativeBridge::RECEIVE_SIGNATURE);
}

std::vector<RecordingBridgePeer::Envelope> RecordingBridgePeer::named(const std::string& name) const {
    std::vector<Envelope> found;
    for (const Envelope& envelope : _envelopes)
        if (envelope.name == name) found.push_back(envelope);
    return found;
}

std::vector<std::string> RecordingBridgePeer::names() const {
    std::vector<std::string> found;
    for (const Envelope& envelope : _envelopes) found.push_back(envelope.name);
    return found;
}

const RecordingBridgePeer::Envelope& RecordingBridgePeer::last() const {
    // The method returns a reference, so an empty list needs an object that outlives the call.
    static const Envelope nothing;
    EXPECT_FALSE(_envelopes.empty()) << "nothing was sent over the bridge";
    return _envelopes.empty() ? nothing : _envelopes.back();
}

engine::Value RecordingBridgePeer::lastParam(const std::string& message, const std::string& key) const {
    const Envelope& envelope = last();
    // Expectations do not end the function, so a wrong name is reported and the key is still
    // looked up.
    EXPECT_EQ(envelope.name, message) << envelope.text;
    auto found = envelope.map().find(key);
    EXPECT_NE(found, envelope.map().end()) << message << " has no \"" << key << "\": " << envelope.text;
    return found == envelope.map().end() ? engine::Value() : found->second;
}

void RecordingBridgePeer::reply(const std::string& name, const engine::Value& params) const {
    json_t* envelope = json_object();
    // json_object_set_new takes over the new value's reference, so the single decref below
    // releases the whole tree.
    json_object_set_new(envelope, "calling_method_name", json_string(name.c_str()));
    if (json_t* json = BridgeJson::toJson(params)) json_object_set_new(envelope, "calling_method_params", json);
    // json_dumps returns memory from malloc, so the pointer needs free as its deleter.
    std::unique_ptr<char, decltype(&std::free)> text(json_dumps(envelope, JSON_COMPACT), &std::free);
    json_decref(envelope);
    deliver(text.get());
}

void RecordingBridgePeer::deliver(const std::string& text) const { NativeBridge::CPPNativeCallHandler(text); }

void RecordingBridgePeer::receive(const std::string& text) {
    Envelope envelope;
    envelope.text = text;
    json_error_t error;
    // Text that does not parse gives null. The jansson calls below accept that, so the envelope is
    // still kept, with its raw text and an empty name.
    json_t* json = json_loads(text.c_str(), 0, &error);
    EXPECT_TRUE(json_is_object(json)) << "not a JSON object: " << text;
    if (const json_t* name = json_object_get(json, "calling_method_name")) {
        EXPECT_TRUE(json_is_string(name)) << text;
        if (json_is_string(name)) envelope.name = json_string_value(name);
    }
    const json_t* params = json_object_get(json, "calling_method_params");
    // Tells a missing key from an explicit JSON null: the latter is a real json_t, so hasParams is
    // true for it.
    envelope.hasParams = params != nullptr;
    envelope.params = BridgeJson::toValue(params);
    // The name and params above are borrowed from this tree, so it is released only after both
    // have been converted.
    json_decref(json);
    _envelopes.push_back(std::move(envelope));
}

}  // namespace testing_support
