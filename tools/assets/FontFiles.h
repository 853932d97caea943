#pragma once

namespace assets {

class OutputTree;

// Copies the fonts the scene files name ("fonts/title.ttf" …) from the Debian packages, each with
// its package's licence beside it as NAME.ttf.LICENSE.
void writeFonts(OutputTree& out);

}  // namespace assets
