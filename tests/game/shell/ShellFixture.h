#pragma once

#include <string>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiFixture.h"
#include "lobby/CasinoManager.h"
#include "profile/SaveXml.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "support/RecordingBridgePeer.h"

// The screens of the shell and the lobby over the packaged scene files (16:9 folder first), an
// empty profile in the test's own folder, no casinos until a test loads some, a bridge peer that
// records every message, and a finger. The publisher server is an address that refuses at once.
class ShellFixture : public ui_testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        useResources({"cos"});
        Config::SERVER_URL = "http://127.0.0.1:9/";
        forgetServices();
        UserData::share()->Load();
    }
    void TearDown() override {
        UiFixture::TearDown();
        forgetServices();
        Config::restoreDefaults();
    }

    static void useResources(const std::vector<std::string>& searchPaths, const std::string& root = BLACKJACK_RESOURCES) {
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(root);
        files->setSearchPaths(searchPaths);
    }
    static void forgetServices() {
        ZuGame::destroyInstance();
        ZuAdsManager::destroyInstance();
        CasinoManager::destroyInstance();
        SaveXml::destroyInstance();
    }

    // The direct child of the running scene with that name, as T.
    template <typename T = engine::Node>
    static T* onScreen(const std::string& name) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running ? dynamic_cast<T*>(running->getChildByName(name)) : nullptr;
    }

    testing_support::RecordingBridgePeer bridge;
};
