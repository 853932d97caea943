/*
 * Puts one fake Facebook account behind both roads the game can take: the plugin interface, and
 * the messages and static queries the host answers. Starting builds the account from the settings,
 * installs it as the plugin and registers handlers that capture it by reference, so the account
 * has to outlive every message and query. Answers to messages leave through the host's reply,
 * which holds them until a later tick.
 */
#include "platform/desktop/SandboxFacebookBridge.h"

#include <cstdio>
#include <memory>

#include "platform/ZuPlatform.h"
#include "platform/desktop/SandboxFacebook.h"
#include "platform/desktop/SandboxHost.h"
#include "social/ZuFacebook.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace desktop {

namespace {

std::unique_ptr<SandboxFacebook> g_facebook;

// Gives an empty string for a missing key, so a user entry without a name still yields a reply
// with all its fields.
std::string text(const ValueMap& map, const char* key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second.asString();
}

Value loginReply(const SandboxFacebook& facebook) {
    ValueVector friends;
    for (const Value& entry : facebook.friends())
        friends.push_back(Value(
            ValueMap{{"id", Value(text(entry.asValueMap(), "id"))}, {"name", Value(text(entry.asValueMap(), "name"))}}));
    ValueMap profile{{"userId", Value(text(facebook.player(), "id"))}, {"fullName", Value(text(facebook.player(), "name"))}};
    return Value(ValueMap{{"userProfile", Value(profile)}, {"friendList", Value(friends)}});
}

void answerMessages(SandboxHost& host, SandboxFacebook& facebook) {
    host.onMessage("facebookLogin", [&host, &facebook](const Value&) {
        // A cancelled login dialog sends nothing back.
        if (!facebook.approvesLogin()) return;
        // Set before the reply is queued, so isLoggedIn already answers true when the game
        // receives the success message.
        facebook.setLoggedIn(true);
        host.reply("facebookLoginSuccess", loginReply(facebook));
    });
    host.onMessage("facebookLoadProfile", [&host, &facebook](const Value&) {
        if (facebook.isLoggedIn()) host.reply("facebookLoginSuccess", loginReply(facebook));
    });
    for (const char* share : {"facebookShare", "facebookShareLink"}) {
        host.onMessage(share, [&host, &facebook](const Value&) {
            if (facebook.isLoggedIn()) host.reply("facebookShareSuccess");
        });
    }
    host.onMessage("facebookInvite", [](const Value&) { std::printf("sandbox: Facebook invitation dialog\n"); });
    host.onMessage("facebookSendRequest", [&host, &facebook](const Value& params) {
        ValueMap sent = params.asValueMap();
        const std::string id = facebook.recordSentRequest(text(sent, "to"), sent);
        // The account took its own copy of the map, so the id is added to the echo for the game
        // and not to that copy.
        sent["request"] = Value(id);
        host.reply("facebookSendRequestSuccess", Value(sent));
    });
    host.onMessage("facebookGetAppRequest", [&host, &facebook](const Value&) {
        host.reply("facebookGetAppRequestSuccess", Value(ValueMap{{"data", Value(facebook.appRequests())}}));
    });
    host.onMessage("facebookDeleteRequest", [&host, &facebook](const Value& params) {
        const std::string id = text(params.asValueMap(), "id");
        // An unknown id is still answered under this name, with "success" false.
        host.reply("facebookDeleteRequestSuccess",
                   Value(ValueMap{{"id", Value(id)}, {"success", Value(facebook.deleteAppRequest(id))}}));
    });
    host.onMessage("facebookLogout", [&facebook](const Value&) { facebook.setLoggedIn(false); });

    for (const char* className : {ZuPlatform::UTILS_CLASS, ZuFacebook::JAVA_CLASS})
        host.addQuery(className, "isLoggedIn", "()Z",
                      [&facebook](const ValueVector&) { return Value(facebook.isLoggedIn()); });
}

}  // namespace

void startSandboxFacebook(SandboxHost& host) {
    const SandboxSettings& settings = host.settings();
    // Any facebook-login value other than "approve", such as "cancel", makes the login message end
    // without an answer.
    g_facebook = std::make_unique<SandboxFacebook>(SandboxFacebook::USERS_FILE, settings.flag("logged-in", false),
                                                   settings.text("facebook-login", "approve") == "approve");
    // The plugin gets a plain pointer; g_facebook keeps ownership until stopSandboxFacebook.
    engine::plugin::FacebookPlugin::install(g_facebook.get());
    answerMessages(host, *g_facebook);
}

void stopSandboxFacebook() { g_facebook.reset(); }

SandboxFacebook* sandboxFacebook() { return g_facebook.get(); }

}  // namespace desktop
