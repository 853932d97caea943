/*
 * Runs HTTP transfers with libcurl's multi interface on one worker thread. start() queues a
 * transfer and wakes the worker, whose loop in run() sets up the queued ones, drives them,
 * collects those that are done and sleeps until there is activity. Finished transfers wait in
 * _finished for takeFinished(). The mutex guards _queued, _finished and _stopping, while _running
 * is used by the worker alone and needs no lock.
 */
#include "engine/internal/network/HttpWorker.h"

#include <algorithm>

namespace engine {
namespace network {

namespace {

// How long the worker waits for network activity before looking at its queue again. Both new
// work and shutdown wake it at once, so this only bounds the wait when nothing happens at all.
constexpr int kIdlePollMilliseconds = 1000;

// Server answers may lead elsewhere, but never to anything but the web (no file:// reads).
constexpr const char* kAllowedProtocols = "http,https";
// A ninth redirect fails the transfer.
constexpr long kMaxRedirects = 8;

// Reports the full count as taken, so libcurl goes on. As the header callback it also receives the
// headers of redirect answers, so responseHeader can hold several blocks.
size_t appendBytes(char* data, size_t size, size_t count, void* target) {
    auto* bytes = static_cast<std::vector<char>*>(target);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

// The body, up to the request's cap; taking fewer bytes than offered makes libcurl end the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* transfer = static_cast<HttpTransfer*>(target);
    // Accepted chunks keep the held size within the cap, so the subtraction does not wrap. With a
    // cap of 10 and 8 bytes held, 2 more are taken and 3 are refused.
    if (size * count > transfer->maxResponseSize - transfer->outcome.responseData.size()) return 0;
    return appendBytes(data, size, count, &transfer->outcome.responseData);
}

std::string tooLargeText(const HttpTransfer& transfer) {
    return "the reply is larger than " + std::to_string(transfer.maxResponseSize) + " bytes";
}

}  // namespace

std::unique_ptr<HttpBackend> createHttpBackend(std::string& why) {
    const CurlLibrary* curl = loadCurlLibrary(why);
    // The worker keeps a reference to the function table, which is a static in loadCurlLibrary()
    // and so outlives it.
    return curl ? std::make_unique<HttpWorker>(*curl) : nullptr;
}

// A transfer under way, with what libcurl needs to outlive the call that set it up.
struct HttpWorker::Running {
    explicit Running(const CurlLibrary& library) : curl(library) {}
    // The easy handle goes first because it still refers to the header list. It must be off the
    // multi handle by now. slist_free_all accepts a null list.
    ~Running() {
        if (easy) curl.easy_cleanup(easy);
        curl.slist_free_all(headers);
    }

    const CurlLibrary& curl;
    std::unique_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

HttpWorker::HttpWorker(const CurlLibrary& curl) : _curl(curl), _multi(curl.multi_init()) {
    // Started last, since run() uses _multi at once.
    _thread = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    // Cuts short a multi_poll in progress; if none is, the next one returns at once, so the stop
    // request is not slept through.
    _curl.multi_wakeup(_multi);
    _thread.join();
    // Has to wait for the join: the worker uses _multi until it ends, and takes its easy handles
    // off it on the way out.
    _curl.multi_cleanup(_multi);
}

void HttpWorker::start(std::unique_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queued.push_back(std::move(transfer));
    }
    // Called after the lock is released, so the woken worker does not have to wait for this thread
    // to give up the mutex.
    _curl.multi_wakeup(_multi);
}

std::vector<std::unique_ptr<HttpTransfer>> HttpWorker::takeFinished() {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::unique_ptr<HttpTransfer>> finished;
    finished.swap(_finished);
    return finished;
}

void HttpWorker::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) break;
        }
        startQueued();
        int stillRunning = 0;
        _curl.multi_perform(_multi, &stillRunning);
        // Runs before the poll, so transfers that multi_perform has just completed are handed over
        // without waiting out the sleep.
        collectDone();
        _curl.multi_poll(_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    // Aborting: every transfer still running is taken off the connection and dropped unanswered.
    for (auto& running : _running) _curl.multi_remove_handle(_multi, running->easy);
    _running.clear();
}

