#pragma once

#include <functional>
#include <vector>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "model/PKPath.h"

// What the memory board reports to its controller; unset callbacks are skipped.
struct RVGGamePlayMemoryListener {
    std::function<void()> onPatternFailed;
    // (last step, index of the path in the sequence)
    std::function<void(int, int)> onPatternCompleted;
    std::function<void(int, int)> onAllPatternsCompleted;
};

// Memory board: round r plays back the sequence's paths 0 to r, then expects them traced back
// in order, one drag per path.
class RVGGamePlayMemory : public RVGBaseGamePlay {
public:
    static RVGGamePlayMemory* create(engine::Node* host, const engine::Color4B& color);
    static RVGGamePlayMemory* create(int n, engine::Node* host, const engine::Color4B& color);

    ~RVGGamePlayMemory() override;

    virtual bool init(int n, engine::Node* host, const engine::Color4B& color);
    using RVGBaseGamePlay::init;

    void setListener(RVGGamePlayMemoryListener listener);
    void playbackPattern(PKPath path);
    void drawNextStep();
    bool playbackPatternFinished() const { return playbackFinished; }
    void continueAfterSinglePatternCompleted();
    void solveCurrentRound();
    void resetGamePlay();
    // Between a report and its continuation a replay only restarts the playback.
    void resetCurrentPatternNumberForReplay();

    int getCurrentRound() const { return currentRound; }
    int getExpectedPathIndex() const { return expectedPathIndex; }
    // The round's playback has ended and the next drag will be judged.
    bool awaitsDrag() const {
        return _touchInput && inputEnabled && playbackFinished && !_awaitingContinuation;
    }
    bool awaitsContinuation() const override { return _awaitingContinuation; }

    // The drawn sequence; the controller replays a round from its first path.
    std::vector<PKPath> memoryPaths;

private:
    bool onBoardTouchBegan(engine::Touch* touch);
    void onBoardTouchMoved(engine::Touch* touch);
    void onBoardTouchEnded(engine::Touch* touch);
    // The system took the touch away: the drag is dropped, neither judged nor reported.
    void onBoardTouchCancelled(engine::Touch* touch);
    // Drops the traced path unjudged; a playback running meanwhile keeps the cells it has lit.
    void dropDrag() override;
    // Shows one path of the round; the round's next path follows on the tick after its last cell.
    void playRoundPath(const PKPath& path);
    // A new sequence for the selected stage.
    void drawSequence();
    // Reports a path traced or solved; no drag counts until the controller continues or restarts.
    void reportCompleted(int lastStep);

    RVGGamePlayMemoryListener _listener;
    int shownPathIndex = 0;
    int expectedPathIndex = 0;
    int currentRound = 0;
    bool inputEnabled = false;
    bool playbackFinished = false;
    // Between a report and the controller's continuation no drag may pay or advance again; the
    // playbacks of the round in between do not lift it.
    bool _awaitingContinuation = false;
};
