#include "scenefile/ScnAnimationManager.h"

#include <cstring>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/scene/Node.h"

namespace scenefile {

ScnAnimationManager* ScnAnimationManager::create() {
    auto* m = new ScnAnimationManager();
    m->autorelease();
    return m;
}

ScnAnimationManager::ScnAnimationManager() { init(); }

bool ScnAnimationManager::init() {
    _animationCompleteCallbackFunc = nullptr;
    _target = nullptr;
    return true;
}

ScnAnimationManager::~ScnAnimationManager() {
    // By pointer only: the root may have gone before its manager.
    if (_rootNode) engine::Director::getInstance()->getActionManager()->removeAllActionsFromTarget(_rootNode);
    _rootNode = nullptr;
    setDelegate(nullptr);
    _objects.clear();
    engine::safeRelease(_target);
}

void ScnAnimationManager::setDelegate(ScnAnimationManagerDelegate* delegate) {
    if (auto* old = dynamic_cast<engine::Ref*>(_delegate)) old->release();
    _delegate = delegate;
    if (auto* now = dynamic_cast<engine::Ref*>(_delegate)) now->retain();
}

void ScnAnimationManager::addDocumentOutletNode(engine::Node* node) { _documentOutletNodes.pushBack(node); }

void ScnAnimationManager::addDocumentCallbackNode(engine::Node* node) { _documentCallbackNodes.pushBack(node); }

const char* ScnAnimationManager::getRunningSequenceName() const {
    return _runningSequence ? _runningSequence->getName() : nullptr;
}

void ScnAnimationManager::setAnimationCompletedCallback(engine::Ref* target, SEL_CallFunc callback) {
    engine::assignRetained(_target, target);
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

void ScnAnimationManager::setObject(engine::Ref* object, engine::Node* node, const std::string& propertyName) {
    // Map::insert retains the new object before it releases the old one.
    _objects[node].insert(propertyName, object);
}

engine::Ref* ScnAnimationManager::getObject(engine::Node* node, const std::string& propertyName) {
    return _objects[node].at(propertyName);
}

void ScnAnimationManager::moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode) {
    auto values = _baseValues.find(fromNode);
    if (values != _baseValues.end()) {
        auto moved = std::move(values->second);
        _baseValues.erase(values);
        _baseValues[toNode] = std::move(moved);
    }
    auto objects = _objects.find(fromNode);
    if (objects != _objects.end()) {
        auto moved = objects->second;  // the copy takes references that the erase gives back
        _objects.erase(objects);
        _objects[toNode] = moved;
    }
    auto tracks = _nodeSequences.find(fromNode);
    if (tracks != _nodeSequences.end()) {
        auto moved = std::move(tracks->second);
        _nodeSequences.erase(tracks);
        _nodeSequences[toNode] = std::move(moved);
    }
}

const ScnAnimationManager::SequenceTracks* ScnAnimationManager::getTracks(engine::Node* node) const {
    auto it = _nodeSequences.find(node);
    return it == _nodeSequences.end() ? nullptr : &it->second;
}

void ScnAnimationManager::forgetNodes() {
    _rootNode = nullptr;
    _nodeSequences.clear();
    _baseValues.clear();
    _objects.clear();
    _documentOutletNodes.clear();
    _documentCallbackNodes.clear();
}

void ScnAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float) {
    _runningSequence = getSequence(sequenceId);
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
