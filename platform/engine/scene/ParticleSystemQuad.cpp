/*
 * Fills an emitter node with settings taken from a particle description. Creation by file name
 * resolves the full path, takes the parsed dictionary from a shared cache or reads it in, and
 * hands it to the dictionary initialiser, which copies each value into a field and then looks for
 * the texture. The cached dictionaries are read-only and shared, while each emitter keeps its own
 * copy of the values, so later setters affect that emitter alone. Starting and stopping only
 * switch a flag.
 */
#include "engine/scene/ParticleSystemQuad.h"

#include <cstdio>
#include <memory>
#include <unordered_map>

#include "PlatformInstances.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace engine {

// Descriptions by full path, parsed once and shared by every emitter made from them, as
// textures are by the texture cache.
struct ParticleDescriptions {
    // Keyed by the resolved path, so two names that lead to the same file share one entry.
    std::unordered_map<std::string, std::shared_ptr<const ValueMap>> byPath;
};

namespace {

std::unordered_map<std::string, std::shared_ptr<const ValueMap>>& descriptions() {
    return sharedInstance<PlatformInstances, ParticleDescriptions>([] { return new ParticleDescriptions(); })
        ->byPath;
}

float floatAt(const ValueMap& dict, const std::string& key) { return valueAt(dict, key).asFloat(); }

// Joins the prefix to four channel names: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
Color4F colorAt(const ValueMap& dict, const std::string& prefix) {
    return Color4F(floatAt(dict, prefix + "Red"), floatAt(dict, prefix + "Green"),
                   floatAt(dict, prefix + "Blue"), floatAt(dict, prefix + "Alpha"));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* system = new ParticleSystemQuad();
    return finishCreate(system, system->init());
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    return finishCreate(system, system->initWithFile(plistFile));
}

ParticleSystemQuad::ParticleSystemQuad() = default;

// The anchor is the middle of the content size: a size of 100 by 50 puts it at (50, 25).
bool ParticleSystemQuad::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plistFile);
    ENGINE_FAIL_IF(fullPath.empty(), false,
                   "ParticleSystemQuad::initWithFile: particle description '%s' not found",
                   plistFile.c_str());
    auto cached = descriptions().find(fullPath);
    if (cached == descriptions().end()) {
        ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(fullPath);
        // Checked before the insertion below, so an empty result is never cached and a later call
        // reads the file again.
        ENGINE_FAIL_IF(dictionary.empty(), false,
                       "ParticleSystemQuad::initWithFile: particle description '%s' holds no settings",
                       plistFile.c_str());
        auto shared = std::make_shared<const ValueMap>(std::move(dictionary));
        // emplace returns an iterator to the new entry, so a hit and a miss go on with the same
        // variable.
        cached = descriptions().emplace(fullPath, std::move(shared)).first;
    }
    // Held here: the cache may be reset while the settings are applied.
    std::shared_ptr<const ValueMap> dictionary = cached->second;
    return initWithDictionary(*dictionary, directoryOf(fullPath));
}

