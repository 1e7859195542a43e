#pragma once

#include <set>
#include <string>

#include "engine/base/Map.h"
#include "engine/base/Value.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Named sprite frames, filled from texture-atlas property lists: a "frames" dictionary (formats
// 0 to 3) and "metadata" naming the texture, which defaults to the list's name with ".png".
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Logs and adds nothing when the list or its texture is missing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    // "{x,y}" and "{{x,y},{w,h}}" as written in atlas lists.
    static Vec2 parseVec2(const std::string& text);
    static Size parseSize(const std::string& text);
    static Rect parseRect(const std::string& text);

private:
    SpriteFrameCache() = default;
    void addWithFile(const std::string& plist, const std::string* textureFile);

    Map<std::string, SpriteFrame*> _frames;
    std::set<std::string> _loadedFiles;
};

}  // namespace engine
