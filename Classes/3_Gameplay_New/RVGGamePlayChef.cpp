/*
 * Deals timed challenges in which a drag has to run from one marked end cell to the other and may
 * cross a bonus and a hazard on the way. setupNewVudidizer draws the four cells, places the images
 * and starts the countdown; update deals again when time runs out. The touch handlers build
 * _tracedPath and set _complete when the other end is reached, and onBoardTouchEnded turns that
 * into listener calls. The emitter is started here but stopped by the listener the base class
 * registers. init deals nothing, so a challenge begins with setupNewVudidizer or resetGamePlay.
 */
#include "3_Gameplay_New/RVGGamePlayChef.h"

#include <cstdlib>

#include "3_Gameplay_New/RVGStep.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "model/PKModelGameController.h"

namespace {
const int kObjectZOrder = 5;
const float kObjectScale = 0.6f;
const float kObjectTouchedScale = 0.8f;
const float kObjectShrunkScale = 0.1f;
const float kMarkerTouchedScale = 1.2f;
// Start, end, bonus and hazard must stand on four different cells.
const int kCellsPerChallenge = 4;
}  // namespace

RVGGamePlayChef* RVGGamePlayChef::create(engine::Node* host, const engine::Color4B& color) {
    return create(5, host, color);
}

RVGGamePlayChef* RVGGamePlayChef::create(int n, engine::Node* host, const engine::Color4B& color) {
    return makeBoard<RVGGamePlayChef>(n, host, color);
}

RVGGamePlayChef::~RVGGamePlayChef() = default;

