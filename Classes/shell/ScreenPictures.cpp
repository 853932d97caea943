/*
 * Lists picture files by screen, as plain paths that the caller loads or keeps. The lists for
 * opening a screen depend on the casino, while the lists to keep are fixed, the table's being the
 * lobby's plus one sheet.
 */
#include "shell/ScreenPictures.h"

#include "lobby/CasinoData.h"
#include "lobby/CasinoManager.h"
#include "profile/UserData.h"

namespace ScreenPictures {

namespace {
// Added when not empty: a casino without a trim draws none.
void addFile(std::vector<std::string>& pictures, const std::string& file) {
    if (!file.empty()) pictures.push_back(file);
}
}  // namespace

std::vector<std::string> lobby() {
    std::vector<std::string> pictures{"sheets/screen.png", "sheets/lobby.png", "sheets/casinos.png",
                                      "res/transition_cover.png", "sheets/offers.png"};
    // With no casino at the remembered page the list is just the five fixed files.
    if (const CasinoData* casino = CasinoManager::share()->getDataAtIndex(UserData::share()->getMenuPageIndex()))
        addFile(pictures, casino->bg);
    return pictures;
}

std::vector<std::string> table(const CasinoData& casino) {
    std::vector<std::string> pictures{"sheets/table.png", "sheets/cards.png", "sheets/chips.png"};
    // Both may be empty, so a table's list has four to six entries.
    addFile(pictures, casino.felt);
    addFile(pictures, casino.felt_trim);
    pictures.push_back("res/table_light.png");
    return pictures;
}

std::vector<std::string> keptByLobby() { return {"res/transition_cover.png", "sheets/store.png", "res/store_bg.png"}; }

std::vector<std::string> keptByTable() {
    std::vector<std::string> pictures = keptByLobby();
    pictures.push_back("sheets/screen.png");
    return pictures;
}

}  // namespace ScreenPictures
