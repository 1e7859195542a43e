#include "scenefile/ScnAnimationManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/NodeLoader.h"
#include "scenefile/ScnActions.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

namespace scenefile {

ScnAnimationManager* ScnAnimationManager::create() {
    return engine::finishCreate(new ScnAnimationManager(), true);
}

ScnAnimationManager::ScnAnimationManager() { init(); }

bool ScnAnimationManager::init() {
    _animationCompleteCallbackFunc = nullptr;
    _target = nullptr;
    return true;
}

ScnAnimationManager::~ScnAnimationManager() {
    // The root may have gone before its manager; a failed read may have made it forget the root.
    auto* actions = engine::Director::getInstance()->getActionManager();
    if (engine::Node* root = _rootAlive.get()) actions->removeAllActionsFromTarget(root);
    if (engine::Node* played = _playedRoot.get()) actions->removeAllActionsFromTarget(played);
    setRootNode(nullptr);
    setDelegate(nullptr);
    _objects.clear();
    _target = nullptr;
}

void ScnAnimationManager::setRootNode(engine::Node* node) {
    _rootNode = node;
    _rootAlive = node;
}

void ScnAnimationManager::setDelegate(ScnAnimationManagerDelegate* delegate) {
    _delegateHeld = dynamic_cast<engine::Ref*>(delegate);
    _delegate = delegate;
}

void ScnAnimationManager::addDocumentOutletNode(engine::Node* node) { _documentOutletNodes.pushBack(node); }

void ScnAnimationManager::addDocumentCallbackNode(engine::Node* node) {
    _documentCallbackNodes.pushBack(node);
}

const char* ScnAnimationManager::getRunningSequenceName() const {
    return _runningSequence ? _runningSequence->getName() : nullptr;
}

void ScnAnimationManager::setAnimationCompletedCallback(engine::Ref* target, SEL_CallFunc callback) {
    _target = target;
    _animationCompleteCallbackFunc = callback;
}

engine::Size ScnAnimationManager::getContainerSize(engine::Node* node) const {
    return node ? node->getContentSize() : _rootContainerSize;
}

void ScnAnimationManager::addNode(engine::Node* node, SequenceTracks tracks) {
    NodeEntry& entry = _nodeEntries[node];
    if (!entry.hasTracks) _nodeOrder.push_back({node, engine::WeakRef<engine::Node>(node)});
    entry.hasTracks = true;
    entry.tracks = std::move(tracks);
}

engine::Value& ScnAnimationManager::baseValue(engine::Node* node, const std::string& propertyName) {
    BaseValues& bases = _nodeEntries[node].bases;
    for (auto& base : bases)
        if (base.first == propertyName) return base.second;
    bases.emplace_back(propertyName, engine::Value());
    return bases.back().second;
}

void ScnAnimationManager::setBaseValue(engine::Value value, engine::Node* node,
                                       const std::string& propertyName) {
    baseValue(node, propertyName) = std::move(value);
}

const engine::Value& ScnAnimationManager::getBaseValue(engine::Node* node, const std::string& propertyName) {
    return baseValue(node, propertyName);
}

void ScnAnimationManager::setObject(engine::Ref* object, engine::Node* node,
                                    const std::string& propertyName) {
    // Map::insert retains the new object before it releases the old one.
    _objects[node].insert(propertyName, object);
}

engine::Ref* ScnAnimationManager::getObject(engine::Node* node, const std::string& propertyName) {
    return _objects[node].at(propertyName);
}

namespace {

// Taken out before the erase, so that moving an entry onto its own node keeps it.
template <class PerNode>
void moveEntry(PerNode& perNode, engine::Node* from, engine::Node* to) {
    auto it = perNode.find(from);
    if (it == perNode.end()) return;
    auto moved = std::move(it->second);
    perNode.erase(it);
    perNode[to] = std::move(moved);
}

const engine::Value& entry(const engine::ValueVector& list, size_t index) {
    static const engine::Value none;
    return index < list.size() ? list[index] : none;
}

// Keyframes carry colour channels and opacity as bytes, base values as fractions of 1; both
// stay within 0..255.
unsigned char channelByte(const engine::Value& v) {
    switch (v.getType()) {
        case engine::Value::Type::FLOAT:
        case engine::Value::Type::DOUBLE:
            return colorByte(v.asFloat());
        default: {
            int i = v.asInt();
            return static_cast<unsigned char>(i < 0 ? 0 : i > 255 ? 255 : i);
        }
    }
}

engine::Color3B colorOf(const engine::Value& v) {
    const engine::ValueMap& rgb = v.asValueMap();
    return engine::Color3B(channelByte(engine::valueAt(rgb, "r")), channelByte(engine::valueAt(rgb, "g")),
                           channelByte(engine::valueAt(rgb, "b")));
}

}  // namespace

void ScnAnimationManager::moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode) {
    // An engine map moves as a copy: the erase gives back the references the copy took.
    moveEntry(_objects, fromNode, toNode);
    auto from = _nodeEntries.find(fromNode);
    if (from == _nodeEntries.end() || fromNode == toNode) return;
    NodeEntry moved = std::move(from->second);
    _nodeEntries.erase(from);
    if (moved.hasTracks) {
        auto isTo = [toNode](const AnimatedNode& a) { return a.node == toNode; };
        _nodeOrder.erase(std::remove_if(_nodeOrder.begin(), _nodeOrder.end(), isTo), _nodeOrder.end());
        for (auto& animated : _nodeOrder)
            if (animated.node == fromNode) animated = {toNode, engine::WeakRef<engine::Node>(toNode)};
    }
    // Each part replaces the target's only when the source had it.
    NodeEntry& to = _nodeEntries[toNode];
    if (!moved.bases.empty()) to.bases = std::move(moved.bases);
    if (moved.hasTracks) {
        to.tracks = std::move(moved.tracks);
        to.hasTracks = true;
    }
}

