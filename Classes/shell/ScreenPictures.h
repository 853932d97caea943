#pragma once

#include <string>
#include <vector>

class CasinoData;

// The picture files a screen draws in its first frame, readied ahead of it (TexturePreloader) so
// that the screen does not open with a hitch while they are decoded.
namespace ScreenPictures {

// The lobby as it opens: its sheets, the remembered casino's background and the transition cover.
std::vector<std::string> lobby();
// A table of `casino`: its sheets and the casino's felt and trim.
std::vector<std::string> table(const CasinoData& casino);

}  // namespace ScreenPictures
