/*
 * Holds the deployment settings as plain globals and drives them through one table that ties each
 * name to its variable and its compiled-in text. Defaults and overrides go through the same
 * assignment step, so both are parsed alike. A static initializer fills in the defaults; overrides
 * come later, singly or as lines of text, and a line that fails is reported while the rest still
 * apply. The reports avoid quoting unrecognised text.
 */
#include "Config.h"

#include <algorithm>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace Config {

// These definitions must stay above the static initializer further down: a file's globals are
// constructed from top to bottom, and restoreDefaults assigns to strings that must already exist.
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
bool KEY_NAVIGATION;

namespace {

// One row per setting. The variable is reached by pointer, so the table stores no current value,
// only the text to go back to.
struct Setting {
    const char* name;
    std::string* text;  // one of `text` and `flag` is set
    bool* flag;
    const char* compiledIn;
};

// A setting without a row here gets no compiled-in value and cannot be overridden. The default of
// a boolean row must be a word readFlag accepts, because restoreDefaults ignores a refusal.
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
    {"KEY_NAVIGATION", nullptr, &KEY_NAVIGATION, "off"},
};

// Matching is exact and case-sensitive: "True" or an empty text returns false and leaves `flag` as
// it was.
bool readFlag(const std::string& text, bool& flag) {
    if (text == "true" || text == "on" || text == "1") flag = true;
    else if (text == "false" || text == "off" || text == "0") flag = false;
    else return false;
    return true;
}

// Text settings accept anything, even an empty value, so a false result can only come from a
// boolean. applyOverridesFromText words its problem on that basis.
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

// Single-byte edits turning one name into the other, counted up to `limit` + 1.
size_t editDistance(const std::string& a, const std::string& b, size_t limit) {
    // The difference in length is the least number of edits possible, so hopeless pairs skip the
    // table. The subtraction is written both ways round because an unsigned result would wrap
    // below zero.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    // One row of the edit table is enough: after pass i, row[j] is the distance between the first
    // i bytes of `a` and the first j of `b`.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            // The three choices are dropping a byte of `a`, adding one of `b`, or matching or
            // replacing. row[j] still holds the previous pass here, and `diagonal` keeps its left
            // neighbour, already overwritten. For "ab" and "b" the row goes 0 1, then 1 1, then 2
            // 1, giving 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// What to say of a name that is no setting. The name itself is never repeated: when "=" is
// missing or misplaced, the text before it can hold the value, a secret perhaps. Only a known
// setting close to its first word is named.
std::string notASetting(const std::string& name) {
    constexpr size_t kNearMiss = 2;
    // With "SERVER_URL host?a=b" the text before "=" is "SERVER_URL host?a"; its first word alone
    // still leads to the right hint.
    std::string firstWord = name.substr(0, name.find_first_of(" \t"));
    for (const Setting& setting : kSettings) {
        if (editDistance(firstWord, setting.name, kNearMiss) <= kNearMiss) {
            return std::string("not a known setting; ") + setting.name + "?";
        }
    }
    return "not a known setting";
}

// The carriage return counts as blank because getline cuts only at the line feed, which would
// leave one on each line of a file with Windows endings.
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r";
    auto first = text.find_first_not_of(blanks);
    // Without this return, substr would throw for a text of blanks only.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Runs before main, so nothing can read a setting before it holds its compiled-in value.
[[maybe_unused]] const bool kCompiledInApplied = (restoreDefaults(), true);

}  // namespace

// Unlike the lines of a settings file, the value is not trimmed here, so " true" is refused for a
// boolean.
bool applyOverride(const std::string& name, const std::string& value) {
    const Setting* setting = find(name);
    return setting && assign(*setting, value);
}

std::vector<std::string> applyOverridesFromText(const std::string& text) {
    std::vector<std::string> problems;
    std::istringstream lines(text);
    std::string line;
    // Skipped lines are counted too, so the reported number matches the one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        // The first "=" splits the line, so a value may itself contain "=".
        auto equals = line.find('=');
        std::string where = "line " + std::to_string(number) + ": ";
        if (equals == std::string::npos) {
            problems.push_back(where + "no \"=\"");
            continue;
        }
        std::string name = trimmed(line.substr(0, equals));
        const Setting* setting = find(name);
        // Lines take effect as they are read: a later duplicate wins, and a problem does not undo
        // earlier lines.
        if (!setting) problems.push_back(where + notASetting(name));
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
    // The empty test comes first because back() needs at least one character. "host" becomes
    // "host/", and the user data address then "host/getapi/".
    if (base.empty() || base.back() != '/') base += '/';
    SERVER_URL = base;
    USER_DATA_URL = base + "getapi/";
    FACEBOOK_CHECK_URL = base;
}

void restoreDefaults() {
    for (const Setting& setting : kSettings) assign(setting, setting.compiledIn);
}

}  // namespace Config
