// FacebookAgent, in this order:
//   singleton and set-up ........ getInstance, destroyInstance, init
//   connectivity and login ...... checkInternetConntectedFaceBook, login, logout, state, token
//   sharing and invitations ..... share*, inviteFriends, fetchFriends
//   Graph requests .............. graphRequest, getRequest*, deleteRequest, sendAppRequest, sendGift
//   friends ..................... getOnlyFriendIDs, getFriendWithUserId
//   pictures .................... savePictureFromUrl, getPicturePath
//   plugin events ............... onLogin, onShared*, onAPI, onFetchFriends, onGetUserInfo
//   Graph replies ............... onInvitations, onRequests, onMyInfo
#include "social/FacebookAgent.h"

#include <rapidjson/document.h>

#include "Config.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Singletons.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/utils/JsonDocument.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using engine::plugin::FacebookPlugin;
using engine::plugin::FacebookShareInfo;

namespace {

FacebookAgent* g_instance = nullptr;

// A tag travels with a Graph request and comes back in onAPI, which picks the handler by it.
// kTagInstalledGame and kTagGifts are also the message text of the app requests sent to friends,
// and onRequests filters on that text, so changing either value would make requests already sent
// go unrecognised.
constexpr const char* kTagInvitePlayGame = "invite_play_game";
constexpr const char* kTagInstalledGame = "installed_game";
constexpr const char* kTagGifts = "gifts";
constexpr const char* kTagMyInfo = "my_info";
constexpr const char* kTagDeleteRequest = "delete_request";
constexpr const char* kAppRequests = "/me/apprequests";
// onMyInfo can only read what is asked for here, so a field added there has to be added to this
// list too.
constexpr const char* kMyInfoFields = "id,name,first_name,last_name,email,picture,installed";

// Ids from Graph replies become Graph paths: only plain ids may, so a reply cannot steer a
// request to another path.
bool isPlainId(const std::string& id) {
    // The loop alone would accept an empty id, which is what textMember returns when a reply has
    // none.
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Picture names become files in the writable folder: only plain names may.
bool isPlainFileName(const std::string& name) {
    // An embedded NUL is refused as well, because an interface that takes C strings would end the
    // path there and lose the ".png".
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string textMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return "";
    auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return "";
    // The length is passed so that a string containing a NUL is copied whole.
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

bool hasMember(const rapidjson::Value& object, const char* name) {
    return object.IsObject() && object.FindMember(name) != object.MemberEnd();
}

// The requests of a Graph reply: its "data" array.
const rapidjson::Value* requestList(const rapidjson::Document& document) {
    // FindMember needs an object, so callers run parseObject first. The pointer returned points
    // into the document and is valid only as long as the document is.
    auto data = document.FindMember("data");
    return data != document.MemberEnd() && data->value.IsArray() ? &data->value : nullptr;
}

std::string writablePath(const std::string& name) {
    // Does not check the name itself: savePictureFromUrl and getPicturePath both put it through
    // isPlainFileName first.
    return engine::FileUtils::getInstance()->getWritablePath() + name + ".png";
}

}  // namespace

FacebookAgent* FacebookAgent::getInstance() {
    return engine::Singletons::instance(g_instance, [] { return new FacebookAgent(); });
}

void FacebookAgent::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

FacebookAgent::~FacebookAgent() {
    // Detaches only while this agent is still the listener, so one installed since then stays in
    // place. Without this the plugin would keep a pointer to a deleted agent.
    if (FacebookPlugin* facebook = plugin(); facebook && facebook->getListener() == this) facebook->setListener(nullptr);
}

FacebookPlugin* FacebookAgent::plugin() const { return FacebookPlugin::getInstalled(); }

void FacebookAgent::init(const std::string& appId, const std::string& appSecret) {
    _myUserInfo.id.clear();
    _userId.clear();
    _isLoggedIn = false;
    _isLoadFriend = false;
    if (FacebookPlugin* facebook = plugin()) {
        // The listener is set before start() so that events raised while the plugin starts already
        // reach this agent, and the state above is cleared earlier still so that it does not wipe
        // what they bring.
        facebook->setListener(this);
        facebook->start();
    }
    _appId = appId;
    _appSecret = appSecret;
}

void FacebookAgent::init() { init(Config::FACEBOOK_APP_ID, Config::FACEBOOK_APP_SECRET); }

void FacebookAgent::checkInternetConntectedFaceBook(const std::function<void()>& action) {
    auto request = engine::adoptRef(new HttpRequest());
    request->setUrl(Config::FACEBOOK_CHECK_URL);
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback(
        _alive.wrap(engine::network::ccHttpRequestCallback([this, action](HttpClient*, HttpResponse* response) {
            if (!response || !response->isSucceed()) return;
            if (action) action();
            if (isLoggedIn() && !_isLoadFriend) {
                // Set when the fetch starts, not when the friends arrive, so another check
                // answered in the meantime does not fetch again. logout and init clear it for the
                // next login.
                _isLoadFriend = true;
                fetchFriends();
            }
        })));
    HttpClient::getInstance()->send(request);
}

void FacebookAgent::login(void* owner, const LoginCallback& loginCallback, const UserInfoCallback& userInfoCallback) {
    // The results arrive through listener events that do not say who asked, so owner and callback
    // wait in a slot. There is one slot of each kind: a second login before the first has answered
    // replaces its callbacks.
    _login = {owner, loginCallback};
    _userInfo = {owner, userInfoCallback};
    checkInternetConntectedFaceBook([this] {
        if (FacebookPlugin* facebook = plugin()) facebook->login({"email", "user_friends"});
    });
}

void FacebookAgent::logout() {
    if (FacebookPlugin* facebook = plugin()) facebook->logout();
    _friends.clear();
    // Dropping the cached answer makes isLoggedIn ask the plugin again.
    _isLoggedIn = false;
    _isLoadFriend = false;
}

bool FacebookAgent::isLoggedIn() {
    // Only a positive answer is kept. While it is false each call asks the plugin, which is how a
    // login completed there gets noticed.
    if (!_isLoggedIn) {
        FacebookPlugin* facebook = plugin();
        _isLoggedIn = facebook && facebook->isLoggedIn();
    }
    return _isLoggedIn;
}

std::string FacebookAgent::getUserID() {
    if (_userId.empty())
        if (FacebookPlugin* facebook = plugin()) _userId = facebook->getUserID();
    return _userId;
}

std::string FacebookAgent::getAccessToken() {
    FacebookPlugin* facebook = plugin();
    return facebook ? facebook->getAccessToken() : "";
}

// The two permission requests ask for each other's kind of permission, as the game always has.
void FacebookAgent::requestPublishPermissions() {
    if (FacebookPlugin* facebook = plugin()) facebook->requestReadPermissions({"public_profile", "user_friends"});
}

void FacebookAgent::requestReadPermissions() {
    if (FacebookPlugin* facebook = plugin()) facebook->requestPublishPermissions({"publish_actions"});
}

void FacebookAgent::share(void* owner, const FacebookShareInfo& info, bool dialog, const ShareCallback& callback) {
    // Without a login the call ends here: the callback is neither stored nor called, and an
    // earlier share keeps its slot.
    if (!isLoggedIn()) return;
    _share = {owner, callback};
    // The lambda runs when the check answers, by which time the caller's info may be gone, so it
    // holds a copy. The outcome comes back through the onShared events and reportShare.
    checkInternetConntectedFaceBook([this, info, dialog] {
        FacebookPlugin* facebook = plugin();
        if (!facebook) return;
        if (dialog) facebook->dialog(info);
        else facebook->share(info);
    });
}

void FacebookAgent::shareLink(void* owner, const std::string& title, const std::string& text, const std::string& link,
                              const std::string& image, const ShareCallback& callback) {
    share(owner, FacebookShareInfo{FacebookShareInfo::LINK, link, title, text, image}, false, callback);
}

void FacebookAgent::shareDialogLink(void* owner, const std::string& title, const std::string& text, const std::string& link,
                                    const std::string& image, const ShareCallback& callback) {
    share(owner, FacebookShareInfo{FacebookShareInfo::LINK, link, title, text, image}, true, callback);
}

void FacebookAgent::sharePhoto(void* owner, const std::string& title, const std::string& image,
                               const ShareCallback& callback) {
    // The fields are filled by position: type, link, title, text, image. A photo leaves link and
    // text empty.
    share(owner, FacebookShareInfo{FacebookShareInfo::PHOTO, "", title, "", image}, false, callback);
}

void FacebookAgent::shareDialogPhoto(void* owner, const std::string& title, const std::string& image,
                                     const ShareCallback& callback) {
    share(owner, FacebookShareInfo{FacebookShareInfo::PHOTO, "", title, "", image}, true, callback);
}

void FacebookAgent::inviteFriends(const std::string& appLinkUrl, const std::string& previewImageUrl) {
    if (!isLoggedIn()) return;
    checkInternetConntectedFaceBook([this, appLinkUrl, previewImageUrl] {
        if (FacebookPlugin* facebook = plugin()) facebook->inviteFriends(appLinkUrl, previewImageUrl);
    });
}

void FacebookAgent::fetchFriends() {
    if (!isLoggedIn()) return;
    if (FacebookPlugin* facebook = plugin()) facebook->fetchFriends();
}

void FacebookAgent::graphRequest(const std::string& path, FacebookPlugin::HttpMethod method,
                                 const FacebookPlugin::Parameters& parameters, const std::string& tag) {
    // The Graph requests all pass through here: the login is checked now, the connection before
    // the plugin is called. The reply comes to onAPI under the same tag, so a new kind of request
    // whose reply matters needs a branch there.
    if (!isLoggedIn()) return;
    checkInternetConntectedFaceBook([this, path, method, parameters, tag] {
        if (FacebookPlugin* facebook = plugin()) facebook->api(path, method, parameters, tag);
    });
}

void FacebookAgent::getRequestMyInfo() {
    graphRequest("/me", FacebookPlugin::HttpMethod::GET, {{"fields", kMyInfoFields}}, kTagMyInfo);
}

void FacebookAgent::getRequestFriendsInviteMe() {
    // This and the two requests below read the same list and differ only in tag; each handler
    // picks its own kind out of the full reply.
    graphRequest(kAppRequests, FacebookPlugin::HttpMethod::GET, {}, kTagInvitePlayGame);
}

void FacebookAgent::getRequestFriendsInstalledGame(void* owner, const RequestsCallback& callback) {
    // graphRequest checks this too, but only after the slot would have been overwritten. Checking
    // first leaves an earlier caller's callback in place.
    if (!isLoggedIn()) return;
    _installedGame = {owner, callback};
    graphRequest(kAppRequests, FacebookPlugin::HttpMethod::GET, {}, kTagInstalledGame);
}

void FacebookAgent::getRequestGifts(void* owner, const RequestsCallback& callback) {
    if (!isLoggedIn()) return;
    _gifts = {owner, callback};
    graphRequest(kAppRequests, FacebookPlugin::HttpMethod::GET, {}, kTagGifts);
}

void FacebookAgent::deleteRequest(const std::string& requestId) {
    // The id is the whole path here. onInvitations may pass an empty one for a request without a
    // text id, and the check drops it.
    if (isPlainId(requestId)) graphRequest(requestId, FacebookPlugin::HttpMethod::DELETE, {}, kTagDeleteRequest);
}

void FacebookAgent::sendAppRequest(const std::string& recipientId, const std::string& message, const std::string& data) {
    // The recipient becomes part of the path: "123" gives "/123/apprequests", while an id with a
    // slash in it would lead elsewhere. A refused id is dropped without a report to the caller.
    if (!isPlainId(recipientId)) return;
    graphRequest("/" + recipientId + "/apprequests", FacebookPlugin::HttpMethod::POST,
                 {{"message", message}, {"data", data}, {"access_token", _appId + "|" + _appSecret}}, "");
}

void FacebookAgent::sendGift(const std::string& recipientId, const std::string& payload) {
    // Payload "500" from user "42" is sent as "500|42". onRequests splits at the first bar, so the
    // payload must not contain one.
    sendAppRequest(recipientId, kTagGifts, payload + "|" + getUserID());
}

void FacebookAgent::sendInstalledGameForFriendInviteMe(const std::string& friendId) {
    // Here the data is the sender's id alone, and onRequests reads it back without splitting.
    sendAppRequest(friendId, kTagInstalledGame, getUserID());
}

std::vector<std::string> FacebookAgent::getOnlyFriendIDs(const std::vector<std::string>& ids) const {
    // The result follows the order of _friends, not that of ids: friends A and B with ids {B, A,
    // A} give A, A, B.
    std::vector<std::string> found;
    for (const FBGraphUser& user : _friends) {
        if (ids.empty()) {
            found.push_back(user.id);
            continue;
        }
        for (const std::string& id : ids)
            if (id == user.id) found.push_back(user.id);
    }
    return found;
}

FacebookAgent::FBGraphUser FacebookAgent::getFriendWithUserId(const std::string& id) const {
    // The record is returned as a copy, so it stays valid when onFetchFriends replaces the list.
    for (const FBGraphUser& user : _friends)
        if (user.id == id) return user;
    if (_myUserInfo.id == id) return _myUserInfo;
    return FBGraphUser{};
}

void FacebookAgent::savePictureFromUrl(void* owner, const std::string& name, const std::string& url,
                                       const PictureCallback& callback) {
    if (!isPlainFileName(name)) {
        // A refused name is reported before this function returns, whereas a download is reported
        // when its reply arrives, so a caller must be ready for its callback to run during the
        // call.
        if (callback && ZuCallbackGuard::isAlive(owner)) callback(false, "");
        return;
    }
    auto request = engine::adoptRef(new HttpRequest());
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback(
        _alive.wrap(engine::network::ccHttpRequestCallback([owner, name, callback](HttpClient*, HttpResponse* response) {
            // Checked before anything is written, so when the owner has gone by the time of the
            // reply the picture is not saved either.
            if (!ZuCallbackGuard::isAlive(owner)) return;
            bool saved = false;
            std::string path;
            if (response && response->isSucceed()) {
                const std::vector<char>& body = *response->getResponseData();
                engine::Image* image = engine::Image::create();
                if (image->initWithImageData(reinterpret_cast<const uint8_t*>(body.data()), body.size())) {
                    // Set only once the bytes have decoded as an image. A failed download or
                    // decode therefore reports (false, ""), but a failed write reports false with
                    // a path, so callers must go by the flag.
                    path = writablePath(name);
                    saved = image->saveToFile(path);
                }
            }
            if (callback) callback(saved, path);
        })));
    HttpClient::getInstance()->send(request);
}

void FacebookAgent::savePictureFromUrl(engine::Node* target, const std::string& name, const std::string& url) {
    // The agent acts as owner for this download, so the target does not have to be a registered
    // one; the reference in the callback keeps it alive instead.
    if (!target) return;
    // The reply holds the node, so a screen that closes meanwhile is not reached freed; a reply
    // that never comes lets go of it with the request.
    savePictureFromUrl(this, name, url, [target = engine::RefPtr<engine::Node>(target)](bool ok, const std::string& path) {
        if (!ok) return;
        // A target that is neither of these two types shows nothing, though the file has been
        // saved.
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(target.get())) image->loadTexture(path);
        else if (auto* sprite = dynamic_cast<engine::Sprite*>(target.get())) sprite->setTexture(path);
    });
}

void FacebookAgent::savePictureFromUrl(const std::string& name, const std::string& url) {
    // nullptr becomes an empty callback, which the full version tests for before calling. The
    // saved file can be found later through getPicturePath.
    savePictureFromUrl(this, name, url, nullptr);
}

std::string FacebookAgent::getPicturePath(const std::string& name) const {
    // The same rule as for saving, so a name from outside cannot be used to probe for files in
    // other folders.
    if (!isPlainFileName(name)) return "";
    const std::string path = writablePath(name);
    return engine::FileUtils::getInstance()->isFileExist(path) ? path : "";
}

void FacebookAgent::onLogin(bool ok, const std::string& message) {
    // The caller hears of a failure as well as a success, and before any of the follow-up requests
    // below are made.
    if (_login.callback && ZuCallbackGuard::isAlive(_login.owner)) _login.callback(ok, message);
    if (!ok) return;
    getRequestFriendsInviteMe();
    // fetchFriends goes straight to the plugin and does not set the flag. Left false, it would
    // make the connection check started by the request above fetch the friends a second time when
    // it answers.
    _isLoadFriend = true;
    fetchFriends();
}

void FacebookAgent::reportShare(FBShareRESULT result, const std::string& message) {
    // The three share outcomes end here. The owner is checked at this moment, not when the share
    // began, because its screen may have closed while the player was in the dialog.
    if (_share.callback && ZuCallbackGuard::isAlive(_share.owner)) _share.callback(result, message);
}

void FacebookAgent::onSharedSuccess(const std::string& message) { reportShare(ShareSucceeded, message); }

void FacebookAgent::onSharedFailed(const std::string& message) { reportShare(ShareFailed, message); }

void FacebookAgent::onSharedCancel() { reportShare(ShareCanceled, ""); }

void FacebookAgent::onAPI(const std::string& tag, const std::string& jsonData) {
    // Replies are told apart by tag alone. A tag without a branch, such as kTagDeleteRequest, has
    // its reply ignored.
    if (tag == kTagInvitePlayGame) onInvitations(jsonData);
    else if (tag == kTagInstalledGame) onRequests(jsonData, _installedGame, false);
    else if (tag == kTagGifts) onRequests(jsonData, _gifts, true);
    else if (tag == kTagMyInfo) onMyInfo(jsonData);
}

void FacebookAgent::onPermission(bool, const std::string&) {}

void FacebookAgent::onFetchFriends(bool, const std::string&) {
    _friends.clear();
    // The event carries no list, so the friends are copied from the plugin, replacing the old ones
    // whatever the outcome reported.
    if (FacebookPlugin* facebook = plugin()) _friends = facebook->getFriends();
    // Chained here so that each friend fetch also refreshes the player's own profile, which
    // arrives later in onMyInfo.
    getRequestMyInfo();
}

void FacebookAgent::onRequestInvitableFriends(const std::string&) {}

void FacebookAgent::onInviteFriendsWithInviteIdsResult(bool, const std::string&) {}

void FacebookAgent::onInviteFriendsResult(bool, const std::string&) {}

void FacebookAgent::onGetUserInfo(const engine::plugin::FacebookUser& user) {
    // Answers the second callback given to login. _myUserInfo is not touched here; it is filled
    // from the Graph reply in onMyInfo.
    if (_userInfo.callback && ZuCallbackGuard::isAlive(_userInfo.owner)) _userInfo.callback(user);
}

void FacebookAgent::onInvitations(const std::string& jsonData) {
    rapidjson::Document document;
    if (!engine::json::parseObject(jsonData, document)) return;
    const rapidjson::Value* requests = requestList(document);
    if (!requests) return;
    for (const rapidjson::Value& request : requests->GetArray()) {
        // sendAppRequest puts a message on what it sends, so a request with one is a notice or a
        // gift and is left for onRequests. One without a message is taken as an invitation.
        if (!request.IsObject() || hasMember(request, "message")) continue;
        auto from = request.FindMember("from");
        // Tells the inviter that the game is installed. A missing or non-text id comes out empty
        // and is dropped in sendAppRequest.
        if (from != request.MemberEnd()) sendInstalledGameForFriendInviteMe(textMember(from->value, "id"));
        // Removes the invitation even when it names no sender; otherwise it would be in the list
        // again at the next login and be answered again.
        deleteRequest(textMember(request, "id"));
    }
}

void FacebookAgent::onRequests(const std::string& jsonData, Slot<RequestsCallback>& slot, bool gifts) {
    if (!slot.callback || !ZuCallbackGuard::isAlive(slot.owner)) return;
    std::vector<FBRequestRESULT> found;
    rapidjson::Document document;
    // A reply that does not parse or has no list is walked as an empty array, so the callback
    // still runs, with no requests, and the caller is not left waiting.
    const rapidjson::Value* requests = engine::json::parseObject(jsonData, document) ? requestList(document) : nullptr;
    // Const like *requests, so that the conditional below yields a reference; RapidJSON values
    // cannot be copied.
    static const rapidjson::Value kNoRequests(rapidjson::kArrayType);
    for (const rapidjson::Value& request : (requests ? *requests : kNoRequests).GetArray()) {
        // Invitations have no message, which reads as empty text, so they are skipped here along
        // with the other kind.
        if (textMember(request, "message") != (gifts ? kTagGifts : kTagInstalledGame)) continue;
        FBRequestRESULT result;
        result.requestId = textMember(request, "id");
        const std::string data = textMember(request, "data");
        if (gifts) {
            const size_t bar = data.find('|');
            // "500|42" gives payload "500" and sender "42". Without a bar, find returns npos, so
            // the whole text becomes the payload and the sender stays empty.
            result.payload = data.substr(0, bar);
            if (bar != std::string::npos) result.senderId = data.substr(bar + 1);
            result.type = 1;
        } else {
            result.senderId = data;
            result.type = 0;
        }
        found.push_back(result);
    }
    // The list is local to this call, so a callback that needs it later must copy it.
    slot.callback(found);
}

void FacebookAgent::onMyInfo(const std::string& jsonData) {
    rapidjson::Document document;
    if (!engine::json::parseObject(jsonData, document)) return;
    auto copy = [&document](const char* name, std::string& field) {
        // A member missing from the reply leaves the earlier value alone, while one that is
        // present but not text empties the field.
        if (hasMember(document, name)) field = textMember(document, name);
    };
    copy("id", _myUserInfo.id);
    copy("name", _myUserInfo.name);
    copy("first_name", _myUserInfo.firstName);
    copy("last_name", _myUserInfo.lastName);
    copy("email", _myUserInfo.email);
    auto installed = document.FindMember("installed");
    // Unlike the text fields, this one falls back to false when the reply leaves it out or it is
    // not a boolean.
    _myUserInfo.isInstalled = installed != document.MemberEnd() && installed->value.IsBool() && installed->value.GetBool();
    auto picture = document.FindMember("picture");
    if (picture != document.MemberEnd() && picture->value.IsObject()) {
        auto data = picture->value.FindMember("data");
        // The address sits two levels down, as in {"picture": {"data": {"url": "..."}}}. hasMember
        // also covers a "data" that is not an object, so an unexpected shape keeps the earlier
        // address.
        if (data != picture->value.MemberEnd() && hasMember(data->value, "url"))
            _myUserInfo.pictureUrl = textMember(data->value, "url");
    }
}
