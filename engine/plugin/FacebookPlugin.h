#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace plugin {

// One Facebook user as the plugin reports it: the player or a friend.
struct FacebookUser {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string pictureUrl;
    bool isInstalled = false;  // the user has this app installed
};

// What a share or a share dialog puts on the player's timeline.
struct FacebookShareInfo {
    enum Kind { LINK = 1, PHOTO = 2 };
    Kind kind = LINK;
    std::string link;  // links only
    std::string title;
    std::string text;   // links only
    std::string image;  // a picture address, or a picture file for a photo
};

// Told of every asynchronous outcome of the plugin, on the main thread.
class FacebookListener {
public:
    virtual ~FacebookListener() = default;

    virtual void onLogin(bool ok, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    // A Graph request's reply: the tag the request was sent with and the reply's JSON text.
    virtual void onAPI(const std::string& tag, const std::string& jsonData) = 0;
    virtual void onPermission(bool ok, const std::string& message) = 0;
    // The friend list is ready in getFriends().
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::string& jsonData) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const FacebookUser& user) = 0;
};

// The platform's Facebook service: login with permissions, the Graph API, sharing, friends and
// invitations. The host installs one implementation; the game reaches it through getInstalled().
// Main thread only; every result reaches the listener later, never from inside the call.
class FacebookPlugin {
public:
    enum class HttpMethod { GET, POST, DELETE };
    using Parameters = std::map<std::string, std::string>;

    virtual ~FacebookPlugin() = default;

    // The one the host installed, or null when the platform has none. Installing replaces the
    // previous one (not owned) and null uninstalls.
    static void install(FacebookPlugin* plugin);
    static FacebookPlugin* getInstalled();

    void setListener(FacebookListener* listener) { _listener = listener; }
    FacebookListener* getListener() const { return _listener; }

    virtual void start() = 0;

    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() = 0;
    virtual std::string getUserID() = 0;
    virtual std::string getAccessToken() = 0;
    virtual void requestReadPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void requestPublishPermissions(const std::vector<std::string>& permissions) = 0;

    // A Graph request; its reply reaches onAPI with `tag`.
    virtual void api(const std::string& path, HttpMethod method, const Parameters& parameters, const std::string& tag) = 0;

    // Shares at once, or through the platform's share dialog.
    virtual void share(const FacebookShareInfo& info) = 0;
    virtual void dialog(const FacebookShareInfo& info) = 0;

    virtual void fetchFriends() = 0;
    virtual std::vector<FacebookUser> getFriends() = 0;

    virtual void requestInvitableFriends(const Parameters& parameters) = 0;
    virtual void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                            const std::string& text) = 0;
    // The platform's own invitation dialog: an app link and a preview picture.
    virtual void inviteFriends(const std::string& appLinkUrl, const std::string& previewImageUrl) = 0;

private:
    FacebookListener* _listener = nullptr;
};

}  // namespace plugin
}  // namespace engine
