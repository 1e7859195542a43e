/*
 * Runs a game of growing rounds: round 0 shows one path, round 1 shows two, and the player then
 * traces them back one drag at a time. Playback ticks call drawNextStep, which lights the cells,
 * chains the round's paths and finally opens input. A finished drag is compared with the path at
 * expectedPathIndex and goes to the listener as failed or completed. After a completed path the
 * board stays closed until continueAfterSinglePatternCompleted moves on to the next path or round,
 * or resetGamePlay starts over.
 */
#include "3_Gameplay_New/RVGGamePlayMemory.h"

#include "3_Gameplay_New/RVGStep.h"
#include "engine/base/Log.h"
#include "model/PKModelGameController.h"

namespace {
const char* const kPlaybackKey = "playback";
// The controller shows its reward over the centre cell after a solve.
const int kSolveStep = 12;
}  // namespace

RVGGamePlayMemory* RVGGamePlayMemory::create(engine::Node* host, const engine::Color4B& color) {
    return create(5, host, color);
}

RVGGamePlayMemory* RVGGamePlayMemory::create(int n, engine::Node* host, const engine::Color4B& color) {
    return makeBoard<RVGGamePlayMemory>(n, host, color);
}

RVGGamePlayMemory::~RVGGamePlayMemory() = default;

