#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace scenefile {

// Handlers are member operations of the target; null means not resolved.
using SEL_MenuHandler = void (engine::Ref::*)(engine::Ref* sender);
using SEL_CallFuncN = void (engine::Ref::*)(engine::Node* node);
// The event is the control-event bit of the engine's controls.
using SEL_ControlHandler = void (engine::Ref::*)(engine::Ref* sender, unsigned int controlEvent);

#define scn_menu_selector(SEL) static_cast<::scenefile::SEL_MenuHandler>(&SEL)
#define scn_callfuncN_selector(SEL) static_cast<::scenefile::SEL_CallFuncN>(&SEL)
#define scn_control_selector(SEL) static_cast<::scenefile::SEL_ControlHandler>(&SEL)

// Resolves the handler names of a scene file into handlers of a target.
class ScnSelectorResolver {
public:
    virtual ~ScnSelectorResolver() = default;
    virtual SEL_MenuHandler onResolveScnMenuItemSelector(engine::Ref* target, const char* selectorName) = 0;
    virtual SEL_CallFuncN onResolveScnCallFuncSelector(engine::Ref* /*target*/,
                                                       const char* /*selectorName*/) {
        return nullptr;
    }
    virtual SEL_ControlHandler onResolveScnControlSelector(engine::Ref* target, const char* selectorName) = 0;
};

}  // namespace scenefile
