/*
 * Holds the full description of one emitter as plain values: mode, counts, timing, a base value
 * and a variance for most quantities, colours, blending and the texture. The setters written out
 * here only store their argument; they neither check it nor adjust a related setting. The numeric
 * fields start from in-class defaults, so an emitter is readable from construction on, and the
 * init methods are there to load other settings.
 */
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

// A declaration is enough for the pointers in this header; code that calls into the texture must
// include its full header.
class Texture2D;

// A particle emitter that keeps its settings. Nothing is simulated or drawn: the game only
// places, moves and stops emitters.
class ParticleSystemQuad : public Node {
public:
    // The mode is only a stored choice: setting it clears nothing, so gravity values and radius
    // values can be kept side by side.
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    // Emits for ever.
    static constexpr float DURATION_INFINITY = -1.0f;

    // The engine's default settings, no texture.
    static ParticleSystemQuad* create();
    // Settings from a particle description property list; null when it cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);

    ParticleSystemQuad();
    bool init() override;
    bool initWithFile(const std::string& plistFile);
    // dirname: where the description's texture file name is looked up first.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname = "");

    void stopSystem();
    void resetSystem();
    // Emitting until stopped.
    bool isActive() const { return _active; }

    Mode getEmitterMode() const { return _mode; }
    void setEmitterMode(Mode mode) { _mode = mode; }
    int getTotalParticles() const { return _totalParticles; }
    // The emission rate is a separate field and is not recomputed here, so code that changes the
    // count and wants a matching rate must set both.
    void setTotalParticles(int count) { _totalParticles = count; }
    float getDuration() const { return _duration; }
    // Storing a duration leaves _active alone. DURATION_INFINITY is negative, so test for it
    // before doing arithmetic with the result of getDuration.
    void setDuration(float duration) { _duration = duration; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    // The reference points at the field itself: it shows later setPosVar calls and ends with the
    // emitter. Copy the value to keep it.
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& variance) { _posVar = variance; }
    const Vec2& getGravity() const { return _gravity; }
    void setGravity(const Vec2& gravity) { _gravity = gravity; }

// Each use generates four accessors for a pair of fields. With Life and _life these are getLife,
// setLife, getLifeVar and setLifeVar, working on _life and _lifeVar. The variance field must
// therefore be named exactly like the base field plus Var, or the expansion does not compile.
#define ENGINE_PARTICLE_FLOAT(Name, field)              \
    float get##Name() const { return field; }           \
    void set##Name(float value) { field = value; }      \
    float get##Name##Var() const { return field##Var; } \
    void set##Name##Var(float value) { field##Var = value; }
    // A new float setting needs a line here and a matching pair of fields below.
    ENGINE_PARTICLE_FLOAT(Life, _life)
    ENGINE_PARTICLE_FLOAT(StartSize, _startSize)
    ENGINE_PARTICLE_FLOAT(EndSize, _endSize)
    ENGINE_PARTICLE_FLOAT(StartSpin, _startSpin)
    ENGINE_PARTICLE_FLOAT(EndSpin, _endSpin)
    ENGINE_PARTICLE_FLOAT(Angle, _angle)
    ENGINE_PARTICLE_FLOAT(Speed, _speed)
    ENGINE_PARTICLE_FLOAT(TangentialAccel, _tangentialAccel)
    ENGINE_PARTICLE_FLOAT(RadialAccel, _radialAccel)
    ENGINE_PARTICLE_FLOAT(StartRadius, _startRadius)
    ENGINE_PARTICLE_FLOAT(EndRadius, _endRadius)
    ENGINE_PARTICLE_FLOAT(RotatePerSecond, _rotatePerSecond)
#undef ENGINE_PARTICLE_FLOAT

    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    // Additive: source alpha onto one.
    bool isBlendAdditive() const;
    void setBlendAdditive(bool additive);

    // Null while no texture is set. The pointer is borrowed from the RefPtr field, so a caller
    // that needs it for longer must hold its own reference.
    Texture2D* getTexture() const { return _texture; }
    // The whole texture.
    void setTexture(Texture2D* texture);
    // Only the given rectangle of it, in pixels.
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    std::string getDescription() const override;

private:
    // A newly constructed emitter already counts as emitting, before any call to resetSystem.
    bool _active = true;
    Mode _mode = Mode::GRAVITY;
    int _totalParticles = 0;
    float _duration = DURATION_INFINITY;
    float _emissionRate = 0;
    Vec2 _posVar;
    Vec2 _gravity;
    // The explicit zeros in these pairs matter: a float member without an initializer would hold
    // an indeterminate value.
    float _life = 0, _lifeVar = 0;
    float _startSize = 0, _startSizeVar = 0;
    float _endSize = 0, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0;
    float _endSpin = 0, _endSpinVar = 0;
    float _angle = 0, _angleVar = 0;
    float _speed = 0, _speedVar = 0;
    float _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _radialAccel = 0, _radialAccelVar = 0;
    float _startRadius = 0, _startRadiusVar = 0;
    float _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;
    Color4F _startColor, _startColorVar, _endColor, _endColorVar;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    RefPtr<Texture2D> _texture;
    Rect _textureRect;
};

}  // namespace engine
