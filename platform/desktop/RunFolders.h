#pragma once

#include <string>

namespace desktop {

// Checks of the folders a command line names; each returns the problem to report, or the empty
// text when the folder can be used.

// The folder must hold the game's catalogues: a wrong path would start a game without cards.
std::string checkResourceFolder(const std::string& path);

// Creates the folder when it is missing, but only its last level: a mistyped path must not grow
// a tree of folders somewhere (even under "/").
std::string prepareWritableFolder(const std::string& path);

}  // namespace desktop
