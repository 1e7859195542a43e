/*
 * Gives actions their defaults: done at once, steps that do nothing, and a reverse that logs and
 * returns null unless a subclass overrides it.
 */
#include "engine/actions/Action.h"

#include "engine/base/Log.h"

namespace engine {

std::nullptr_t Action::reverseUnsupported(const char* name) {
    log("%s::reverse: this action cannot be reversed", name);
    return nullptr;
}

Action* Action::reverse() const { return reverseUnsupported("Action"); }

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    ++_runId;
    _originalTarget = target;
    _target = target;
}

void Action::stop() {
    ++_runId;
    // `_originalTarget` is left alone, so it can still be read after the stop.
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

FiniteTimeAction* FiniteTimeAction::reverse() const { return reverseUnsupported("FiniteTimeAction"); }

}  // namespace engine
