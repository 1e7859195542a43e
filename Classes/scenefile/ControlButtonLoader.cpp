#include "scenefile/ControlButtonLoader.h"

#include <cstring>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Label.h"
#include "scenefile/LabelTTFLoader.h"
#include "scenefile/SceneEditorButtonControl.h"

namespace scenefile {

namespace {

using State = engine::Control::State;

// A property name and the button states it sets, in that order. "|1" to "|3" count the
// normal, highlighted and disabled states.
struct StateName {
    const char* name;
    std::vector<State> states;
};
using StateNames = std::vector<StateName>;

const std::vector<State> kThreeStates = {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED};

const StateNames kTitleNames = {{"title|1", {State::NORMAL}},
                                {"title|2", {State::HIGH_LIGHTED}},
                                {"title|3", {State::DISABLED}},
                                {"title", kThreeStates}};
const StateNames kFontNames = {{"titleTTF|1", {State::NORMAL}},
                               {"titleTTF|2", {State::HIGH_LIGHTED}},
                               {"titleTTF|3", {State::DISABLED}},
                               {"fontName", kThreeStates}};
const StateNames kFontSizeNames = {{"titleTTFSize|1", {State::NORMAL}},
                                   {"titleTTFSize|2", {State::HIGH_LIGHTED}},
                                   {"titleTTFSize|3", {State::DISABLED}},
                                   {"fontSize", kThreeStates}};
const StateNames kColorNames = {{"titleColor|1", {State::NORMAL}},
                                {"titleColor|2", {State::HIGH_LIGHTED}},
                                {"titleColor|3", {State::DISABLED}},
                                {"labelColor|Normal", {State::NORMAL}},
                                {"labelColor|Highlighted", {State::HIGH_LIGHTED}},
                                {"labelColor|Disabled", {State::DISABLED}},
                                {"fontColor", kThreeStates}};
const StateNames kBackgroundNames = {{"backgroundSpriteFrame|Normal", {State::NORMAL}},
                                     {"backgroundSpriteFrame|Highlighted", {State::HIGH_LIGHTED}},
                                     {"backgroundSpriteFrame|Disabled", {State::DISABLED}},
                                     {"backgroundSpriteFrame|Selected", {State::SELECTED}}};

// The states the name sets, or null when the table does not have it.
const std::vector<State>* statesNamed(const StateNames& table, const char* name) {
    for (const auto& entry : table)
        if (std::strcmp(entry.name, name) == 0) return &entry.states;
    return nullptr;
}

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

ControlButtonLoader* ControlButtonLoader::loader() {
    return engine::finishCreate(new ControlButtonLoader(), true);
}

engine::Node* ControlButtonLoader::loadNode(engine::Node* parent, ScnReader* reader) {
    _outlineWidth = 0;
    _shadowBlurRadius = 0;
    _shadowOffset = engine::Vec2::ZERO;
    _outlineColor = engine::Color4F();
    _shadowColor = engine::Color4F();
    return ControlLoader::loadNode(parent, reader);
}

engine::Node* ControlButtonLoader::createNode(engine::Node*, ScnReader*) {
    return SceneEditorButtonControl::create();
}

void ControlButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, bool check, ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    if (button && is(propertyName, "zoomOnTouchDown"))
        button->setZoomOnTouchDown(check);
    else
        ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void ControlButtonLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, const char* value,
                                                 ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    const auto* states = button ? statesNamed(kTitleNames, propertyName) : nullptr;
    if (!states) return ControlLoader::onHandlePropTypeString(node, parent, propertyName, value, reader);
    for (State state : *states) button->setTitleForState(value, state);
}

void ControlButtonLoader::onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent,
                                                  const char* propertyName, const char* fontTTF,
                                                  ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    const auto* states = button ? statesNamed(kFontNames, propertyName) : nullptr;
    if (!states) return ControlLoader::onHandlePropTypeFontTTF(node, parent, propertyName, fontTTF, reader);
    for (State state : *states) button->setTitleTTFForState(fontTTF, state);
}

