#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

// A holder of menu items that claims a touch landing on one of its enabled, visible items and
// activates that item when the finger is lifted on it. Disabled, it takes no touches.
class Menu : public Node {
public:
    static Menu* create();
    // The list ends with a null item.
    static Menu* create(MenuItem* item, ...) __attribute__((sentinel));
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    ~Menu() override;

    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

private:
    enum class State { WAITING, TRACKING };

    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    MenuItem* itemForTouch(Touch* touch) const;

    bool _enabled = true;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;  // one of the children
    RefPtr<EventListenerTouchOneByOne> _listener;
};

}  // namespace engine
