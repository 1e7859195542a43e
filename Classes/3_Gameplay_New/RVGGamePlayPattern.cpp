/*
 * Shows a single path cell by cell, then judges one drag against it. playbackPattern closes input
 * and stores the path, drawNextStep lights it tick by tick and reopens input, and the touch
 * handlers collect the traced cells. A match, or solveCurrentPattern, is reported once with the
 * path's last cell, after which new drags are refused until playbackPattern is called again. A
 * failed drag leaves the board open for another try at the same path.
 */
#include "3_Gameplay_New/RVGGamePlayPattern.h"

#include "3_Gameplay_New/RVGStep.h"
#include "engine/base/Log.h"

namespace {
// Scheduling and unscheduling must use the same key, or the playback timer would keep running.
const char* const kPlaybackKey = "hola";
const float kFaintestAlpha = 0.1f;
}  // namespace

RVGGamePlayPattern* RVGGamePlayPattern::create(engine::Node* host, const engine::Color4B& color) {
    return create(5, host, color);
}

RVGGamePlayPattern* RVGGamePlayPattern::create(int n, engine::Node* host, const engine::Color4B& color) {
    return makeBoard<RVGGamePlayPattern>(n, host, color);
}

RVGGamePlayPattern::~RVGGamePlayPattern() = default;

bool RVGGamePlayPattern::init(int n, engine::Node* host, const engine::Color4B& color) {
    ENGINE_ASSERT(n != 0 && host != nullptr, "Something is missing");
    if (!RVGBaseGamePlay::init(n, host, color)) return false;
    playbackFinished = true;
    inputEnabled = true;
    registerTouchListener([this](engine::Touch* touch, engine::Event*) { return onBoardTouchBegan(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchMoved(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchEnded(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchCancelled(touch); });
    return true;
}

void RVGGamePlayPattern::setGameListener(RVGGamePlayPatternListener listener) { _listener = listener; }

void RVGGamePlayPattern::playbackPattern(PKPath path) {
    inputEnabled = false;
    playbackFinished = false;
    // The hold set by a report ends here, and from now on inputEnabled keeps drags out until the
    // playback is over.
    _awaitingNextPath = false;
    playbackStepIndex = 0;
    _shownPath = path;
    schedulePlayback(kPlaybackKey, [this] { drawNextStep(); });
}

void RVGGamePlayPattern::drawNextStep() {
    if (lightShownStep(playbackStepIndex)) {
        ++playbackStepIndex;
        return;
    }
    unschedule(kPlaybackKey);
    resetSteps();
    inputEnabled = true;
    playbackFinished = true;
}

bool RVGGamePlayPattern::onBoardTouchBegan(engine::Touch* touch) {
    return _touchInput && inputEnabled && !_awaitingNextPath && claimTouchOnBoard(touch);
}

// Places count from 1. For a path of 5 cells, place 2 gives 0.6 and place 4 gives 0.2, while place
// 5 would give 0 and is raised to 0.1. Cells beyond the path's length also get 0.1, and an empty
// path returns before the division.
float RVGGamePlayPattern::alphaForPlace(int place) const {
    int pathLength = static_cast<int>(_shownPath.getSteps().size());
    if (pathLength <= 0 || place > pathLength) return kFaintestAlpha;
    float alpha = static_cast<float>(pathLength - place) / static_cast<float>(pathLength);
    return alpha < kFaintestAlpha ? kFaintestAlpha : alpha;
}

void RVGGamePlayPattern::onBoardTouchMoved(engine::Touch* touch) {
    if (!isLiveTouch(touch)) return;
    RVGStep* step = touchIsOverAnyStep(touch);
    if (!step || !movementIsAllowedToStep(step)) return;
    size_t length = _tracedPath.size();
    if (length == 0) {
        // The first cell gets no fade; that starts with place 2.
        step->setActive(true, 1, true);
        _tracedPath.push_back(step);
        return;
    }
    if (step->getIsActive()) {
        // A lit cell cannot be added twice. With A, B and C traced, moving to B takes C off, while
        // moving to A is ignored.
        if (!(length > 1 && step == _tracedPath[length - 2])) return;
        stepBack();
    } else {
        _tracedPath.push_back(step);
        int place = static_cast<int>(_tracedPath.size());
        step->setAlpha(alphaForPlace(place));
        step->setActive(true, place, true);
    }
    trailToStep(step);
}

void RVGGamePlayPattern::onBoardTouchEnded(engine::Touch* touch) {
    if (!releaseTouch(touch)) {
        // Claimed before a report: it neither pays nor fails, whatever was shown since.
        // A drag begun since keeps its cells.
        if (!hasLiveTouches()) dropDrag();
        return;
    }
    // Darkening comes before the report, since the listener may light cells or start the next
    // playback.
    resetSteps();
    if (tracedPathMatches(_shownPath.getSteps()))
        reportCompleted();
    else if (_listener.onPatternFailed)
        _listener.onPatternFailed();
    _tracedPath.clear();
}

void RVGGamePlayPattern::onBoardTouchCancelled(engine::Touch* touch) {
    // A stale touch leaves a drag begun since alone.
    if (releaseTouch(touch) || !hasLiveTouches()) dropDrag();
}

void RVGGamePlayPattern::dropDrag() {
    dropTracedPath(playbackFinished ? std::vector<int>() : shownStepsBefore(playbackStepIndex));
}

void RVGGamePlayPattern::reportCompleted() {
    std::vector<int> steps = _shownPath.getSteps();
    ENGINE_FAIL_IF(steps.empty(), , "RVGGamePlayPattern: no path shown to complete");
    RVGStep* last = stepAt(steps.back());
    // Both early exits come before the flag is set, so a path that cannot be reported does not
    // close the board.
    if (!last) return;
    // Must precede the callback: a listener that calls playbackPattern straight away clears the
    // flag, and setting it afterwards would lock the board.
    _awaitingNextPath = true;
    retireClaimedTouches();
    if (_listener.onPatternCompleted) _listener.onPatternCompleted(last);
}

void RVGGamePlayPattern::solveCurrentPattern() {
    // The controller would pay twice and end the stage a path early.
    ENGINE_FAIL_IF(_awaitingNextPath, , "RVGGamePlayPattern: solve ignored, the path is already reported");
    reportCompleted();
}

void RVGGamePlayPattern::resetGamePlay() {
    // The path of the run replayed is not followed by another.
    cancelContinuation();
    // A hold left by a report stays in force here; the next playbackPattern lifts it.
    resetSteps();
}
