// Skeleton files and their atlases: any text gives a skeleton whose slots hang from its bones, or
// none.
#include <string>

#include "FuzzSupport.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    // The atlas follows a line "@atlas", when there is one.
    const std::string input = fuzz::text(data, size);
    const size_t split = input.find("\n@atlas\n");
    engine::Atlas* atlas = engine::Atlas::createFromText(split == std::string::npos ? "" : input.substr(split + 8));
    if (engine::SkeletonData* skeleton = engine::SkeletonData::create(input.substr(0, split), atlas, 1.f)) {
        for (const auto& slot : skeleton->getSlots()) {
            fuzz::check(slot.bone >= 0 && static_cast<size_t>(slot.bone) < skeleton->getBones().size(),
                        "a slot hangs from a bone of the skeleton");
        }
    }
    fuzz::drainAutoreleased();
    return 0;
}
