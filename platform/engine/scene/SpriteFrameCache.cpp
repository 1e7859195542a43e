/*
 * Loads texture atlas lists and serves their frames by name. addWithFile finds the list, works out
 * which texture belongs to it and loads that, then addSpriteFramesWithDictionary turns each entry
 * into a SpriteFrame according to the list's format number. Two members carry the state: the
 * frames by name, and the names of the lists already loaded, which make a repeated load return at
 * once.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// Flattens brace notation into its numbers: "{{2,3},{40,50}}" gives 2, 3, 40, 50. Neighbouring
// separators produce no empty entries, and a token that does not start with a number becomes 0.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    std::string token;
    auto flush = [&] {
        if (!token.empty()) out.push_back(std::strtof(token.c_str(), nullptr));
        token.clear();
    };
    for (char c : text) {
        if (c == '{' || c == '}' || c == ',' || c == ' ')
            flush();
        else
            token += c;
    }
    // Text that does not end in a separator, such as "3,4", still has its last number pending
    // here.
    flush();
    return out;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return sharedInstance<PlatformInstances, SpriteFrameCache>([] { return new SpriteFrameCache(); });
}

Vec2 SpriteFrameCache::parseVec2(const std::string& text) {
    auto n = numbersIn(text);
    // Fewer than two numbers, as in an empty text, give zero; extra ones are ignored. parseSize
    // follows the same rule and parseRect needs four.
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size SpriteFrameCache::parseSize(const std::string& text) {
    auto n = numbersIn(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size::ZERO;
}

Rect SpriteFrameCache::parseRect(const std::string& text) {
    auto n = numbersIn(text);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { addWithFile(plist, nullptr); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    addWithFile(plist, &textureFile);
}

// A null textureFile means the texture is to be derived from the list; a given one is used as it
// stands.
void SpriteFrameCache::addWithFile(const std::string& plist, const std::string* textureFile) {
    // The key is the name as passed in, not the resolved path, so isSpriteFramesWithFileLoaded
    // must be asked with the same spelling. A second call returns here even if it names another
    // texture.
    if (_loadedFiles.count(plist)) return;
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(plist);
    ENGINE_FAIL_IF(fullPath.empty(), , "SpriteFrameCache::addWithFile: sprite sheet not found: %s",
                   plist.c_str());
    ValueMap dict = files->getValueMapFromFile(fullPath);
    ENGINE_FAIL_IF(dict.find("frames") == dict.end(), , "SpriteFrameCache::addWithFile: no frames in %s",
                   plist.c_str());
    std::string texturePath;
    if (textureFile) {
        texturePath = *textureFile;
    } else {
        const ValueMap& metadata = valueAt(dict, "metadata").asValueMap();
        std::string name = valueAt(metadata, "textureFileName").asString();
        if (name.empty()) name = valueAt(metadata, "realTextureFileName").asString();
        if (!name.empty()) {
            // named relative to the list itself
            texturePath = directoryOf(fullPath) + name;
        } else {
            // With no name in the metadata, the image is expected beside the list:
            // "ui/atlas.plist" leads to "ui/atlas.png".
            size_t dot = fullPath.find_last_of('.');
            texturePath = (dot == std::string::npos ? fullPath : fullPath.substr(0, dot)) + ".png";
        }
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    ENGINE_FAIL_IF(!texture, , "SpriteFrameCache::addWithFile: texture of %s not found: %s", plist.c_str(),
                   texturePath.c_str());
    addSpriteFramesWithDictionary(dict, texture);
    // Reached only once the texture was found, so a load that failed on a missing file can be
    // tried again.
    _loadedFiles.insert(plist);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
    const ValueMap& frames = valueAt(dictionary, "frames").asValueMap();
    // One number for the whole list; it decides which keys are read from every entry below.
    int format = valueAt(valueAt(dictionary, "metadata").asValueMap(), "format").asInt();
    for (const auto& kv : frames) {
        const ValueMap& f = kv.second.asValueMap();
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size source;
        if (format == 0) {
            rect = Rect(valueAt(f, "x").asFloat(), valueAt(f, "y").asFloat(), valueAt(f, "width").asFloat(),
                        valueAt(f, "height").asFloat());
            offset = Vec2(valueAt(f, "offsetX").asFloat(), valueAt(f, "offsetY").asFloat());
            // The sign of the stored original size is dropped, so -64 is read as 64.
            source = Size(std::abs(valueAt(f, "originalWidth").asFloat()),
                          std::abs(valueAt(f, "originalHeight").asFloat()));
        } else if (format == 1 || format == 2) {
            rect = parseRect(valueAt(f, "frame").asString());
            // Formats 1 and 2 share their keys, but the rotation flag is honoured only in format
            // 2.
            rotated = format == 2 && valueAt(f, "rotated").asBool();
            offset = parseVec2(valueAt(f, "offset").asString());
            source = parseSize(valueAt(f, "sourceSize").asString());
        } else if (format == 3) {
            Size spriteSize = parseSize(valueAt(f, "spriteSize").asString());
            Rect textureRect = parseRect(valueAt(f, "textureRect").asString());
            // The origin comes from textureRect, the size from spriteSize if its width is
            // positive. A textureRect of {{10,20},{64,32}} with a spriteSize of {32,64} gives (10,
            // 20, 32, 64).
            rect = Rect(textureRect.origin, spriteSize.width > 0 ? spriteSize : textureRect.size);
            rotated = valueAt(f, "textureRotated").asBool();
            offset = parseVec2(valueAt(f, "spriteOffset").asString());
            source = parseSize(valueAt(f, "spriteSourceSize").asString());
            // Each alias gets a frame object of its own, so changing one later does not affect the
            // others.
            for (const Value& alias : valueAt(f, "aliases").asValueVector())
                if (SpriteFrame* frame =
                        SpriteFrame::createWithTexture(texture, rect, rotated, offset, source))
                    _frames.insert(alias.asString(), frame);
        } else {
            log("SpriteFrameCache::addSpriteFramesWithDictionary: unsupported atlas format %d", format);
            // The format is the same for all entries, so this is reached on the first one, before
            // any frame is added.
            return;
        }
        // Sprites take their content size from the original size, so an entry without a usable one
        // falls back to its rectangle instead of showing up with no size.
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        if (SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, source))
            _frames.insert(kv.first, frame);
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedFiles.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    return _frames.at(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { _frames.erase(name); }

// Both are cleared together: if the list names stayed, loading the same list again would return
// early and its frames would remain absent.
void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedFiles.clear();
}

}  // namespace engine
