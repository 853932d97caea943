/*
 * Builds the text from its last character to its first, so groups fill from the right.
 */
#include "table/Money.h"

#include "support/TextConversions.h"

std::string convertToMoney(int value) { return convertToMoney(intToStr(value)); }

std::string convertToMoney(const std::string& digits) {
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    size_t written = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        grouped.insert(grouped.begin(), digits[i]);
        ++written;
        // Without i > 0, 123456 would read ",123,456".
        if (written % 3 == 0 && i > 0) grouped.insert(grouped.begin(), ',');
    }
    return grouped;
}
