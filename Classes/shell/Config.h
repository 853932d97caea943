#pragma once

// Deployment settings compiled into the game. The publisher services read them by name; the ad
// choices among them can be overridden at run time by the remote configuration.
namespace Config {

inline constexpr const char* GAME_PACKAGE_NAME = "com.zelvan.blackjack";
inline constexpr const char* APPSLINKED_ID = "zelvan-blackjack";
inline constexpr const char* ADS_BANNER_POSITION = "Bottom";
inline constexpr const char* APP_NAME = "";

inline constexpr const char* MOPUB_BANNER_ID = "";
inline constexpr const char* MOPUB_INTERSTITIAL_ID = "";
inline constexpr const char* MOPUB_REWARD_AD_ID = "";

inline constexpr const char* ADMOB_BANNER_ID = "ca-app-pub-0000000000000000/1000000001";
inline constexpr const char* ADMOB_INTERSTITIAL_ID = "ca-app-pub-0000000000000000/1000000002";
inline constexpr const char* ADMOB_REWARD_AD_ID = "ca-app-pub-0000000000000000/1000000003";
inline constexpr const char* ADMOB_NATIVE_ID = "";

// Forwards the publisher library's log to the Android side.
inline constexpr bool SHOW_LOG = true;

}  // namespace Config
