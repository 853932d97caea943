#pragma once

#include "table/ResultCaption.h"

namespace engine {
class Node;
}

// The caption's nodes from "cos/result_caption.csb", its texts written and laid out: the reason
// and the totals side by side on the upper row, the amount below in the result's colour with the
// bonus mark beside it. Null when the scene file is missing.
engine::Node* createResultCaptionNode(const ResultCaption& caption);
