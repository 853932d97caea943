#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {
class Singletons;
class Node;
}  // namespace engine

// The library's own way to Facebook: named messages to the Android side, which performs the
// login, sharing and app requests, and named replies back (group "ZuFacebook"). Each reply
// handler removes its own registration, so each request gets at most one answer. No reply means
// no callback: nothing times out. Main thread only.
class ZuFacebook {
public:
    using Callback = std::function<void()>;
    using ValueCallback = std::function<void(const engine::ValueMap&)>;

    static constexpr const char* SELECTOR_GROUP = "ZuFacebook";
    static constexpr const char* JAVA_CLASS = "com/velmar/lib/ZuFacebook";

    // Created on first use, never destroyed.
    static ZuFacebook* getInstance();

    // Logs in and, on the reply, stores the profile and friend list. The failure callback is kept
    // but no reply calls it.
    void login(engine::Node* layer, const Callback& successFunc, const Callback& failFunc);
    void login(const Callback& successFunc, const Callback& failFunc);
    void loadProfile(engine::Node* layer, const Callback& successFunc, const Callback& failFunc);
    void loadProfile(const Callback& successFunc, const Callback& failFunc);

    void share(engine::Node* layer, const std::string& imageUrl, const Callback& successFunc);
    void shareLink(engine::Node* layer, const std::string& contentUrl, const std::string& contentTitle,
                   const std::string& imageUrl, const std::string& contentDescription, const Callback& successFunc);
    void invite();

    // `params` goes to the Android side as it is.
    void sendRequest(const engine::Value& params, engine::Node* layer, const ValueCallback& callback);
    void sendRequest(const engine::Value& params, const ValueCallback& callback);
    void getAppRequest(engine::Node* layer, const ValueCallback& callback);
    void getAppRequest(const ValueCallback& callback);
    void deleteRequest(const std::string& requestId, const std::string& data, engine::Node* layer,
                       const ValueCallback& callback);
    void deleteRequest(const std::string& requestId, const std::string& data, const ValueCallback& callback);
    void logout();

    // Asks the Android side; the fallback flag answers when it lacks the method.
    bool isLoggedIn();

    // The name stored for a friend; an unknown id reads as empty (and is stored so).
    std::string getFriendNameById(const std::string& id);
    const std::vector<std::string>& getFriendIds() const { return _friendIds; }
    const std::string& getUserId() const { return _userId; }
    const std::string& getFullName() const { return _fullName; }

    // Kept for callers of the library's older interface; they change nothing.
    void setFbIdAndName(const std::string& id, const std::string& name);
    void addFbFriendList(const engine::ValueVector& friends);

    // Tests: a fresh instance.
    static void destroyInstance();

private:
    ZuFacebook() = default;

    void requestLogin(const char* operation, const char* nodeName, const char* message, engine::Node* layer,
                      const Callback& successFunc, const Callback& failFunc);
    void loginSuccess(const engine::Value& value);
    void shareSuccess();
    void sendShare(engine::Node* layer, const char* message, const engine::ValueMap& params, const Callback& successFunc);
    void sendWithReply(engine::Node* layer, const char* message, const engine::Value& params, const char* reply,
                       ValueCallback& slot, const ValueCallback& callback, bool clearWithoutMap);

    static ZuFacebook* m_sIntance;

    bool _isLoggedInFallback = false;
    std::vector<std::string> _friendIds;
    std::map<std::string, std::string> _friendNames;
    Callback _loginSuccess;
    Callback _loginFail;
    Callback _shareSuccess;
    ValueCallback _sendRequestResult;
    ValueCallback _getAppRequestResult;
    ValueCallback _deleteRequestResult;
    std::string _userId;
    std::string _fullName;
    friend class engine::Singletons;
};
