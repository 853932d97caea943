/*
 * Writes what crosses between the game and the sandbox host to a file, one compact JSON object per
 * line. Each entry starts from newLine, which stamps the frame and the kind, gains its own fields
 * and ends in write, which prints and frees it. While no file is open, entries are dropped.
 */
#include "platform/desktop/SandboxHostLog.h"

#include <cstdlib>
#include <memory>

#include <jansson.h>

#include "bridge/BridgeJson.h"
#include "engine/core/Director.h"

namespace desktop {

namespace {

json_t* newLine(const char* dir) {
    json_t* line = json_object();
    const auto frame = static_cast<json_int_t>(engine::Director::getInstance()->getTotalFrames());
    json_object_set_new(line, "frame", json_integer(frame));
    json_object_set_new(line, "dir", json_string(dir));
    return line;
}

}  // namespace

SandboxHostLog::~SandboxHostLog() {
    if (_file) std::fclose(_file);
}

bool SandboxHostLog::open(const std::string& path) {
    if (_file) std::fclose(_file);
    // An existing file is emptied. On failure _file is null, and the recording methods then return
    // early.
    _file = std::fopen(path.c_str(), "w");
    return _file != nullptr;
}

void SandboxHostLog::message(const char* dir, const std::string& envelope) {
    if (!_file) return;
    json_t* line = newLine(dir);
    json_error_t error;
    json_t* parsed = json_loadb(envelope.data(), envelope.size(), 0, &error);
    // json_object_set adds a reference of its own, unlike the _set_new calls, so the name and
    // parameters survive the release of the parsed tree.
    if (json_t* name = json_object_get(parsed, "calling_method_name")) json_object_set(line, "name", name);
    if (json_t* params = json_object_get(parsed, "calling_method_params")) json_object_set(line, "params", params);
    // What the phone's side could not read is still recorded, as the text it was.
    if (!json_is_object(parsed)) json_object_set_new(line, "text", json_stringn(envelope.data(), envelope.size()));
    json_decref(parsed);
    write(line);
}

void SandboxHostLog::query(const std::string& className, const std::string& method, const engine::ValueVector& arguments,
                           const engine::Value& answer) {
    if (!_file) return;
    json_t* line = newLine("query");
    json_object_set_new(line, "class", json_string(className.c_str()));
    json_object_set_new(line, "name", json_string(method.c_str()));
    json_t* args = BridgeJson::toJson(engine::Value(arguments));
    // When a conversion gives nothing, an empty list stands here and null for the answer below, so
    // a reader finds both keys.
    json_object_set_new(line, "args", args ? args : json_array());
    json_t* result = BridgeJson::toJson(answer);
    json_object_set_new(line, "answer", result ? result : json_null());
    write(line);
}

void SandboxHostLog::link(const std::string& url) {
    if (!_file) return;
    json_t* line = newLine("open");
    json_object_set_new(line, "url", json_stringn(url.data(), url.size()));
    write(line);
}

void SandboxHostLog::http(const std::string& method, const std::string& url) {
    if (!_file) return;
    json_t* line = newLine("http");
    json_object_set_new(line, "name", json_string(method.c_str()));
    json_object_set_new(line, "url", json_stringn(url.data(), url.size()));
    write(line);
}

// Takes over the caller's reference to a json_t and needs an open file, which the methods above
// check first.
void SandboxHostLog::write(void* object) {
    json_t* line = static_cast<json_t*>(object);
    std::unique_ptr<char, decltype(&std::free)> text(json_dumps(line, JSON_COMPACT | JSON_PRESERVE_ORDER), &std::free);
    json_decref(line);
    if (!text) return;
    std::fputs(text.get(), _file);
    std::fputc('\n', _file);
    // Flushed line by line: the host can end the process with SIGKILL, and lines still in the
    // stdio buffer would be lost.
    std::fflush(_file);
}

}  // namespace desktop
