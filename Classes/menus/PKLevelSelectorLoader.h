#pragma once

#include "scenefile/LayerLoader.h"

// Builds level selection itself as the root of its scene file.
class PKLevelSelectorLoader : public scenefile::LayerLoader {
public:
    static PKLevelSelectorLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, scenefile::ScnReader* reader) override;
};
