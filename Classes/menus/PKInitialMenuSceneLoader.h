#pragma once

#include "scenefile/LayerLoader.h"

// Builds the main menu itself as the root of its scene file.
class PKInitialMenuSceneLoader : public scenefile::LayerLoader {
public:
    static PKInitialMenuSceneLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, scenefile::ScnReader* reader) override;
};
