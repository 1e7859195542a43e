/*
 * Shows a path and lets the player repeat it. playbackPattern shuts input and starts a timer,
 * drawNextStep lights the cells tick by tick and then reopens the board, and the touch handlers
 * record the drag in _tracedPath. touchEnded compares that record with _shownPath and answers with
 * blinks. A finished touch and a cancelled one both go through dropDrag, which puts the board back
 * to its dark state.
 */
#include "3_Gameplay_New/RVGGamePlay.h"

#include <algorithm>
#include <climits>

#include "3_Gameplay_New/RVGStep.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

using engine::Vec2;

namespace {
const char* const kPlaybackKey = "hola";
const float kPlaybackInterval = 0.1f;
const float kTrailHop = 0.25f;
const int kStepZOrder = 0;
const int kBlinkTag = 0xB11C;
}  // namespace

bool RVGGamePlay::init(int n, engine::Node* host, const engine::Color4B& color) {
    ENGINE_ASSERT_OR_RETURN(n > 0 && host != nullptr, false, "Something is missing");
    ENGINE_FAIL_IF(n > INT_MAX / n, false, "RVGGamePlay: %d cells a side are too many", n);
    const engine::Size& hostSize = host->getContentSize();
    const int side = static_cast<int>(std::min(hostSize.width, hostSize.height));
    if (!engine::LayerColor::initWithColor(color, static_cast<float>(side), static_cast<float>(side)))
        return false;
    _n = n;
    _stepSize = side / n;
    for (int i = 0; i < n * n; ++i) {
        RVGStep* step = RVGStep::create(_stepSize);
        step->setIgnoreAnchorPointForPosition(false);
        step->setAnchorPoint(Vec2(0.5f, 0.5f));
        step->setPosition(calculatePositionForStepNumber(i));
        step->setStepNumber(i);
        _steps.push_back(step);
        addChild(step, kStepZOrder);
    }
    // Nothing else supplies the trail the touches move about.
    _trail = engine::Node::create();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return touchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { touchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { touchEnded(t); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { dropDrag(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    _touchInput = true;
    return true;
}

// Numbers climb a column and then go on to the next one. With 5 cells of 128 points a side, cell 7
// is column 1, row 2, centred at 64 + 128 = 192 across and 64 + 256 = 320 up.
Vec2 RVGGamePlay::calculatePositionForStepNumber(int i) const {
    if (_n <= 0) return Vec2::ZERO;
    const float c = static_cast<float>(_stepSize);
    const float x = c / 2 + c * static_cast<float>(i / _n);
    const float y = c / 2 + c * static_cast<float>(i % _n);
    return Vec2(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
}

int RVGGamePlay::shownStepCount() const { return static_cast<int>(_shownPath.getSteps().size()); }

void RVGGamePlay::playbackPattern(PKPath path) {
    _touchInput = false;
    _playbackIndex = 0;
    _shownPath = std::move(path);
    const unsigned int cells = static_cast<unsigned int>(shownStepCount());
    // The repeat count leaves out the first tick: cells + 2 ticks in all.
    schedule([this](float) { drawNextStep(); }, kPlaybackInterval, cells + 1, 0.0f, kPlaybackKey);
}

// For a path of 3 cells, ticks 1 to 3 light them; the fourth finds the index at 3, darkens the
// board and opens input. The index stays there, so a later tick takes the same branch. An empty
// path opens input on the first tick.
void RVGGamePlay::drawNextStep() {
    const std::vector<int> steps = _shownPath.getSteps();
    if (_playbackIndex >= static_cast<int>(steps.size())) {
        resetSteps();
        _touchInput = true;
        return;
    }
    const int number = steps[static_cast<size_t>(_playbackIndex)];
    if (number >= 0 && number < static_cast<int>(_steps.size())) {
        _steps[static_cast<size_t>(number)]->setActive(true, _playbackIndex, true);
    } else {
        engine::log("RVGGamePlay: no cell %d on this board", number);
    }
    // Advances past a missing cell too, or the playback would log the same number until its ticks
    // ran out.
    ++_playbackIndex;
}

void RVGGamePlay::resetSteps() {
    for (RVGStep* step : _steps) {
        step->setActive(false, 0, true);
        step->setAlpha(1.0f);
    }
}

RVGStep* RVGGamePlay::touchIsOverAnyStep(engine::Touch* touch) const {
    const Vec2 location = touch->getLocation();
    for (RVGStep* step : _steps)
        if (step->getBoundingBox().containsPoint(location)) return step;
    return nullptr;
}

bool RVGGamePlay::movementIsAllowedToStep(RVGStep* step) const {
    if (_tracedPath.empty()) return true;
    const int d = step->getStepNumber() - _tracedPath.back()->getStepNumber();
    return d == 1 || d == -1 || d == _n || d == -_n;
}

void RVGGamePlay::scheduleUpdate(float) {}

void RVGGamePlay::calculateParticlesPath() {
    std::vector<Vec2> positions;
    for (int number : _shownPath.getSteps()) positions.push_back(calculatePositionForStepNumber(number));
}

bool RVGGamePlay::touchBegan(engine::Touch*) {
    if (!_touchInput) return false;
    // A second finger finds the trail already on the board, and a node can have only one parent at
    // a time.
    if (_trail->getParent() != this) addChild(_trail);
    return true;
}

void RVGGamePlay::touchMoved(engine::Touch* touch) {
    RVGStep* step = touchIsOverAnyStep(touch);
    if (!step || !movementIsAllowedToStep(step)) return;
    // The length before this cell is added. With four cells shown, the third cell traced finds 2
    // here and gets an alpha of 0.5; past the shown length the alpha is held at 1.
    const int traced = static_cast<int>(_tracedPath.size());
    const int shown = shownStepCount();
    // A path with no steps leaves every traced cell fully drawn.
    const float alpha =
        shown > 0 ? std::min(static_cast<float>(traced) / static_cast<float>(shown), 1.0f) : 1.0f;
    step->setActive(true, traced, true);
    step->setAlpha(alpha);
    if (_tracedPath.empty()) {
        _tracedPath.push_back(step);
        return;
    }
    if (step == _tracedPath.back()) return;
    _trail->runAction(engine::MoveTo::create(kTrailHop, step->getPosition()));
    // Moving back onto the last cell but one shortens the path: 7, 8, 9 and then 8 leaves 7, 8.
    // Another allowed cell is appended even if it was traced before, so a number can occur twice.
    // The length test keeps the index from going below zero.
    if (traced > 1 && step == _tracedPath[static_cast<size_t>(traced - 2)]) {
        RVGStep* last = _tracedPath.back();
        _tracedPath.pop_back();
        last->setActive(false, 0, true);
        last->setAlpha(1.0f);
    } else {
        _tracedPath.push_back(step);
    }
}

void RVGGamePlay::touchEnded(engine::Touch*) {
    // Compared before dropDrag, which empties the traced path.
    const bool matches = tracedPathMatchesShownPath();
    dropDrag();
    // A blink still running is ended first, so the board ends visible as it began.
    stopActionByTag(kBlinkTag);
    engine::FiniteTimeAction* blinks = engine::Blink::create(0.1f, 2);
    // A miss gives two blinks in 0.1 s; a match adds a third that lasts 0.2 s. The tag is set
    // afterwards so that it lands on the action that is run.
    if (matches) blinks = engine::Sequence::create(blinks, engine::Blink::create(0.2f, 1));
    blinks->setTag(kBlinkTag);
    runAction(blinks);
}

void RVGGamePlay::dropDrag() {
    // The RefPtr keeps the node alive off the board, ready for the next touch.
    _trail->removeFromParent();
    resetSteps();
    _tracedPath.clear();
}

bool RVGGamePlay::tracedPathMatchesShownPath() const {
    const std::vector<int> steps = _shownPath.getSteps();
    // A tap traces nothing and never matches, not even an empty path.
    if (_tracedPath.empty() || _tracedPath.size() != steps.size()) return false;
    for (size_t i = 0; i < steps.size(); ++i)
        if (_tracedPath[i]->getStepNumber() != steps[i]) return false;
    return true;
}
