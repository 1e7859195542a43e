#include "scenefile/ParticleSystemQuadLoader.h"

#include "engine/base/Macros.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnResources.h"

namespace scenefile {

namespace {

using Emitter = engine::ParticleSystemQuad;

struct FloatVarSetting {
    const char* name;
    void (Emitter::*value)(float);
    void (Emitter::*variance)(float);
};

const FloatVarSetting kFloatVars[] = {
    {"life", &Emitter::setLife, &Emitter::setLifeVar},
    {"startSize", &Emitter::setStartSize, &Emitter::setStartSizeVar},
    {"endSize", &Emitter::setEndSize, &Emitter::setEndSizeVar},
    {"startSpin", &Emitter::setStartSpin, &Emitter::setStartSpinVar},
    {"endSpin", &Emitter::setEndSpin, &Emitter::setEndSpinVar},
    {"angle", &Emitter::setAngle, &Emitter::setAngleVar},
    {"speed", &Emitter::setSpeed, &Emitter::setSpeedVar},
    {"tangentialAccel", &Emitter::setTangentialAccel, &Emitter::setTangentialAccelVar},
    {"radialAccel", &Emitter::setRadialAccel, &Emitter::setRadialAccelVar},
    {"startRadius", &Emitter::setStartRadius, &Emitter::setStartRadiusVar},
    {"endRadius", &Emitter::setEndRadius, &Emitter::setEndRadiusVar},
    {"rotatePerSecond", &Emitter::setRotatePerSecond, &Emitter::setRotatePerSecondVar},
};

}  // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader() {
    return engine::finishCreate(new ParticleSystemQuadLoader(), true);
}

engine::Node* ParticleSystemQuadLoader::createNode(engine::Node*, ScnReader*) { return Emitter::create(); }

engine::Texture2D* ParticleSystemQuadLoader::parsePropTypeTexture(engine::Node*, engine::Node*,
                                                                  ScnReader* reader) {
    std::string name = reader->readCachedString();
    _textureRect = engine::Rect();
    if (name.empty()) return nullptr;
    if (engine::Texture2D* texture = textureForFile(reader->getScnRootPath() + name)) return texture;
    engine::SpriteFrame* frame = cachedSpriteFrame(name);
    if (!frame) return nullptr;
    // The frame's own rectangle of the sheet: its trim offset and untrimmed size say nothing of
    // where it lies.
    _textureRect = frame->getRectInPixels();
    return frame->getTexture();
}

void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                              const char* propertyName, int value,
                                                              ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "emitterMode"))
        emitter->setEmitterMode(static_cast<Emitter::Mode>(value));
    else
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, engine::Vec2 point,
                                                     ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "posVar"))
        emitter->setPosVar(point);
    else if (emitter && isProperty(propertyName, "gravity"))
        emitter->setGravity(point);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, float value,
                                                     ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "emissionRate"))
        emitter->setEmissionRate(value);
    else if (emitter && isProperty(propertyName, "duration"))
        emitter->setDuration(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, int value,
                                                       ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "totalParticles"))
        emitter->setTotalParticles(value);
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent,
                                                        const char* propertyName, float* floatVar,
                                                        ScnReader* reader) {
    if (auto* emitter = dynamic_cast<Emitter*>(node)) {
        for (const FloatVarSetting& setting : kFloatVars) {
            if (!isProperty(propertyName, setting.name)) continue;
            (emitter->*setting.value)(floatVar[0]);
            (emitter->*setting.variance)(floatVar[1]);
            return;
        }
    }
    NodeLoader::onHandlePropTypeFloatVar(node, parent, propertyName, floatVar, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                                          const char* propertyName, engine::Color4F* colors,
                                                          ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "startColor")) {
        emitter->setStartColor(colors[0]);
        emitter->setStartColorVar(colors[1]);
    } else if (emitter && isProperty(propertyName, "endColor")) {
        emitter->setEndColor(colors[0]);
        emitter->setEndColorVar(colors[1]);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, propertyName, colors, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                         const char* propertyName,
                                                         engine::BlendFunc blendFunc, ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (emitter && isProperty(propertyName, "blendFunc"))
        emitter->setBlendFunc(blendFunc);
    else
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                       const char* propertyName, engine::Texture2D* texture,
                                                       ScnReader* reader) {
    auto* emitter = dynamic_cast<Emitter*>(node);
    if (!emitter || !isProperty(propertyName, "texture")) {
        NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
        return;
    }
    if (_textureRect.size.width == 0 || _textureRect.size.height == 0)
        emitter->setTexture(texture);
    else
        emitter->setTextureWithRect(texture, _textureRect);
    if (texture) emitter->setBlendAdditive(true);
}

}  // namespace scenefile
