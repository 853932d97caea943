#include "remoteconfig/ZuGame.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Config.h"
#include "ads/ZuAdsManager.h"
#include "appslinked/ZuAppsLinked.h"
#include "engine/base/Singletons.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/UserDefault.h"
#include "engine/utils/FiniteJsonWriter.h"
#include "engine/utils/JsonDocument.h"
#include "log/Zulog.h"
#include "utils/ZuUtils.h"

using engine::network::HttpResponse;

namespace {

ZuGame* g_instance = nullptr;

}  // namespace

ZuGame* ZuGame::getInstance() {
    if (!g_instance) {
        g_instance = new ZuGame();
        engine::Singletons::registerTeardown(&g_instance, destroyInstance);
    }
    return g_instance;
}

void ZuGame::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ZuGame::ZuGame() : _requestUrl(Config::SERVER_URL + "appData?appId=" + Config::APPSLINKED_ID) {
    Zulog::setEnabled(Config::SHOW_LOG);
}

void ZuGame::requestData() {
    ZuHttpGet::send(_requestUrl, REQUEST_TAG, MAX_REPLY_SIZE, _requests,
                    [this](HttpResponse* response) { onRequestCompleted(response); });
}

void ZuGame::onRequestCompleted(HttpResponse* response) {
    if (!response) {
        _responseCode = NO_RESPONSE;
        return;
    }
    _responseCode = static_cast<int>(response->getResponseCode());
    if (!response->isSucceed()) {
        Zulog::e("response failed error buffer: %s", response->getErrorBuffer());
        std::string stored = engine::UserDefault::getInstance()->getStringForKey(STORED_DATA_KEY, "");
        handleData(ZuUtils::deCompress(stored));
        return;
    }
    if (response->getHttpRequest()->getTag() == REQUEST_TAG) handleData(response->getResponseDataString());
}

bool ZuGame::handleData(const std::string& text) {
    rapidjson::Document document;
    if (!engine::json::parseObject(text, document)) return false;

    ZuAppsLinked::getInstance()->handleAppData(text);

    auto custom = document.FindMember("customjson");
    if (custom != document.MemberEnd() && custom->value.IsObject()) {
        auto useAdmob = custom->value.FindMember("isUseAdmob");
        if (useAdmob != custom->value.MemberEnd() && useAdmob->value.IsBool())
            ZuAdsManager::getInstance()->setAdmobEnable(useAdmob->value.GetBool());
        rapidjson::StringBuffer buffer;
        engine::json::FiniteWriter<rapidjson::Writer<rapidjson::StringBuffer>> writer(buffer);
        custom->value.Accept(writer);
        _customJsonString.assign(buffer.GetString(), buffer.GetSize());
    }

    engine::UserDefault::getInstance()->setStringForKey(STORED_DATA_KEY, ZuUtils::compress(text));
    return true;
}
