#pragma once

#include <functional>
#include <string>

namespace tinyxml2 {
class XMLDocument;
}

// The save file's safety net. Every kept write leaves a second whole copy beside the save, the
// last good one, synced to the disk; when the save no longer parses (damaged by the disk, a sync
// tool or an edit, or cut short by a power cut), the damaged file is moved aside, never deleted,
// and the last good copy takes its place, or a new save starts when that is damaged too. Each
// case is reported on the log.
namespace save_file {

// Whether `text` is a save: a well-formed XML document with a root element, parsed into `document`.
bool parse(const std::string& text, tinyxml2::XMLDocument& document);

// The last good copy of the save at `path`.
std::string lastGoodPath(const std::string& path);

// Why a save that parses still cannot be used (values out of their range, say); the empty text
// when it can.
using SoundnessCheck = std::function<std::string(const tinyxml2::XMLDocument&)>;

// Puts a save that parses at `path`: the last good copy when it parses and passes `check`, or what
// `startNew` writes when it does not. A file in the way is kept as PATH.damaged-N, and so is a copy
// that cannot be used; `problem` says on the log what is wrong with the save. Whether `path` now
// parses.
bool recover(const std::string& path, const std::function<bool()>& startNew, const std::string& problem = "does not parse",
             const SoundnessCheck& check = {});

// Removes the temporary files that interrupted writes of the save and its copy left behind.
void removeLeftovers(const std::string& path);

}  // namespace save_file
