#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/platform/JniHelper.h"
#include "platform/desktop/SandboxHostLog.h"
#include "platform/desktop/SandboxSettings.h"

namespace desktop {

// The phone's side of the app on the desktop. While it lives it is the bridge's Android end (every
// message the game sends reaches it) and it answers the static methods the library asks through
// the JNI facility (is a video ready, is an app installed, is the network up...). Replies go back
// through the bridge's receiving entry on the main thread, at the earliest a frame after the
// message, in game time, as a phone's answers would. The ads, overlays, store and Facebook parts
// add their own answers with onMessage / addQuery; everything crossing is written to the
// `--bridge-log` file. One host at a time.
class SandboxAds;
class SandboxOverlay;

class SandboxHost {
public:
    SandboxHost(const SandboxSettings& settings, bool headless, const std::string& bridgeLogPath);
    ~SandboxHost();
    SandboxHost(const SandboxHost&) = delete;
    SandboxHost& operator=(const SandboxHost&) = delete;

    // The running host, or null.
    static SandboxHost* getInstance();

    const SandboxSettings& settings() const { return _settings; }
    bool isHeadless() const { return _headless; }

    using MessageHandler = std::function<void(const engine::Value& params)>;
    // Runs `handler` for every message of that name (replacing an earlier handler).
    void onMessage(const std::string& name, MessageHandler handler);
    // Offers a static method; each call and its answer is logged.
    void addQuery(const std::string& className, const std::string& method, const std::string& signature,
                  engine::JniHelper::StaticMethod answer);

    // Hands a reply to the game `delay` game seconds from now, and never before the next frame.
    void reply(const std::string& name, const engine::Value& params = engine::Value::Null, double delay = 0.0);
    // Runs `action` on the main thread once `delay` game seconds have passed (next frame at the
    // earliest).
    void after(double delay, std::function<void()> action);
    // Game seconds since the host started.
    double now() const { return _now; }

    // A link the game opens: printed, logged, and in a window with open-links=yes handed to the
    // desktop's browser when it is a web address.
    bool openLink(const std::string& url);

    // What the phone's side draws above the game (the director's overlay node while the host lives).
    SandboxOverlay& overlay() { return *_overlay; }

    // The game's message, as the bridge's ReceiveCppMessage gets it.
    void receive(const std::string& envelope);

private:
    void registerStandardQueries();
    void update(float dt);
    // With exit-answer=yes or no, presses that button of the exit dialog a second after it opens.
    void answerExitDialog(float dt);

    struct Pending {
        double due;
        unsigned long askedAtTick;  // runs in a later tick, so never in the frame that asked
        std::function<void()> action;
    };

    SandboxSettings _settings;
    bool _headless;
    SandboxHostLog _log;
    std::map<std::string, MessageHandler> _handlers;
    std::vector<std::tuple<std::string, std::string, std::string>> _queries;
    std::vector<Pending> _pending;
    double _now = 0.0;
    unsigned long _ticks = 0;
    double _killFrame;
    std::string _exitAnswer;
    double _exitDialogSeconds = 0.0;
    engine::RefPtr<SandboxOverlay> _overlay;
    std::unique_ptr<SandboxAds> _ads;
};

}  // namespace desktop
