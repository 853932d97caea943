/*
 * Plays the phone's part for the game on a desktop: it takes the game's JSON messages, answers
 * static method queries and sends replies back through the bridge. A message goes from receive to
 * the handler registered under its name; a handler's reply is queued by after and delivered from
 * update, which the scheduler calls each frame. Queries are answered at once, inside the call. The
 * constructor hooks this object into several engine singletons, and the destructor takes those
 * hooks back.
 */
#include "platform/desktop/SandboxHost.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include <jansson.h>

#include "bridge/BridgeJson.h"
#include "bridge/NativeBridge.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "platform/ZuPlatform.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/SandboxAds.h"
#include "platform/desktop/SandboxFacebookBridge.h"
#include "platform/desktop/SandboxOverlay.h"
#include "platform/desktop/SingleTouch.h"
#include "utils/ZuExitDialog.h"

namespace desktop {

namespace {

SandboxHost* g_host = nullptr;
const char* const kUpdateKey = "sandbox-host";
const char* const kFacebookClass = "com/velmar/lib/ZuFacebook";
const char* const kMarketPrefix = "market://details?";

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// A store link has no browser of its own on a desktop: its web page shows the same app.
std::string webAddress(const std::string& url) {
    // The prefix includes the question mark, so only the query is carried over: id=a.b stands
    // unchanged behind the store page's address. Other market links, such as searches, and plain
    // web addresses pass through as they are.
    if (startsWith(url, kMarketPrefix))
        return "https://play.google.com/store/apps/details?" + url.substr(std::string(kMarketPrefix).size());
    return url;
}

}  // namespace

SandboxHost::SandboxHost(const SandboxSettings& settings, bool headless, const std::string& bridgeLogPath)
    : _settings(settings),
      _headless(headless),
      _killFrame(settings.number("kill-at-frame", -1.0)),
      _exitAnswer(settings.text("exit-answer", "player")),
      _overlay(SandboxOverlay::create()) {
    engine::Director::getInstance()->setNotificationNode(_overlay);
    g_host = this;
    if (!bridgeLogPath.empty() && !_log.open(bridgeLogPath))
        std::fprintf(stderr, "blackjack: cannot write the bridge log %s\n", bridgeLogPath.c_str());
    engine::JniHelper::registerStaticMethod(NativeBridge::ANDROID_CLASS, NativeBridge::RECEIVE_METHOD,
                                            NativeBridge::RECEIVE_SIGNATURE, [this](const engine::ValueVector& args) {
                                                receive(args.empty() ? std::string() : args[0].asString());
                                                return engine::Value();
                                            });
    // Both this call and startSandboxFacebook register isLoggedIn on the utilities class: first
    // with the fixed value of the logged-in setting, then with one that reads the live account.
    // Swapping the two calls would change which registration comes last.
    registerStandardQueries();
    _ads = std::make_unique<SandboxAds>(*this, *_overlay);
    startSandboxFacebook(*this);
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0.f, false,
                                                              kUpdateKey);
}

SandboxHost::~SandboxHost() {
    // The hooks removed below hold a pointer to this host and sit in engine objects that outlive
    // it, so they have to go before the members do.
    stopSandboxFacebook();
    auto* director = engine::Director::getInstance();
    if (director->getNotificationNode() == _overlay.get()) director->setNotificationNode(nullptr);
    auto* http = engine::network::HttpClient::getInstance();
    // The client is shared by the whole process, so a run with the network off must not leave it
    // offline for whatever comes next.
    http->setNetworkAvailable(true);
    http->setSendObserver(nullptr);
    engine::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
    engine::JniHelper::unregisterStaticMethod(NativeBridge::ANDROID_CLASS, NativeBridge::RECEIVE_METHOD,
                                              NativeBridge::RECEIVE_SIGNATURE);
    for (const auto& [className, method, signature] : _queries)
        engine::JniHelper::unregisterStaticMethod(className, method, signature);
    // Browser windows started by the run are the desktop's now; only their process entries go.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {}
    if (g_host == this) g_host = nullptr;
}

SandboxHost* SandboxHost::getInstance() { return g_host; }

