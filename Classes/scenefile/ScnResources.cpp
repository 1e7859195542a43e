#include "scenefile/ScnResources.h"

#include "engine/base/Log.h"

namespace scenefile {

engine::SpriteFrame* wholeImageFrame(const std::string&) { return nullptr; }

engine::Ref* wholeImageFrameAsRef(const std::string& path) { return asRef(wholeImageFrame(path)); }

engine::Ref* asRef(engine::SpriteFrame*) { return nullptr; }

engine::SpriteFrame* cachedSpriteFrame(const std::string&) { return nullptr; }

engine::Texture2D* textureForFile(const std::string&) { return nullptr; }

engine::Animation* animationFromFile(const std::string&, const std::string&) { return nullptr; }

void loadSpriteFrameFileList(const std::string&) {}

}  // namespace scenefile
