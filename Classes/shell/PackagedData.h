#pragma once

#include <string>

// The packaged data the game cannot run without, checked at launch so that a damaged resource
// stops the start with its name rather than a table that never deals or a black screen: every
// catalogue loads (sprite sheets, cards, casinos, coin packs, sounds) and every scene file of the
// screen's folder, and of the shared "cos" folder it falls back on, reads as a tree and a timeline
// (read as a screen's build reads them, without building the tree: its texts are laid out only
// when a screen is built).
namespace packaged_data {

// Loads every catalogue and checks every scene file under the resource root for the search
// folder `folder`; the first problem as "FILE: reason" (FILE as the resources folder names it),
// or the empty text when everything is sound.
std::string load(const std::string& folder);

}  // namespace packaged_data
