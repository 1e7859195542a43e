/*
 * Resolves names to engine objects through the engine's file lookup and shared caches. An image
 * path goes through textureForFile, and the resulting texture or null is passed to the overload
 * that builds the frame, so a failed lookup comes out as null. Atlas frames and animations are
 * found by name, once the sheets or files that define them have been loaded into the caches.
 */
#include "scenefile/ScnResources.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace scenefile {

engine::SpriteFrame* wholeImageFrame(const std::string& path) { return wholeImageFrame(textureForFile(path)); }

engine::SpriteFrame* wholeImageFrame(engine::Texture2D* texture) {
    // Lets the path overload pass on a failed lookup unchecked.
    if (!texture) return nullptr;
    engine::Size size = texture->getContentSize();
    // The rectangle starts at the origin and takes the content size: a 64 by 32 texture gives (0,
    // 0, 64, 32).
    return engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
}

engine::Ref* asRef(engine::SpriteFrame* frame) { return frame; }

engine::SpriteFrame* cachedSpriteFrame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

engine::Texture2D* textureForFile(const std::string& path) {
    // Most names are atlas frames, not files: asking the texture cache for them would only log.
    std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    return engine::TextureCache::getInstance()->addImage(fullPath);
}

engine::Animation* animationFromFile(const std::string& file, const std::string& name) {
    auto* cache = engine::AnimationCache::getInstance();
    // Must come before the lookup, so that animations defined only in this file can be found.
    cache->addAnimationsWithFile(file);
    return cache->getAnimation(name);
}

void loadSpriteFrameFileList(const std::string& listFile) {
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(listFile);
    if (path.empty()) return;
    engine::ValueMap list = files->getValueMapFromFile(path);
    if (list.empty()) return;
    engine::Value metadata = engine::valueAt(list, "metadata");
    // Metadata that is not a map counts as version 0, which the check below refuses before any
    // sheet is added.
    int version = metadata.getType() == engine::Value::Type::MAP
                      ? engine::valueAt(metadata.asValueMap(), "version").asInt()
                      : 0;
    ENGINE_FAIL_IF(version != 1, , "ERROR: Invalid spriteFrameFileList version %d in %s", version,
                   listFile.c_str());
    engine::Value sheets = engine::valueAt(list, "spriteFrameFiles");
    if (sheets.getType() != engine::Value::Type::VECTOR) return;
    for (const auto& sheet : sheets.asValueVector())
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.asString());
}

}  // namespace scenefile
