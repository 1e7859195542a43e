#pragma once

#include "engine/base/Macros.h"
#include "engine/base/Vector.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrame.h"

// The twelve-frame spinner of the progress overlay: one sprite in a batch of its texture.
class RVActivityIndicator : public engine::SpriteBatchNode {
public:
    ENGINE_CREATE_FUNC(RVActivityIndicator)
    bool init() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating; }
    void updateVisibility();
    virtual bool getHidesWhenStopped() const { return hidesWhenStopped; }
    virtual void setHidesWhenStopped(bool hides) { hidesWhenStopped = hides; }

    // Moves the spinner's sprite, not the batch.
    void setPosition(const engine::Vec2& position) override;
    void setPosition(float x, float y) override;
    void setParent(engine::Node* parent) override;

    engine::Sprite* getSprite() const { return sprite; }
    const engine::Vector<engine::SpriteFrame*>& getFrames() const { return frames; }

    static const char* const kSheetFile;
    static const char* const kTextureFile;

private:
    bool hidesWhenStopped = true;
    bool animating = false;
    engine::Vector<engine::SpriteFrame*> frames;
    engine::Sprite* sprite = nullptr;  // a child
};
