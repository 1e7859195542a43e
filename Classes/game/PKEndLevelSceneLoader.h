#pragma once

#include "scenefile/LayerLoader.h"

// Makes the end-of-level screen for the root of its scene file.
class PKEndLevelSceneLoader : public scenefile::LayerLoader {
public:
    static PKEndLevelSceneLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, scenefile::ScnReader* reader) override;
};
