/*
 * Builds a square of cells inside a host node and supplies what a minigame needs to play on it:
 * hit testing, path tracing, playback, a particle trail and reward animations. init stores the
 * cells so that a step number is also an index into _steps. A drag collects cells in _tracedPath,
 * while the trail works through _waypoints one hop at a time. _liveTouches separates touches that
 * may still be judged from stale ones. The emitter outlives its touch and is removed later, by its
 * timer or by the next touch.
 */
#include "3_Gameplay_New/RVGBaseGamePlay.h"

#include <algorithm>
#include <climits>

#include "3_Gameplay_New/RVGStep.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Sprite.h"
#include "model/PKModelGameController.h"

using engine::Vec2;

namespace {
const char* const kParticleFile = "particle_texture.plist";
const int kStepZOrder = 1;
const int kBonusZOrder = 3;
const int kEmitterZOrder = 50;
const int kFramesZOrder = 500;
const float kHopDuration = 0.12f;
const float kPlaybackInterval = 0.1f;
const char* const kFadeKey = "emitterFade";
const int kContinuationTag = 0x0c01;
// Layouts for windows shorter than the 1136-point design sit the rows a quarter cell lower.
const float kTallWindowHeight = 1136.0f;

void freezeTree(engine::Node* node, bool frozen) {
    if (frozen)
        node->pause();
    else
        node->resume();
    for (engine::Node* child : node->getChildren()) freezeTree(child, frozen);
}
}  // namespace

RVGBaseGamePlay* RVGBaseGamePlay::create(int n, engine::Node* host, const engine::Color4B& color) {
    return makeBoard<RVGBaseGamePlay>(n, host, color);
}

RVGBaseGamePlay* RVGBaseGamePlay::create(int, engine::Node* host) {
    return create(5, host, engine::Color4B(255, 255, 255, 255));
}

RVGBaseGamePlay* RVGBaseGamePlay::create(engine::Node* host) { return create(5, host); }

RVGBaseGamePlay::~RVGBaseGamePlay() {
    // A hop or a fade held by an emitter that outlives the board must not call back into it.
    for (engine::Node* child : getChildren()) {
        child->stopAllActions();
        child->unschedule(kFadeKey);
    }
}

bool RVGBaseGamePlay::init(int n, engine::Node* host, const engine::Color4B& color) {
    ENGINE_ASSERT(n != 0 && host != nullptr, "Something is missing");
    if (n <= 0 || host == nullptr) return false;
    // Dividing keeps the test itself from overflowing: 46340 cells a side pass, while 46341 would
    // push n * n past an int. A zero n has been turned away above, so the division is defined.
    ENGINE_FAIL_IF(n > INT_MAX / n, false, "RVGBaseGamePlay: %d cells a side are too many", n);

    _phase = PKModelGameController::getInstance()->getSelectedPhase();

    const engine::Size& hostSize = host->getContentSize();
    int shorter = static_cast<int>(std::min(hostSize.width, hostSize.height));
    // The casts and the division by n round down. On a 640 x 1136 host the board is 512 points a
    // side and 5 cells get 102 points each, which leaves 2 points unused.
    int side = static_cast<int>(shorter * 0.8);
    if (!engine::LayerColor::initWithColor(color, static_cast<float>(side), static_cast<float>(side)))
        return false;

    _n = n;
    _stepSize = side / n;
    std::string normalImage = _phase.getResStepNormal();
    std::string overImage = _phase.getResStepOver();
    for (int i = 0; i < n * n; ++i) {
        RVGStep* step = RVGStep::create(normalImage, overImage, _stepSize, color);
        step->setIgnoreAnchorPointForPosition(false);
        step->setAnchorPoint(Vec2(0.5f, 0.5f));
        step->setPosition(calculatePositionForStepNumber(i));
        step->setStepNumber(i);
        _steps.push_back(step);
        addChild(step, kStepZOrder);
    }

    // This listener looks after the emitter alone. _touchInput is read when a touch begins and not
    // later, so a touch that began before the board closed still stops the emitter when it ends.
    registerTouchListener(
        [this](engine::Touch* touch, engine::Event*) {
            return _touchInput && isOnBoardSquare(convertTouchToNodeSpace(touch));
        },
        [](engine::Touch*, engine::Event*) {}, [this](engine::Touch*, engine::Event*) { stopTouchEmitter(); },
        [this](engine::Touch*, engine::Event*) { stopTouchEmitter(); });
    _touchInput = true;
    return true;
}

