// The publisher server's configuration reply: a reply that is applied leaves custom JSON that is
// whole (empty, or one JSON object), never text cut off half-way.
#include <rapidjson/document.h>

#include "FuzzSupport.h"
#include "engine/utils/JsonDocument.h"
#include "remoteconfig/ZuGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpEngine();
    ZuGame* game = ZuGame::getInstance();
    if (game->handleData(fuzz::text(data, size)) && !game->getCustomJsonString().empty()) {
        rapidjson::Document custom;
        fuzz::check(engine::json::parseObject(game->getCustomJsonString(), custom), "the custom JSON is written whole");
    }
    return 0;
}