void HttpWorker::startQueued() {
    std::vector<std::unique_ptr<HttpTransfer>> queued;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Swapped out under the lock so that the set-up below runs without it and start() on the
        // main thread is not held up.
        queued.swap(_queued);
    }
    for (auto& transfer : queued) {
        auto running = std::make_unique<Running>(_curl);
        running->transfer = std::move(transfer);
        HttpTransfer& t = *running->transfer;
        CURL* easy = _curl.easy_init();
        running->easy = easy;
        _curl.easy_setopt(easy, CURLOPT_URL, t.url.c_str());
        // Lets collectDone() get from a libcurl handle back to its Running. The object is on the
        // heap, so this address holds when the unique_ptr moves into _running.
        _curl.easy_setopt(easy, CURLOPT_PRIVATE, running.get());
        _curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, running->error);
        // Keeps libcurl from using signals for timeouts, which do not suit a process with several
        // threads.
        _curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        _curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        _curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        _curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        _curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        _curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, t.connectTimeoutSeconds);
        _curl.easy_setopt(easy, CURLOPT_TIMEOUT, t.timeoutSeconds);
        if (!t.caFile.empty()) _curl.easy_setopt(easy, CURLOPT_CAINFO, t.caFile.c_str());
        _curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
        _curl.easy_setopt(easy, CURLOPT_WRITEDATA, &t);
        // Rejects a reply whose announced length is over the cap before its body arrives;
        // appendBody() catches one that announces no length.
        _curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxResponseSize));
        _curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendBytes);
        _curl.easy_setopt(easy, CURLOPT_HEADERDATA, &t.outcome.responseHeader);
        for (const std::string& line : t.headers) running->headers = _curl.slist_append(running->headers, line.c_str());
        if (running->headers) _curl.easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);
        if (t.post) {
            _curl.easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy POSTFIELDS, so the body has to stay in the transfer while it
            // runs. The explicit size lets it contain zero bytes.
            _curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
            _curl.easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
        }
        // A null handle from easy_init ends up here as well. The transfer is reported as failed,
        // and its Running, never listed, is destroyed with this iteration.
        if (_curl.multi_add_handle(_multi, easy) != CURLM_OK) {
            finish(running.get(), CURLE_FAILED_INIT);
            continue;
        }
        _running.push_back(std::move(running));
    }
}

void HttpWorker::collectDone() {
    int left = 0;
    while (CURLMsg* message = _curl.multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Running* running = nullptr;
        // The Running pointer and the result are read before multi_remove_handle, which
        // invalidates the message.
        _curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
        CURLcode result = message->data.result;
        _curl.multi_remove_handle(_multi, message->easy_handle);
        // Comes before the erase, as finish() still reads the handle and error buffer that the
        // erase destroys.
        finish(running, result);
        _running.erase(std::find_if(_running.begin(), _running.end(),
                                    [running](const std::unique_ptr<Running>& r) { return r.get() == running; }));
    }
}

// Runs on the worker and fills the outcome without the lock, because the main thread cannot reach
// the transfer until it is in _finished.
void HttpWorker::finish(Running* running, int curlResult) {
    HttpTransfer& t = *running->transfer;
    HttpOutcome& outcome = t.outcome;
    // CURLE_OK means the exchange completed, whatever the status: a 404 comes this way, keeps its
    // body and gets the text "HTTP status 404".
    if (curlResult == CURLE_OK) {
        _curl.easy_getinfo(running->easy, CURLINFO_RESPONSE_CODE, &outcome.statusCode);
        outcome.succeeded = outcome.statusCode >= 200 && outcome.statusCode <= 299;
        if (!outcome.succeeded) outcome.errorText = "HTTP status " + std::to_string(outcome.statusCode);
    } else {
        // Whatever half-answer arrived before the failure is not an answer.
        outcome.statusCode = -1;
        // A write error counts as too large because appendBody() refuses data for that reason
        // alone.
        bool tooLarge = curlResult == CURLE_FILESIZE_EXCEEDED || curlResult == CURLE_WRITE_ERROR;
        // Otherwise the handle's own error buffer, which has more detail, is preferred to the
        // general text for the code.
        outcome.errorText = tooLarge            ? tooLargeText(t)
                            : running->error[0] ? running->error
                                                : _curl.easy_strerror(static_cast<CURLcode>(curlResult));
        outcome.responseData.clear();
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _finished.push_back(std::move(running->transfer));
}

}  // namespace network
}  // namespace engine
