// The sound list (sound.json): every text member becomes a playable name, nothing else.
#include "FuzzSupport.h"
#include "support/Sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    Sound::share()->PreloadSound(fuzz::writeScratchFile("sound.json", fuzz::text(data, size)));
    Sound::share()->PlaySoundEffect("button", false);
    return 0;
}
