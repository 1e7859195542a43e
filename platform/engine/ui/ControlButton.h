#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine {

class Label;
class SpriteFrame;

// A button with a title label and a nine-slice background per state; a state without its own
// title, colour, label or background shows the normal state's. The layout step runs once the
// button's own initialisation is complete and on every change of the shown state.
class ControlButton : public Control {
public:
    static constexpr float ZOOM_ON_TOUCH = 1.1f;

    ENGINE_CREATE_FUNC(ControlButton)
    // An empty system-font title and an empty background fitted around it.
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background,
                                                  bool adjustBackground);

    void setHighlighted(bool highlighted) override;
    void needsLayout() override;

    std::string getTitleForState(State state) const;
    void setTitleForState(const std::string& title, State state);
    Color3B getTitleColorForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Node* getTitleLabelForState(State state) const;
    void setTitleLabelForState(Node* label, State state);
    // A new system-font label of the state's title in that font; it keeps the state's font size.
    void setTitleTTFForState(const std::string& fontName, State state);
    std::string getTitleTTFForState(State state) const;
    void setTitleTTFSizeForState(float size, State state);
    float getTitleTTFSizeForState(State state) const;
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);

    // What is shown now (children of the button).
    Node* getTitleLabel() const { return _titleLabel; }
    void setTitleLabel(Node* label) { _titleLabel = label; }
    Scale9Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    void setBackgroundSprite(Scale9Sprite* sprite) { _backgroundSprite = sprite; }
    const std::string& getCurrentTitle() const { return _currentTitle; }
    const Color3B& getCurrentTitleColor() const { return _currentTitleColor; }

    virtual void setLabelAnchorPoint(const Vec2& anchor);
    const Vec2& getLabelAnchorPoint() const { return _labelAnchorPoint; }
    // A non-zero size stops fitting the background around the title.
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return _doesAdjustBackgroundImage; }
    void setMargins(int marginH, int marginV);
    int getHorizontalMargin() const { return _marginH; }
    int getVerticalMargin() const { return _marginV; }
    bool isParentInited() const { return _parentInited; }

protected:
    // Layout steps: show the current state's label and background, size the background, and
    // place both in a content size.
    void showCurrentState();
    void fitBackground();
    Rect outerBox() const;
    void placeIn(const Size& size);
    // Makes `node` the state's child in `perState`, replacing (and removing) the one before.
    template <class T>
    void putStateChild(std::map<State, RefPtr<T>>& perState, T*& shown, T* node, State state, int z);

    std::map<State, std::string> _titles;
    std::map<State, Color3B> _titleColors;
    std::map<State, RefPtr<Node>> _titleLabels;
    std::map<State, RefPtr<Scale9Sprite>> _backgroundSprites;
    Node* _titleLabel = nullptr;
    Scale9Sprite* _backgroundSprite = nullptr;
    std::string _currentTitle;
    Color3B _currentTitleColor = Color3B::WHITE;
    Vec2 _labelAnchorPoint = Vec2::ANCHOR_MIDDLE;
    Size _preferredSize;
    bool _zoomOnTouchDown = true;
    bool _doesAdjustBackgroundImage = false;
    int _marginV = 0, _marginH = 0;
    bool _parentInited = false;
    float _scaleBeforeZoom = 1.0f;
};

}  // namespace engine
