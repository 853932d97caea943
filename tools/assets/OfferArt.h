#pragma once

namespace assets {

class ArtSet;

// The offer pop-ups' panel, ribbon, artwork and buttons ("sheets/offers").
void addOfferArt(ArtSet& art);

}  // namespace assets
