#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    Node* target = nullptr;
    std::vector<Action*> actions;  // each retained
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* e = find(target);
    if (!e) {
        e = new Entry();
        e->target = target;
        e->paused = paused;
        target->retain();
        _targets[target] = e;
    }
    if (std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) return;
    action->retain();
    e->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::purgeIfEmpty(const Node* target) {
    if (target == _currentTarget) return;  // update() purges it after the step
    Entry* e = find(target);
    if (!e || !e->actions.empty()) return;
    _targets.erase(target);
    Node* t = e->target;
    delete e;
    t->release();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& kv : _targets) targets.push_back(kv.second->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = find(target);
    if (!e) return;
    std::vector<Action*> actions;
    actions.swap(e->actions);
    for (Action* a : actions) a->release();
    if (target == _currentTarget) _currentSalvaged = true;
    purgeIfEmpty(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Entry* e = find(target);
    if (!e) return;
    auto it = std::find(e->actions.begin(), e->actions.end(), action);
    if (it == e->actions.end()) return;
    e->actions.erase(it);
    action->release();
    purgeIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    for (Action* a : e->actions) {
        if (a->getTag() == tag) {
            removeAction(a);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* e = find(target);
    if (!e) return;
    std::vector<Action*> matching;
    for (Action* a : e->actions)
        if (a->getTag() == tag) matching.push_back(a);
    for (Action* a : matching) removeAction(a);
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
    // Snapshot: actions added during this update start stepping next frame.
    std::vector<Node*> targets;
    for (auto& kv : _targets) targets.push_back(kv.second->target);
    for (Node* t : targets) {
        Entry* e = find(t);
        if (!e || e->paused) continue;
        t->retain();
        _currentTarget = t;
        _currentSalvaged = false;
        std::vector<Action*> actions = e->actions;
        for (Action* a : actions) a->retain();
        for (Action* a : actions) {
            Entry* live = find(t);
            if (!live || live->paused) break;
            if (std::find(live->actions.begin(), live->actions.end(), a) == live->actions.end())
                continue;  // removed by an earlier action's step
            a->step(dt);
            if (a->isDone()) {
                a->stop();
                live = find(t);
                auto it = live ? std::find(live->actions.begin(), live->actions.end(), a)
                               : std::vector<Action*>::iterator();
                if (live && it != live->actions.end()) {
                    live->actions.erase(it);
                    a->release();
                }
            }
        }
        for (Action* a : actions) a->release();
        _currentTarget = nullptr;
        purgeIfEmpty(t);
        t->release();
    }
}

}  // namespace engine
