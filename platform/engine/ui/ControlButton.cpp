/*
 * Shows a title label over a stretchable background, with title, colour, label and background
 * chosen by control state. The setters store a value per state and ask for a new layout when the
 * current state shows it. A layout picks the pieces for the state, sizes the background around the
 * label and makes the button as large as both together. States without an entry of their own use
 * the NORMAL one. Label and background nodes for the various states stay children of the button,
 * hidden until a layout picks them.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/actions/PropertyActions.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {

// Marks the zoom action, so that setHighlighted can tell whether one is running and replace it.
const int kZoomActionTag = 0xCCCB0001;

// Returns a pointer into the map, or null when neither the state nor NORMAL has an entry. An entry
// that holds a null node still counts as found.
template <class Map>
auto stateOrNormal(const Map& map, Control::State state) -> decltype(&map.begin()->second) {
    auto it = map.find(state);
    if (it == map.end()) it = map.find(Control::State::NORMAL);
    return it == map.end() ? nullptr : &it->second;
}

// Whether the current state shows the value set for `state`: its own, or the normal one it falls back to.
template <class Map>
bool shows(const Map& map, Control::State current, Control::State state) {
    // While the button is highlighted without a highlighted title, a new NORMAL title is visible
    // and needs a layout. Once a highlighted title exists, it does not.
    return current == state || (state == Control::State::NORMAL && map.find(current) == map.end());
}

Rect boxOf(const Node* node) { return node ? node->getBoundingBox() : Rect::ZERO; }

// The smallest box holding both.
Rect unionOf(const Rect& a, const Rect& b) {
    float minX = std::min(a.getMinX(), b.getMinX()), minY = std::min(a.getMinY(), b.getMinY());
    // Spans of -5 to 8 and 0 to 10 give -5 to 10, a width of 15.
    float maxX = std::max(a.getMaxX(), b.getMaxX()), maxY = std::max(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(Label::createWithSystemFont("", "Helvetica", 12),
                                            Scale9Sprite::create(), true);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background,
                                                     bool adjustBackground) {
    if (!Control::init() || !label || !background) return false;
    // Opens the gate in needsLayout: layouts asked for before this point, while Control::init
    // runs, do nothing.
    _parentInited = true;
    _zoomOnTouchDown = true;
    _doesAdjustBackgroundImage = adjustBackground;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    auto* text = dynamic_cast<Label*>(label);
    setTitleForState(text ? text->getString() : "", State::NORMAL);
    // Recorded before the label is installed, because installing it runs a layout that paints the
    // label with the recorded colour, or white if there is none.
    setTitleColorForState(label->getColor(), State::NORMAL);
    setTitleLabelForState(label, State::NORMAL);
    setBackgroundSpriteForState(background, State::NORMAL);
    setLabelAnchorPoint(Vec2::ANCHOR_MIDDLE);
    needsLayout();
    return true;
}

void ControlButton::setHighlighted(bool highlighted) {
    // Both changes are worked out before Control::setHighlighted overwrites the old flag. Setting
    // the same value again is neither and starts no zoom.
    bool zoomIn = highlighted && !isHighlighted();
    bool zoomOut = !highlighted && isHighlighted();
    // A press during a running zoom keeps the resting scale, or each quick tap would grow it.
    if (zoomIn && !getActionByTag(kZoomActionTag)) _scaleBeforeZoom = getScaleX();
    Control::setHighlighted(highlighted);
    if (!_zoomOnTouchDown || !(zoomIn || zoomOut)) return;
    // A zoom still under way is stopped first, so that two actions do not pull the scale in
    // different directions. Either direction aims at a value based on the stored resting scale,
    // not on the scale reached so far.
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(0.05f, zoomIn ? _scaleBeforeZoom * ZOOM_ON_TOUCH : _scaleBeforeZoom);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

std::string ControlButton::getTitleForState(State state) const {
    auto* title = stateOrNormal(_titles, state);
    return title ? *title : std::string();
}

void ControlButton::setTitleForState(const std::string& title, State state) {
    _titles[state] = title;
    if (shows(_titles, getState(), state)) needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const {
    auto* color = stateOrNormal(_titleColors, state);
    return color ? *color : Color3B::WHITE;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state) {
    _titleColors[state] = color;
    if (shows(_titleColors, getState(), state)) needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) const {
    auto* label = stateOrNormal(_titleLabels, state);
    return label ? label->get() : nullptr;
}

// Stores a node for one state and makes it a child. A different node held before is removed, and
// shown is cleared first because it is a plain pointer that would outlive the node. The new node
// starts hidden; placeIn reveals it if the layout picks it. Setting the same node again neither
// removes nor adds it.
template <class T>
void ControlButton::putStateChild(std::map<State, RefPtr<T>>& perState, T*& shown, T* node, State state,
                                  int z) {
    auto it = perState.find(state);
    if (it != perState.end() && it->second != node) {
        if (shown == it->second) shown = nullptr;
        removeChild(it->second, true);
    }
    // A null node leaves an entry holding null, so this state then shows nothing instead of
    // falling back to NORMAL.
    perState[state] = node;
    if (node) {
        node->setVisible(false);
        if (node->getParent() != this) addChild(node, z);
    }
}

void ControlButton::setTitleLabelForState(Node* label, State state) {
    // Depth 1 draws the label above the backgrounds, which are added at 0.
    putStateChild(_titleLabels, _titleLabel, label, state, 1);
    if (label) label->setAnchorPoint(_labelAnchorPoint);
    if (shows(_titleLabels, getState(), state)) needsLayout();
}

// Builds a new label for this state with the title and size it shows now. The size reads as 0 when
// the present node is missing or not a Label, and 12 is used then.
void ControlButton::setTitleTTFForState(const std::string& fontName, State state) {
    float size = getTitleTTFSizeForState(state);
    setTitleLabelForState(
        Label::createWithSystemFont(getTitleForState(state), fontName, size > 0 ? size : 12), state);
}

std::string ControlButton::getTitleTTFForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getSystemFontName() : std::string();
}

// Changes the label the state shows. For a state without its own label that is the NORMAL one, so
// the other states sharing it change too.
void ControlButton::setTitleTTFSizeForState(float size, State state) {
    if (auto* label = dynamic_cast<Label*>(getTitleLabelForState(state))) {
        label->setSystemFontSize(size);
        // The label may be the normal one that other states fall back to.
        if (label == _titleLabel) needsLayout();
    }
}

float ControlButton::getTitleTTFSizeForState(State state) const {
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label ? label->getSystemFontSize() : 0.0f;
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const {
    auto* sprite = stateOrNormal(_backgroundSprites, state);
    return sprite ? sprite->get() : nullptr;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state) {
    putStateChild(_backgroundSprites, _backgroundSprite, sprite, state, 0);
    if (sprite) {
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // setPreferredSize reaches just the sprites present at the time; one added later receives
        // the size here.
        if (_preferredSize.width > 0 || _preferredSize.height > 0) sprite->setPreferredSize(_preferredSize);
    }
    if (shows(_backgroundSprites, getState(), state)) needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state) {
    // When no sprite can be made from the frame, the present background stays.
    if (Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(frame))
        setBackgroundSpriteForState(sprite, state);
}

// The anchor is also stored, so that labels set later receive it in setTitleLabelForState.
void ControlButton::setLabelAnchorPoint(const Vec2& anchor) {
    _labelAnchorPoint = anchor;
    for (auto& entry : _titleLabels)
        if (entry.second) entry.second->setAnchorPoint(anchor);
}

void ControlButton::setPreferredSize(const Size& size) {
    _preferredSize = size;
    // One positive side is enough to switch from fitting the label to the preferred size; a size
    // of zero switches back to fitting.
    _doesAdjustBackgroundImage = size.width <= 0 && size.height <= 0;
    if (!_doesAdjustBackgroundImage)
        for (auto& entry : _backgroundSprites)
            if (entry.second) entry.second->setPreferredSize(size);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust) {
    _doesAdjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setMargins(int marginH, int marginV) {
    _marginH = marginH;
    _marginV = marginV;
    needsLayout();
}

void ControlButton::showCurrentState() {
    // The old pieces are hidden while the members still point at them; after the switch below they
    // could no longer be reached this way.
    if (_titleLabel) _titleLabel->setVisible(false);
    if (_backgroundSprite) _backgroundSprite->setVisible(false);
    setLabelAnchorPoint(_labelAnchorPoint);
    _currentTitle = getTitleForState(getState());
    _currentTitleColor = getTitleColorForState(getState());
    setTitleLabel(getTitleLabelForState(getState()));
    auto* text = dynamic_cast<Label*>(_titleLabel);
    // With an empty title the label keeps the text it was given.
    if (text && !_currentTitle.empty()) text->setString(_currentTitle);
    // This is the middle of the previous content size. It serves to put both pieces at one common
    // point for measuring; placeIn centres them again in the new size.
    Vec2 middle(getContentSize().width / 2, getContentSize().height / 2);
    if (_titleLabel) {
        _titleLabel->setColor(_currentTitleColor);
        _titleLabel->setPosition(middle);
    }
    setBackgroundSprite(getBackgroundSpriteForState(getState()));
    if (_backgroundSprite) _backgroundSprite->setPosition(middle);
}

// Sizes the background from the label, so the label must already have its final text. A title of
// 80 by 20 with margins 10 and 5 gives 100 by 30. Without adjusting, a preferred size of 120 by 0
// gives 120 by 20: the side left open comes from the title, without margins.
void ControlButton::fitBackground() {
    if (!_backgroundSprite) return;
    Size title = boxOf(_titleLabel).size;
    if (_doesAdjustBackgroundImage) {
        _backgroundSprite->setContentSize(Size(title.width + _marginH * 2, title.height + _marginV * 2));
        return;
    }
    Size size = _backgroundSprite->getPreferredSize();
    if (size.width <= 0) size.width = title.width;
    if (size.height <= 0) size.height = title.height;
    _backgroundSprite->setContentSize(size);
}

// Its size is meaningful once both pieces share a position. With middle anchors, a label of 80 by
// 20 and a background of 100 by 30 give 100 by 30 wherever that point lies.
Rect ControlButton::outerBox() const { return unionOf(boxOf(_titleLabel), boxOf(_backgroundSprite)); }

void ControlButton::placeIn(const Size& size) {
    setContentSize(size);
    Vec2 middle(size.width / 2, size.height / 2);
    if (_titleLabel) {
        _titleLabel->setPosition(middle);
        _titleLabel->setVisible(true);
    }
    if (_backgroundSprite) {
        _backgroundSprite->setPosition(middle);
        _backgroundSprite->setVisible(true);
    }
}

// The order matters: the state's label and text come first, the background is measured from them,
// and the button's size is taken from both. The state setters in Control call this too, which is
// how a press or a disabling swaps the pieces.
void ControlButton::needsLayout() {
    if (!_parentInited) return;
    showCurrentState();
    fitBackground();
    placeIn(outerBox().size);
}

}  // namespace engine
