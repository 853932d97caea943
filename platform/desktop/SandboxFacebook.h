#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/plugin/FacebookPlugin.h"

namespace desktop {

// The desktop's Facebook: one fake account for the run, read from a file of users (the player,
// friends, and the app requests waiting for the player: invitations, gifts, installed-game
// notices). It answers the plugin calls a frame later, as a phone's service answers after a
// round trip, and keeps what the game sends (requests, deletions) for the rest of the run.
// The Graph paths it knows: "/me", "/me/apprequests" (GET), "/ID/apprequests" (POST) and a
// request id (DELETE); any other gets an error reply.
class SandboxFacebook : public engine::plugin::FacebookPlugin {
public:
    static constexpr const char* USERS_FILE = "sandbox/facebook_users.json";

    // `usersFile` is read through the engine's file services; a missing or broken file gives an
    // account with no friends and no requests. `approveLogin` false: the login dialog is cancelled.
    SandboxFacebook(const std::string& usersFile, bool loggedIn, bool approveLogin);
    ~SandboxFacebook() override;

    void start() override {}
    void login(const std::vector<std::string>& permissions) override;
    void logout() override { _loggedIn = false; }
    bool isLoggedIn() override { return _loggedIn; }
    std::string getUserID() override;
    std::string getAccessToken() override;
    void requestReadPermissions(const std::vector<std::string>& permissions) override;
    void requestPublishPermissions(const std::vector<std::string>& permissions) override;
    void api(const std::string& path, HttpMethod method, const Parameters& parameters, const std::string& tag) override;
    void share(const engine::plugin::FacebookShareInfo& info) override;
    void dialog(const engine::plugin::FacebookShareInfo& info) override;
    void fetchFriends() override;
    std::vector<engine::plugin::FacebookUser> getFriends() override;
    void requestInvitableFriends(const Parameters& parameters) override;
    void inviteFriendsWithInviteIds(const std::vector<std::string>& ids, const std::string& title,
                                    const std::string& text) override;
    void inviteFriends(const std::string& appLinkUrl, const std::string& previewImageUrl) override;

    // The account, as the Android side's bridge answers report it.
    bool approvesLogin() const { return _approveLogin; }
    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }
    const engine::ValueMap& player() const { return _player; }
    const engine::ValueVector& friends() const { return _friends; }
    const engine::ValueVector& appRequests() const { return _requests; }
    // Records a request the game sent (its parameters and the recipient) and returns its new id.
    std::string recordSentRequest(const std::string& to, engine::ValueMap parameters);
    // Removes a waiting app request; false when there is none of that id.
    bool deleteAppRequest(const std::string& id);
    const std::vector<engine::ValueMap>& sentRequests() const { return _sent; }
    const std::vector<engine::plugin::FacebookShareInfo>& shares() const { return _shares; }

private:
    // Runs `event` with the listener on the next frame, when there is a listener then.
    void later(std::function<void(engine::plugin::FacebookListener&)> event);
    void update();
    std::string graphReply(const std::string& path, HttpMethod method, const Parameters& parameters);
    void shared(const engine::plugin::FacebookShareInfo& info);

    struct Pending {
        unsigned long afterFrame;
        std::function<void(engine::plugin::FacebookListener&)> event;
    };

    bool _loggedIn;
    bool _approveLogin;
    engine::ValueMap _player;
    engine::ValueVector _friends;
    engine::ValueVector _requests;
    std::vector<engine::ValueMap> _sent;
    std::vector<engine::plugin::FacebookShareInfo> _shares;
    std::vector<Pending> _pending;
};

}  // namespace desktop
