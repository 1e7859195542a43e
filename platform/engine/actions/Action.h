#pragma once

#include <cstddef>

#include "engine/base/Macros.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager calls startWithTarget once, then step(dt) each
// frame until isDone(); stop() ends it, early or not. An action runs on one target at a time.
class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    // A fresh, unstarted copy (autoreleased).
    virtual Action* clone() const = 0;
    // The action that undoes this one (autoreleased), or null with a log line.
    virtual Action* reverse() const;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t is the progress, 0 at the start and 1 at the end; easings may pass values outside.
    virtual void update(float t);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;
    // Logs that the named action has no reverse; returns null for the caller to hand back.
    static std::nullptr_t reverseUnsupported(const char* name);

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    // Bumped by every start and stop, so composites notice when a callback they ran restarted
    // or stopped them.
    unsigned int _runId = 0;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    float _duration = 0;
};

}  // namespace engine
