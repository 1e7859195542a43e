#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "scenefile/ScnKeyframe.h"
#include "scenefile/ScnSequence.h"
#include "scenefile/ScnSequenceTracks.h"
#include "scenefile/ScnTrackMap.h"

namespace engine {
class Node;
class Action;
class ActionInterval;
class FiniteTimeAction;
}  // namespace engine

namespace scenefile {

class ScnAnimationManagerDelegate {
public:
    virtual ~ScnAnimationManagerDelegate() = default;
    virtual void onSequenceCompleted(const char* name) = 0;
};

using SEL_CallFunc = void (engine::Ref::*)();

// The timeline manager of one scene file: its timelines, the animated tracks of its nodes and
// the values those properties had in the file.
class ScnAnimationManager : public engine::Ref {
public:
    // Property name -> track, for one node in one timeline.
    using TrackMap = ScnTrackMap;
    // Sequence id -> tracks.
    using SequenceTracks = ScnSequenceTracks;

    static ScnAnimationManager* create();
    ScnAnimationManager();
    ~ScnAnimationManager() override;
    virtual bool init();

    engine::Vector<ScnSequence*>& getSequences() { return _sequences; }
    void setSequences(const engine::Vector<ScnSequence*>& sequences) { _sequences = sequences; }
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { _autoPlaySequenceId = id; }
    engine::Node* getRootNode() const { return _rootNode; }
    void setRootNode(engine::Node* node);
    const engine::Size& getRootContainerSize() const { return _rootContainerSize; }
    void setRootContainerSize(const engine::Size& size) { _rootContainerSize = size; }
    // Not retained: the reader's owner holds the reader. Null once the owner has gone.
    engine::Ref* getOwner() const { return _owner.get(); }
    void setOwner(engine::Ref* owner) { _owner = owner; }
    bool isJSControlled() const { return _jsControlled; }
    void setJSControlled(bool controlled) { _jsControlled = controlled; }

    ScnAnimationManagerDelegate* getDelegate() const { return _delegate; }
    void setDelegate(ScnAnimationManagerDelegate* delegate);

    std::string getDocumentControllerName() const { return _documentControllerName; }
    void setDocumentControllerName(const std::string& name) { _documentControllerName = name; }
    void addDocumentOutletName(const std::string& name) { _documentOutletNames.emplace_back(name); }
    void addDocumentOutletNode(engine::Node* node);
    void addDocumentCallbackName(const std::string& name) { _documentCallbackNames.emplace_back(name); }
    void addDocumentCallbackNode(engine::Node* node);
    void addDocumentCallbackControlEvents(int eventType) {
        _documentCallbackControlEvents.emplace_back(eventType);
    }
    const engine::ValueVector& getDocumentOutletNames() const { return _documentOutletNames; }
    engine::Vector<engine::Node*>& getDocumentOutletNodes() { return _documentOutletNodes; }
    const engine::ValueVector& getDocumentCallbackNames() const { return _documentCallbackNames; }
    engine::Vector<engine::Node*>& getDocumentCallbackNodes() { return _documentCallbackNodes; }
    const engine::ValueVector& getDocumentCallbackControlEvents() const {
        return _documentCallbackControlEvents;
    }
    engine::ValueVector& getKeyframeCallbacks() { return _keyframeCallbacks; }

    std::string getLastCompletedSequenceName() const { return _lastCompletedSequenceName; }
    // Null when no timeline is running.
    const char* getRunningSequenceName() const;
    void setAnimationCompletedCallback(engine::Ref* target, SEL_CallFunc callback);

    // The node's content size, or the root container size for no node.
    engine::Size getContainerSize(engine::Node* node) const;

    void addNode(engine::Node* node, SequenceTracks tracks);
    void setBaseValue(engine::Value value, engine::Node* node, const std::string& propertyName);
    const engine::Value& getBaseValue(engine::Node* node, const std::string& propertyName);
    void setObject(engine::Ref* object, engine::Node* node, const std::string& propertyName);
    engine::Ref* getObject(engine::Node* node, const std::string& propertyName);
    void moveAnimationsFromNode(engine::Node* fromNode, engine::Node* toNode);
    // Puts the node's property into the value (the object for "displayFrame") at once, as the
    // property vocabulary says; false for a name outside the vocabulary, which changes nothing.
    bool applyPropertyValue(const std::string& propertyName, engine::Node* node, const engine::Value& value,
                            engine::Ref* object);
    // Null when the node has no tracks.
    const SequenceTracks* getTracks(engine::Node* node) const;
    // Forgets every node of a read that was abandoned, so nothing points at freed nodes.
    void forgetNodes();

