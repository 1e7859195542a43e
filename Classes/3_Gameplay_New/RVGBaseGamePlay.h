#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Layer.h"
#include "model/PKPath.h"
#include "model/PKPhase.h"

namespace engine {
class Event;
class ParticleSystemQuad;
class Touch;
}  // namespace engine

class RVGStep;

// The N x N board every minigame is played on: cells, geometry, the adjacency rule, the touch
// emitter with its trail, and the reward animations the stage controllers show over a cell.
class RVGBaseGamePlay : public engine::LayerColor {
public:
    static RVGBaseGamePlay* create(int n, engine::Node* host, const engine::Color4B& color);
    static RVGBaseGamePlay* create(int unused, engine::Node* host);
    static RVGBaseGamePlay* create(engine::Node* host);

    ~RVGBaseGamePlay() override;

    using engine::LayerColor::init;
    bool init(int n, engine::Node* host, const engine::Color4B& color);

    // Centre of cell i in board coordinates.
    engine::Vec2 calculatePositionForStepNumber(int i) const;
    RVGStep* touchIsOverAnyStep(engine::Touch* touch) const;
    bool movementIsAllowedToStep(RVGStep* step) const;
    void resetSteps();
    void resetGamePlay();
    void setStepsImages(const std::string& normalImage, const std::string& overImage);
    void setParticlesPositionForTouch(engine::Touch* touch);
    void touchParticlesContinue();

    void launchAnimatedBonusOverStep(const std::string& image, int stepNumber);
    void launchBonusWithFramesOverStep(const std::vector<std::string>& frames, int stepNumber,
                                       const std::function<void()>& callback);

    // Closed, the board takes no touch and drops a drag under way unjudged; open it takes them
    // again.
    void closeInput();
    void openInput() { _touchInput = true; }
    // Frozen, the board's timers, actions and countdown stand still, and so do those of what it
    // shows; thawed, they go on from where they stood.
    void setFrozen(bool frozen);
    // A path was reported and the board waits for the controller's continuation to go on.
    virtual bool awaitsContinuation() const { return false; }

    int getStepSize() const { return _stepSize; }
    int getSide() const { return _n; }
    const PKPath& getShownPath() const { return _shownPath; }
    const std::vector<RVGStep*>& getSteps() const { return _steps; }
    engine::ParticleSystemQuad* getTouchEmitter() const { return _touchEmitter; }

protected:
    // Every board's creator; the board is returned whatever init answered.
    template <typename Board>
    static Board* makeBoard(int n, engine::Node* host, const engine::Color4B& color) {
        Board* board = new Board();
        // Handed to the pool first so nothing leaks should reading the stage throw.
        board->autorelease();
        board->init(n, host, color);
        return board;
    }

    // The cell with that step number, or null (with a log line) when the board has no such cell.
    RVGStep* stepAt(int stepNumber) const;
    // The touch point in board coordinates lies on the N x N square of cells, limits included.
    bool isOnBoardSquare(const engine::Vec2& point) const;
    void startTouchEmitter(const engine::Vec2& point);
    void stopTouchEmitter();
    // A stopped emitter other than the touch emitter leaves the board once its particles have
    // died out and its last hop has ended, so a long session does not pile them up.
    void retireEmitterWhenFaded(engine::ParticleSystemQuad* emitter, float delay);
    void retireEmitter(engine::ParticleSystemQuad* emitter);
    // Claims a touch on the board square and starts the touch emitter under it. The first touch
    // after a report starts a path of its own: what stale touches traced is dropped.
    bool claimTouchOnBoard(engine::Touch* touch);
    // A report makes every touch claimed so far stale: whatever reopens the board later, such a
    // touch ends without being judged.
    void retireClaimedTouches() { _liveTouches.clear(); }
    bool isLiveTouch(engine::Touch* touch) const;
    bool hasLiveTouches() const { return !_liveTouches.empty(); }
    // Forgets the touch; false when it was stale.
    bool releaseTouch(engine::Touch* touch);
    // Takes the last cell off the traced path, dark and at full alpha again.
    void stepBack();
    // Every 0.1 s one tick per cell of the shown path, then one more after its last cell.
    void schedulePlayback(const std::string& key, const std::function<void()>& tick);
    // Lights the cell of the shown path's step `index` with the sound of its place; false past
    // the path's end.
    bool lightShownStep(int index);
    // Queues a hop of the trail to the cell and starts the trail when it is idle.
    void trailToStep(RVGStep* step);
    // Same length and the same step numbers in the same order.
    bool tracedPathMatches(const std::vector<int>& steps) const;
    // Drops a cancelled drag unjudged: its cells go dark at full alpha, but for those in keepLit,
    // and the trail forgets the cells it had still to visit.
    void dropTracedPath(const std::vector<int>& keepLit);
    // Drops the drag under way unjudged; each board puts back what its drags change.
    virtual void dropDrag() { dropTracedPath({}); }
    // The coin continuation still to come, if any, never runs.
    void cancelContinuation();
    // The first `count` steps of the shown path: what a running playback has lit so far.
    std::vector<int> shownStepsBefore(int count) const;
    void registerTouchListener(const std::function<bool(engine::Touch*, engine::Event*)>& began,
                               const std::function<void(engine::Touch*, engine::Event*)>& moved,
                               const std::function<void(engine::Touch*, engine::Event*)>& ended,
                               const std::function<void(engine::Touch*, engine::Event*)>& cancelled);

    int _n = 0;
    int _stepSize = 0;
    int _playbackStep = 0;
    bool _particlesMoving = false;
    bool _touchInput = false;
    bool _dragging = false;
    bool _frozen = false;
    std::vector<RVGStep*> _steps;
    std::vector<RVGStep*> _tracedPath;
    // Ids of the touches claimed since the last report.
    std::set<int> _liveTouches;
    std::deque<engine::Vec2> _waypoints;
    PKPath _shownPath;
    PKPhase _phase;
    engine::ParticleSystemQuad* _touchEmitter = nullptr;
};
