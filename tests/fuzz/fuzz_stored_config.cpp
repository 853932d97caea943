// The stored copy of the configuration (compressed text in the settings store), as read at a
// launch without a reply: inflating is capped, and what applies leaves whole custom JSON.
#include <rapidjson/document.h>

#include "FuzzSupport.h"
#include "engine/utils/JsonDocument.h"
#include "remoteconfig/ZuGame.h"
#include "utils/ZuUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    std::string stored = ZuUtils::deCompress(fuzz::text(data, size));
    fuzz::check(stored.size() <= ZuUtils::MAX_INFLATED_SIZE, "inflating stops at the cap");
    ZuGame* game = ZuGame::getInstance();
    if (game->handleData(stored) && !game->getCustomJsonString().empty()) {
        rapidjson::Document custom;
        fuzz::check(engine::json::parseObject(game->getCustomJsonString(), custom), "the custom JSON is written whole");
    }
    return 0;
}
