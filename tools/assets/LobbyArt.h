#pragma once

namespace assets {

class ArtSet;

// The lobby's page frame, arrows, play and options buttons, options panel and chip plate
// ("sheets/lobby").
void addLobbyArt(ArtSet& art);

}  // namespace assets
