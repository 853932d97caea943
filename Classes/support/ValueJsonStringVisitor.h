#pragma once

#include "json/ZuValueJsonStringVisitor.h"

// The game's name for the library's JSON writer (see JsonUtils.h).
using ValueJsonStringVisitor = ZuValueJsonStringVisitor;
