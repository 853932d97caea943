#pragma once

#include <string>

#include <rapidjson/document.h>

// Parsing JSON that comes from outside the binary (downloads, stored copies, packaged lists and
// scene files a user may edit): the reader is iterative and nesting deeper than kMaxDepth is
// refused, so hostile input can neither overflow the stack while parsing nor later, when a
// recursive walk (conversion into values, writing back) visits the tree.
namespace engine::json {

constexpr unsigned kMaxDepth = 128;

// Whether `text` is one JSON value in valid UTF-8, no deeper than kMaxDepth, whose numbers all fit
// a double (a number read as infinity would be written back as something else); `document` then
// holds it, else null, and `why`, when given, says what is wrong and at which byte.
bool parse(const char* text, size_t size, rapidjson::Document& document, std::string* why = nullptr);
bool parse(const std::string& text, rapidjson::Document& document, std::string* why = nullptr);
// The same, and the value must be an object.
bool parseObject(const std::string& text, rapidjson::Document& document, std::string* why = nullptr);
// parseObject of a file found through FileUtils; a missing file is no object.
bool readObjectFile(const std::string& path, rapidjson::Document& document, std::string* why = nullptr);

}  // namespace engine::json
