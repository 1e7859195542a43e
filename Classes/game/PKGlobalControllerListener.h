#pragma once

// A game controller as the stage flow and the accelerator buttons see it.
class PKGlobalControllerListener {
public:
    virtual void initGame() = 0;
    virtual void solveCurrentPattern() = 0;
    virtual void addExtraTime() = 0;

protected:
    // Never deleted through this interface: a controller lives and dies with its scene.
    ~PKGlobalControllerListener() = default;
};
