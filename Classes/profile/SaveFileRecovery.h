#pragma once

#include <functional>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

// The save file's safety net. Every write leaves a second whole copy beside the save, the last
// good one; when the save no longer parses (damaged by the disk, a sync tool or an edit), the
// damaged file is moved aside, never deleted, and the last good copy takes its place, or a new
// save starts when that is damaged too. Each case is reported on the log.
namespace save_file {

// Whether `text` is a save: a well-formed XML document with a root element, parsed into `document`.
bool parse(const std::string& text, tinyxml2::XMLDocument& document);

// The last good copy of the save at `path`.
std::string lastGoodPath(const std::string& path);

// Puts a save that parses at `path`: the last good copy, or what `startNew` writes when there is
// none that parses. A damaged file in the way is kept as PATH.damaged-N. Whether `path` now parses.
bool recover(const std::string& path, const std::function<bool()>& startNew);

// Removes the temporary files that interrupted writes of the save and its copy left behind.
void removeLeftovers(const std::string& path);

}  // namespace save_file
