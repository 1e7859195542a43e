/*
 * Declares the slider loader, the one here that must remember things between handler calls. The
 * private fields are filled by the size and sprite frame handlers and read in onDone().
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/scene/SpriteFrame.h"
#include "scenefile/ControlLoader.h"

namespace scenefile {

// Collects a slider's frames and size and builds its sprites once the node is done.
class SliderLoader : public ControlLoader {
public:
    static SliderLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      BlockControlData* blockControlData, ScnReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                              engine::Size size, ScnReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, ScnReader* reader) override;
    void onDone(engine::Node* node, engine::Node* parent, ScnReader* reader) override;

private:
    // Held by counted references, so that a frame outlives the handler call that delivered it and
    // is still there in onDone().
    engine::RefPtr<engine::SpriteFrame> _backgroundFrame;
    engine::RefPtr<engine::SpriteFrame> _handleFrame;
    // May stay null; the slider is then built without a highlighted handle.
    engine::RefPtr<engine::SpriteFrame> _highlightedHandleFrame;
    // Zero until the file gives "preferredSize", and used for the background, both holders and the
    // slider.
    engine::Size _preferredSize;
};

}  // namespace scenefile
