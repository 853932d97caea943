#pragma once

namespace assets {

class ArtSet;

// The table: felt tile and light (files), felt lettering, badges, plates, banners and buttons
// ("sheets/table"), and the rail and top bar in both widths ("cos/…" and "cos_ipad/sheets/screen").
void addTableArt(ArtSet& art);

}  // namespace assets
