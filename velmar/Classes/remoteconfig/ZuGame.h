#pragma once

#include <string>

#include "common/ZuCallbackGuard.h"
#include "common/ZuHttpGet.h"

namespace engine::network {
class HttpResponse;
}  // namespace engine::network

// The game's remote configuration. Once per launch it fetches the configuration document from
// the publisher's server, hands the promoted-app list to cross-promotion and the "isUseAdmob"
// switch to the ads manager, and keeps the "customjson" object as text for the game's screens.
// The last good document is kept compressed in the settings store, so that when the server
// cannot be reached the last known configuration still applies.
class ZuGame {
public:
    static constexpr const char* REQUEST_TAG = "zu_moregame_data";
    static constexpr const char* STORED_DATA_KEY = "nxbivoobyed";
    // The configuration is a few kilobytes; a larger reply is a failed one.
    static constexpr size_t MAX_REPLY_SIZE = 1024 * 1024;
    // The response code when a request produced no response at all.
    static constexpr int NO_RESPONSE = ZuHttpGet::NO_RESPONSE;

    // The first call creates it: it switches the Android side's log by Config::SHOW_LOG and
    // builds the request address from Config::SERVER_URL and Config::APPSLINKED_ID.
    static ZuGame* getInstance();
    // Forgets the configuration, as the end of the process does; a request still out is ignored
    // when it completes.
    static void destroyInstance();

    // One asynchronous GET of the configuration; returns at once.
    void requestData();
    // Compact JSON text of the last "customjson" object; empty until one has been applied.
    const std::string& getCustomJsonString() const { return _customJsonString; }
    // HTTP status of the last configuration reply (-1 when no answer came), 0 before any.
    int getResponseCode() const { return _responseCode; }
    const std::string& getRequestUrl() const { return _requestUrl; }

    // Applies a configuration document; false, changing nothing, unless it is a JSON object.
    bool handleData(const std::string& text);

private:
    ZuGame();
    void onRequestCompleted(engine::network::HttpResponse* response);

    int _responseCode = 0;
    std::string _customJsonString;
    std::string _requestUrl;
    // Guards the request callbacks, so a completion after destroyInstance finds no one to apply to.
    ZuCallbackGuard _requests;
};
