#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace testing_support {

// Plays the Android end of the native message bridge for one test: while it lives it is the
// Android side's ReceiveCppMessage, keeping every envelope the library sends, and it can answer
// the way the Android side does, through CPPNativeCallHandler.
class RecordingBridgePeer {
public:
    struct Envelope {
        std::string text;        // exactly as sent
        std::string name;        // "calling_method_name"
        bool hasParams = false;  // whether "calling_method_params" is there at all
        engine::Value params;    // "calling_method_params" as the library reads replies
        const engine::ValueMap& map() const { return params.asValueMap(); }
    };

    RecordingBridgePeer();
    ~RecordingBridgePeer();
    RecordingBridgePeer(const RecordingBridgePeer&) = delete;
    RecordingBridgePeer& operator=(const RecordingBridgePeer&) = delete;

    const std::vector<Envelope>& envelopes() const { return _envelopes; }
    std::vector<Envelope> named(const std::string& name) const;
    std::vector<std::string> names() const;
    // The last envelope; fails the test when nothing was sent.
    const Envelope& last() const;
    // The parameter `key` of the last envelope, which must be named `message`; otherwise the
    // test fails (and the value is null).
    engine::Value lastParam(const std::string& message, const std::string& key) const;
    void clear() { _envelopes.clear(); }

    // Answers with a reply envelope; null params leave "calling_method_params" out.
    void reply(const std::string& name, const engine::Value& params = engine::Value::Null) const;
    // Hands any text to the receiving entry, as a misbehaving Android side could.
    void deliver(const std::string& text) const;

private:
    void receive(const std::string& text);

    std::vector<Envelope> _envelopes;
};

}  // namespace testing_support
