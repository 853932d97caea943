#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/ZuCallbackGuard.h"

// A client of the publisher's user-data web service: per-player records ("member" data) and
// per-game records ("complete" data), keyed by the player's Facebook id. Every operation takes
// an owner token; results reach the callback only while the owner is alive (a live
// ZuCallbackGuard registers it). Form and query values are percent-encoded, so a value holding "&", "=", "+", "%",
// a space or any non-ASCII text reaches the service as that value and changes no other field.
class ProtocolUser {
public:
    using Fields = std::map<std::string, std::string>;
    using FieldList = std::vector<std::pair<std::string, std::string>>;
    using Records = std::vector<std::map<std::string, std::string>>;
    using StoredCallback = std::function<void(bool stored)>;
    using RecordsCallback = std::function<void(bool fetched, const Records& records)>;

    static constexpr const char* MEMBER_ENDPOINT = "member/?";
    static constexpr const char* GAME_ENDPOINT = "complete/?";
    static constexpr const char* KEY_PARAMETER = "api_key=";
    static constexpr const char* TYPE_PARAMETER = "type=";
    static constexpr const char* TYPE_GET = "get";
    static constexpr const char* TYPE_APPEND = "append";
    static constexpr const char* TYPE_UPDATE = "update";
    static constexpr const char* ID_PARAMETER = "fbid";
    static constexpr const char* ID_LIST_ITEM = "fbid[]=";

    // Created on first use with the settings Config::USER_DATA_URL and Config::USER_DATA_API_KEY,
    // and an owner of its own requests while it exists.
    static ProtocolUser* getInstance();
    // Tests: the next getInstance reads the settings again; replies still under way are dropped.
    static void destroyInstance();

    virtual const std::string& getApiKey() const { return _apiKey; }
    virtual void setApiKey(const std::string& apiKey) { _apiKey = apiKey; }
    virtual const std::string& getUrl() const { return _url; }
    virtual void setUrl(const std::string& url) { _url = url; }
    virtual ~ProtocolUser();

    // Writes; an empty fbid sends nothing.
    void updateDataUser(void* owner, const std::string& fbid, const Fields& fields, const StoredCallback& callback);
    void sendDataUser(void* owner, const std::string& fbid, const Fields& fields, const StoredCallback& callback);
    void sendDataGame(void* owner, const std::string& fbid, const Fields& fields, const StoredCallback& callback);

    // Reads. `query` and `form` are query text already encoded ("fbid=..."); empty ones are left out.
    void getRequestDataUser(void* owner, const std::string& query, const RecordsCallback& callback);
    void getRequestDataGame(void* owner, const std::string& query, const std::string& form, const RecordsCallback& callback);
    void getDataUser(void* owner, const std::string& fbid, const RecordsCallback& callback);
    void getDataGame(void* owner, const std::string& fbid, const Fields& fields, const RecordsCallback& callback);
    void getDataGame(void* owner, const std::string& fbid, const FieldList& fields, const RecordsCallback& callback);
    void getDataGame(void* owner, const std::vector<std::string>& fbids, const Fields& fields,
                     const RecordsCallback& callback);
    void getDataGame(void* owner, const std::vector<std::string>& fbids, const FieldList& fields,
                     const RecordsCallback& callback);

    // "key=value" pairs joined with "&", in order, keys and values percent-encoded.
    static std::string convertToDataFacebook(const Fields& fields);
    static std::string convertToDataFacebook(const FieldList& fields);
    // A reply body as records: an array of objects gives one record each, a single object one
    // record, anything else none. Null members are left out; other non-text members are kept as
    // their JSON text.
    static Records convertJsonToValueMap(const std::string& json);
    // The service is taken to be reachable: the callback gets true at once.
    void checkInternetConntectedServer(const StoredCallback& callback);

    // RFC 3986: letters, digits and "-._~" stay, every other byte becomes "%XX" (a space "%20").
    static std::string percentEncode(const std::string& text);

private:
    ProtocolUser();

    std::string requestUrl(const char* endpoint, const char* type, const std::vector<std::string>& extras) const;
    void post(void* owner, const char* endpoint, const char* type, const std::string& fbid, const Fields& fields,
              const StoredCallback& callback);
    void get(void* owner, const std::string& url, const RecordsCallback& callback);

    std::string _apiKey;
    std::string _url;
    // The service is an owner of its own requests (alive while it exists), and replies under way
    // when it goes reach nothing.
    ZuCallbackGuard _alive{this};
};
