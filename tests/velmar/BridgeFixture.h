#pragma once

#include <gtest/gtest.h>

#include "Config.h"
#include "bridge/NativeBridge.h"
#include "support/RecordingBridgePeer.h"

// A test with the Android end of the bridge recording, no reply registrations left over from
// other tests, and the compiled-in settings back in place afterwards.
class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override { NativeBridge::clearReplies(); }
    void TearDown() override {
        NativeBridge::clearReplies();
        Config::restoreDefaults();
    }

    // The parameter `key` of the last envelope, which must be named `message`.
    const engine::Value& lastParam(const std::string& message, const std::string& key) {
        const auto& envelope = peer.last();
        EXPECT_EQ(envelope.name, message);
        static const engine::Value missing;
        auto found = envelope.map().find(key);
        EXPECT_NE(found, envelope.map().end()) << message << " has no \"" << key << "\": " << envelope.text;
        return found == envelope.map().end() ? missing : found->second;
    }

    testing_support::RecordingBridgePeer peer;
};
