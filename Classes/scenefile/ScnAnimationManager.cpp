#include "scenefile/ScnAnimationManager.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/NodeLoader.h"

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
    // The root may have gone before its manager.
    if (engine::Node* root = _rootNode.get())
        engine::Director::getInstance()->getActionManager()->removeAllActionsFromTarget(root);
    _rootNode.reset();
    setDelegate(nullptr);
    _objects.clear();
    _target = nullptr;
}

void ScnAnimationManager::setRootNode(engine::Node* node) { _rootNode = node; }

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

void ScnAnimationManager::addNode(engine::Node* node, const SequenceTracks& tracks) {
    _nodeSequences[node] = tracks;
}

void ScnAnimationManager::setBaseValue(const engine::Value& value, engine::Node* node,
                                       const std::string& propertyName) {
    _baseValues[node][propertyName] = value;
}

const engine::Value& ScnAnimationManager::getBaseValue(engine::Node* node, const std::string& propertyName) {
    return _baseValues[node][propertyName];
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

}  // namespace

void ScnAnimationManager::moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode) {
    moveEntry(_baseValues, fromNode, toNode);
    // An engine map moves as a copy: the erase gives back the references the copy took.
    moveEntry(_objects, fromNode, toNode);
    moveEntry(_nodeSequences, fromNode, toNode);
}

bool ScnAnimationManager::applyPropertyValue(const std::string& name, engine::Node* node,
                                             const engine::Value& v, engine::Ref* object) {
    static const char* const vocabulary[] = {"position",  "scale",   "skew",         "rotation", "rotationX",
                                             "rotationY", "opacity", "displayFrame", "color",    "visible"};
    if (std::find(std::begin(vocabulary), std::end(vocabulary), name) == std::end(vocabulary)) return false;
    if (!node) return true;

    const engine::ValueVector& pair = v.asValueVector();
    if (name == "position" || name == "scale") {
        // A missing base value reads as plain points from the bottom left and an absolute scale.
        const engine::ValueVector& base = getBaseValue(node, name).asValueVector();
        float x = entry(pair, 0).asFloat(), y = entry(pair, 1).asFloat();
        if (name == "position")
            node->setPosition(getAbsolutePosition(engine::Vec2(x, y), entry(base, 2).asInt(),
                                                  entry(base, 3).asInt(), entry(base, 4).asInt(),
                                                  getContainerSize(node->getParent()), name));
        else
            setRelativeScale(node, x, y, entry(base, 2).asInt(), name);
    } else if (name == "skew") {
        node->setSkewX(entry(pair, 0).asFloat());
        node->setSkewY(entry(pair, 1).asFloat());
    } else if (name == "rotation") {
        node->setRotation(v.asFloat());
    } else if (name == "rotationX") {
        node->setRotationSkewX(v.asFloat());
    } else if (name == "rotationY") {
        node->setRotationSkewY(v.asFloat());
    } else if (name == "opacity") {
        node->setOpacity(channelByte(v));
    } else if (name == "displayFrame") {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        auto* frame = dynamic_cast<engine::SpriteFrame*>(object);
        if (!sprite)
            engine::log("Cannot show a sprite frame on a node that is not a sprite");
        else if (frame)
            sprite->setSpriteFrame(frame);
    } else if (name == "color") {
        const engine::ValueMap& rgb = v.asValueMap();
        node->setColor(engine::Color3B(channelByte(engine::valueAt(rgb, "r")),
                                       channelByte(engine::valueAt(rgb, "g")),
                                       channelByte(engine::valueAt(rgb, "b"))));
    } else {
        node->setVisible(v.asBool());
    }
    return true;
}

const ScnAnimationManager::SequenceTracks* ScnAnimationManager::getTracks(engine::Node* node) const {
    auto it = _nodeSequences.find(node);
    return it == _nodeSequences.end() ? nullptr : &it->second;
}

void ScnAnimationManager::forgetNodes() {
    _rootNode.reset();
    _nodeSequences.clear();
    _baseValues.clear();
    _objects.clear();
    _documentOutletNodes.clear();
    _documentCallbackNodes.clear();
}

void ScnAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float) {
    // An id no sequence has leaves the running sequence as it was.
    if (ScnSequence* seq = getSequence(sequenceId)) _runningSequence = seq;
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