bool RVGGamePlayMemory::init(int n, engine::Node* host, const engine::Color4B& color) {
    ENGINE_ASSERT(n != 0 && host != nullptr, "Something is missing");
    if (!RVGBaseGamePlay::init(n, host, color)) return false;
    // The board opens with input on, so a drag made before the first playback would be judged
    // against path 0 of the sequence drawn below.
    playbackFinished = true;
    inputEnabled = true;
    drawSequence();
    registerTouchListener([this](engine::Touch* touch, engine::Event*) { return onBoardTouchBegan(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchMoved(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchEnded(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchCancelled(touch); });
    return true;
}

void RVGGamePlayMemory::drawSequence() {
    memoryPaths = PKModelGameController::getInstance()->getSelectedPhase().getRandomPathsForMemory();
    if (memoryPaths.empty()) engine::log("RVGGamePlayMemory: the stage gives no paths to remember");
}

void RVGGamePlayMemory::setListener(RVGGamePlayMemoryListener listener) { _listener = listener; }

void RVGGamePlayMemory::playbackPattern(PKPath path) {
    // Every playback starts the round from its first path, also one that cuts another short.
    shownPathIndex = 0;
    // Only this first path comes from the caller. drawNextStep takes the later ones from
    // memoryPaths, starting at index 1, so the argument should be the sequence's first path.
    playRoundPath(path);
}

void RVGGamePlayMemory::playRoundPath(const PKPath& path) {
    inputEnabled = false;
    playbackFinished = false;
    _playbackStep = 0;
    _shownPath = path;
    schedulePlayback(kPlaybackKey, [this] { drawNextStep(); });
}

void RVGGamePlayMemory::drawNextStep() {
    if (lightShownStep(_playbackStep)) {
        ++_playbackStep;
        return;
    }
    // The timer must stop before playRoundPath schedules the next path under the same key.
    unschedule(kPlaybackKey);
    // In round 2 this holds after paths 0 and 1 and fails after path 2, so three paths are shown
    // before input opens. The size test keeps the index inside the sequence.
    if (currentRound > shownPathIndex && shownPathIndex + 1 < static_cast<int>(memoryPaths.size())) {
        resetSteps();
        ++shownPathIndex;
        playRoundPath(memoryPaths[static_cast<size_t>(shownPathIndex)]);
        return;
    }
    shownPathIndex = 0;
    resetSteps();
    inputEnabled = true;
    playbackFinished = true;
}

bool RVGGamePlayMemory::onBoardTouchBegan(engine::Touch* touch) {
    // The claim comes last, so a touch refused by one of the flags is never claimed.
    return _touchInput && inputEnabled && !_awaitingContinuation && claimTouchOnBoard(touch);
}

void RVGGamePlayMemory::onBoardTouchMoved(engine::Touch* touch) {
    if (!isLiveTouch(touch)) return;
    RVGStep* step = touchIsOverAnyStep(touch);
    if (!step || !movementIsAllowedToStep(step)) return;
    size_t length = _tracedPath.size();
    // A cell that is already lit ignores this call, so crossing it again plays no sound.
    step->setActive(true, static_cast<int>(length) + 1, true);
    if (length == 0) {
        _tracedPath.push_back(step);
        return;
    }
    // Returning to the last cell but one undoes a move: with A and B traced, dragging back to A
    // takes B off instead of adding A again.
    if (length > 1 && step == _tracedPath[length - 2]) {
        stepBack();
    } else {
        // A memory path may pass the same cell twice.
        _tracedPath.push_back(step);
    }
    trailToStep(step);
}

void RVGGamePlayMemory::onBoardTouchEnded(engine::Touch* touch) {
    if (!releaseTouch(touch)) {
        // Claimed before a report: it neither pays nor fails, whatever happened since.
        // A drag begun since keeps its cells.
        if (!hasLiveTouches()) dropDrag();
        return;
    }
    // The cells go dark before the verdict, so whatever the listener lights is not wiped
    // afterwards. The traced path itself is still needed for the comparison and for its last cell,
    // and is cleared at the end.
    resetSteps();
    // With an empty sequence no index is in range, and the drag counts as failed instead of
    // reading past the vector.
    bool expected = expectedPathIndex >= 0 && expectedPathIndex < static_cast<int>(memoryPaths.size());
    if (!expected) engine::log("RVGGamePlayMemory: no path %d in the sequence", expectedPathIndex);
    if (expected && tracedPathMatches(memoryPaths[static_cast<size_t>(expectedPathIndex)].getSteps())) {
        reportCompleted(_tracedPath.back()->getStepNumber());
    } else if (_listener.onPatternFailed) {
        _listener.onPatternFailed();
    }
    _tracedPath.clear();
}

void RVGGamePlayMemory::onBoardTouchCancelled(engine::Touch* touch) {
    // A stale touch leaves a drag begun since alone.
    if (releaseTouch(touch) || !hasLiveTouches()) dropDrag();
}

void RVGGamePlayMemory::dropDrag() {
    // _playbackStep is the index of the next cell to light: at 3, steps 0, 1 and 2 have been
    // shown.
    dropTracedPath(playbackFinished ? std::vector<int>() : shownStepsBefore(_playbackStep));
}

void RVGGamePlayMemory::reportCompleted(int lastStep) {
    // Set before the listener runs, because the listener may continue at once and clear it again.
    _awaitingContinuation = true;
    retireClaimedTouches();
    int index = expectedPathIndex;
    // expectedPathIndex never passes currentRound, so the last index can only come up in the last
    // round. With four paths, index 3 ends the game and lower ones report a single path.
    if (index == static_cast<int>(memoryPaths.size()) - 1) {
        if (_listener.onAllPatternsCompleted) _listener.onAllPatternsCompleted(lastStep, index);
    } else if (_listener.onPatternCompleted) {
        _listener.onPatternCompleted(lastStep, index);
    }
}

void RVGGamePlayMemory::continueAfterSinglePatternCompleted() {
    // In round 2 the reports of paths 0 and 1 only advance the index. The report of path 2 opens
    // round 3, which expects path 0 again after its playback.
    if (expectedPathIndex != currentRound) {
        _awaitingContinuation = false;
        ++expectedPathIndex;
        return;
    }
    if (currentRound + 1 >= static_cast<int>(memoryPaths.size())) {
        // The sequence is complete: the board stays closed until a restart.
        engine::log("RVGGamePlayMemory: round %d is the sequence's last", currentRound);
        return;
    }
    _awaitingContinuation = false;
    ++currentRound;
    expectedPathIndex = 0;
    playbackPattern(memoryPaths.front());
}

void RVGGamePlayMemory::solveCurrentRound() {
    ENGINE_FAIL_IF(memoryPaths.empty(), , "RVGGamePlayMemory: no sequence to solve");
    // A second report would get a second continuation and skip a path of the next round.
    ENGINE_FAIL_IF(_awaitingContinuation, , "RVGGamePlayMemory: solve ignored, path %d is already reported",
                   expectedPathIndex);
    // Jumping to the round's last path makes the following continuation open the next round, not
    // the next path.
    expectedPathIndex = currentRound;
    reportCompleted(kSolveStep);
}

void RVGGamePlayMemory::resetCurrentPatternNumberForReplay() {
    // The pending continuation compares this index with currentRound. Zeroing it after path 2 of
    // round 2 would lead on to path 1 instead of round 3.
    if (!_awaitingContinuation) expectedPathIndex = 0;
}

void RVGGamePlayMemory::resetGamePlay() {
    // The path of the run replayed is neither continued nor counted as the last.
    cancelContinuation();
    drawSequence();
    resetSteps();
    currentRound = 0;
    expectedPathIndex = 0;
    _awaitingContinuation = false;
}
