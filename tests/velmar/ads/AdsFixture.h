#pragma once

#include <string>
#include <vector>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/RecordingBridgePeer.h"

// The ads manager of a fresh launch, on a headless engine with its own settings store and the
// Android end of the bridge recording. Ids are set in Config before launch(), as a deployment
// sets them before the game starts.
class AdsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NativeBridge::clearReplies();
        Config::ADMOB_BANNER_ID = "admob-banner-0001";
        Config::ADMOB_INTERSTITIAL_ID = "admob-inters-0001";
        Config::ADMOB_REWARD_AD_ID = "admob-reward-0001";
        Config::ADMOB_NATIVE_ID = "admob-native-0001";
        Config::MOPUB_BANNER_ID = "mopub-banner-0001";
        Config::MOPUB_INTERSTITIAL_ID = "mopub-inters-0001";
        Config::MOPUB_REWARD_AD_ID = "mopub-reward-0001";
    }
    void TearDown() override {
        NativeBridge::clearReplies();
        Config::restoreDefaults();
        EngineFixture::TearDown();
    }

    // Starts the app again: the manager is built anew and the settings store is read from its file.
    ZuAdsManager* launch() {
        engine::Singletons::resetAll();
        return ZuAdsManager::getInstance();
    }

    // A launch whose set-up message is already out of the way.
    ZuAdsManager* launchQuietly() {
        ZuAdsManager* ads = launch();
        peer.clear();
        return ads;
    }

    bool replyRegistered(const std::string& name) const {
        for (const auto& registration : NativeBridge::replies().registrations())
            if (registration.group == ZuAdsManager::REPLY_GROUP && registration.name == name) return true;
        return false;
    }

    // The texts of the library's log lines of one level.
    std::vector<std::string> logged(const std::string& level) const {
        std::vector<std::string> lines;
        for (const auto& envelope : peer.named("myLog"))
            if (envelope.map().at("logType").asString() == level)
                lines.push_back(envelope.map().at("logMessage").asString());
        return lines;
    }

    testing_support::RecordingBridgePeer peer;
};
