/*
 * Runs actions on nodes, frame by frame. Each node with actions has one entry in _order, which
 * holds its action list and paused flag, and _targets finds that entry by node. An action enters
 * through addAction() and leaves when it is done or removed; either way it is taken off the list
 * and stopped, and an entry left empty is purged. Steps and stops can call back into the manager,
 * so the methods work on copies and look entries up again instead of trusting earlier pointers.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &*it->second;
}

bool ActionManager::isRunning(const Node* target, const Action* action) const {
    Entry* e = find(target);
    return e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    // Adding an action that already runs on this node does nothing; it is not restarted.
    if (e && std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    // An action object holds the progress of a single run, so two nodes cannot share it.
    Node* elsewhere = action->getOriginalTarget();
    ENGINE_FAIL_IF(
        elsewhere && elsewhere != target && isRunning(elsewhere, action), ,
        "ActionManager::addAction: the action is already running on another node; clone it to run it twice");
    if (!e) {
        _order.emplace_back();
        e = &_order.back();
        e->target = target;
        // The paused argument counts only for a new entry; a node that already has one keeps its
        // state.
        e->paused = paused;
        _targets.emplace(target, std::prev(_order.end()));
    }
    // Listed before it starts, so code that runs during the start already finds it.
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry* entry, Action* action) {
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) return;
    // The local reference keeps the action alive through stop() once the list has let go of it.
    // Erasing first means that code called from stop() no longer sees it as running.
    RefPtr<Action> stopped = std::move(*it);
    entry->actions.erase(it);
    stopped->stop();
}

void ActionManager::purgeIfEmpty(const Node* target) {
    if (target == _currentTarget) return;  // update() purges it after its step
    auto it = _targets.find(target);
    if (it == _targets.end() || !it->second->actions.empty()) return;
    // The entry goes before its target is released.
    RefPtr<Node> t = std::move(it->second->target);
    // The list entry goes first, because erasing from the map invalidates the iterator that leads
    // to it.
    _order.erase(it->second);
    _targets.erase(it);
}

void ActionManager::removeAllActions() {
    // Copied first, since each removal may erase entries from _order.
    std::vector<Node*> targets;
    for (const Entry& e : _order) targets.push_back(e.target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    std::vector<RefPtr<Action>> actions;
    // Stopping works on a private list, so an action added from a stop() goes into the live list
    // and is not lost.
    actions.swap(e->actions);
    for (Action* a : actions) a->stop();
    actions.clear();
    purgeIfEmpty(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* e = find(target);
    if (!e) return;
    detach(e, action);
    purgeIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (Action* a : e->actions) {
        if (a->getTag() == tag) {
            detach(e, a);
            // Leaves the loop at once, as detach() has changed the list being walked. Only the
            // first match, in the order added, is removed.
            break;
        }
    }
    purgeIfEmpty(target);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    // Collected first, because detach() erases from the list that is searched.
    std::vector<Action*> matching;
    for (Action* a : e->actions)
        if (a->getTag() == tag) matching.push_back(a);
    for (Action* a : matching) detach(e, a);
    purgeIfEmpty(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = find(target);
    return e ? e->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    // Without an entry there is nothing to mark, so pausing a node that runs no actions has no
    // effect on actions added later.
    if (Entry* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    // What runs this frame is fixed before the first step: an action run meanwhile, on any
    // target, waits for the next frame, and everything listed stays alive while callbacks
    // remove nodes and actions.
    struct Work {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
    };
    std::vector<Work> work;
    work.reserve(_order.size());
    for (const Entry& e : _order) work.push_back({e.target, e.actions});
    for (Work& w : work) {
        // Keeps purgeIfEmpty() from erasing this node's entry while its actions are stepped, even
        // if the list runs empty for a moment.
        _currentTarget = w.target;
        for (Action* a : w.actions) {
            Entry* live = find(w.target);
            // The entry may be gone through an earlier node's step, or paused by an action just
            // stepped; the node's remaining actions are then skipped for this frame.
            if (!live || live->paused) break;
            if (!isRunning(w.target, a)) continue;  // removed by an earlier step
            a->step(dt);
            // Looked up again because the step may have changed the entries. If the action removed
            // itself meanwhile, detach() finds nothing and does not stop it twice.
            live = find(w.target);
            if (live && a->isDone()) detach(live, a);
        }
        // Must be cleared before the purge, which would otherwise leave the empty entry in place.
        _currentTarget = nullptr;
        purgeIfEmpty(w.target);
    }
}

}  // namespace engine
