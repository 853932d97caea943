#pragma once

#include <map>
#include <string>

#include "Picture.h"

namespace assets {

class OutputTree;

// Packs the frames into one texture, rows of frames sorted by height, with two clear pixels
// between frames so that filtering never picks up a neighbour, and writes SHEET.png and
// SHEET.plist (a format 2 property list: frame rectangle, offset, rotation, source size per name).
void writeSheet(OutputTree& out, const std::string& sheet, const std::map<std::string, Picture>& frames);

}  // namespace assets
