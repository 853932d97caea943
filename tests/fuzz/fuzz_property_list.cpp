// Property lists (sprite-sheet atlases): any text parses into a value or nothing, and the sprite
// frame cache takes any atlas.
#include "FuzzSupport.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/SpriteFrameCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    const std::string text = fuzz::text(data, size);
    engine::PropertyList::parse(text);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(fuzz::writeScratchFile("sheet.plist", text));
    frames->removeSpriteFrames();
    fuzz::drainAutoreleased();
    return 0;
}
