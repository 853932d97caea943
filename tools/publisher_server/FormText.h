#pragma once

#include <string>
#include <utility>
#include <vector>

namespace publisher {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reads "k=v&k2=v2" text as a query string or a form body is read: "+" is a space, "%XX" a byte;
// a piece without "=" is a key with an empty value, empty pieces are skipped. Order is kept.
Pairs parseForm(const std::string& text);
std::string percentDecode(const std::string& text);

// The query part of a request target ("/path?query" gives "query").
std::string queryOf(const std::string& target);

}  // namespace publisher
