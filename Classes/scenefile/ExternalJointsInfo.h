#pragma once

namespace scenefile {

// What a scene-file joint adds to the engine's: the force above which it breaks.
class ExternalJointsInfo {
public:
    virtual ~ExternalJointsInfo() = default;
    virtual float getBreakingForce() const { return _breakingForce; }
    virtual void setBreakingForce(float force) { _breakingForce = force; }

private:
    float _breakingForce = 0;
};

}  // namespace scenefile
