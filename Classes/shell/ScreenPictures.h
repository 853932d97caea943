#pragma once

#include <string>
#include <vector>

class CasinoData;

// The picture files a screen draws in its first frame, readied ahead of it (TexturePreloader) so
// that the screen does not open with a hitch while they are decoded.
namespace ScreenPictures {

// The lobby as it opens: its sheets, the remembered casino's background, the transition cover
// and the offers' sheet (an offer may open with it).
std::vector<std::string> lobby();
// A table of `casino`: its sheets, the casino's felt and trim, and the light (composed with the
// felt into the table's static picture, from the screen's copies).
std::vector<std::string> table(const CasinoData& casino);
// What the lobby may show at any moment, in the very frame a tap asks for it: the transition
// cover (PLAY) and the store.
std::vector<std::string> keptByLobby();
// The same for a table: the cover (its menu button), the store, and the betting panel's sheet,
// which comes back when a round is settled, however long the round took.
std::vector<std::string> keptByTable();

}  // namespace ScreenPictures
