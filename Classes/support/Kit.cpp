#include "support/Kit.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "engine/core/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/utils/JsonDocument.h"
#include "support/FileProblem.h"

namespace {

struct RatioBand {
    double low;
    double high;
    float result;
};

// Tested in this order, ends included, so a ratio on a shared bound goes to the earlier band.
// The results are the literal values the resource choice compares against, not 16/9, 5/3, 4/3.
constexpr RatioBand kBands[] = {
    {1.71, 1.85, 1.777f}, {1.63, 1.70, 1.666f}, {1.43, 1.53, 1.5f}, {1.28, 1.43, 1.333f}, {1.53, 1.63, 1.6f},
};

}  // namespace

float Kit::getRatio() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Computed in single precision and only then widened: a ratio whose float lies just below a
    // bound (the float nearest to 1.43, say) belongs to the band below it.
    float ratio = std::max(visible.width, visible.height) / std::min(visible.width, visible.height);
    double widened = ratio;
    for (const RatioBand& band : kBands) {
        if (widened >= band.low && widened <= band.high) return band.result;
    }
    return ratio;
}

std::string Kit::loadResource(const std::string& path) {
    rapidjson::Document list;
    std::string why;
    if (!engine::json::readObjectFile(path, list, &why)) return jsonProblem(path, why);
    for (const auto& member : list.GetObject()) {
        // Compared with its length: a name such as "plish\u0000x" is another member.
        if (member.name != "plish" || !member.value.IsArray()) continue;
        for (const auto& sheet : member.value.GetArray()) {
            if (sheet.IsString()) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.GetString());
        }
    }
    return "";
}
