// The engine's settings store (UserDefault.xml): whatever the file holds, a value written reads
// back after a restart.
#include "FuzzSupport.h"
#include "engine/platform/UserDefault.h"
#include "support/SaveKeys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    engine::UserDefault::destroyInstance();
    fuzz::writeScratchFile("UserDefault.xml", fuzz::text(data, size));
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->getStringForKey(save_keys::STORED_CONFIGURATION, "");
    settings->getIntegerForKey("wins", 0);
    settings->setStringForKey("fuzzKey", "a <b> & \"c\"");
    engine::UserDefault::destroyInstance();
    fuzz::check(engine::UserDefault::getInstance()->getStringForKey("fuzzKey", "") == "a <b> & \"c\"",
                "a value written reads back after a restart");
    return 0;
}
