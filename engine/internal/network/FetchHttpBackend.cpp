/*
 * Runs HTTP transfers through Emscripten's fetch API. start() wraps a transfer in a Running, which
 * owns the strings the request points at, and lists it in _running. The browser's callback reaches
 * completed(), which copies the answer into the outcome and calls finish() to judge it and move
 * the transfer to _finished. takeFinished() hands those over and empties the list.
 */
#include "engine/internal/network/FetchHttpBackend.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace network {

namespace {

// For " text/html\r\n" the first kept index is 1 and the last is 9, which gives the 9 characters
// "text/html". Blank text gives an empty string.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// A request under way, with the strings the browser's request reads until it completes.
struct FetchHttpBackend::Running {
    FetchHttpBackend* backend = nullptr;  // null once the backend is going: the answer is dropped
    std::unique_ptr<HttpTransfer> transfer;
    std::vector<std::string> headerParts;  // name, value, name, value...
    std::vector<const char*> headerArray;  // the same, null-terminated, as the browser takes them
    emscripten_fetch_t* fetch = nullptr;

    static void answered(emscripten_fetch_t* fetch) { completed(fetch, true); }
    static void failed(emscripten_fetch_t* fetch) { completed(fetch, false); }

    static void completed(emscripten_fetch_t* fetch, bool succeeded) {
        auto* running = static_cast<Running*>(fetch->userData);
        // Aborted by the backend's end, which closes the request itself.
        if (!running->backend) return;
        HttpOutcome& outcome = running->transfer->outcome;
        // Status 0 is no answer at all: unreachable, refused, timed out or barred by the browser.
        if (fetch->status != 0) {
            outcome.statusCode = fetch->status;
            outcome.responseData.assign(fetch->data, fetch->data + fetch->numBytes);
            // One byte beyond the reported length makes room for the terminating null, which the
            // assign below leaves out.
            std::string header(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
            emscripten_fetch_get_response_headers(fetch, header.data(), header.size());
            outcome.responseHeader.assign(header.begin(), header.end() - 1);
        } else {
            outcome.errorText = fetch->statusText[0] ? fetch->statusText : "the request got no answer";
        }
        // A status such as 404 arrives through onerror, yet it is an answer; finish() then turns
        // it into an HTTP status error.
        running->backend->finish(running, succeeded || fetch->status != 0);
        // Closing frees the fetch with its data and status text, so it comes after they are
        // copied. finish() has already destroyed running, which must not be touched here.
        emscripten_fetch_close(fetch);
    }
};

FetchHttpBackend::~FetchHttpBackend() {
    for (auto& running : _running) {
        // Cleared before the close, because closing an unfinished request calls onerror. With the
        // pointer still set, finish() would erase from _running while this loop walks it.
        running->backend = nullptr;
        if (running->fetch) emscripten_fetch_close(running->fetch);
    }
}

void FetchHttpBackend::start(std::unique_ptr<HttpTransfer> transfer) {
    auto running = std::make_unique<Running>();
    running->backend = this;
    running->transfer = std::move(transfer);
    const HttpTransfer& t = *running->transfer;
    for (const std::string& line : t.headers) {
        const size_t colon = line.find(':');
        // A line without a colon has no name and value to pass on, so it is skipped.
        if (colon == std::string::npos) continue;
        running->headerParts.push_back(trimmed(line.substr(0, colon)));
        running->headerParts.push_back(trimmed(line.substr(colon + 1)));
    }
    // Pointers are taken once headerParts is complete: a growing vector moves its strings, which
    // can leave earlier c_str() results dangling.
    for (const std::string& part : running->headerParts) running->headerArray.push_back(part.c_str());
    running->headerArray.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, t.post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(t.timeoutSeconds) * 1000;
    attributes.requestHeaders = running->headerArray.data();
    if (t.post) {
        // The body is passed by pointer and belongs to the transfer, which Running keeps until the
        // request completes.
        attributes.requestData = t.body.data();
        attributes.requestDataSize = t.body.size();
    }
    attributes.onsuccess = Running::answered;
    attributes.onerror = Running::failed;
    Running* started = running.get();
    attributes.userData = started;
    // Listed before the request goes out, because a completion inside emscripten_fetch() already
    // has finish() looking for it here.
    _running.push_back(std::move(running));
    // A request the browser refuses at once completes inside this call.
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, t.url.c_str());
    auto still = std::find_if(_running.begin(), _running.end(),
                              [started](const std::unique_ptr<Running>& r) { return r.get() == started; });
    // After an immediate completion, started is destroyed and its fetch closed, so its address is
    // compared but not followed.
    if (still != _running.end()) started->fetch = fetch;
}

std::vector<std::unique_ptr<HttpTransfer>> FetchHttpBackend::takeFinished() {
    std::vector<std::unique_ptr<HttpTransfer>> finished;
    finished.swap(_finished);
    return finished;
}

// Takes the transfer out of running, then destroys running by erasing it. When answered is false,
// the error text set by completed() stands.
void FetchHttpBackend::finish(Running* running, bool answered) {
    std::unique_ptr<HttpTransfer> transfer = std::move(running->transfer);
    HttpOutcome& outcome = transfer->outcome;
    if (answered) {
        outcome.succeeded = outcome.statusCode >= 200 && outcome.statusCode <= 299;
        // A reply of exactly the maximum size passes. One byte more replaces even a 200 with -1
        // and drops the body.
        if (outcome.responseData.size() > transfer->maxResponseSize) {
            outcome.succeeded = false;
            outcome.statusCode = -1;
            outcome.responseData.clear();
            outcome.errorText = "the reply is larger than " + std::to_string(transfer->maxResponseSize) + " bytes";
        } else if (!outcome.succeeded) {
            outcome.errorText = "HTTP status " + std::to_string(outcome.statusCode);
        }
    }
    _finished.push_back(std::move(transfer));
    _running.erase(std::find_if(_running.begin(), _running.end(),
                                [running](const std::unique_ptr<Running>& r) { return r.get() == running; }));
}

// There is nothing to load on this platform, so the reason text stays untouched and the result is
// not null.
std::unique_ptr<HttpBackend> createHttpBackend(std::string&) { return std::make_unique<FetchHttpBackend>(); }

}  // namespace network
}  // namespace engine
