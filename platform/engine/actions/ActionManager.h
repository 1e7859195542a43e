#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs actions per target; the director updates it once a frame from the scheduler.
// Running actions and their targets are retained until the action ends or is removed.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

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
    struct Entry;
    Entry* find(const Node* target) const;
    void purgeIfEmpty(const Node* target);

    std::map<const Node*, Entry*> _targets;
    const Node* _currentTarget = nullptr;
    bool _currentSalvaged = false;
};

}  // namespace engine
