#pragma once

#include <string>

// The entry names of the save file ("com_ko_rel.xml") and of the settings store, as the game
// writes them, for tests that read or write those files themselves. They are spelt out here
// rather than taken from the game's code, so that a test notices when a name a stored file
// relies on changes.
namespace save_keys {

// The counters are runs of "d": their lengths tell them apart.
constexpr const char* CHIPS = "dddddddd";                      // the chip balance
constexpr const char* WON = "ddddddddd";                       // rounds won
constexpr const char* LOST = "dddddddddd";                     // rounds lost
constexpr const char* PUSHED = "ddddddddddd";                  // rounds pushed
constexpr const char* WON_FOR_ASK_BUY_COIN = "ddddddddddddd";  // wins counted for the buy-coins offer
constexpr const char* MENU_PAGE_INDEX = "setMenuPageIndex";    // the lobby page last shown
constexpr const char* TABLE_STAKE = "table_stake";             // chips staked before the deal

// Settings store: the remote configuration kept on the device.
constexpr const char* STORED_CONFIGURATION = "nxbivoobyed";

// A per-casino counter: the overall counter's key followed by the casino's id.
inline std::string atCasino(const char* counter, const std::string& casino) { return counter + casino; }

}  // namespace save_keys