bool ScnAnimationManager::applyPropertyValue(const std::string& name, engine::Node* node,
                                             const engine::Value& v, engine::Ref* object) {
    const std::string_view key(name);  // compared with the names below by length first
    static constexpr std::string_view vocabulary[] = {"position",  "scale",     "skew",    "rotation",
                                                      "rotationX", "rotationY", "opacity", "displayFrame",
                                                      "color",     "visible"};
    if (std::find(std::begin(vocabulary), std::end(vocabulary), key) == std::end(vocabulary)) return false;
    if (!node) return true;

    const engine::ValueVector& pair = v.asValueVector();
    if (key == "position" || key == "scale") {
        // A missing base value reads as plain points from the bottom left and an absolute scale.
        const engine::ValueVector& base = getBaseValue(node, name).asValueVector();
        float x = entry(pair, 0).asFloat(), y = entry(pair, 1).asFloat();
        if (key == "position")
            node->setPosition(getAbsolutePosition(engine::Vec2(x, y), entry(base, 2).asInt(),
                                                  entry(base, 3).asInt(), entry(base, 4).asInt(),
                                                  getContainerSize(node->getParent()), name));
        else
            setRelativeScale(node, x, y, entry(base, 2).asInt(), name);
    } else if (key == "skew") {
        node->setSkewX(entry(pair, 0).asFloat());
        node->setSkewY(entry(pair, 1).asFloat());
    } else if (key == "rotation") {
        node->setRotation(v.asFloat());
    } else if (key == "rotationX") {
        node->setRotationSkewX(v.asFloat());
    } else if (key == "rotationY") {
        node->setRotationSkewY(v.asFloat());
    } else if (key == "opacity") {
        node->setOpacity(channelByte(v));
    } else if (key == "displayFrame") {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        auto* frame = dynamic_cast<engine::SpriteFrame*>(object);
        if (!sprite)
            engine::log("Cannot show a sprite frame on a node that is not a sprite");
        else if (frame)
            sprite->setSpriteFrame(frame);
    } else if (key == "color") {
        node->setColor(colorOf(v));
    } else {
        node->setVisible(v.asBool());
    }
    return true;
}

