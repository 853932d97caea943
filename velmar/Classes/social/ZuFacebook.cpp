#include "social/ZuFacebook.h"

#include "bridge/NativeBridge.h"
#include "engine/base/Singletons.h"
#include "engine/core/Director.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Scene.h"
#include "log/Zulog.h"

using engine::Node;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

constexpr const char* kLoginReply = "facebookLoginSuccess";
constexpr const char* kShareReply = "facebookShareSuccess";
constexpr const char* kSendRequestReply = "facebookSendRequestSuccess";
constexpr const char* kGetAppRequestReply = "facebookGetAppRequestSuccess";
constexpr const char* kDeleteRequestReply = "facebookDeleteRequestSuccess";

Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The registration goes before the callback runs, so a callback that asks again keeps its own.
void removeSelector(const char* reply) { NativeBridge::unregisterReply(ZuFacebook::SELECTOR_GROUP, reply); }

}  // namespace

ZuFacebook* ZuFacebook::m_sIntance = nullptr;

ZuFacebook* ZuFacebook::getInstance() { return engine::Singletons::instance(m_sIntance); }

void ZuFacebook::destroyInstance() {
    delete m_sIntance;
    m_sIntance = nullptr;
}

void ZuFacebook::login(Node* layer, const Callback& successFunc, const Callback& failFunc) {
    requestLogin("login", "layer", "facebookLogin", layer, successFunc, failFunc);
}

void ZuFacebook::login(const Callback& successFunc, const Callback& failFunc) {
    if (Node* scene = runningScene()) login(scene, successFunc, failFunc);
}

void ZuFacebook::loadProfile(Node* layer, const Callback& successFunc, const Callback& failFunc) {
    requestLogin("loadProfile", "layer", "facebookLoadProfile", layer, successFunc, failFunc);
}

void ZuFacebook::loadProfile(const Callback& successFunc, const Callback& failFunc) {
    if (Node* scene = runningScene())
        requestLogin("loadProfile", "_node", "facebookLoadProfile", scene, successFunc, failFunc);
}

void ZuFacebook::requestLogin(const char* operation, const char* nodeName, const char* message, Node* layer,
                              const Callback& successFunc, const Callback& failFunc) {
    NativeBridge::registerReply(
        SELECTOR_GROUP, kLoginReply, [this](Node*, const Value& value) { loginSuccess(value); }, layer);
    if (!layer) Zulog::e("ZuFacebook::%s - %s is null", operation, nodeName);
    if (!successFunc) Zulog::e("ZuFacebook::%s - successFunc is null", operation);
    if (!failFunc) Zulog::e("ZuFacebook::%s - failFunc is null", operation);
    _loginSuccess = successFunc;
    _loginFail = failFunc;
    NativeBridge::send(message);
}

void ZuFacebook::loginSuccess(const Value& value) {
    const Value* profile = nullptr;
    if (value.getType() == Value::Type::MAP) {
        auto found = value.asValueMap().find("userProfile");
        if (found != value.asValueMap().end() && !found->second.isNull()) profile = &found->second;
    }
    if (profile) {
        const ValueMap& user = profile->asValueMap();
        auto text = [](const ValueMap& map, const char* key) {
            auto found = map.find(key);
            return found == map.end() ? std::string() : found->second.asString();
        };
        _userId = text(user, "userId");
        _fullName = text(user, "fullName");
        // A second login brings the whole list again: it replaces the first.
        _friendIds.clear();
        _friendNames.clear();
        auto friends = value.asValueMap().find("friendList");
        if (friends != value.asValueMap().end()) {
            for (const Value& entry : friends->second.asValueVector()) {
                const ValueMap& friendMap = entry.asValueMap();
                std::string id = text(friendMap, "id");
                _friendIds.push_back(id);
                _friendNames[id] = text(friendMap, "name");
            }
        }
    } else {
        Zulog::i(" ZuFacebook::loginSuccess - valueMap[userProfile].isNull()");
    }
    removeSelector(kLoginReply);
    if (_loginSuccess) {
        Callback callback = std::move(_loginSuccess);
        _loginSuccess = nullptr;
        callback();
    } else {
        Zulog::d(" ZuFacebook::loginSuccess - m_LoginSuccessSelector = null");
    }
}