void RVGBaseGamePlay::registerTouchListener(
    const std::function<bool(engine::Touch*, engine::Event*)>& began,
    const std::function<void(engine::Touch*, engine::Event*)>& moved,
    const std::function<void(engine::Touch*, engine::Event*)>& ended,
    const std::function<void(engine::Touch*, engine::Event*)>& cancelled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on, so a listener that a subclass registers on the same board also
    // receives the ones handled here.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = began;
    listener->onTouchMoved = moved;
    listener->onTouchEnded = ended;
    listener->onTouchCancelled = cancelled;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

// Numbers run up a column, then on to the next column to the right. With 5 cells of 102 points a
// side, cell 7 is column 1, row 2: x is 51 + 102 = 153 and y is 51 + 204 = 255. In a short window
// y is 25.5 + 204, cut down to 229.
Vec2 RVGBaseGamePlay::calculatePositionForStepNumber(int i) const {
    // The creators hand out a board even when init failed; _n can then still be 0, and i / _n
    // would divide by zero.
    if (_n <= 0) return Vec2::ZERO;
    float c = static_cast<float>(_stepSize);
    bool shortWindow = engine::Director::getInstance()->getWinSize().height < kTallWindowHeight;
    float rowOffset = shortWindow ? c / 4 : c / 2;
    float x = c / 2 + c * static_cast<float>(i / _n);
    float y = rowOffset + c * static_cast<float>(i % _n);
    return Vec2(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
}

bool RVGBaseGamePlay::isOnBoardSquare(const Vec2& point) const {
    Vec2 origin = convertToNodeSpace(getPosition());
    float extent = static_cast<float>(_n * _stepSize);
    return point.x >= origin.x && point.x <= origin.x + extent && point.y >= origin.y &&
           point.y <= origin.y + extent;
}

RVGStep* RVGBaseGamePlay::touchIsOverAnyStep(engine::Touch* touch) const {
    Vec2 point = convertTouchToNodeSpace(touch);
    for (RVGStep* step : _steps)
        if (step->getBoundingBox().containsPoint(point)) return step;
    return nullptr;
}

// With 5 cells a side the difference is 1 or -1 along a column and 5 or -5 between columns, so
// cell 7 leads to 6, 8, 2 or 12. The last traced cell gives 0 and is refused; the first cell of a
// path is free.
bool RVGBaseGamePlay::movementIsAllowedToStep(RVGStep* step) const {
    if (_tracedPath.empty()) return true;
    int d = step->getStepNumber() - _tracedPath.back()->getStepNumber();
    return d == 1 || d == -1 || d == _n || d == -_n;
}

RVGStep* RVGBaseGamePlay::stepAt(int stepNumber) const {
    ENGINE_FAIL_IF(stepNumber < 0 || stepNumber >= static_cast<int>(_steps.size()), nullptr,
                   "RVGBaseGamePlay: no cell %d on this board", stepNumber);
    return _steps[static_cast<size_t>(stepNumber)];
}

void RVGBaseGamePlay::resetSteps() {
    for (RVGStep* step : _steps) {
        step->setActive(false, 0, true);
        step->setAlpha(1.0f);
    }
}

void RVGBaseGamePlay::resetGamePlay() {
    cancelContinuation();
    stopTouchEmitter();
    resetSteps();
}

void RVGBaseGamePlay::stopTouchEmitter() {
    if (!_touchEmitter) return;
    // Read before stopSystem, which ends the emission. A second stop, such as a reset after the
    // touch ended, then leaves the fade timer as it is instead of starting it afresh.
    bool wasEmitting = _touchEmitter->isActive();
    _touchEmitter->stopSystem();
    // The longest a particle lasts is its life plus the variance: 1 s with a variance of 0.25 s
    // means a wait of 1.25 s.
    if (wasEmitting)
        retireEmitterWhenFaded(_touchEmitter, _touchEmitter->getLife() + _touchEmitter->getLifeVar());
}

void RVGBaseGamePlay::retireEmitterWhenFaded(engine::ParticleSystemQuad* emitter, float delay) {
    emitter->scheduleOnce([this, emitter](float) { retireEmitter(emitter); }, delay, kFadeKey);
}

void RVGBaseGamePlay::retireEmitter(engine::ParticleSystemQuad* emitter) {
    // The touch emitter stays until a new touch replaces it: the trail and the stage still use it.
    if (emitter == _touchEmitter) return;
    // A hop under way ends first, so that the trail goes on from it.
    if (emitter->getNumberOfRunningActions() > 0) {
        // Removing the emitter now would lose the callback at the end of its hop, and with
        // _particlesMoving left true the trail would not start again.
        retireEmitterWhenFaded(emitter, kHopDuration);
        return;
    }
    emitter->removeFromParent();
}

void RVGBaseGamePlay::setStepsImages(const std::string& normalImage, const std::string& overImage) {
    // The name matching the cell's state goes last, so the cell shows its own picture.
    for (RVGStep* step : _steps) {
        if (step->getIsActive()) {
            step->setStepNormalImage(normalImage);
            step->setStepOverImage(overImage);
        } else {
            step->setStepOverImage(overImage);
            step->setStepNormalImage(normalImage);
        }
    }
}

void RVGBaseGamePlay::setParticlesPositionForTouch(engine::Touch* touch) {
    RVGStep* step = touchIsOverAnyStep(touch);
    if (step && _touchEmitter && _shownPath.containsStepNumber(step->getStepNumber()))
        _touchEmitter->setPosition(convertTouchToNodeSpace(touch));
}

void RVGBaseGamePlay::startTouchEmitter(const Vec2& point) {
    engine::ParticleSystemQuad* emitter = engine::ParticleSystemQuad::create(kParticleFile);
    ENGINE_FAIL_IF(!emitter, , "RVGBaseGamePlay: particle description '%s' not found", kParticleFile);
    emitter->setPosition(point);
    addChild(emitter, kEmitterZOrder);
    // The swap comes before retireEmitter, which leaves the current touch emitter alone. A
    // previous one whose fade timer is still running is left to that timer.
    engine::ParticleSystemQuad* previous = _touchEmitter;
    _touchEmitter = emitter;
    // One that faded while it was still the touch emitter goes now.
    if (previous && !previous->isActive() && !previous->isScheduled(kFadeKey)) retireEmitter(previous);
}

bool RVGBaseGamePlay::claimTouchOnBoard(engine::Touch* touch) {
    Vec2 point = convertTouchToNodeSpace(touch);
    if (!isOnBoardSquare(point)) return false;
    startTouchEmitter(point);
    // An empty set means that no claimed touch is still live. The ID goes in after this test,
    // since inserting it earlier would make the set non-empty and the old path would stay.
    if (_liveTouches.empty() && !_tracedPath.empty()) dropTracedPath({});
    _liveTouches.insert(touch->getID());
    return true;
}

bool RVGBaseGamePlay::isLiveTouch(engine::Touch* touch) const {
    return _liveTouches.count(touch->getID()) > 0;
}

bool RVGBaseGamePlay::releaseTouch(engine::Touch* touch) { return _liveTouches.erase(touch->getID()) > 0; }

void RVGBaseGamePlay::stepBack() {
    RVGStep* last = _tracedPath.back();
    _tracedPath.pop_back();
    last->setActive(false, 0, true);
    last->setAlpha(1.0f);
}

void RVGBaseGamePlay::schedulePlayback(const std::string& key, const std::function<void()>& tick) {
    // Counted now, so _shownPath has to hold the path before the playback is scheduled. A path of
    // 4 cells gives a repeat count of 5 and therefore 6 ticks.
    unsigned int cells = static_cast<unsigned int>(_shownPath.getSteps().size());
    // The repeat count excludes the first tick: cells + 2 ticks at most.
    schedule([tick](float) { tick(); }, kPlaybackInterval, cells + 1, 0.0f, key);
}

bool RVGBaseGamePlay::lightShownStep(int index) {
    std::vector<int> steps = _shownPath.getSteps();
    if (index >= static_cast<int>(steps.size())) return false;
    // A number without a cell is logged by stepAt and still answers true, so the playback passes
    // over it instead of ending early. index must not be negative.
    if (RVGStep* step = stepAt(steps[static_cast<size_t>(index)])) step->setActive(true, index + 1, true);
    return true;
}

void RVGBaseGamePlay::trailToStep(RVGStep* step) {
    if (!_touchEmitter) return;
    // Queued rather than moved to at once, so a quick drag is replayed cell by cell at 0.12 s a
    // hop: three waiting cells take 0.36 s.
    _waypoints.push_back(step->getPosition());
    if (!_particlesMoving) touchParticlesContinue();
}

// Runs again at the end of a hop until the queue is empty, then clears _particlesMoving so that
// the next trailToStep can restart the trail. The hop goes to whichever emitter is current, so
// after a new touch the trail passes to the new emitter.
void RVGBaseGamePlay::touchParticlesContinue() {
    if (_waypoints.empty() || !_touchEmitter) {
        _particlesMoving = false;
        return;
    }
    _particlesMoving = true;
    Vec2 next = _waypoints.front();
    _waypoints.pop_front();
    _touchEmitter->runAction(
        engine::Sequence::create(engine::MoveTo::create(kHopDuration, next),
                                 engine::CallFunc::create([this] { touchParticlesContinue(); })));
}

bool RVGBaseGamePlay::tracedPathMatches(const std::vector<int>& steps) const {
    // A tap traces nothing and never matches, not even an empty path.
    if (_tracedPath.empty() || _tracedPath.size() != steps.size()) return false;
    for (size_t i = 0; i < steps.size(); ++i)
        if (_tracedPath[i]->getStepNumber() != steps[i]) return false;
    return true;
}

void RVGBaseGamePlay::dropTracedPath(const std::vector<int>& keepLit) {
    for (RVGStep* step : _tracedPath) {
        if (std::find(keepLit.begin(), keepLit.end(), step->getStepNumber()) == keepLit.end())
            step->setActive(false, 0, true);
        step->setAlpha(1.0f);
    }
    _tracedPath.clear();
    // A hop under way still finishes; its callback finds the queue empty and marks the trail idle.
    _waypoints.clear();
}

std::vector<int> RVGBaseGamePlay::shownStepsBefore(int count) const {
    std::vector<int> steps = _shownPath.getSteps();
    // Clamped at both ends: for a path 7, 8, 13 a count of 2 gives 7, 8, a negative count gives
    // nothing, and 3 or more gives the whole path.
    if (count < static_cast<int>(steps.size())) steps.resize(static_cast<size_t>(std::max(count, 0)));
    return steps;
}

void RVGBaseGamePlay::closeInput() {
    _touchInput = false;
    // From here on the end of a finger still down counts as stale, so releaseTouch answers false
    // for it.
    retireClaimedTouches();
    dropDrag();
}

void RVGBaseGamePlay::setFrozen(bool frozen) {
    if (frozen == _frozen) return;
    _frozen = frozen;
    // Off the running scene the engine holds everything already, and entering it again thaws.
    if (isRunning()) freezeTree(this, frozen);
}

void RVGBaseGamePlay::cancelContinuation() { stopAllActionsByTag(kContinuationTag); }

void RVGBaseGamePlay::launchAnimatedBonusOverStep(const std::string& image, int stepNumber) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    ENGINE_FAIL_IF(!sprite, , "RVGBaseGamePlay: reward image '%s' not found", image.c_str());
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(calculatePositionForStepNumber(stepNumber));
    addChild(sprite, kBonusZOrder);
    sprite->runAction(engine::FadeOut::create(1.0f));
    sprite->runAction(engine::ScaleTo::create(1.0f, 1.2f));
    sprite->runAction(engine::RotateTo::create(1.0f, 35.0f));
}

void RVGBaseGamePlay::launchBonusWithFramesOverStep(const std::vector<std::string>& frames, int stepNumber,
                                                    const std::function<void()>& callback) {
    // The callback is the controller's continuation: it runs even when nothing can be shown.
    engine::Action* continuation =
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([callback] {
                                     if (callback) callback();
                                 }));
    continuation->setTag(kContinuationTag);
    // Runs on the board and not on the sprite, so it does not depend on an image being found, and
    // cancelContinuation can reach it by its tag.
    runAction(continuation);
    ENGINE_FAIL_IF(frames.empty(), , "RVGBaseGamePlay: no frames for the reward over cell %d", stepNumber);
    engine::Sprite* sprite = engine::Sprite::create(frames.front());
    ENGINE_FAIL_IF(!sprite, , "RVGBaseGamePlay: reward frame '%s' not found", frames.front().c_str());
    sprite->setAnchorPoint(Vec2(0.5f, 0.0f));
    sprite->setPosition(calculatePositionForStepNumber(stepNumber));

    engine::Animation* animation = engine::Animation::create();
    for (const std::string& frame : frames) animation->addSpriteFrameWithFile(frame);
    // The frames share 0.7 s whatever their number: 7 frames get 0.1 s each. With the fade the
    // reward lasts 0.8 s, so the callback at 0.5 s comes while it is still showing. An empty list
    // was turned away above, which keeps the division defined.
    animation->setDelayPerUnit(0.7f / static_cast<float>(frames.size()));
    animation->setLoops(1);
    sprite->runAction(
        engine::Sequence::create(engine::Animate::create(animation), engine::FadeOut::create(0.1f)));
    addChild(sprite, kFramesZOrder);
}
