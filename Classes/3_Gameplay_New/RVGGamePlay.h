#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "model/PKPath.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class RVGStep;

// The earlier, self-contained board: it plays one path back cell by cell, lets the player trace
// it and answers a finished drag by blinking. It has no creator: construct it and call init.
class RVGGamePlay : public engine::LayerColor {
public:
    using engine::LayerColor::init;
    // False, with an assertion, for fewer than one cell a side or no host; false, with a log
    // line, for more cells than an int counts.
    bool init(int n, engine::Node* host, const engine::Color4B& color);

    engine::Vec2 calculatePositionForStepNumber(int i) const;
    // Lights the path's cells one every 0.1 s, then darkens them and hands the board over.
    void playbackPattern(PKPath path);
    void drawNextStep();
    void resetSteps();
    // The cell whose box holds the touch's world location, taken as it is.
    RVGStep* touchIsOverAnyStep(engine::Touch* touch) const;
    bool movementIsAllowedToStep(RVGStep* step) const;
    using engine::LayerColor::scheduleUpdate;
    void scheduleUpdate(float dt);
    void calculateParticlesPath();

    int getStepSize() const { return _stepSize; }
    const std::vector<RVGStep*>& getSteps() const { return _steps; }
    engine::Node* getTrail() const { return _trail; }
    bool isTouchInputEnabled() const { return _touchInput; }

private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    // The trail leaves the board, the cells go dark and the traced path is emptied.
    void dropDrag();
    bool tracedPathMatchesShownPath() const;
    int shownStepCount() const;

    int _n = 0;
    int _stepSize = 0;
    int _playbackIndex = 0;
    PKPath _shownPath;
    engine::RefPtr<engine::Node> _trail;  // on the board only while a touch lasts
    bool _touchInput = false;
    std::vector<RVGStep*> _steps;       // children
    std::vector<RVGStep*> _tracedPath;  // in drag order
};