// The directory is joined to the texture name as it is, so it must end with its separator; an
// empty one skips that lookup. A missing texture is only logged, and the emitter still counts as
// initialised.
bool ParticleSystemQuad::initWithDictionary(const ValueMap& dict, const std::string& dirname) {
    if (!init()) return false;
    _totalParticles = valueAt(dict, "maxParticles").asInt();
    _angle = floatAt(dict, "angle");
    _angleVar = floatAt(dict, "angleVariance");
    _duration = floatAt(dict, "duration");
    _blendFunc.src = static_cast<unsigned int>(valueAt(dict, "blendFuncSource").asInt());
    _blendFunc.dst = static_cast<unsigned int>(valueAt(dict, "blendFuncDestination").asInt());
    _startColor = colorAt(dict, "startColor");
    _startColorVar = colorAt(dict, "startColorVariance");
    _endColor = colorAt(dict, "finishColor");
    _endColorVar = colorAt(dict, "finishColorVariance");
    _startSize = floatAt(dict, "startParticleSize");
    _startSizeVar = floatAt(dict, "startParticleSizeVariance");
    _endSize = floatAt(dict, "finishParticleSize");
    _endSizeVar = floatAt(dict, "finishParticleSizeVariance");
    _posVar = Vec2(floatAt(dict, "sourcePositionVariancex"), floatAt(dict, "sourcePositionVariancey"));
    _startSpin = floatAt(dict, "rotationStart");
    _startSpinVar = floatAt(dict, "rotationStartVariance");
    _endSpin = floatAt(dict, "rotationEnd");
    _endSpinVar = floatAt(dict, "rotationEndVariance");
    // Only the value 1 selects radius mode; every other number means gravity. The settings of both
    // modes are read either way.
    _mode = valueAt(dict, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
    _gravity = Vec2(floatAt(dict, "gravityx"), floatAt(dict, "gravityy"));
    _speed = floatAt(dict, "speed");
    _speedVar = floatAt(dict, "speedVariance");
    _radialAccel = floatAt(dict, "radialAcceleration");
    _radialAccelVar = floatAt(dict, "radialAccelVariance");
    _tangentialAccel = floatAt(dict, "tangentialAcceleration");
    _tangentialAccelVar = floatAt(dict, "tangentialAccelVariance");
    // The start radius comes from the maximum and the end radius from the minimum: 100 and 0 give
    // a start of 100 and an end of 0.
    _startRadius = floatAt(dict, "maxRadius");
    _startRadiusVar = floatAt(dict, "maxRadiusVariance");
    _endRadius = floatAt(dict, "minRadius");
    _endRadiusVar = floatAt(dict, "minRadiusVariance");
    _rotatePerSecond = floatAt(dict, "rotatePerSecond");
    _rotatePerSecondVar = floatAt(dict, "rotatePerSecondVariance");
    // Needed before the rate below, which divides by it: 100 particles with a lifespan of 2 give a
    // rate of 50. A lifespan of zero or less gives 0 instead of a division, and the variance plays
    // no part.
    _life = floatAt(dict, "particleLifespan");
    _lifeVar = floatAt(dict, "particleLifespanVariance");
    // The description has no rate of its own: the pool is renewed once per lifespan.
    _emissionRate = _life > 0 ? static_cast<float>(_totalParticles) / _life : 0.0f;

    std::string textureName = valueAt(dict, "textureFileName").asString();
    if (!textureName.empty()) {
        FileUtils* files = FileUtils::getInstance();
        std::string path =
            dirname.empty() ? std::string() : files->fullPathForFilename(dirname + textureName);
        // The description's own directory has been tried first, so a texture beside it wins over
        // one of the same name found elsewhere.
        if (path.empty()) path = files->fullPathForFilename(textureName);
        Texture2D* texture = path.empty() ? nullptr : TextureCache::getInstance()->addImage(path);
        if (texture)
            setTexture(texture);
        else
            log("ParticleSystemQuad::initWithDictionary: texture '%s' not found", textureName.c_str());
    }
    return true;
}

void ParticleSystemQuad::stopSystem() { _active = false; }

void ParticleSystemQuad::resetSystem() { _active = true; }

bool ParticleSystemQuad::isBlendAdditive() const { return _blendFunc == BlendFunc::ADDITIVE; }

// Turning additive blending off selects premultiplied alpha, not the pair of factors the
// description had set.
void ParticleSystemQuad::setBlendAdditive(bool additive) {
    _blendFunc = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    Rect whole;
    if (texture) whole = Rect(Vec2::ZERO, texture->getContentSizeInPixels());
    setTextureWithRect(texture, whole);
}

// The rectangle is in pixels, as setTexture passes it; a null texture comes from there with a
// default rectangle.
void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    _texture = texture;
    _textureRect = rect;
}

std::string ParticleSystemQuad::getDescription() const {
    // The fixed text takes 48 characters and two 32-bit integers at most 11 each, so 96 leaves
    // room to spare.
    char text[96];
    std::snprintf(text, sizeof text, "<ParticleSystemQuad | Tag = %d, TotalParticles = %d>", getTag(),
                  _totalParticles);
    return text;
}

}  // namespace engine