void ControlButtonLoader::onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                                     const char* propertyName, float floatScale,
                                                     ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    const auto* states = button ? statesNamed(kFontSizeNames, propertyName) : nullptr;
    if (states) {
        for (State state : *states) button->setTitleTTFSizeForState(floatScale, state);
    } else if (button && is(propertyName, "horizontalPadding")) {
        button->setHorizonPadding(floatScale);
    } else if (button && is(propertyName, "verticalPadding")) {
        button->setVerticalPadding(floatScale);
    } else if (is(propertyName, "outlineWidth")) {
        _outlineWidth = floatScale;
    } else if (is(propertyName, "shadowBlurRadius")) {
        _shadowBlurRadius = floatScale;
    } else {
        ControlLoader::onHandlePropTypeFloatScale(node, parent, propertyName, floatScale, reader);
    }
}

void ControlButtonLoader::onHandlePropTypePosition(engine::Node* node, engine::Node* parent,
                                                   const char* propertyName, engine::Vec2 position,
                                                   ScnReader* reader) {
    if (is(propertyName, "shadowOffset"))
        _shadowOffset = position;
    else
        ControlLoader::onHandlePropTypePosition(node, parent, propertyName, position, reader);
}

void ControlButtonLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, engine::Vec2 point,
                                                ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    if (button && is(propertyName, "labelAnchorPoint"))
        button->setLabelAnchorPoint(point);
    else
        ControlLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void ControlButtonLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::Size size,
                                               ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    if (button && is(propertyName, "preferredSize"))
        button->setPreferredSize(size);
    else if (button && is(propertyName, "maxSize"))
        button->setMaxSize(size);
    else
        ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ControlButtonLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName,
                                                      engine::SpriteFrame* spriteFrame, ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    const auto* states = button ? statesNamed(kBackgroundNames, propertyName) : nullptr;
    if (!states)
        return ControlLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
    // The state keeps the background it had.
    ENGINE_FAIL_IF(!spriteFrame, , "ERROR: SpriteFrame NULL");
    for (State state : *states) button->setBackgroundSpriteFrameForState(spriteFrame, state);
}

void ControlButtonLoader::onHandlePropTypeColor4(engine::Node* node, engine::Node* parent,
                                                 const char* propertyName, engine::Color4F color,
                                                 ScnReader* reader) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    const auto* states = button ? statesNamed(kColorNames, propertyName) : nullptr;
    if (states) {
        for (State state : *states) button->setTitleColorForState(rgbBytes(color), state);
    } else if (button && is(propertyName, "labelColor")) {
        if (engine::Node* shown = button->getTitleLabel()) shown->setColor(rgbBytes(color));
    } else if (is(propertyName, "outlineColor")) {
        _outlineColor = color;
    } else if (is(propertyName, "shadowColor")) {
        _shadowColor = color;
    } else {
        ControlLoader::onHandlePropTypeColor4(node, parent, propertyName, color, reader);
    }
}

void ControlButtonLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                         const char* propertyName, int value,
                                                         ScnReader* reader) {
    // The title's alignment is the button's own layout: these two are read and ignored.
    if (!is(propertyName, "horizontalAlignment") && !is(propertyName, "verticalAlignment"))
        ControlLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void ControlButtonLoader::onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    for (State state : kThreeStates) updateForState(node, state);
    ControlLoader::onDone(node, parent, reader);
}

void ControlButtonLoader::updateForState(engine::Node* node, engine::Control::State state) {
    auto* button = dynamic_cast<SceneEditorButtonControl*>(node);
    auto* label = button ? dynamic_cast<engine::Label*>(button->getTitleLabelForState(state)) : nullptr;
    if (!label) return;
    float scale = engine::Director::getInstance()->getContentScaleFactor();
    label->enableOutline(rgbaBytes(_outlineColor), engine::truncToInt(_outlineWidth / scale));
    label->enableShadow(rgbaBytes(_shadowColor),
                        engine::Size(_shadowOffset.x / scale, _shadowOffset.y / scale),
                        engine::truncToInt(_shadowBlurRadius / scale));
}

}  // namespace scenefile
