#pragma once

#include <string>

namespace engine {
class Singletons;
}

// The Android side's games service: leaderboards and achievements, named by text identifiers that
// the Android side maps to the service's ids. One bridge message each; nothing comes back.
class ZuGameServices {
public:
    // Created on first use, never destroyed.
    static ZuGameServices* getInstance();

    void connect();
    // Only a score above 0 is sent.
    void submitScore(const std::string& leaderBoardName, int score);
    void unlockAchievement(const std::string& achievementName);
    void showLeaderBoardIntent(const std::string& leaderBoardName);
    void showAchievementIntent();

private:
    ZuGameServices() = default;
    friend class engine::Singletons;
};
