// Draws every picture of the game, packs the sprite sheets, synthesises the sounds and copies the
// fonts into a resource folder:  assets OUT_FOLDER [--contact-sheet FILE]
#include <cstdio>
#include <exception>
#include <string>

#include "ArtSet.h"
#include "Cards.h"
#include "CasinoArt.h"
#include "Chips.h"
#include "ContactSheet.h"
#include "FontFiles.h"
#include "LobbyArt.h"
#include "OfferArt.h"
#include "OutputTree.h"
#include "ShellArt.h"
#include "Sounds.h"
#include "StoreArt.h"
#include "TableArt.h"
#include "Text.h"

namespace {
int run(const std::string& folder, const std::string& contactSheet) {
    assets::ArtSet art;
    assets::addCards(art);
    assets::addChips(art);
    assets::addTableArt(art);
    assets::addCasinoArt(art);
    assets::addLobbyArt(art);
    assets::addStoreArt(art);
    assets::addOfferArt(art);
    assets::addShellArt(art);

    assets::OutputTree out(folder);
    art.write(out);
    assets::writeSounds(out);
    assets::writeFonts(out);
    // Everything under these folders is the generator's; what it no longer makes goes.
    out.removeStale({"sheets", "cos/sheets", "cos_ipad/sheets", "res", "sounds", "fonts"});
    if (!contactSheet.empty()) assets::writeContactSheet(art, contactSheet);
    std::printf("assets: %zu files, %d changed\n", out.written().size(), out.changed());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--contact-sheet")) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER [--contact-sheet FILE]\n", argv[0]);
        return 2;
    }
    int status = 1;
    try {
        status = run(argv[1], argc == 4 ? argv[3] : "");
    } catch (const std::exception& e) { std::fprintf(stderr, "assets: %s\n", e.what()); }
    assets::releaseFonts();
    return status;
}
