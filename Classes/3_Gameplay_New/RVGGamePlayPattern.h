#pragma once

#include <functional>

#include "3_Gameplay_New/RVGBaseGamePlay.h"
#include "model/PKPath.h"

// What the pattern board reports to its controller; unset callbacks are skipped.
struct RVGGamePlayPatternListener {
    std::function<void()> onPatternFailed;
    // The cell of the shown path's last step.
    std::function<void(RVGStep*)> onPatternCompleted;
};

// Pattern board: shows one path, then the player traces it in one drag, the cells fading as
// the drag nears the path's length.
class RVGGamePlayPattern : public RVGBaseGamePlay {
public:
    static RVGGamePlayPattern* create(engine::Node* host, const engine::Color4B& color);
    static RVGGamePlayPattern* create(int n, engine::Node* host, const engine::Color4B& color);

    ~RVGGamePlayPattern() override;

    virtual bool init(int n, engine::Node* host, const engine::Color4B& color);
    using RVGBaseGamePlay::init;

    void setGameListener(RVGGamePlayPatternListener listener);
    void playbackPattern(PKPath path);
    void drawNextStep();
    bool playbackPatternFinished() const { return playbackFinished; }
    // The shown path's playback has ended and the next drag will be judged.
    bool awaitsDrag() const { return _touchInput && inputEnabled && playbackFinished && !_awaitingNextPath; }
    bool awaitsContinuation() const override { return _awaitingNextPath; }
    void solveCurrentPattern();
    void resetGamePlay();

private:
    bool onBoardTouchBegan(engine::Touch* touch);
    void onBoardTouchMoved(engine::Touch* touch);
    void onBoardTouchEnded(engine::Touch* touch);
    // The system took the touch away: the drag is dropped, neither judged nor reported.
    void onBoardTouchCancelled(engine::Touch* touch);
    // Drops the traced path unjudged; a playback running meanwhile keeps the cells it has lit.
    void dropDrag() override;
    // Reports the shown path as done and holds input until the next playback.
    void reportCompleted();
    float alphaForPlace(int place) const;

    int playbackStepIndex = 0;
    bool inputEnabled = false;
    bool playbackFinished = false;
    RVGGamePlayPatternListener _listener;
    // Between a report and the next playback no drag may pay again.
    bool _awaitingNextPath = false;
};
