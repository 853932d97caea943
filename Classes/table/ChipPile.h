#pragma once

#include <string>

namespace engine {
class Node;
}

// A stack of staked chips drawn as a pile: under the stack's own picture (the top chip) up to four
// more chips of `picture`, each a little lower and offset, and beside it the count ("x7") when the
// stack holds more than a pile shows. A count of 1 leaves the plain chip.
void showChipPile(engine::Node* topChip, const std::string& picture, int count);
