/*
 * Turns a paid purchase into chips and records it in the profile. A purchase first saves its
 * promised amount; credit later reads that promise, remembers the transaction id, clears the
 * promise and raises the balance. The saved list of ids tells a repeated report from a new one.
 */
#include "shop/PurchaseCredit.h"

#include <sstream>
#include <vector>

#include "ads/ZuAdsManager.h"
#include "profile/UserData.h"
#include "remoteconfig/ZuGame.h"
#include "shop/DataCoin.h"
#include "support/JsonUtils.h"

namespace {

std::vector<std::string> creditedIds() {
    std::istringstream text(UserData::share()->get_string(PurchaseCredit::CREDITED_KEY, ""));
    std::vector<std::string> ids;
    for (std::string id; text >> id;) ids.push_back(id);
    return ids;
}

// Ids are the store's; one without spaces is one word of the saved list.
bool isListable(const std::string& id) { return !id.empty() && id.find_first_of(" \t\r\n") == std::string::npos; }

// Appends the id and drops the oldest beyond the limit: with 64 saved ids the new one makes 65, so
// from is 1 and the first is left out. Nothing is saved here; credit does that through setchip.
void rememberCredited(const std::string& transactionId) {
    if (!isListable(transactionId)) return;
    std::vector<std::string> ids = creditedIds();
    ids.push_back(transactionId);
    const size_t from = ids.size() > PurchaseCredit::REMEMBERED_IDS ? ids.size() - PurchaseCredit::REMEMBERED_IDS : 0;
    std::string joined;
    for (size_t i = from; i < ids.size(); ++i) joined += (joined.empty() ? "" : " ") + ids[i];
    UserData::share()->write_string(PurchaseCredit::CREDITED_KEY, joined);
}

}  // namespace

void PurchaseCredit::promise(const std::string& productName, int chips) {
    // The catalogue amount is resolved now, so the saved promise holds a real number even if the
    // catalogue changes before the report.
    if (chips < 0) chips = catalogueChips(productName);
    UserData::share()->write_string(PROMISE_KEY, productName + " " + toStr<int>(chips));
    UserData::share()->save();
}

void PurchaseCredit::dropPromise() {
    if (UserData::share()->get_string(PROMISE_KEY, "").empty()) return;
    UserData::share()->write_string(PROMISE_KEY, "");
    UserData::share()->save();
}

int PurchaseCredit::promisedChips(const std::string& productName) {
    std::istringstream text(UserData::share()->get_string(PROMISE_KEY, ""));
    std::string name;
    std::string chips;
    // A promise counts only for the product it names; one left for another product is ignored.
    if (text >> name >> chips && name == productName) return strTo<int>(chips);
    return catalogueChips(productName);
}

int PurchaseCredit::catalogueChips(const std::string& productName) {
    return strTo<int>(DataCoin::share()->getDataByPackId(productName)[DataCoin::COIN_VALUE]);
}

bool PurchaseCredit::isCredited(const std::string& transactionId) {
    for (const std::string& id : creditedIds()) {
        if (id == transactionId) return true;
    }
    return false;
}

PurchaseCredit::Outcome PurchaseCredit::credit(const std::string& productName, const std::string& transactionId) {
    Outcome outcome;
    UserData* profile = UserData::share();
    if (isListable(transactionId) && isCredited(transactionId)) {
        // Credited before; a write that failed then is tried again before the store may forget it.
        profile->save();
        outcome.saved = profile->lastSaveSucceeded();
        return outcome;
    }
    // The promise must be read before it is cleared below. If the save fails, saved stays false,
    // and a repeated report takes the branch above, which saves again without adding chips.
    outcome.fresh = true;
    outcome.chips = promisedChips(productName);
    rememberCredited(transactionId);
    profile->write_string(PROMISE_KEY, "");
    // The balance, the id and the cleared promise reach the disk in one rewrite, or not at all.
    profile->setchip(profile->getChip() + outcome.chips);
    outcome.saved = profile->lastSaveSucceeded();
    // A missing setting reads as false, so by default a purchase does remove the ads.
    if (!readBuyCoinRemoveAds()) ZuAdsManager::getInstance()->setRemoveAds(true);
    return outcome;
}

bool PurchaseCredit::readBuyCoinRemoveAds() {
    engine::ValueMap custom = JsonUtils::getValueMapFromJsonString(ZuGame::getInstance()->getCustomJsonString());
    auto found = custom.find("buycoin_removeads");
    return found != custom.end() && found->second.asBool();
}
