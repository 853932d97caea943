#pragma once

#include <string>

namespace assets {

class ArtSet;

// One picture with every card, chip, button, panel and casino set, for reviewing the art at a glance.
void writeContactSheet(const ArtSet& art, const std::string& path);

}  // namespace assets
