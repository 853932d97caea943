#pragma once

#include <string>

// What a paid purchase gives the player, credited exactly once. The chips go to the profile
// when the store reports the purchase, whether or not the screen that sold it still exists;
// the purchase's transaction id is remembered in the save file with the new balance, in the same
// save, so a report repeated by the store (after a restart, say) credits nothing more.
//
// Each purchase promises its amount when it starts (the buy-coins offer sells a pack for an
// amount of its own); the promise is saved, so a purchase reported after a restart still credits
// it. Without a promise for the product the catalogue's chip amount of the pack applies.
class PurchaseCredit {
public:
    static constexpr const char* CREDITED_KEY = "purchasesCredited";
    static constexpr const char* PROMISE_KEY = "purchasePromise";
    // How many of the latest transaction ids the save file remembers.
    static constexpr size_t REMEMBERED_IDS = 64;

    struct Outcome {
        bool fresh = false;  // false: this transaction was credited before
        bool saved = false;  // the save file holds the credit: the store may forget the purchase
        int chips = 0;       // credited now
    };

    // Negative chips: the catalogue's amount of the pack.
    static void promise(const std::string& productName, int chips);
    // A failed or cancelled purchase keeps no promise for a later report of another purchase.
    static void dropPromise();

    static Outcome credit(const std::string& productName, const std::string& transactionId);
    static bool isCredited(const std::string& transactionId);

    // The remote configuration's "buycoin_removeads" (missing: false). A purchase switches ads
    // off for good unless it is true; it also suppresses the lobby's buy-coins offer.
    static bool readBuyCoinRemoveAds();

    // The catalogue's chip amount of the pack sold under that product name; 0 when it has none.
    static int catalogueChips(const std::string& productName);

private:
    static int promisedChips(const std::string& productName);
};
