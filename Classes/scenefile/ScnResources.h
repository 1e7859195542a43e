#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class SpriteFrame;
class Texture2D;
class Animation;
}  // namespace engine

namespace scenefile {

// The engine resources scene files name, in one place.

// A sprite frame covering the whole image loaded from `path` through the texture cache, or null.
engine::SpriteFrame* wholeImageFrame(const std::string& path);
// A sprite frame covering the whole texture, or null for none.
engine::SpriteFrame* wholeImageFrame(engine::Texture2D* texture);
// For files that see the sprite frame only declared, where the conversion cannot be made.
engine::Ref* asRef(engine::SpriteFrame* frame);
// The sprite-frame cache's frame of that name, or null.
engine::SpriteFrame* cachedSpriteFrame(const std::string& name);
engine::Texture2D* textureForFile(const std::string& path);
// The animation `name` after loading the animations of `file` into the animation cache, or null.
engine::Animation* animationFromFile(const std::string& file, const std::string& name);
// Adds every sprite sheet a version-1 list file names to the sprite-frame cache.
void loadSpriteFrameFileList(const std::string& listFile);

}  // namespace scenefile
