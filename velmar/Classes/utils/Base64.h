#pragma once

#include <string>

// Standard base64 (the "A"-"Z", "a"-"z", "0"-"9", "+", "/" alphabet with "=" padding, no line
// breaks), as the stored remote configuration uses it.
std::string base64_encode(const unsigned char* bytes, unsigned int length);

// Reads from the start up to the first "=" or the first character outside the alphabet (a line
// break, say) and ignores the rest; a final group of 2 or 3 characters gives 1 or 2 bytes.
std::string base64_decode(const std::string& text);
