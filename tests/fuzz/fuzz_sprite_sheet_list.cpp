// The sprite-sheet list (loading.json): the sheets it names are loaded, whatever else it holds.
#include "FuzzSupport.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/Kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    Kit::loadResource(fuzz::writeScratchFile("loading.json", fuzz::text(data, size)));
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    fuzz::drainAutoreleased();
    return 0;
}