void ZuFacebook::share(Node* layer, const std::string& imageUrl, const Callback& successFunc) {
    sendShare(layer, "facebookShare", ValueMap{{"imageUrl", Value(imageUrl)}}, successFunc);
}

void ZuFacebook::shareLink(Node* layer, const std::string& contentUrl, const std::string& contentTitle,
                           const std::string& imageUrl, const std::string& contentDescription, const Callback& successFunc) {
    sendShare(layer, "facebookShareLink",
              ValueMap{{"contentUrl", Value(contentUrl)},
                       {"contentTitle", Value(contentTitle)},
                       {"imageURL", Value(imageUrl)},
                       {"contentDescription", Value(contentDescription)}},
              successFunc);
}

void ZuFacebook::sendShare(Node* layer, const char* message, const ValueMap& params, const Callback& successFunc) {
    NativeBridge::registerReply(
        SELECTOR_GROUP, kShareReply, [this](Node*, const Value&) { shareSuccess(); }, layer);
    _shareSuccess = successFunc;
    NativeBridge::send(message, Value(params));
}

void ZuFacebook::shareSuccess() {
    removeSelector(kShareReply);
    if (_shareSuccess) {
        Zulog::d(" ZuFacebook::shareSuccess - sucesss");
        Callback callback = std::move(_shareSuccess);
        _shareSuccess = nullptr;
        callback();
    } else {
        Zulog::d("ZuFacebook::shareSuccess - m_ShareSuccessSelector = null");
    }
}

void ZuFacebook::invite() { NativeBridge::send("facebookInvite"); }

void ZuFacebook::sendWithReply(Node* layer, const char* message, const Value& params, const char* reply, ValueCallback& slot,
                               const ValueCallback& callback, bool clearWithoutMap) {
    NativeBridge::registerReply(
        SELECTOR_GROUP, reply,
        [reply, &slot, clearWithoutMap](Node*, const Value& value) {
            removeSelector(reply);
            if (value.getType() == Value::Type::MAP && slot) {
                ValueCallback callback = std::move(slot);
                slot = nullptr;
                callback(value.asValueMap());
            } else if (clearWithoutMap) {
                slot = nullptr;
            }
        },
        layer);
    slot = callback;
    NativeBridge::send(message, params);
}

void ZuFacebook::sendRequest(const Value& params, Node* layer, const ValueCallback& callback) {
    sendWithReply(layer, "facebookSendRequest", params, kSendRequestReply, _sendRequestResult, callback, false);
}

void ZuFacebook::sendRequest(const Value& params, const ValueCallback& callback) {
    if (Node* scene = runningScene()) sendRequest(params, scene, callback);
}

void ZuFacebook::getAppRequest(Node* layer, const ValueCallback& callback) {
    sendWithReply(layer, "facebookGetAppRequest", Value::Null, kGetAppRequestReply, _getAppRequestResult, callback, true);
}

void ZuFacebook::getAppRequest(const ValueCallback& callback) {
    if (Node* scene = runningScene()) getAppRequest(scene, callback);
}

void ZuFacebook::deleteRequest(const std::string& requestId, const std::string& data, Node* layer,
                               const ValueCallback& callback) {
    sendWithReply(layer, "facebookDeleteRequest", Value(ValueMap{{"id", Value(requestId)}, {"data", Value(data)}}),
                  kDeleteRequestReply, _deleteRequestResult, callback, false);
}

void ZuFacebook::deleteRequest(const std::string& requestId, const std::string& data, const ValueCallback& callback) {
    if (Node* scene = runningScene()) deleteRequest(requestId, data, scene, callback);
}

void ZuFacebook::logout() { NativeBridge::send("facebookLogout"); }

bool ZuFacebook::isLoggedIn() {
    engine::JniHelper::JniMethodInfo method;
    if (!engine::JniHelper::getStaticMethodInfo(method, JAVA_CLASS, "isLoggedIn", "()Z")) return _isLoggedInFallback;
    return method.method({}).asBool();
}

std::string ZuFacebook::getFriendNameById(const std::string& id) { return _friendNames[id]; }

void ZuFacebook::setFbIdAndName(const std::string&, const std::string&) {}

void ZuFacebook::addFbFriendList(const ValueVector&) {}
