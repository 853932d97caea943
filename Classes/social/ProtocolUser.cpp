#include "social/ProtocolUser.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Config.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Singletons.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/utils/FiniteJsonWriter.h"
#include "engine/utils/JsonDocument.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;

namespace {

ProtocolUser* g_instance = nullptr;

bool isUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

std::string memberText(const rapidjson::Value& value) {
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    rapidjson::StringBuffer buffer;
    engine::json::FiniteWriter<rapidjson::Writer<rapidjson::StringBuffer>> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::map<std::string, std::string> recordOf(const rapidjson::Value& object) {
    std::map<std::string, std::string> record;
    for (const auto& member : object.GetObject())
        if (!member.value.IsNull())
            record[std::string(member.name.GetString(), member.name.GetStringLength())] = memberText(member.value);
    return record;
}

template <typename Pairs>
std::string formOf(const Pairs& fields) {
    std::string form;
    for (const auto& [key, value] : fields) {
        if (!form.empty()) form += "&";
        form += ProtocolUser::percentEncode(key) + "=" + ProtocolUser::percentEncode(value);
    }
    return form;
}

std::string idQuery(const std::string& fbid) {
    return std::string(ProtocolUser::ID_PARAMETER) + "=" + ProtocolUser::percentEncode(fbid);
}

std::string idListQuery(const std::vector<std::string>& fbids) {
    std::string query;
    for (const std::string& fbid : fbids) {
        if (!query.empty()) query += "&";
        query += ProtocolUser::ID_LIST_ITEM + ProtocolUser::percentEncode(fbid);
    }
    return query;
}

}  // namespace

ProtocolUser* ProtocolUser::getInstance() {
    return engine::Singletons::instance(g_instance, [] { return new ProtocolUser(); });
}

void ProtocolUser::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ProtocolUser::ProtocolUser() : _apiKey(Config::USER_DATA_API_KEY), _url(Config::USER_DATA_URL) {}

ProtocolUser::~ProtocolUser() = default;

std::string ProtocolUser::percentEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string ProtocolUser::convertToDataFacebook(const Fields& fields) { return formOf(fields); }

std::string ProtocolUser::convertToDataFacebook(const FieldList& fields) { return formOf(fields); }

ProtocolUser::Records ProtocolUser::convertJsonToValueMap(const std::string& json) {
    Records records;
    rapidjson::Document document;
    if (!engine::json::parse(json, document)) return records;
    if (document.IsObject()) {
        records.push_back(recordOf(document));
    } else if (document.IsArray()) {
        for (const auto& element : document.GetArray())
            if (element.IsObject()) records.push_back(recordOf(element));
    }
    return records;
}

void ProtocolUser::checkInternetConntectedServer(const StoredCallback& callback) {
    if (callback) callback(true);
}

std::string ProtocolUser::requestUrl(const char* endpoint, const char* type, const std::vector<std::string>& extras) const {
    std::string url = _url + endpoint + KEY_PARAMETER + percentEncode(_apiKey) + "&" + TYPE_PARAMETER + type;
    for (const std::string& extra : extras)
        if (!extra.empty()) url += "&" + extra;
    return url;
}

void ProtocolUser::post(void* owner, const char* endpoint, const char* type, const std::string& fbid, const Fields& fields,
                        const StoredCallback& callback) {
    if (fbid.empty() || !ZuCallbackGuard::isAlive(owner)) return;
    auto request = engine::adoptRef(new HttpRequest());
    request->setUrl(requestUrl(endpoint, type, {idQuery(fbid)}));
    request->setRequestType(HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    const std::string body = convertToDataFacebook(fields);
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(
        _alive.wrap(engine::network::ccHttpRequestCallback([owner, callback](HttpClient*, HttpResponse* response) {
            if (!ZuCallbackGuard::isAlive(owner)) return;
            if (callback) callback(response && response->isSucceed());
        })));
    HttpClient::getInstance()->send(request);
}

void ProtocolUser::get(void* owner, const std::string& url, const RecordsCallback& callback) {
    if (!ZuCallbackGuard::isAlive(owner)) return;
    auto request = engine::adoptRef(new HttpRequest());
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback(
        _alive.wrap(engine::network::ccHttpRequestCallback([owner, callback](HttpClient*, HttpResponse* response) {
            if (!ZuCallbackGuard::isAlive(owner) || !callback) return;
            if (!response || !response->isSucceed()) callback(false, {});
            else callback(true, convertJsonToValueMap(response->getResponseDataString()));
        })));
    HttpClient::getInstance()->send(request);
}

void ProtocolUser::updateDataUser(void* owner, const std::string& fbid, const Fields& fields,
                                  const StoredCallback& callback) {
    post(owner, MEMBER_ENDPOINT, TYPE_UPDATE, fbid, fields, callback);
}

void ProtocolUser::sendDataUser(void* owner, const std::string& fbid, const Fields& fields, const StoredCallback& callback) {
    post(owner, MEMBER_ENDPOINT, TYPE_APPEND, fbid, fields, callback);
}

void ProtocolUser::sendDataGame(void* owner, const std::string& fbid, const Fields& fields, const StoredCallback& callback) {
    post(owner, GAME_ENDPOINT, TYPE_APPEND, fbid, fields, callback);
}

void ProtocolUser::getRequestDataUser(void* owner, const std::string& query, const RecordsCallback& callback) {
    get(owner, requestUrl(MEMBER_ENDPOINT, TYPE_GET, {query}), callback);
}

void ProtocolUser::getRequestDataGame(void* owner, const std::string& query, const std::string& form,
                                      const RecordsCallback& callback) {
    get(owner, requestUrl(GAME_ENDPOINT, TYPE_GET, {query, form}), callback);
}

void ProtocolUser::getDataUser(void* owner, const std::string& fbid, const RecordsCallback& callback) {
    if (!fbid.empty()) getRequestDataUser(owner, idQuery(fbid), callback);
}

void ProtocolUser::getDataGame(void* owner, const std::string& fbid, const Fields& fields, const RecordsCallback& callback) {
    getDataGame(owner, fbid, FieldList(fields.begin(), fields.end()), callback);
}

void ProtocolUser::getDataGame(void* owner, const std::string& fbid, const FieldList& fields,
                               const RecordsCallback& callback) {
    if (!fbid.empty()) getRequestDataGame(owner, idQuery(fbid), convertToDataFacebook(fields), callback);
}

void ProtocolUser::getDataGame(void* owner, const std::vector<std::string>& fbids, const Fields& fields,
                               const RecordsCallback& callback) {
    getDataGame(owner, fbids, FieldList(fields.begin(), fields.end()), callback);
}

void ProtocolUser::getDataGame(void* owner, const std::vector<std::string>& fbids, const FieldList& fields,
                               const RecordsCallback& callback) {
    if (!fbids.empty()) getRequestDataGame(owner, idListQuery(fbids), convertToDataFacebook(fields), callback);
}
