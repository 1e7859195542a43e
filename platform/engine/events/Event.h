/*
 * Carries the data of one input event to listeners: a shared base with a type tag and current
 * target, and a subclass each for touches and keys. The dispatcher casts to the subclass by that
 * tag, so the constructors fix it.
 */
#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    // The node of the listener being called, when it has one.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    // Not retained. The dispatcher guards the node during each call and sets this back to null
    // afterwards.
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    // The list always has one entry, which is null if `touch` is.
    EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), _code(code), _touches{touch} {}
    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    std::vector<Touch*> _touches;
};

class EventKeyboard : public Event {
public:
    // Numbered as the device reports them; other values pass through as plain integers.
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_ESCAPE = 6,
        // Same number as KEY_ESCAPE, so handlers can't tell the two apart and a switch can't have
        // a case for both.
        KEY_BACK = 6,
        KEY_BACKSPACE = 7,
        KEY_MENU = 15,
        KEY_HOME = 18,
    };

    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

}  // namespace engine
