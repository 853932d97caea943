/*
 * Turns sprite-sheet property lists into frames that are looked up by name. The loading overloads
 * return early for a list already registered and otherwise meet in addFrames, which checks the
 * description and texture before addFramesFromDictionary builds the frames. Two maps are kept side
 * by side: _frames holds one retain per name, and _framesByFile remembers which names a list
 * brought in. Removing by file walks that second map and releases through the first.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/base/Singletons.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {
// The numbers of a description's geometry strings such as "{{1,2},{3,4}}" or "{5,6}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        char* end = nullptr;
        float value = std::strtof(p, &end);
        // When strtof reads no number it leaves end at p, so the other branch steps over one
        // character. Either way p moves forward, which is what ends the loop, and braces and
        // commas need no parsing of their own.
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

Vec2 vecFrom(const Value& value) {
    auto n = numbersIn(value.asString());
    // Text with fewer than two numbers gives zero instead of an index past the end; rectFrom does
    // the same below four.
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeFrom(const Value& value) {
    Vec2 v = vecFrom(value);
    return Size(v.x, v.y);
}

Rect rectFrom(const Value& value) {
    auto n = numbersIn(value.asString());
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

// Lets lookups be chained: an absent key reads as Value::Null, just like a null entry. The result
// is a reference into the map, so the map must outlive it.
const Value& member(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended directly: "ui/cards.plist" gives
    // "ui/", and a bare "cards.plist" gives an empty folder.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string textureFileFor(const std::string& plist, const ValueMap& description) {
    const ValueMap& metadata = member(description, "metadata").asValueMap();
    std::string name = member(metadata, "textureFileName").asString();
    // The second key is consulted only when the first is absent or empty. Either name is taken
    // relative to the description's folder; with neither, "ui/cards.plist" leads to
    // "ui/cards.png".
    if (name.empty()) name = member(metadata, "realTextureFileName").asString();
    if (!name.empty()) return folderOf(plist) + name;
    size_t dot = plist.find_last_of('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = nullptr;
    return engine::Singletons::instance(cache);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    ValueMap description = PropertyList::readMapFromFile(plist);
    // An unreadable description must not load (and cache) a texture on the way to failing.
    if (description.empty()) return addFrames(plist, description, nullptr, "");
    std::string textureFile = textureFileFor(plist, description);
    return addFrames(plist, description, TextureCache::getInstance()->addImage(textureFile), textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    return addFrames(plist, PropertyList::readMapFromFile(plist), TextureCache::getInstance()->addImage(textureFile),
                     textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    return addFrames(plist, PropertyList::readMapFromFile(plist), texture, "the texture given");
}

bool SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& description, Texture2D* texture,
                                 const std::string& textureName) {
    const ValueMap& frames = member(description, "frames").asValueMap();
    // Checked before the texture, because the one-argument overload passes a null texture for an
    // empty description and the log should then blame the description, not the texture.
    if (frames.empty()) {
        PlatformLog::write(PlatformLog::Level::Warning, "SpriteFrameCache", "no frames in " + plist);
        return false;
    }
    if (!texture) {
        PlatformLog::write(PlatformLog::Level::Warning, "SpriteFrameCache", "cannot load " + textureName + " for " + plist);
        return false;
    }
    int format = member(member(description, "metadata").asValueMap(), "format").asInt();
    // The key is the resolved path. isSpriteFramesWithFileLoaded and removeSpriteFramesFromFile
    // resolve their argument the same way, and all three must stay alike or a loaded list would
    // not be found again.
    addFramesFromDictionary(frames, format, texture, FileUtils::getInstance()->fullPathOrName(plist));
    return true;
}

void SpriteFrameCache::addFramesFromDictionary(const ValueMap& frames, int format, Texture2D* texture,
                                               const std::string& key) {
    // Indexing creates the record at once, so the list counts as loaded from here on, even if no
    // frame comes out of it.
    std::vector<std::string>& names = _framesByFile[key];
    for (const auto& [name, value] : frames) {
        const ValueMap& entry = value.asValueMap();
        SpriteFrame* frame = nullptr;
        std::vector<std::string> aliases;
        if (format == 3) {
            Rect rect = rectFrom(member(entry, "textureRect"));
            Size spriteSize = sizeFrom(member(entry, "spriteSize"));
            // Format 3 takes the position from textureRect, but a spriteSize with a positive width
            // replaces the rectangle's size. A textureRect of {{10,20},{64,64}} with spriteSize
            // {60,50} gives a 60x50 rectangle at (10,20).
            if (spriteSize.width > 0.f) rect.size = spriteSize;
            frame = SpriteFrame::createWithTexture(texture, rect, member(entry, "textureRotated").asBool(),
                                                   vecFrom(member(entry, "spriteOffset")),
                                                   sizeFrom(member(entry, "spriteSourceSize")));
            for (const Value& alias : member(entry, "aliases").asValueVector()) aliases.push_back(alias.asString());
        } else {
            // Formats 1 and 2 share their keys; format 1 has no rotation.
            frame = SpriteFrame::createWithTexture(texture, rectFrom(member(entry, "frame")),
                                                   format == 2 && member(entry, "rotated").asBool(),
                                                   vecFrom(member(entry, "offset")), sizeFrom(member(entry, "sourceSize")));
        }
        if (!frame) continue;
        // A description without an untrimmed size means nothing was trimmed, so a 64x32 rectangle
        // gets an original size of 64x32.
        if (frame->getOriginalSize().width <= 0.f) frame->setOriginalSize(frame->getRect().size);
        // The picture's own name joins its aliases, and all of them share this one frame object: a
        // setter called on it shows under each name. Every name is recorded so that removal by
        // file finds the aliases too.
        aliases.push_back(name);
        for (const std::string& alias : aliases) {
            addSpriteFrame(frame, alias);
            names.push_back(alias);
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _framesByFile.count(FileUtils::getInstance()->fullPathOrName(plist)) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released. If the same frame is added again under its name
    // and the cache holds the last reference, releasing first would destroy it.
    frame->retain();
    auto [it, added] = _frames.emplace(name, frame);
    // emplace leaves an existing entry untouched, so a name already taken still points to the old
    // frame here, which gives up its reference before being replaced.
    if (!added) {
        it->second->release();
        it->second = frame;
    }
}

// The pointer is borrowed: the cache keeps its own reference, so a caller that needs the frame
// after its name is removed or replaced must retain it. An unknown name gives null.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _framesByFile.find(FileUtils::getInstance()->fullPathOrName(plist));
    if (it == _framesByFile.end()) return;
    // Names that were already removed one by one are passed over. The record is erased only after
    // the loop, which reads the names out of it; without the record the list can be loaded afresh.
    for (const std::string& name : it->second) removeSpriteFrameByName(name);
    _framesByFile.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
}

// Clears both maps together, so every list counts as not loaded afterwards. The destructor relies
// on this to give back the cache's references.
void SpriteFrameCache::removeSpriteFrames() {
    for (auto& entry : _frames) entry.second->release();
    _frames.clear();
    _framesByFile.clear();
}

}  // namespace engine
