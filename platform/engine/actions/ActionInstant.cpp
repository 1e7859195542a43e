/*
 * Actions that do their whole work in one update: showing, hiding or removing a node, or calling a
 * function. When stepped directly, step() marks the action done and calls update(1); containers
 * such as Sequence call update(1) themselves and do not use the done flag. The update methods
 * ignore their t. Those that can set off a removal or a callback hold references while they run,
 * as either may drop the last one.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared on each start, so the same object can run again.
    _done = false;
}

void ActionInstant::step(float) {
    // Set before update(), because a callback in there may restart this action, whose cleared flag
    // must then stand, or release it.
    _done = true;
    update(1);
}

ActionInstant* ActionInstant::reverse() const { return reverseUnsupported("ActionInstant"); }

Show* Show::create() { return finishCreate(new Show(), true); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return finishCreate(new Hide(), true); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->_cleanup = cleanup;
    return finishCreate(a, true);
}

void RemoveSelf::update(float) {
    if (!_target) return;
    // Removal with cleanup stops this very action; keep the node alive until we are out.
    RefGuard keep(_target);
    _target->removeFromParentAndCleanup(_cleanup);
}

RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

// Removal has no opposite, so the reverse removes the node too, with the same cleanup flag.
RemoveSelf* RemoveSelf::reverse() const { return create(_cleanup); }

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* a = new CallFunc();
    a->_function = function;
    return finishCreate(a, true);
}

void CallFunc::update(float) {
    if (!_function) return;
    // The callback may stop this action and drop the last reference to it.
    RefGuard keep(this);
    // A local copy keeps the callable and its captures alive for the whole call, whatever happens
    // to the member meanwhile.
    auto function = _function;
    function();
}

CallFunc* CallFunc::clone() const { return create(_function); }

CallFunc* CallFunc::reverse() const { return create(_function); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* a = new CallFuncN();
    a->_function = function;
    return finishCreate(a, true);
}

void CallFuncN::update(float) {
    if (!_function) return;
    RefGuard keep(this);
    // The callback may remove the node that it is given, so that node is held until the call
    // returns.
    RefGuard keepTarget(_target);
    auto function = _function;
    function(_target);
}

CallFuncN* CallFuncN::clone() const { return create(_function); }

CallFuncN* CallFuncN::reverse() const { return create(_function); }

}  // namespace engine
