#include "profile/UserData.h"

#include <limits>
#include <map>

#include "engine/base/Singletons.h"
#include "engine/platform/PlatformLog.h"
#include "profile/SaveXml.h"

namespace {

using TextMap = std::map<std::string, std::string>;

// The working copy that every read and write uses.
TextMap data;
// What the save file is known to hold, so that save() writes only what changed.
TextMap dataSave;
// The state of the last load or save, which reset() returns to.
TextMap dataSource;

// The keys are unreadable on purpose; the lengths of the d-runs tell the counters apart, and a
// per-casino key is the overall key followed by the casino's id.
const std::string kChips = "dddddddd";
const std::string kWon = "ddddddddd";
const std::string kLost = "dddddddddd";
const std::string kPushed = "ddddddddddd";
const std::string kWonForAskBuyCoin = "ddddddddddddd";
const std::string kMenuPageIndex = "setMenuPageIndex";
const std::string kTableStake = "table_stake";
const std::string kTableBonus = "table_x10";

// The entries that count chips, rounds or offers, and the lobby page: every d-run key (the
// per-casino counters too) begins with the balance's key.
bool holdsCount(const std::string& key) {
    return key.compare(0, kChips.size(), kChips) == 0 || key == kMenuPageIndex || key == kTableStake;
}

// A count is a whole number from 0 that fits an int; the empty value is no entry at all.
bool isCount(const std::string& value) {
    constexpr size_t kMaxDigits = 10;
    if (value.empty() || value.size() > kMaxDigits || value.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::stoll(value) <= std::numeric_limits<int>::max();
}

// Why a save's entries cannot be the profile: a negative balance would show as "$ -1" and text
// would read as 0 chips. The empty text when every count is sound.
std::string profileProblem(const TextMap& entries) {
    constexpr size_t kShownLength = 24;
    for (const auto& [key, value] : entries) {
        if (value.empty() || !holdsCount(key) || isCount(value)) continue;
        return "holds a value out of its range (" + key + " is \"" + value.substr(0, kShownLength) + "\")";
    }
    return "";
}

// Whether the writes have been failing since the last one that succeeded.
bool saveFailing = false;
// Whether the save held no balance when it was loaded: the game's first start on this device.
bool firstStart = true;

// One line when writes start failing and one when they work again: a full disk must not fill the
// log with a line per round.
void reportSaveOutcome(bool written) {
    if (written == !saveFailing) return;
    saveFailing = !written;
    engine::PlatformLog::write(written ? engine::PlatformLog::Level::Info : engine::PlatformLog::Level::Error, "UserData",
                               written ? "the save file is written again; every pending change is saved"
                                       : "the save file cannot be written; changes stay pending and are "
                                         "written with the next save that succeeds");
}

// Writes every entry that changed since the last successful save in one rewrite of the file, and
// waits for the disk when `waitForDisk` (else the write is with the system when this returns).
// While saves fail, the pending changes may hold one that had to wait for the disk (a payout
// written while the disk was full), so the first save that works waits for it whatever it writes.
void saveChanges(bool waitForDisk) {
    TextMap changes;
    for (const auto& [key, value] : data) {
        // A key the file does not hold counts as the empty text, so a new empty value is never written.
        auto saved = dataSave.find(key);
        if (value != (saved == dataSave.end() ? std::string() : saved->second)) changes[key] = value;
    }
    dataSource = data;
    if (changes.empty()) return;
    SaveXml* store = SaveXml::getInstance();
    const bool kept = waitForDisk || saveFailing;
    bool written = store && (kept ? store->setStringsForKeys(changes) : store->setStringsForKeysWithoutSync(changes));
    reportSaveOutcome(written);
    // Changes that did not reach the disk stay pending: the next save writes them again.
    if (written) dataSave = data;
}

}  // namespace

UserData* UserData::share() {
    static UserData* instance = nullptr;
    return engine::Singletons::instance(instance);
}

void UserData::Load() {
    saveFailing = false;
    dataSource.clear();
    if (SaveXml* store = SaveXml::getInstance()) {
        for (const auto& [key, value] : store->LoadAll(profileProblem)) {
            if (!value.empty()) dataSource[key] = value;
        }
    }
    data = dataSource;
    dataSave = dataSource;
    firstStart = dataSource.find(kChips) == dataSource.end();

    const int stake = getTableStake();
    if (stake > 0) {
        setTableStake(0);
        setchip(getChip() + stake);
    }
}

void UserData::save() { saveChanges(true); }

bool UserData::lastSaveSucceeded() const { return !saveFailing; }

bool UserData::isFirstStart() const { return firstStart; }

void UserData::reset() { data = dataSource; }

void UserData::clear() {
    if (SaveXml* store = SaveXml::getInstance()) {
        for (const auto& entry : data) store->deleteValueForKey(entry.first.c_str());
    }
    data.clear();
    dataSave.clear();
    dataSource.clear();
}

void UserData::write_string(const std::string& key, const std::string& value) { data[key] = value; }

std::string UserData::get_string(const std::string& key, const std::string& defaultValue) const {
    auto found = data.find(key);
    return found == data.end() ? defaultValue : found->second;
}

void UserData::setchip(const int& chips) {
    write<int>(kChips, chips);
    save();
}

int UserData::getChip() const { return get<int>(kChips, 0); }

void UserData::setWonGlobal(const int& count) { write<int>(kWon, count); }
int UserData::getWonGlobal() const { return get<int>(kWon, 0); }
void UserData::setLostGlobal(const int& count) { write<int>(kLost, count); }
int UserData::getLostGlobal() const { return get<int>(kLost, 0); }
void UserData::setPushedGlobal(const int& count) { write<int>(kPushed, count); }
int UserData::getPushedGlobal() const { return get<int>(kPushed, 0); }

void UserData::setWonWithCity(const std::string& city, const int& count) { write<int>(kWon + city, count); }
int UserData::getWonWithCity(const std::string& city) const { return get<int>(kWon + city, 0); }
void UserData::setLostWithCity(const std::string& city, const int& count) { write<int>(kLost + city, count); }
int UserData::getLostWithCity(const std::string& city) const { return get<int>(kLost + city, 0); }
void UserData::setPushedWithCity(const std::string& city, const int& count) { write<int>(kPushed + city, count); }
int UserData::getPushedWithCity(const std::string& city) const { return get<int>(kPushed + city, 0); }

void UserData::setNumWonForAskBuyCoin(const int& count) { write<int>(kWonForAskBuyCoin, count); }
int UserData::getNumWonForAskBuyCoin() const { return get<int>(kWonForAskBuyCoin, 0); }
void UserData::setMenuPageIndex(const int& index) { write<int>(kMenuPageIndex, index); }
int UserData::getMenuPageIndex() const { return get<int>(kMenuPageIndex, 0); }

void UserData::setchipAndTableStake(const int& chips, const int& stake) {
    write<int>(kTableStake, stake);
    write<int>(kChips, chips);
    saveChanges(false);
}

void UserData::setTableStake(const int& chips) { write<int>(kTableStake, chips); }
int UserData::getTableStake() const { return get<int>(kTableStake, 0); }

void UserData::setTableBonus(const bool& on) { write<bool>(kTableBonus, on); }
bool UserData::getTableBonus() const { return get<bool>(kTableBonus, false); }