bool RVGGamePlayChef::init(int n, engine::Node* host, const engine::Color4B& color) {
    ENGINE_ASSERT(n != 0 && host != nullptr, "Something is missing");
    if (!RVGBaseGamePlay::init(n, host, color)) return false;
    registerTouchListener([this](engine::Touch* touch, engine::Event*) { return onBoardTouchBegan(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchMoved(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchEnded(touch); },
                          [this](engine::Touch* touch, engine::Event*) { onBoardTouchCancelled(touch); });
    _touchInput = true;
    _dragging = false;
    _complete = false;
    _bonusesByDrag = 0;
    return true;
}

void RVGGamePlayChef::setGameListener(RVGGamePlayChefListener listener) { _listener = listener; }

int RVGGamePlayChef::getRandomStepNumber() const {
    int cells = _n * _n;
    if (cells <= 0) return 0;
    // lrand48 does not return negative values, so 25 cells give 0 to 24. The check above keeps a
    // board without cells from a modulo by zero.
    return static_cast<int>(lrand48() % cells);
}

void RVGGamePlayChef::highlightStep(int stepNumber) {
    if (RVGStep* step = stepAt(stepNumber))
        step->setActive(true, static_cast<int>(_tracedPath.size()) + 1, false);
}

// Takes the pointer by reference and nulls it, because the node may be destroyed on removal and
// other methods test the pointer before they use it.
void RVGGamePlayChef::removeImage(engine::Sprite*& image) {
    if (!image) return;
    image->removeFromParentAndCleanup(true);
    image = nullptr;
}

void RVGGamePlayChef::setupNewVudidizer() {
    removeImage(_startMarker);
    removeImage(_endMarker);
    // While _fullReset is set, resetSteps also darkens the old end and bonus cells, which it
    // otherwise leaves lit.
    _fullReset = true;
    resetSteps();
    _fullReset = false;
    removeImage(_hazardImage);
    removeImage(_bonusImage);

    ENGINE_FAIL_IF(
        _bonusesByDrag == PKModelGameController::getInstance()->getSelectedPhase().getNumberOfBonus(), ,
        "TERMINADO EL JUEGO");
    // With too few cells the loops that draw different cells would not end: a board of one cell
    // has no second one to offer.
    ENGINE_FAIL_IF(static_cast<int>(_steps.size()) < kCellsPerChallenge, ,
                   "RVGGamePlayChef: a board of %d cells cannot hold a challenge",
                   static_cast<int>(_steps.size()));

    _startStep = getRandomStepNumber();
    do {
        _endStep = getRandomStepNumber();
    } while (_endStep == _startStep);
    highlightStep(_startStep);
    highlightStep(_endStep);
    attachHazardAndBonus();

    _countdown = static_cast<float>(_phase.getBonusDurationInSeconds());
    scheduleUpdate();
    // The shrinking takes as long as the countdown and starts from the resting scale that
    // attachHazardAndBonus has just set.
    if (_bonusImage) _bonusImage->runAction(engine::ScaleTo::create(_countdown, kObjectShrunkScale));

    _startMarker = makeMarker(_phase.getResStepStart(), _startStep);
    _endMarker = makeMarker(_phase.getResStepEnd(), _endStep);
}

engine::Sprite* RVGGamePlayChef::makeMarker(const std::string& name, int stepNumber) {
    // Null is a normal result here, and the code that scales the markers tests for it.
    if (name.empty()) return nullptr;
    RVGStep* step = stepAt(stepNumber);
    if (!step || !step->getSprite()) return nullptr;
    engine::Sprite* marker = engine::Sprite::create(name);
    ENGINE_FAIL_IF(!marker, nullptr, "RVGGamePlayChef: marker image '%s' not found", name.c_str());
    marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    marker->setScale(1.0f);
    marker->setPosition(engine::Vec2::ZERO);
    // Behind the cell's picture, turning and scaling with it.
    step->getSprite()->addChild(marker, -1);
    return marker;
}

void RVGGamePlayChef::attachHazardAndBonus() {
    do {
        _bonusStep = getRandomStepNumber();
    } while (_bonusStep == _startStep || _bonusStep == _endStep);

    PKPhase selected = PKModelGameController::getInstance()->getSelectedPhase();
    _bonusImage = placeObject(selected.getVectorResObjects(), _objectIndex, _bonusStep, "object");
    size_t objectCount = _phase.getVectorResObjects().size();
    // The index moves on before the hazard is placed. With 3 objects and the index at 2, the bonus
    // shows object 2, the index wraps to 0 and the hazard shows image 0. An empty list gives 0
    // instead of a modulo by zero.
    _objectIndex =
        objectCount ? static_cast<int>((static_cast<unsigned>(_objectIndex) + 1u) % objectCount) : 0;

    do {
        _hazardStep = getRandomStepNumber();
    } while (_hazardStep == _startStep || _hazardStep == _endStep || _hazardStep == _bonusStep);
    _hazardImage = placeObject(selected.getVectorResHazards(), _objectIndex, _hazardStep, "hazard");
    if (_bonusImage) _bonusImage->setScale(kObjectScale);
    if (_hazardImage) _hazardImage->setScale(kObjectScale);
}

engine::Sprite* RVGGamePlayChef::placeObject(const std::vector<std::string>& images, int index,
                                             int stepNumber, const char* kind) {
    ENGINE_FAIL_IF(images.empty(), nullptr, "RVGGamePlayChef: the stage has no %s images", kind);
    // The index follows the number of objects, and the hazard list may be shorter: index 2 on 2
    // images gives image 0.
    engine::Sprite* image = engine::Sprite::create(images[static_cast<size_t>(index) % images.size()]);
    if (!image) return nullptr;
    image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(image, kObjectZOrder);
    image->setPosition(calculatePositionForStepNumber(stepNumber));
    return image;
}

void RVGGamePlayChef::update(float dt) {
    _countdown -= dt;
    if (_countdown < 0) {
        // Stopped first, because setupNewVudidizer schedules the update again for the next
        // challenge; the other order would stop the new countdown.
        unscheduleUpdate();
        setupNewVudidizer();
    }
}

void RVGGamePlayChef::resetSteps() {
    if (_bonusImage) _bonusImage->setScale(kObjectScale);
    if (_hazardImage) _hazardImage->setScale(kObjectScale);
    if (_startMarker) _startMarker->setScale(1.0f);
    if (_endMarker) _endMarker->setScale(1.0f);
    for (RVGStep* step : _steps) {
        int number = step->getStepNumber();
        // Between drags the end cells stay lit, and so does a bonus cell a drag went through.
        if (_fullReset || (number != _endStep && number != _bonusStep && number != _startStep)) {
            step->setActive(false, 0, true);
            step->setAlpha(1.0f);
        }
    }
}

// A touch anywhere on the board square is claimed, but a drag opens only on an end cell. Without a
// drag the moves are ignored, _complete stays false and the end of the touch is reported as a
// failed pattern.
bool RVGGamePlayChef::onBoardTouchBegan(engine::Touch* touch) {
    engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (!_touchInput || !isOnBoardSquare(point)) return false;
    RVGStep* start = stepAt(_startStep);
    RVGStep* end = stepAt(_endStep);
    if ((start && start->getBoundingBox().containsPoint(point)) ||
        (end && end->getBoundingBox().containsPoint(point))) {
        _dragging = true;
        _bonusLitByDrag = false;
        startTouchEmitter(point);
        RVGStep* step = touchIsOverAnyStep(touch);
        if (step == start) {
            if (_startMarker) _startMarker->setScale(kMarkerTouchedScale);
        } else if (step == end) {
            if (_endMarker) _endMarker->setScale(kMarkerTouchedScale);
        }
    }
    _complete = false;
    _liveTouches.insert(touch->getID());
    return true;
}

// With ends 6 and 8 on a board of 5 cells a side, 6 starts the path, 7 is dark and so is lit and
// appended, and 8, which is lit already, sets _complete. The path then holds 6, 7.
void RVGGamePlayChef::onBoardTouchMoved(engine::Touch* touch) {
    if (!isLiveTouch(touch)) return;
    RVGStep* step = touchIsOverAnyStep(touch);
    if (!_dragging || !step || !movementIsAllowedToStep(step)) return;
    int number = step->getStepNumber();
    size_t length = _tracedPath.size();

    if (length == 0) {
        if (!isEndStep(number)) return;
        step->setActive(true, 1, true);
        _tracedPath.push_back(step);
        return;
    }
    if (step == _tracedPath.back()) return;

    if (!step->getIsActive()) {
        step->setActive(true, static_cast<int>(length) + 1, true);
        engine::log("step: %d", number);
        if (number == _bonusStep) _bonusLitByDrag = true;
        _complete = false;
        _tracedPath.push_back(step);
        trailToStep(step);
    } else if (length > 1 && step == _tracedPath[length - 2]) {
        stepBack();
        trailToStep(step);
    } else if (isEndStep(number) && number != _tracedPath.front()->getStepNumber()) {
        // The other end is reached; it is never appended itself.
        _complete = true;
    }

    if (number == _bonusStep) {
        // A bonus cell left lit by an earlier drag skips the branch that appends dark cells, so it
        // is added here. When it has just been appended it is already last and is not doubled.
        if (step != _tracedPath.back()) _tracedPath.push_back(step);
        _complete = false;
        if (_bonusImage) _bonusImage->setScale(kObjectTouchedScale);
    } else if (number == _hazardStep) {
        if (_hazardImage) _hazardImage->setScale(kObjectTouchedScale);
    } else if (number == _startStep) {
        if (_startMarker) _startMarker->setScale(kMarkerTouchedScale);
    } else if (number == _endStep) {
        if (_endMarker) _endMarker->setScale(kMarkerTouchedScale);
    }
}

void RVGGamePlayChef::onBoardTouchEnded(engine::Touch* touch) {
    // A touch the board stopped taking meanwhile was dropped then.
    if (!releaseTouch(touch)) return;
    resetSteps();
    if (!_complete) {
        if (_listener.onPatternFailed) _listener.onPatternFailed();
    } else {
        engine::log("success!");
        // Kept in locals, so the outcome stands even if a callback empties the traced path.
        bool bonusTaken = false;
        bool hazardTaken = false;
        for (RVGStep* step : _tracedPath) {
            if (step->getStepNumber() == _bonusStep) {
                bonusTaken = true;
                removeImage(_bonusImage);
            } else if (step->getStepNumber() == _hazardStep) {
                hazardTaken = true;
                removeImage(_hazardImage);
            }
        }
        // Called before a new challenge can change _bonusStep. A completed path without the bonus
        // leaves the challenge and its countdown in place. Taking the bonus deals a new one, but
        // with the hazard on the same path it does not count towards the phase's number of
        // bonuses.
        if (_listener.onPatternCompleted) _listener.onPatternCompleted(bonusTaken, hazardTaken, _bonusStep);
        if (hazardTaken && _listener.onHazardTaken) _listener.onHazardTaken();
        if (bonusTaken) {
            if (!hazardTaken) ++_bonusesByDrag;
            setupNewVudidizer();
        }
        _complete = false;
    }
    _dragging = false;
    _tracedPath.clear();
}

void RVGGamePlayChef::onBoardTouchCancelled(engine::Touch* touch) {
    if (releaseTouch(touch)) dropDrag();
}

void RVGGamePlayChef::dropDrag() {
    // The bonus keeps the size its countdown gives it, also on a board that stands still.
    if (_hazardImage) _hazardImage->setScale(kObjectScale);
    if (_startMarker) _startMarker->setScale(1.0f);
    if (_endMarker) _endMarker->setScale(1.0f);
    std::vector<int> keepLit = {_startStep, _endStep};
    // A bonus cell lit by this drag goes dark again, while one lit by an earlier drag stays lit.
    // The flag is therefore read before it is cleared below.
    if (!_bonusLitByDrag) keepLit.push_back(_bonusStep);
    dropTracedPath(keepLit);
    _bonusLitByDrag = false;
    _complete = false;
    _dragging = false;
}

void RVGGamePlayChef::solveCurrentPattern() {
    // Reported as a bonus without a hazard, while _bonusesByDrag stays as it is.
    if (_listener.onPatternCompleted) _listener.onPatternCompleted(true, false, 0);
    setupNewVudidizer();
    _tracedPath.clear();
}

void RVGGamePlayChef::resetGamePlay() {
    cancelContinuation();
    // Zeroed before the setup, which deals nothing when this count equals the phase's number of
    // bonuses.
    _bonusesByDrag = 0;
    _objectIndex = 0;
    removeImage(_bonusImage);
    setupNewVudidizer();
}
