#pragma once

namespace assets {

class ArtSet;

// The splash picture, the logo sheet "res/res_logo" and the transition cover.
void addShellArt(ArtSet& art);

}  // namespace assets
