#include "Config.h"

#include <sstream>

#include "engine/platform/FileUtils.h"

namespace Config {

std::string GAME_PACKAGE_NAME;
std::string APPSLINKED_ID;
std::string ADS_BANNER_POSITION;
std::string APP_NAME;
std::string MOPUB_BANNER_ID;
std::string MOPUB_INTERSTITIAL_ID;
std::string MOPUB_REWARD_AD_ID;
std::string ADMOB_BANNER_ID;
std::string ADMOB_INTERSTITIAL_ID;
std::string ADMOB_REWARD_AD_ID;
std::string ADMOB_NATIVE_ID;
std::string SERVER_URL;
bool SHOW_LOG;
std::string SHARE_IMAGE_FOLDER;
std::string FACEBOOK_APP_ID;
std::string FACEBOOK_APP_SECRET;
std::string FACEBOOK_CHECK_URL;
std::string USER_DATA_URL;
std::string USER_DATA_API_KEY;
std::string TEXTURE_KEY;

namespace {

struct Setting {
    const char* name;
    std::string* text;  // one of `text` and `flag` is set
    bool* flag;
    const char* compiledIn;
};

const Setting kSettings[] = {
    {"GAME_PACKAGE_NAME", &GAME_PACKAGE_NAME, nullptr, "com.zelvan.blackjack"},
    {"APPSLINKED_ID", &APPSLINKED_ID, nullptr, "zelvan-blackjack"},
    {"ADS_BANNER_POSITION", &ADS_BANNER_POSITION, nullptr, "Bottom"},
    {"APP_NAME", &APP_NAME, nullptr, ""},
    {"MOPUB_BANNER_ID", &MOPUB_BANNER_ID, nullptr, ""},
    {"MOPUB_INTERSTITIAL_ID", &MOPUB_INTERSTITIAL_ID, nullptr, ""},
    {"MOPUB_REWARD_AD_ID", &MOPUB_REWARD_AD_ID, nullptr, ""},
    {"ADMOB_BANNER_ID", &ADMOB_BANNER_ID, nullptr, "ca-app-pub-0000000000000000/1000000001"},
    {"ADMOB_INTERSTITIAL_ID", &ADMOB_INTERSTITIAL_ID, nullptr, "ca-app-pub-0000000000000000/1000000002"},
    {"ADMOB_REWARD_AD_ID", &ADMOB_REWARD_AD_ID, nullptr, "ca-app-pub-0000000000000000/1000000003"},
    {"ADMOB_NATIVE_ID", &ADMOB_NATIVE_ID, nullptr, ""},
    {"SERVER_URL", &SERVER_URL, nullptr, "https://services.zelvan.example/"},
    {"SHOW_LOG", nullptr, &SHOW_LOG, "true"},
    {"SHARE_IMAGE_FOLDER", &SHARE_IMAGE_FOLDER, nullptr, "/sdcard/"},
    {"FACEBOOK_APP_ID", &FACEBOOK_APP_ID, nullptr, ""},
    {"FACEBOOK_APP_SECRET", &FACEBOOK_APP_SECRET, nullptr, ""},
    {"FACEBOOK_CHECK_URL", &FACEBOOK_CHECK_URL, nullptr, "https://www.facebook.com/"},
    {"USER_DATA_URL", &USER_DATA_URL, nullptr, "https://services.zelvan.example/getapi/"},
    {"USER_DATA_API_KEY", &USER_DATA_API_KEY, nullptr, ""},
    {"TEXTURE_KEY", &TEXTURE_KEY, nullptr, ""},
};

bool readFlag(const std::string& text, bool& flag) {
    if (text == "true" || text == "1") flag = true;
    else if (text == "false" || text == "0") flag = false;
    else return false;
    return true;
}

bool assign(const Setting& setting, const std::string& value) {
    if (setting.text) {
        *setting.text = value;
        return true;
    }
    return readFlag(value, *setting.flag);
}

const Setting* find(const std::string& name) {
    for (const Setting& setting : kSettings)
        if (name == setting.name) return &setting;
    return nullptr;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Runs before main, so nothing can read a setting before it holds its compiled-in value.
[[maybe_unused]] const bool kCompiledInApplied = (restoreDefaults(), true);

}  // namespace

bool applyOverride(const std::string& name, const std::string& value) {
    const Setting* setting = find(name);
    return setting && assign(*setting, value);
}

std::vector<std::string> applyOverridesFromText(const std::string& text) {
    std::vector<std::string> problems;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        auto equals = line.find('=');
        std::string where = "line " + std::to_string(number) + ": ";
        if (equals == std::string::npos) {
            problems.push_back(where + "no \"=\"");
            continue;
        }
        std::string name = trimmed(line.substr(0, equals));
        const Setting* setting = find(name);
        if (!setting) problems.push_back(where + "unknown setting " + name);
        else if (!assign(*setting, trimmed(line.substr(equals + 1))))
            problems.push_back(where + name + " takes true or false");
    }
    return problems;
}

std::vector<std::string> applyOverridesFromFile(const std::string& path) {
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return {"cannot read " + path};
    return applyOverridesFromText(files->getStringFromFile(path));
}

void useServer(const std::string& baseUrl) {
    std::string base = baseUrl;
    if (base.empty() || base.back() != '/') base += '/';
    SERVER_URL = base;
    USER_DATA_URL = base + "getapi/";
    FACEBOOK_CHECK_URL = base;
}

void restoreDefaults() {
    for (const Setting& setting : kSettings) assign(setting, setting.compiledIn);
}

}  // namespace Config