const ScnAnimationManager::SequenceTracks* ScnAnimationManager::getTracks(engine::Node* node) const {
    auto it = _nodeEntries.find(node);
    return it == _nodeEntries.end() || !it->second.hasTracks ? nullptr : &it->second.tracks;
}

void ScnAnimationManager::forgetNodes() {
    setRootNode(nullptr);
    _nodeEntries.clear();
    _nodeOrder.clear();
    _objects.clear();
    _documentOutletNodes.clear();
    _documentCallbackNodes.clear();
}

void ScnAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    ENGINE_ASSERT(sequenceId != -1, "Sequence id couldn't be found");
    ScnSequence* seq = getSequence(sequenceId);
    if (!seq) return;
    engine::RefGuard keepSelf(this);
    auto* actions = engine::Director::getInstance()->getActionManager();
    // A node the game took off the screen is kept by its running actions alone: stopping them
    // must not free it while this start still works on it.
    engine::RefPtr<engine::Node> root(_rootAlive.get());
    if (root) actions->removeAllActionsFromTarget(root.get());

    for (const AnimatedNode& animated : _nodeOrder) {
        engine::RefPtr<engine::Node> held(animated.alive.get());
        if (!held) continue;
        engine::Node* node = held.get();
        actions->removeAllActionsFromTarget(node);
        const TrackMap* driven = nullptr;
        if (const SequenceTracks* perSequence = getTracks(node)) {
            auto tracks = perSequence->find(sequenceId);
            if (tracks != perSequence->end()) driven = &tracks->second;
        }
        if (driven) {
            for (const auto& entry : *driven) {
                setFirstFrame(node, entry.second, tweenDuration);
                runAction(node, entry.second, tweenDuration);
            }
        }
        resetToBase(node, driven, tweenDuration);
    }

    if (root) {
        _playedRoot = root.get();
        // Weak: a completion left behind by a root that outlives its manager must do nothing.
        engine::WeakRef<ScnAnimationManager> self(this);
        auto* done = engine::CallFunc::create([self] {
            if (ScnAnimationManager* manager = self.get()) manager->sequenceCompleted();
        });
        root->runAction(
            engine::Sequence::create(engine::DelayTime::create(seq->getDuration() + tweenDuration), done));
        if (engine::Action* callbacks = actionForCallbackChannel(seq->getCallbackChannel()))
            root->runAction(callbacks);
        if (engine::Action* sounds = actionForSoundChannel(seq->getSoundChannel())) root->runAction(sounds);
    }
    _runningSequence = seq;
}

void ScnAnimationManager::resetToBase(engine::Node* node, const TrackMap* driven, float tweenDuration) {
    auto isDriven = [driven](const std::string& name) { return driven && driven->contains(name); };
    auto anyUndriven = [&isDriven](const auto& perName) {
        return std::any_of(perName.begin(), perName.end(), [&](const auto& e) { return !isDriven(e.first); });
    };
    // Copies, when anything is reset: applying a value may record an empty base value for a name
    // it lacks. Looked up, not made: most animated nodes have no objects.
    auto stored = _nodeEntries.find(node);
    if (stored != _nodeEntries.end() && anyUndriven(stored->second.bases)) {
        BaseValues bases = stored->second.bases;
        for (const auto& base : bases)
            if (!isDriven(base.first))
                setAnimatedProperty(base.first, node, base.second, nullptr, tweenDuration);
    }
    auto storedObjects = _objects.find(node);
    if (storedObjects != _objects.end() && anyUndriven(storedObjects->second)) {
        engine::Map<std::string, engine::Ref*> objects = storedObjects->second;
        for (const auto& object : objects)
            if (!isDriven(object.first))
                setAnimatedProperty(object.first, node, engine::Value(), object.second, tweenDuration);
    }
}

void ScnAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration) {
    runAnimationsForSequenceIdTweenDuration(getSequenceId(name), tweenDuration);
}

void ScnAnimationManager::runAnimationsForSequenceNamed(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void ScnAnimationManager::runAnimations(const char* name, float tweenDuration) {
    runAnimationsForSequenceNamedTweenDuration(name, tweenDuration);
}

void ScnAnimationManager::runAnimations(const char* name) { runAnimationsForSequenceNamed(name); }

void ScnAnimationManager::runAnimations(int sequenceId, float tweenDuration) {
    runAnimationsForSequenceIdTweenDuration(sequenceId, tweenDuration);
}

void ScnAnimationManager::sequenceCompleted() {
    engine::RefGuard keepSelf(this);
    std::string name = _runningSequence ? _runningSequence->getName() : "";
    int chained = _runningSequence ? _runningSequence->getChainedSequenceId() : -1;
    _runningSequence = nullptr;
    _lastCompletedSequenceName = name;
    if (chained != -1) runAnimationsForSequenceIdTweenDuration(chained, 0);
    if (_delegate) _delegate->onSequenceCompleted(name.c_str());
    if (_target && _animationCompleteCallbackFunc) (_target->*_animationCompleteCallbackFunc)();
}

void ScnAnimationManager::setCallFunc(engine::Action* callFunc, const std::string& callbackNamed) {
    _keyframeCallFuncs.insert(callbackNamed, callFunc);
}

void ScnAnimationManager::setAnimatedProperty(const std::string& name, engine::Node* node,
                                              const engine::Value& value, engine::Ref* object,
                                              float tweenDuration) {
    if (tweenDuration > 0) {
        ScnKeyframe* keyframe = ScnKeyframe::create();
        keyframe->setObject(object);
        keyframe->setValue(value);
        keyframe->setTime(tweenDuration);
        keyframe->setEasingType(ScnKeyframe::EasingType::LINEAR);
        if (engine::ActionInterval* tween = getAction(nullptr, keyframe, name, node)) node->runAction(tween);
        return;
    }
    if (!applyPropertyValue(name, node, value, object)) {
        engine::log("unsupported property name is %s", name.c_str());
        ENGINE_ASSERT(false, "unsupported property now");
    }
}

void ScnAnimationManager::setFirstFrame(engine::Node* node, ScnSequenceProperty* track, float tweenDuration) {
    auto& keyframes = track->getKeyframes();
    std::string name = track->getName();
    if (keyframes.empty()) {
        engine::Value base = getBaseValue(node, name);
        setAnimatedProperty(name, node, base, getObject(node, name), tweenDuration);
        return;
    }
    ScnKeyframe* first = keyframes.at(0);
    setAnimatedProperty(name, node, first->getValue(), first->getObject(), tweenDuration);
}

engine::ActionInterval* ScnAnimationManager::getAction(ScnKeyframe* start, ScnKeyframe* end,
                                                       const std::string& name, engine::Node* node) {
    const std::string_view key(name);  // compared with the names below by length first
    float d = end->getTime() - (start ? start->getTime() : 0.0f);
    const engine::Value& v = end->getValue();
    if (key == "rotationX") return ScnRotateXTo::create(d, v.asFloat());
    if (key == "rotationY") return ScnRotateYTo::create(d, v.asFloat());
    if (key == "rotation") return ScnRotateTo::create(d, v.asFloat());
    if (key == "opacity") return engine::FadeTo::create(d, channelByte(v));
    if (key == "color") {
        engine::Color3B c = colorOf(v);
        return engine::TintTo::create(d, c.r, c.g, c.b);
    }
    if (key == "visible") {
        engine::FiniteTimeAction* set = v.asBool()
                                            ? static_cast<engine::FiniteTimeAction*>(engine::Show::create())
                                            : engine::Hide::create();
        return engine::Sequence::create(engine::DelayTime::create(d), set);
    }
    if (key == "displayFrame")
        return engine::Sequence::create(
            engine::DelayTime::create(d),
            ScnSetSpriteFrame::create(dynamic_cast<engine::SpriteFrame*>(end->getObject())));
    const engine::ValueVector& pair = v.asValueVector();
    float x = entry(pair, 0).asFloat(), y = entry(pair, 1).asFloat();
    if (key == "position") {
        const engine::ValueVector& base = getBaseValue(node, name).asValueVector();
        engine::Vec2 to =
            getAbsolutePosition(engine::Vec2(x, y), entry(base, 2).asInt(), entry(base, 3).asInt(),
                                entry(base, 4).asInt(), getContainerSize(node->getParent()), name);
        return engine::MoveTo::create(d, to);
    }
    if (key == "scale") {
        const engine::ValueVector& base = getBaseValue(node, name).asValueVector();
        if (entry(base, 2).asInt() == 1) {
            x *= ScnReader::getResolutionScale();
            y *= ScnReader::getResolutionScale();
        }
        return engine::ScaleTo::create(d, x, y);
    }
    if (key == "skew") return engine::SkewTo::create(d, x, y);
    engine::log("ScnReader: Failed to create animation for property: %s", name.c_str());
    return nullptr;
}

engine::ActionInterval* ScnAnimationManager::getEaseAction(engine::ActionInterval* action,
                                                           ScnKeyframe::EasingType easingType,
                                                           float easingOpt) {
    using E = ScnKeyframe::EasingType;
    if (easingType == E::LINEAR) return action;
    // Steps ("visible", "displayFrame") are never eased.
    if (dynamic_cast<engine::Sequence*>(action)) return action;
    switch (easingType) {
        case E::INSTANT:
            return ScnEaseInstant::create(action);
        case E::LINEAR:
            return action;
        case E::EASE_IN:
            return engine::EaseIn::create(action, easingOpt);
        case E::EASE_OUT:
            return engine::EaseOut::create(action, easingOpt);
        case E::EASE_INOUT:
            return engine::EaseInOut::create(action, easingOpt);
        case E::ELASTIC_IN:
            return engine::EaseElasticIn::create(action, easingOpt);
        case E::ELASTIC_OUT:
            return engine::EaseElasticOut::create(action, easingOpt);
        case E::ELASTIC_INOUT:
            return engine::EaseElasticInOut::create(action, easingOpt);
        case E::BOUNCE_IN:
            return engine::EaseBounceIn::create(action);
        case E::BOUNCE_OUT:
            return engine::EaseBounceOut::create(action);
        case E::BOUNCE_INOUT:
            return engine::EaseBounceInOut::create(action);
        case E::BACK_IN:
            return engine::EaseBackIn::create(action);
        case E::BACK_OUT:
            return engine::EaseBackOut::create(action);
        case E::BACK_INOUT:
            return engine::EaseBackInOut::create(action);
    }
    engine::log("ScnReader: Unkown easing type %d", static_cast<int>(easingType));
    return action;
}

void ScnAnimationManager::runAction(engine::Node* node, ScnSequenceProperty* track, float tweenDuration) {
    auto& keyframes = track->getKeyframes();
    if (keyframes.size() < 2) return;
    engine::Vector<engine::FiniteTimeAction*> steps;
    float firstDelay = keyframes.at(0)->getTime() + tweenDuration;
    if (firstDelay > 0) steps.pushBack(engine::DelayTime::create(firstDelay));
    for (size_t i = 0; i + 1 < keyframes.size(); ++i) {
        ScnKeyframe* from = keyframes.at(i);
        if (engine::ActionInterval* tween = getAction(from, keyframes.at(i + 1), track->getName(), node))
            steps.pushBack(getEaseAction(tween, from->getEasingType(), from->getEasingOpt()));
    }
    if (!steps.empty()) node->runAction(engine::Sequence::create(std::move(steps)));
}

template <class Make>
engine::Action* ScnAnimationManager::channelAction(ScnSequenceProperty* channel, Make make) {
    if (!channel) return nullptr;
    engine::Vector<engine::FiniteTimeAction*> steps;
    float lastTime = 0;
    for (ScnKeyframe* keyframe : channel->getKeyframes()) {
        float gap = keyframe->getTime() - lastTime;
        lastTime = keyframe->getTime();
        // Kept when the keyframe gives nothing, so the later ones keep their times.
        if (gap > 0) steps.pushBack(engine::DelayTime::create(gap));
        if (engine::FiniteTimeAction* action = make(keyframe)) steps.pushBack(action);
    }
    return steps.empty() ? nullptr : engine::Sequence::create(std::move(steps));
}

engine::Action* ScnAnimationManager::actionForCallbackChannel(ScnSequenceProperty* channel) {
    return channelAction(channel, [this](ScnKeyframe* keyframe) { return callbackAction(keyframe); });
}

engine::FiniteTimeAction* ScnAnimationManager::callbackAction(ScnKeyframe* keyframe) {
    const engine::ValueVector& value = keyframe->getValue().asValueVector();
    std::string selector = entry(value, 0).asString();
    int targetType = entry(value, 1).asInt();
    if (_jsControlled) {
        engine::Action* registered = _keyframeCallFuncs.at(std::to_string(targetType) + ":" + selector);
        return registered ? dynamic_cast<engine::FiniteTimeAction*>(registered->clone()) : nullptr;
    }
    engine::Ref* target = targetType == 1   ? static_cast<engine::Ref*>(_rootAlive.get())
                          : targetType == 2 ? _owner.get()
                                            : nullptr;
    if (!target) return nullptr;
    ENGINE_FAIL_IF(selector.empty(), nullptr, "Unexpected empty selector.");
    auto* resolver = dynamic_cast<ScnSelectorResolver*>(target);
    SEL_CallFuncN callback =
        resolver ? resolver->onResolveScnCallFuncSelector(target, selector.c_str()) : nullptr;
    ENGINE_FAIL_IF(!callback, nullptr, "Skipping selector '%s' since no ScnSelectorResolver is present.",
                   selector.c_str());
    engine::RefPtr<engine::Ref> held(target);
    return engine::CallFuncN::create([held, callback](engine::Node* node) { (held.get()->*callback)(node); });
}

engine::Action* ScnAnimationManager::actionForSoundChannel(ScnSequenceProperty* channel) {
    return channelAction(channel, [](ScnKeyframe* keyframe) -> engine::FiniteTimeAction* {
        const engine::ValueVector& value = keyframe->getValue().asValueVector();
        auto number = [&](size_t i) { return std::strtof(entry(value, i).asString().c_str(), nullptr); };
        return ScnSoundEffect::actionWithSoundFile(entry(value, 0).asString(), number(1), number(2),
                                                   number(3));
    });
}

int ScnAnimationManager::getSequenceId(const char* sequenceName) const {
    if (!sequenceName) return -1;
    for (auto* seq : _sequences)
        if (std::strcmp(seq->getName(), sequenceName) == 0) return seq->getSequenceId();
    return -1;
}

ScnSequence* ScnAnimationManager::getSequence(int sequenceId) const {
    for (auto* seq : _sequences)
        if (seq->getSequenceId() == sequenceId) return seq;
    return nullptr;
}

float ScnAnimationManager::getSequenceDuration(const char* sequenceName) const {
    if (!sequenceName) return 0.0f;
    for (auto* seq : _sequences)
        if (std::strcmp(seq->getName(), sequenceName) == 0) return seq->getDuration();
    return 0.0f;
}

}  // namespace scenefile
