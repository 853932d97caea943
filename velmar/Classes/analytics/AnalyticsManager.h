#pragma once

#include <string>

namespace engine {
class Singletons;
}

// The game's own analytics events.
class AnalyticsManager {
public:
    // Created on first use, never destroyed.
    static AnalyticsManager* shared();

    // A casino opened from the lobby, by its title.
    void playWorld(const std::string& name);
    // A rewarded video started for a reward; `action` names where ("Ingame x10", "Layer Coin"...).
    void watchX10(const std::string& action);

private:
    AnalyticsManager() = default;
    friend class engine::Singletons;
};
