#include "gameservices/ZuGameServices.h"

#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"

using engine::Value;
using engine::ValueMap;

ZuGameServices* ZuGameServices::getInstance() {
    static ZuGameServices* instance = nullptr;
    return engine::Singletons::instance(instance);
}

void ZuGameServices::connect() { NativeBridge::send("connect"); }

void ZuGameServices::submitScore(const std::string& leaderBoardName, int score) {
    if (score <= 0) return;
    NativeBridge::send("submitScore", Value(ValueMap{{"leaderBoardName", Value(leaderBoardName)}, {"score", Value(score)}}));
}

void ZuGameServices::unlockAchievement(const std::string& achievementName) {
    NativeBridge::send("unlockAchievement", Value(ValueMap{{"achievementName", Value(achievementName)}}));
}

void ZuGameServices::showLeaderBoardIntent(const std::string& leaderBoardName) {
    // The message name is the contract with the Android side and differs from the method's name,
    // so renaming the method must leave this text alone.
    NativeBridge::send("showLeaderBoard", Value(ValueMap{{"leaderBoardName", Value(leaderBoardName)}}));
}

void ZuGameServices::showAchievementIntent() { NativeBridge::send("showAchievement"); }
