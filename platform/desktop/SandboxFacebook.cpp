#include "platform/desktop/SandboxFacebook.h"

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "json/ZuJsonUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::plugin::FacebookListener;
using engine::plugin::FacebookShareInfo;
using engine::plugin::FacebookUser;

namespace desktop {

namespace {

constexpr const char* kUpdateKey = "sandbox-facebook";
constexpr const char* kAppRequestsSuffix = "/apprequests";

std::string text(const ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

// Null when absent; the const readers then give empty containers for anything not of their type.
const Value& member(const ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? Value::Null : found->second;
}

FacebookUser userFrom(const ValueMap& map) {
    FacebookUser user;
    user.id = text(map, "id");
    user.name = text(map, "name");
    user.firstName = text(map, "first_name");
    user.lastName = text(map, "last_name");
    user.email = text(map, "email");
    user.pictureUrl = text(map, "picture");
    auto installed = map.find("installed");
    user.isInstalled = installed != map.end() && installed->second.asBool();
    return user;
}

// A user as a Graph reply gives one: the picture address nested as the Graph API nests it.
ValueMap graphUser(const ValueMap& map) {
    ValueMap user = map;
    user["picture"] = Value(ValueMap{{"data", Value(ValueMap{{"url", Value(text(map, "picture"))}})}});
    return user;
}

std::string errorReply(const char* message) {
    return ZuJsonUtils::toJsonString(ValueMap{{"error", Value(ValueMap{{"message", Value(message)}})}});
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

SandboxFacebook::SandboxFacebook(const std::string& usersFile, bool loggedIn, bool approveLogin)
    : _loggedIn(loggedIn), _approveLogin(approveLogin) {
    auto* files = engine::FileUtils::getInstance();
    ValueMap account = ZuJsonUtils::getValueMapFromJsonFile(files->fullPathForFilename(usersFile));
    _player = member(account, "player").asValueMap();
    _friends = member(account, "friends").asValueVector();
    _requests = member(account, "app_requests").asValueVector();
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { update(); }, this, 0.f, false, kUpdateKey);
}

SandboxFacebook::~SandboxFacebook() {
    engine::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
    if (getInstalled() == this) install(nullptr);
}

void SandboxFacebook::later(std::function<void(FacebookListener&)> event) {
    _pending.push_back(Pending{engine::Director::getInstance()->getTotalFrames(), std::move(event)});
}

void SandboxFacebook::update() {
    const unsigned long frame = engine::Director::getInstance()->getTotalFrames();
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->afterFrame < frame) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& pending : due)
        if (FacebookListener* listener = getListener()) pending.event(*listener);
}

void SandboxFacebook::login(const std::vector<std::string>&) {
    if (!_approveLogin) {
        later([](FacebookListener& listener) { listener.onLogin(false, "login cancelled"); });
        return;
    }
    later([this](FacebookListener& listener) {
        _loggedIn = true;
        listener.onLogin(true, "logged in");
        listener.onGetUserInfo(userFrom(_player));
    });
}

std::string SandboxFacebook::getUserID() { return _loggedIn ? text(_player, "id") : ""; }

std::string SandboxFacebook::getAccessToken() { return _loggedIn ? "sandbox-token-" + text(_player, "id") : ""; }

void SandboxFacebook::requestReadPermissions(const std::vector<std::string>&) {
    later([this](FacebookListener& listener) { listener.onPermission(_loggedIn, _loggedIn ? "" : "not logged in"); });
}

void SandboxFacebook::requestPublishPermissions(const std::vector<std::string>& permissions) {
    requestReadPermissions(permissions);
}

void SandboxFacebook::api(const std::string& path, HttpMethod method, const Parameters& parameters, const std::string& tag) {
    // The reply is made when the call is answered, so it shows the account as it is then.
    later([this, path, method, parameters, tag](FacebookListener& listener) {
        listener.onAPI(tag, graphReply(path, method, parameters));
    });
}

std::string SandboxFacebook::graphReply(const std::string& path, HttpMethod method, const Parameters& parameters) {
    if (!_loggedIn) return errorReply("not logged in");
    if (path == "/me" && method == HttpMethod::GET) return ZuJsonUtils::toJsonString(graphUser(_player));
    if (path == "/me/apprequests" && method == HttpMethod::GET)
        return ZuJsonUtils::toJsonString(ValueMap{{"data", Value(_requests)}});
    if (method == HttpMethod::POST && path.size() > 1 && path[0] == '/' && endsWith(path, kAppRequestsSuffix)) {
        const std::string to = path.substr(1, path.size() - 1 - std::string(kAppRequestsSuffix).size());
        ValueMap sent;
        for (const auto& [key, value] : parameters) sent[key] = Value(value);
        const std::string id = recordSentRequest(to, std::move(sent));
        return ZuJsonUtils::toJsonString(ValueMap{{"request", Value(id)}, {"to", Value(ValueVector{Value(to)})}});
    }
    if (method == HttpMethod::DELETE && !path.empty() && path[0] != '/')
        return deleteAppRequest(path) ? ZuJsonUtils::toJsonString(ValueMap{{"success", Value(true)}})
                                      : errorReply("no such request");
    return errorReply("unknown path");
}

std::string SandboxFacebook::recordSentRequest(const std::string& to, ValueMap parameters) {
    const std::string id = "sent-" + std::to_string(_sent.size() + 1);
    parameters["to"] = Value(to);
    parameters["request"] = Value(id);
    _sent.push_back(std::move(parameters));
    return id;
}

bool SandboxFacebook::deleteAppRequest(const std::string& id) {
    for (auto it = _requests.begin(); it != _requests.end(); ++it) {
        if (text(it->asValueMap(), "id") == id) {
            _requests.erase(it);
            return true;
        }
    }
    return false;
}

void SandboxFacebook::shared(const FacebookShareInfo& info) {
    if (_loggedIn) _shares.push_back(info);
    later([this](FacebookListener& listener) {
        if (_loggedIn) listener.onSharedSuccess("shared");
        else listener.onSharedFailed("not logged in");
    });
}

void SandboxFacebook::share(const FacebookShareInfo& info) { shared(info); }

void SandboxFacebook::dialog(const FacebookShareInfo& info) { shared(info); }

void SandboxFacebook::fetchFriends() {
    later([this](FacebookListener& listener) { listener.onFetchFriends(_loggedIn, _loggedIn ? "" : "not logged in"); });
}

std::vector<FacebookUser> SandboxFacebook::getFriends() {
    std::vector<FacebookUser> users;
    if (!_loggedIn) return users;
    for (const Value& entry : _friends) users.push_back(userFrom(entry.asValueMap()));
    return users;
}

void SandboxFacebook::requestInvitableFriends(const Parameters&) {
    later([this](FacebookListener& listener) {
        ValueVector invitable;
        for (const Value& entry : _friends)
            if (!userFrom(entry.asValueMap()).isInstalled) invitable.push_back(Value(graphUser(entry.asValueMap())));
        listener.onRequestInvitableFriends(ZuJsonUtils::toJsonString(ValueMap{{"data", Value(invitable)}}));
    });
}

void SandboxFacebook::inviteFriendsWithInviteIds(const std::vector<std::string>&, const std::string&, const std::string&) {
    later([this](FacebookListener& listener) { listener.onInviteFriendsWithInviteIdsResult(_loggedIn, ""); });
}

void SandboxFacebook::inviteFriends(const std::string&, const std::string&) {
    later([this](FacebookListener& listener) { listener.onInviteFriendsResult(_loggedIn, ""); });
}

}  // namespace desktop
