#pragma once

#include <string>

// The money text of every chip amount on screen: the decimal digits with "," between groups of
// three counted from the right (1234567 reads 1,234,567). A text is grouped as it stands.
std::string convertToMoney(int value);
std::string convertToMoney(const std::string& digits);