void SandboxHost::registerStandardQueries() {
    const std::vector<std::string> installed = _settings.list("installed");
    addQuery(ZuPlatform::UTILS_CLASS, "isAppInstalled", "(Ljava/lang/String;)Z",
             [installed](const engine::ValueVector& args) {
                 const std::string package = args.empty() ? std::string() : args[0].asString();
                 for (const std::string& name : installed)
                     if (name == package) return engine::Value(true);
                 return engine::Value(false);
             });
    const bool online = _settings.flag("network", true);
    auto* http = engine::network::HttpClient::getInstance();
    http->setNetworkAvailable(online);
    http->setSendObserver([this](const std::string& method, const std::string& url) { _log.http(method, url); });
    addQuery(ZuPlatform::UTILS_CLASS, "isNetworkAvailable", "()Z",
             [online](const engine::ValueVector&) { return engine::Value(online); });
    const std::string deviceId = _settings.text("device-id", "sandbox-device");
    addQuery(ZuPlatform::UTILS_CLASS, "getDeviceId", "()Ljava/lang/String;",
             [deviceId](const engine::ValueVector&) { return engine::Value(deviceId); });
    const bool loggedIn = _settings.flag("logged-in", false);
    for (const char* className : {ZuPlatform::UTILS_CLASS, kFacebookClass})
        addQuery(className, "isLoggedIn", "()Z", [loggedIn](const engine::ValueVector&) { return engine::Value(loggedIn); });
    addQuery(ZuPlatform::NOTIFICATION_CLASS, "showNotification", "(Ljava/lang/String;II)V",
             [](const engine::ValueVector& args) {
                 if (!args.empty()) std::printf("sandbox: notification \"%s\"\n", args[0].asString().c_str());
                 return engine::Value();
             });
    // Logged as the link it opens rather than as a query.
    _queries.emplace_back(engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z");
    // Registered directly rather than through addQuery, so the entry put in _queries above is what
    // lets the destructor unregister it.
    engine::JniHelper::registerStaticMethod(
        engine::Application::ANDROID_HELPER_CLASS, "openURL", "(Ljava/lang/String;)Z",
        [this](const engine::ValueVector& args) {
            return engine::Value(openLink(args.empty() ? std::string() : args[0].asString()));
        });
}

void SandboxHost::onMessage(const std::string& name, MessageHandler handler) { _handlers[name] = std::move(handler); }

void SandboxHost::addQuery(const std::string& className, const std::string& method, const std::string& signature,
                           engine::JniHelper::StaticMethod answer) {
    _queries.emplace_back(className, method, signature);
    engine::JniHelper::registerStaticMethod(className, method, signature,
                                            [this, className, method, answer](const engine::ValueVector& args) {
                                                // The answer comes first because the log line
                                                // includes it; a query made while answering is
                                                // therefore logged before this one.
                                                engine::Value result = answer(args);
                                                _log.query(className, method, args, result);
                                                return result;
                                            });
}

void SandboxHost::receive(const std::string& envelope) {
    _log.message("out", envelope);
    json_error_t error;
    // Text that isn't JSON gives null here, which the jansson calls below accept: no name is
    // found, and the message ends up only in the log.
    json_t* parsed = json_loadb(envelope.data(), envelope.size(), 0, &error);
    const json_t* name = json_object_get(parsed, "calling_method_name");
    if (json_is_string(name)) {
        auto handler = _handlers.find(json_string_value(name));
        if (handler != _handlers.end()) {
            // A copy: a handler may replace itself.
            MessageHandler run = handler->second;
            run(BridgeJson::toValue(json_object_get(parsed, "calling_method_params")));
        }
    }
    // The name and parameters are borrowed from this tree, so it is released only after the
    // handler has run.
    json_decref(parsed);
}

void SandboxHost::reply(const std::string& name, const engine::Value& params, double delay) {
    after(delay, [this, name, params] {
        json_t* envelope = json_object();
        json_object_set_new(envelope, "calling_method_name", json_string(name.c_str()));
        if (json_t* json = BridgeJson::toJson(params)) json_object_set_new(envelope, "calling_method_params", json);
        char* text = json_dumps(envelope, JSON_COMPACT);
        json_decref(envelope);
        const std::string line = text ? text : "";
        std::free(text);
        _log.message("in", line);
        NativeBridge::CPPNativeCallHandler(line);
    });
}

void SandboxHost::after(double delay, std::function<void()> action) {
    // With _now at 5.0 and a delay of 1.5 the action is due at 6.5. A delay of zero is due at
    // once, but the recorded tick holds it back until update has counted one more.
    _pending.push_back(Pending{_now + delay, _ticks, std::move(action)});
}

void SandboxHost::answerExitDialog(float dt) {
    if (_exitAnswer == "player") return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* board = scene ? scene->getChildByTag(ZuExitDialog::BOARD_TAG) : nullptr;
    if (!board) {
        _exitDialogSeconds = 0.0;
        return;
    }
    // Counts only while the dialog stays open: at 0.25 seconds a frame the button is pressed on
    // the fourth frame. Closing the dialog earlier starts the count again from zero.
    _exitDialogSeconds += dt;
    if (_exitDialogSeconds < 1.0) return;
    // Cleared before the search, so a board that stays up, or has no such button, is tried again a
    // second later rather than every frame.
    _exitDialogSeconds = 0.0;
    const std::string title = _exitAnswer == "yes" ? "Yes" : "No";
    for (engine::Node* child : board->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Button*>(child);
        if (!button || button->getTitleText() != title) continue;
        // Pressed as a finger would, so the dialog's own handlers run.
        const engine::Vec2 centre = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        SingleTouch finger;
        finger.down(centre);
        finger.up(centre);
        // The press may have changed the board's children, so the loop must not go on.
        return;
    }
}

bool SandboxHost::openLink(const std::string& url) {
    if (url.empty()) return false;
    _log.link(url);
    std::printf("sandbox: open %s\n", url.c_str());
    std::fflush(stdout);
    if (!_headless && _settings.flag("open-links", false)) openWebAddress(webAddress(url));
    return true;
}

void SandboxHost::update(float dt) {
    _now += dt;
    ++_ticks;
    // The default of -1 turns the kill below off. With 120 the process ends at the first update
    // whose frame count is 120 or more; SIGKILL can't be caught, so no destructor runs.
    const unsigned long frame = engine::Director::getInstance()->getTotalFrames();
    // A crash test's end: nothing is flushed or saved beyond what the game already wrote.
    if (_killFrame >= 0.0 && static_cast<double>(frame) >= _killFrame) ::raise(SIGKILL);
    // Collects every child process that has exited, so closed browser windows don't pile up as
    // zombies; the loop ends when none is left to collect.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {}
    answerExitDialog(dt);
    // Actions due now run in the order they were asked for; those they add wait for a later frame.
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // An action asked for by another action in tick 8 carries tick 8 and waits for tick 9,
        // even with no delay. The 1e-9 allows for rounding in the summed frame times.
        if (it->due <= _now + 1e-9 && it->askedAtTick < _ticks) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Run from a separate list because an action may call after, which grows _pending and would
    // invalidate the iterator used above.
    for (Pending& pending : due) pending.action();
}

}  // namespace desktop
