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

    testing_support::RecordingBridgePeer peer;
};
