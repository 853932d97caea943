#pragma once

#include <string>
#include <vector>

// The app's deployment settings, read by the publisher library and the game. Each starts from the
// value compiled in (identifiers are placeholders until a deployment supplies its own) and a run
// may override it before the game starts: from a settings file of "NAME=VALUE" lines or from the
// desktop app's flags. Values are never written to a log: reports name the setting only.
namespace Config {

extern std::string GAME_PACKAGE_NAME;  // the app's store package: its store page, rating, sharing
extern std::string APPSLINKED_ID;      // the app at the publisher's cross-promotion service
extern std::string ADS_BANNER_POSITION;
extern std::string APP_NAME;
extern std::string MOPUB_BANNER_ID;
extern std::string MOPUB_INTERSTITIAL_ID;
extern std::string MOPUB_REWARD_AD_ID;
extern std::string ADMOB_BANNER_ID;
extern std::string ADMOB_INTERSTITIAL_ID;
extern std::string ADMOB_REWARD_AD_ID;
extern std::string ADMOB_NATIVE_ID;
extern std::string SERVER_URL;          // the publisher's server: remote configuration, promotion images
extern bool SHOW_LOG;                   // forwards the library's log to the Android side
extern std::string SHARE_IMAGE_FOLDER;  // where pictures to share are put for the Android side
extern std::string FACEBOOK_APP_ID;
extern std::string FACEBOOK_APP_SECRET;  // secret: no compiled-in value
extern std::string FACEBOOK_CHECK_URL;   // fetched to tell whether Facebook can be reached
extern std::string USER_DATA_URL;        // the publisher's user-data service, ending in "getapi/"
extern std::string USER_DATA_API_KEY;    // secret: no compiled-in value
// The key of the encrypted compressed textures: 32 hexadecimal digits, part 0 first.
extern std::string TEXTURE_KEY;  // secret: no compiled-in value
// Play by keys, a gamepad or a TV remote: arrows move a focus ring between buttons, Enter presses,
// back leaves, shortcuts act. Off: keys are accepted and ignored. Written "on" or "off".
extern bool KEY_NAVIGATION;

// Sets the setting spelt `name` (as above) from text; a boolean reads "true", "false", "on", "off", "1" or "0".
// Returns false, changing nothing, for an unknown name or an unreadable boolean.
bool applyOverride(const std::string& name, const std::string& value);

// Applies every "NAME=VALUE" line (spaces around either part ignored; blank lines and lines
// starting with "#" skipped) and returns one problem text per line it could not apply, e.g.
// "line 3: not a known setting; ADMOB_BANNER_ID?". A problem names a known setting or only the
// line, never text of the line, which may hold a value. A file that cannot be read is one problem.
std::vector<std::string> applyOverridesFromText(const std::string& text);
std::vector<std::string> applyOverridesFromFile(const std::string& path);

// Points every address of the publisher's services at one server (a development stand-in):
// the configuration and pictures at `baseUrl`, the user data at its "getapi/", and the
// connectivity check at the server itself. A missing final "/" is added.
void useServer(const std::string& baseUrl);

// Puts every setting back to its compiled-in value.
void restoreDefaults();

}  // namespace Config
