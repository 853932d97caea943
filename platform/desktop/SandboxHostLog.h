#pragma once

#include <cstdio>
#include <string>

#include "engine/base/Value.h"

namespace desktop {

// The `--bridge-log FILE` of a run: everything that crosses between the game and the phone's side,
// one JSON object a line, flushed line by line so a run that is killed keeps all it did.
//   {"frame":N,"dir":"out","name":"loadAdmobReward"}                  a message the game sent
//   {"frame":N,"dir":"in","name":"showRewardAdComplete","params":{..}} a reply handed to the game
//   {"frame":N,"dir":"query","class":"com/velmar/lib/ZuUtils","name":"isRewardAdReady","args":[],"answer":true}
//   {"frame":N,"dir":"open","url":"market://details?id=..."}            a link the game opened
//   {"frame":N,"dir":"http","name":"GET","url":"http://..."}            a request to a server
// "params" is left out when the envelope has none. Without a file nothing is written.
class SandboxHostLog {
public:
    SandboxHostLog() = default;
    ~SandboxHostLog();
    SandboxHostLog(const SandboxHostLog&) = delete;
    SandboxHostLog& operator=(const SandboxHostLog&) = delete;

    // Starts a new log at `path`, replacing an older file; false when it cannot be written.
    bool open(const std::string& path);

    // `envelope` is the bridge's own text: its name and parameters are logged as they are.
    void message(const char* dir, const std::string& envelope);
    void query(const std::string& className, const std::string& method, const engine::ValueVector& arguments,
               const engine::Value& answer);
    void link(const std::string& url);
    void http(const std::string& method, const std::string& url);

private:
    // Takes the object (a jansson reference), adds the frame and writes it as one line.
    void write(void* object);

    std::FILE* _file = nullptr;
};

}  // namespace desktop
