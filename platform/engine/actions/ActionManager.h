#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Runs actions per target; the director updates it once a frame from the scheduler.
// Running actions and their targets are retained until the action ends or is removed;
// a removed or finished action is stopped. Targets step in the order they got their first
// running action, each target's actions in the order they were run. Actions added during an
// update first step in the next one.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` applies when the target has no running action yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;  // in order of arrival
        bool paused = false;
    };
    Entry* find(const Node* target) const;
    bool isRunning(const Node* target, const Action* action) const;
    // Takes the action out of its target's list, stops and releases it.
    void detach(Entry* entry, Action* action);
    void purgeIfEmpty(const Node* target);

    // The entries in order of arrival; a list keeps each in place and lets one go without a search,
    // so that many targets ending in one frame cost as many steps.
    std::list<Entry> _order;
    std::unordered_map<const Node*, std::list<Entry>::iterator> _targets;
    const Node* _currentTarget = nullptr;
};

}  // namespace engine
