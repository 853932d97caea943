#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/ZuCallbackGuard.h"
#include "engine/plugin/FacebookPlugin.h"

namespace engine {
class Node;
}

// The game's side of the platform's Facebook plugin: login with read permissions, the player's
// own profile, the friend list, sharing links and photos, inviting friends, and app requests
// between friends that carry invitations, installed-game notices and gifts; it also downloads
// profile pictures into the writable folder. It is the plugin's listener. Every asynchronous
// operation takes an owner token and calls back only while that owner is alive (a live
// ZuCallbackGuard registers it). Operations that reach Facebook first check that Facebook can be reached
// (Config::FACEBOOK_CHECK_URL) and are dropped silently when it cannot. Main thread only.
class FacebookAgent : public engine::plugin::FacebookListener {
public:
    // A user: the player or a friend, as the plugin reports them.
    using FBGraphUser = engine::plugin::FacebookUser;

    // One app request received: a gift (type 1) or an installed-game notice (type 0).
    struct FBRequestRESULT {
        std::string senderId;
        std::string payload;
        std::string requestId;
        int type = 0;
    };

    enum FBShareRESULT { ShareCanceled = 0, ShareFailed = 1, ShareSucceeded = 2 };

    using LoginCallback = std::function<void(bool ok, const std::string& message)>;
    using RequestsCallback = std::function<void(const std::vector<FBRequestRESULT>& requests)>;
    using UserInfoCallback = std::function<void(const FBGraphUser& user)>;
    using ShareCallback = std::function<void(FBShareRESULT result, const std::string& message)>;
    using PictureCallback = std::function<void(bool ok, const std::string& path)>;

    // Created on first use; an owner of its own requests while it exists.
    static FacebookAgent* getInstance();
    // Tests: a fresh agent next time; replies still under way are dropped.
    static void destroyInstance();
    ~FacebookAgent() override;

    // Starts the installed plugin with this agent as its listener.
    void init(const std::string& appId, const std::string& appSecret);
    // The same with the deployment's settings Config::FACEBOOK_APP_ID and FACEBOOK_APP_SECRET.
    void init();
    // Runs `action` once Facebook's site answers; then fetches the friends once per login.
    void checkInternetConntectedFaceBook(const std::function<void()>& action);

    void login(void* owner, const LoginCallback& loginCallback, const UserInfoCallback& userInfoCallback);
    void logout();
    bool isLoggedIn();
    std::string getUserID();
    std::string getAccessToken();
    void requestPublishPermissions();
    void requestReadPermissions();

    // Shares need a login; the result reaches `callback`.
    void shareLink(void* owner, const std::string& title, const std::string& text, const std::string& link,
                   const std::string& image, const ShareCallback& callback);
    void shareDialogLink(void* owner, const std::string& title, const std::string& text, const std::string& link,
                         const std::string& image, const ShareCallback& callback);
    void sharePhoto(void* owner, const std::string& title, const std::string& image, const ShareCallback& callback);
    void shareDialogPhoto(void* owner, const std::string& title, const std::string& image, const ShareCallback& callback);

    void inviteFriends(const std::string& appLinkUrl, const std::string& previewImageUrl);
    void fetchFriends();
    void getRequestMyInfo();
    void getRequestFriendsInviteMe();
    void getRequestFriendsInstalledGame(void* owner, const RequestsCallback& callback);
    void getRequestGifts(void* owner, const RequestsCallback& callback);
    void deleteRequest(const std::string& requestId);
    void sendGift(const std::string& recipientId, const std::string& payload);
    void sendInstalledGameForFriendInviteMe(const std::string& friendId);

    // With an empty list, every friend's id; otherwise each friend's id once per time the list names it.
    std::vector<std::string> getOnlyFriendIDs(const std::vector<std::string>& ids) const;
    // The friend, else the own profile, with that id; else a record with an empty id.
    FBGraphUser getFriendWithUserId(const std::string& id) const;
    const std::vector<FBGraphUser>& getFriends() const { return _friends; }

    // Downloads a picture and saves it as writable folder + name + ".png". `name` must be a plain
    // file name (no "/", not starting with "."); otherwise the callback gets (false, "").
    void savePictureFromUrl(void* owner, const std::string& name, const std::string& url, const PictureCallback& callback);
    // The same, shown in `target` when it arrives (an image widget, or a sprite's texture).
    void savePictureFromUrl(engine::Node* target, const std::string& name, const std::string& url);
    // The same, not reported.
    void savePictureFromUrl(const std::string& name, const std::string& url);
    // Writable folder + name + ".png" when that file exists, else empty.
    std::string getPicturePath(const std::string& name) const;

    // The plugin's events.
    void onLogin(bool ok, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& jsonData) override;
    void onPermission(bool ok, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const std::string& jsonData) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const engine::plugin::FacebookUser& user) override;

    virtual const std::string& getAppId() const { return _appId; }
    virtual void setAppId(const std::string& appId) { _appId = appId; }
    virtual const std::string& getAppSecret() const { return _appSecret; }
    virtual void setAppSecret(const std::string& appSecret) { _appSecret = appSecret; }
    virtual const std::string& getUserId() const { return _userId; }
    virtual void setUserId(const std::string& userId) { _userId = userId; }
    virtual bool getIsLoggedIn() const { return _isLoggedIn; }
    virtual void setIsLoggedIn(bool loggedIn) { _isLoggedIn = loggedIn; }
    virtual bool getIsLoadFriend() const { return _isLoadFriend; }
    virtual void setIsLoadFriend(bool loaded) { _isLoadFriend = loaded; }
    virtual const FBGraphUser& getMyUserInfo() const { return _myUserInfo; }
    virtual void setMyUserInfo(const FBGraphUser& user) { _myUserInfo = user; }

private:
    template <typename Callback>
    struct Slot {
        void* owner = nullptr;
        Callback callback;
    };

    FacebookAgent() = default;

    engine::plugin::FacebookPlugin* plugin() const;
    void share(void* owner, const engine::plugin::FacebookShareInfo& info, bool dialog, const ShareCallback& callback);
    void graphRequest(const std::string& path, engine::plugin::FacebookPlugin::HttpMethod method,
                      const engine::plugin::FacebookPlugin::Parameters& parameters, const std::string& tag);
    void sendAppRequest(const std::string& recipientId, const std::string& message, const std::string& data);
    void reportShare(FBShareRESULT result, const std::string& message);
    void onInvitations(const std::string& jsonData);
    void onRequests(const std::string& jsonData, Slot<RequestsCallback>& slot, bool gifts);
    void onMyInfo(const std::string& jsonData);

    Slot<LoginCallback> _login;
    Slot<RequestsCallback> _installedGame;
    Slot<RequestsCallback> _gifts;
    Slot<UserInfoCallback> _userInfo;
    Slot<ShareCallback> _share;
    std::vector<FBGraphUser> _friends;
    std::string _appId;
    std::string _appSecret;
    std::string _userId;
    bool _isLoggedIn = false;
    bool _isLoadFriend = false;
    FBGraphUser _myUserInfo;
    // The agent is an owner of its own requests (alive while it exists), and replies under way
    // when it goes reach nothing.
    ZuCallbackGuard _alive{this};
};
