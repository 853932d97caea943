// The sound list (sound.json): every text member becomes a playable name, nothing else.
#include <memory>

#include "FuzzSupport.h"
#include "engine/audio/AudioEngine.h"
#include "support/RecordingAudioBackend.h"
#include "support/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    // A fresh recording for each input: one kept for the whole run grows with every preload and
    // play until the fuzzer runs out of memory.
    engine::AudioEngine::setBackend(std::make_unique<testing_support::RecordingAudioBackend>());
    Sound::share()->PreloadSound(fuzz::writeScratchFile("sound.json", fuzz::text(data, size)));
    Sound::share()->PlaySoundEffect("button", false);
    return 0;
}
