/*
 * Keeps two maps under the same key, the path prefix plus the name: renderers, loaded once per
 * skeleton, and animation nodes handed back for reuse. A request for a node first looks among
 * those handed back, and otherwise builds one from the renderer's data, loading it if needed. As
 * the prefix is part of the key, a node pushed under one prefix is not found after setPath()
 * changes it.
 */
#include "support/SkeletonRendererCache.h"

#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Singletons.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/utils/JsonDocument.h"

SkeletonRendererCache* SkeletonRendererCache::share() {
    static SkeletonRendererCache* instance = nullptr;
    return engine::Singletons::instance(instance);
}

SkeletonRendererCache::~SkeletonRendererCache() = default;

void SkeletonRendererCache::loadAllSkeletonData(const std::string& listFile) {
    rapidjson::Document document;
    if (!engine::json::readObjectFile(listFile, document)) return;
    // Gathered first and loaded after the loop, because "folder_spine" may stand after the arrays
    // and each load needs the prefix.
    std::vector<std::string> names;
    for (const auto& member : document.GetObject()) {
        // Compared with its length, NULs included: only a member named exactly so holds the prefix.
        if (member.name == "folder_spine") {
            if (member.value.IsString()) setPath(member.value.GetString());
        } else if (member.value.IsArray()) {
            for (const auto& name : member.value.GetArray())
                if (name.IsString()) names.push_back(name.GetString());
        }
    }
    for (const std::string& name : names) loadSkeletonData(name, 1.f);
}

void SkeletonRendererCache::loadSkeletonData(const std::string& name, float /*scale*/) {
    std::string full = getFullPath(name);
    if (_renderers.count(full)) return;
    engine::SkeletonRenderer* renderer = engine::SkeletonRenderer::createWithFile(full + ".json", full + ".atlas", 1.f);
    // A failed load leaves no entry, so the next request tries the files again.
    if (renderer) _renderers[full] = renderer;
}

engine::SkeletonData* SkeletonRendererCache::getSkeletonData(const std::string& name) {
    loadSkeletonData(name, 1.f);
    auto found = _renderers.find(getFullPath(name));
    return found == _renderers.end() ? nullptr : found->second->getSkeletonData();
}

engine::RefPtr<engine::SkeletonAnimation> SkeletonRendererCache::getSkeletonAnimation(const std::string& name) {
    auto released = _released.find(getFullPath(name));
    if (released != _released.end()) {
        engine::RefPtr<engine::SkeletonAnimation> node = std::move(released->second);
        _released.erase(released);
        return node;
    }
    engine::RefPtr<engine::SkeletonAnimation> node = engine::SkeletonAnimation::createWithData(getSkeletonData(name));
    if (!node) return nullptr;
    node->setSlotsToSetupPose();
    // Posed now, so its first frame already shows the setup pose.
    node->update(0.f);
    return node;
}

void SkeletonRendererCache::pushSkeletonAnimation(const std::string& name, engine::SkeletonAnimation* node) {
    if (!node) return;
    // Stored before it leaves its parent, so the map's reference keeps the node alive when the
    // parent drops its own. It replaces a node still waiting under that name.
    _released[getFullPath(name)] = node;
    node->setVisible(true);
    node->removeFromParent();
}
