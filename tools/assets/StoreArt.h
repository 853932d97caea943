#pragma once

namespace assets {

class ArtSet;

// The chip store's background tile (file), item plates, pack icons, badges, watch item, buttons,
// toast and waiting indicator ("sheets/store").
void addStoreArt(ArtSet& art);

}  // namespace assets
