/*
 * Stands in for a sound device by keeping two records: a list of calls in order and a map of plays
 * by id. Each action is logged first and then applied to the play's state, so a call on an unknown
 * or ended sound is still visible in the list but changes nothing. Ended plays stay in the map,
 * marked ERROR. A natural end takes two steps: finish() queues the id and update() ends it.
 */
#include "support/RecordingAudioBackend.h"

namespace testing_support {

using State = engine::AudioEngine::AudioState;

// Only the method and id are filled in; preload and setVolume add their own detail to the entry
// just pushed.
void RecordingAudioBackend::record(const std::string& method, int audioID) {
    Call call;
    call.method = method;
    call.audioID = audioID;
    _calls.push_back(call);
}

// Null means the id was never played or its play has ended, so callers need only one check.
RecordingAudioBackend::Play* RecordingAudioBackend::livePlay(int audioID) {
    auto it = _plays.find(audioID);
    return it == _plays.end() || it->second.state == State::ERROR ? nullptr : &it->second;
}

void RecordingAudioBackend::preload(const std::string& filePath) {
    record("preload");
    _calls.back().filePath = filePath;
}

int RecordingAudioBackend::play(const std::string& filePath, bool loop, float volume) {
    // A failed play uses up no id: success, failure, success gives 0, INVALID_AUDIO_ID, 1. The
    // failure is recorded as a call but gets no entry in the map.
    int id = _deviceAvailable ? _nextID++ : engine::AudioEngine::INVALID_AUDIO_ID;
    _calls.push_back({"play", filePath, id, loop, volume});
    if (id != engine::AudioEngine::INVALID_AUDIO_ID) _plays[id] = {filePath, loop, volume, State::PLAYING};
    return id;
}

void RecordingAudioBackend::stop(int audioID) {
    record("stop", audioID);
    if (Play* play = livePlay(audioID)) play->state = State::ERROR;
}

void RecordingAudioBackend::stopAll() {
    record("stopAll");
    for (auto& [id, play] : _plays) play.state = State::ERROR;
}

void RecordingAudioBackend::pause(int audioID) {
    record("pause", audioID);
    if (Play* play = livePlay(audioID)) play->state = State::PAUSED;
}

void RecordingAudioBackend::resume(int audioID) {
    record("resume", audioID);
    if (Play* play = livePlay(audioID)) play->state = State::PLAYING;
}

void RecordingAudioBackend::pauseAll() {
    record("pauseAll");
    // Ended plays are skipped, or resumeAll would bring them back to life.
    for (auto& [id, play] : _plays)
        if (play.state == State::PLAYING) play.state = State::PAUSED;
}

void RecordingAudioBackend::resumeAll() {
    record("resumeAll");
    // Plays paused one by one resume here too, since the state does not tell how they were paused.
    for (auto& [id, play] : _plays)
        if (play.state == State::PAUSED) play.state = State::PLAYING;
}

void RecordingAudioBackend::setVolume(int audioID, float volume) {
    record("setVolume", audioID);
    _calls.back().volume = volume;
    if (Play* play = livePlay(audioID)) play->volume = volume;
}

float RecordingAudioBackend::getVolume(int audioID) const {
    auto it = _plays.find(audioID);
    return it == _plays.end() || it->second.state == State::ERROR ? 0.f : it->second.volume;
}

State RecordingAudioBackend::getState(int audioID) const {
    auto it = _plays.find(audioID);
    return it == _plays.end() ? State::ERROR : it->second.state;
}

void RecordingAudioBackend::finish(int audioID) {
    // Queuing an id twice does no harm, as the second pass in update() finds the play already
    // ended.
    if (livePlay(audioID)) _finishing.push_back(audioID);
}

void RecordingAudioBackend::update() {
    for (int id : _finishing)
        if (Play* play = livePlay(id)) play->state = State::ERROR;
    _finishing.clear();
}

std::vector<std::string> RecordingAudioBackend::playedFiles() const {
    std::vector<std::string> files;
    // Failed plays are left out; a file played twice appears twice. clearRecord() empties this
    // answer as well.
    for (const Call& call : _calls)
        if (call.method == "play" && call.audioID != engine::AudioEngine::INVALID_AUDIO_ID) files.push_back(call.filePath);
    return files;
}

std::vector<int> RecordingAudioBackend::liveIDs() const {
    std::vector<int> ids;
    // The map is sorted by id, so the ids come in ascending order, which is also the order the
    // plays started.
    for (const auto& [id, play] : _plays)
        if (play.state != State::ERROR) ids.push_back(id);
    return ids;
}

void RecordingAudioBackend::clearRecord() { _calls.clear(); }

}  // namespace testing_support