    // Puts every animated node into the timeline's first frame and plays it; the properties it
    // does not animate go back to their base state. A tween above 0 reaches the first frame by
    // linear tweens of that length.
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration);
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimations(const char* name, float tweenDuration);
    void runAnimations(const char* name);
    void runAnimations(int sequenceId, float tweenDuration);
    // The running timeline has played to its end: starts the chained one, then tells.
    void sequenceCompleted();
    void setCallFunc(engine::Action* callFunc, const std::string& callbackNamed);
    void debug() {}

    // The property's state now (tween 0) or by a linear tween of that length.
    void setAnimatedProperty(const std::string& propertyName, engine::Node* node, const engine::Value& value,
                             engine::Ref* object, float tweenDuration);
    // The state of the track's first keyframe, or the node's base state without keyframes.
    void setFirstFrame(engine::Node* node, ScnSequenceProperty* sequenceProperty, float tweenDuration);
    // The tween from `start` (null: from now) to `end`; null for a name outside the vocabulary.
    engine::ActionInterval* getAction(ScnKeyframe* start, ScnKeyframe* end, const std::string& propertyName,
                                      engine::Node* node);
    engine::ActionInterval* getEaseAction(engine::ActionInterval* action, ScnKeyframe::EasingType easingType,
                                          float easingOpt);
    void runAction(engine::Node* node, ScnSequenceProperty* sequenceProperty, float tweenDuration);
    // Null when the channel gives no action.
    engine::Action* actionForCallbackChannel(ScnSequenceProperty* channel);
    engine::Action* actionForSoundChannel(ScnSequenceProperty* channel);

    int getSequenceId(const char* sequenceName) const;
    ScnSequence* getSequence(int sequenceId) const;
    float getSequenceDuration(const char* sequenceName) const;

private:
    // Delays for the gaps between the channel's keyframe times, each followed by what `make`
    // gives for its keyframe (nothing when it gives null); null when no action was made.
    template <class Make>
    engine::Action* channelAction(ScnSequenceProperty* channel, Make make);
    // The callback of one keyframe of the callback channel, or null when it resolves to none.
    engine::FiniteTimeAction* callbackAction(ScnKeyframe* keyframe);
    // The node's base values and objects that no track of `driven` (null: none) animates.
    void resetToBase(engine::Node* node, const TrackMap* driven, float tweenDuration);

    bool _jsControlled = false;
    engine::WeakRef<engine::Ref> _owner;
    engine::Vector<ScnSequence*> _sequences;
    // The animated nodes in file order; one the game has freed since is passed over.
    struct AnimatedNode {
        engine::Node* node;
        engine::WeakRef<engine::Node> alive;
    };
    std::vector<AnimatedNode> _nodeOrder;
    // The root the last timeline ran on: stopped when the manager goes, even after a failed read.
    engine::WeakRef<engine::Node> _playedRoot;
    // Timelines start only on a root that is still there.
    engine::WeakRef<engine::Node> _rootAlive;
    // A node's base values by property name, in the order they were first set: a node has a few,
    // and a list costs less than a table per node.
    using BaseValues = std::vector<std::pair<std::string, engine::Value>>;
    // One entry a node for its tracks and its base values. A node given tracks has them even when
    // empty; a base value, once asked for, is never taken out again.
    struct NodeEntry {
        SequenceTracks tracks;
        BaseValues bases;
        bool hasTracks = false;
    };
    std::unordered_map<engine::Node*, NodeEntry> _nodeEntries;
    // The node's base value of that name, made null when it has none yet.
    engine::Value& baseValue(engine::Node* node, const std::string& propertyName);
    std::unordered_map<engine::Node*, engine::Map<std::string, engine::Ref*>> _objects;
    int _autoPlaySequenceId = 0;
    engine::Node* _rootNode = nullptr;
    engine::Size _rootContainerSize;
    ScnAnimationManagerDelegate* _delegate = nullptr;
    engine::RefPtr<engine::Ref> _delegateHeld;  // the delegate, when it is counted
    ScnSequence* _runningSequence = nullptr;
    engine::ValueVector _documentOutletNames;
    engine::Vector<engine::Node*> _documentOutletNodes;
    engine::ValueVector _documentCallbackNames;
    engine::Vector<engine::Node*> _documentCallbackNodes;
    engine::ValueVector _documentCallbackControlEvents;
    engine::ValueVector _keyframeCallbacks;
    engine::Map<std::string, engine::Action*> _keyframeCallFuncs;
    std::string _documentControllerName;
    std::string _lastCompletedSequenceName;
    SEL_CallFunc _animationCompleteCallbackFunc = nullptr;
    engine::RefPtr<engine::Ref> _target;
};

}  // namespace scenefile
