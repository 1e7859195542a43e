/*
 * Builds sprites and keeps texture, rectangle, rotation and content size in step. The init
 * variants all end in initWithTexture with a rectangle, which runs the node's own init and then
 * setTextureRect. Frame-based sprites go one step further through setSpriteFrame, which adds the
 * trimming offset and the untrimmed size. Sprite geometry is in points, while frames are built
 * from pixels, so getSpriteFrame converts on the way out.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
// A miss is logged here and passed on as null: initialization then fails, while setSpriteFrame
// leaves the sprite unchanged.
SpriteFrame* namedFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) log("Sprite::namedFrame: sprite frame not found: %s", name.c_str());
    return frame;
}
}  // namespace

Sprite* Sprite::create(const std::string& filename) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(filename, rect); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() = default;

// Calls the rectangle overload directly because that one accepts a null texture, so an empty
// sprite is valid.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& filename) {
    return initWithTexture(TextureCache::getInstance()->addImage(filename));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // The null test is needed here, as the overload called next would accept a missing texture and
    // report success.
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // Must follow initWithTexture, which sets the content size to the trimmed rectangle. For a
    // 40x30 rectangle cut from a 64x64 original, the size is 40x30 before this call and 64x64
    // after it.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(namedFrame(name));
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    // Without this, getSpriteFrame would go on returning the frame of the previous texture.
    _spriteFrame = nullptr;
    if (texture) {
        Size size = texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
    }
}

void Sprite::setTexture(const std::string& filename) {
    // A missing image leaves the current texture in place.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _spriteFrame = frame;
    _texture = frame->getTexture();
    _offsetPosition = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) { setSpriteFrame(namedFrame(name)); }

SpriteFrame* Sprite::getSpriteFrame() const {
    if (_spriteFrame) return _spriteFrame;
    if (!_texture) return nullptr;
    // Pixels per point of this texture. One that is 512 pixels and 256 points wide gives 2, so a
    // 10 point wide rectangle becomes 20 pixels. A zero width falls back to 1 to avoid the
    // division.
    float scale = _texture->getContentSize().width > 0
                      ? _texture->getContentSizeInPixels().width / _texture->getContentSize().width
                      : 1.0f;
    Rect pixels(_rect.origin * scale, _rect.size * scale);
    // A new frame is built on each such call and not stored in _spriteFrame, so do not compare the
    // results by pointer.
    return SpriteFrame::createWithTexture(_texture, pixels, _rectRotated, _offsetPosition * scale,
                                          getContentSize() * scale);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares content, not identity: a different frame object with the same texture and rectangle
    // also counts as displayed.
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

std::string Sprite::getDescription() const {
    return "<Sprite | Tag = " + std::to_string(getTag()) +
           ", Texture = " + (_texture ? _texture->getPath() : std::string("none")) + ">";
}

}  // namespace engine
