#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
}
class RVGBaseGamePlay;

// Reads the board a game scene shows and plans the drags a person would make on it.
class PlayerBoard {
public:
    // The board somewhere under the node, or null.
    static RVGBaseGamePlay* find(engine::Node* node);
    // A drag made now would be judged: the playback has ended, the board takes input.
    static bool awaitsDrag(const RVGBaseGamePlay* board);
    struct Drag {
        std::vector<int> cells;  // empty when the board offers no way at all
        bool right;
    };
    // The next drag: the path the board asks for, or one it will judge wrong (on the cooking
    // board: through the hazard). A cooking board may leave no right way; the drag says so.
    static Drag plan(const RVGBaseGamePlay* board, bool right);
    // The cells' centres in world points.
    static std::vector<engine::Vec2> points(const RVGBaseGamePlay* board, const std::vector<int>& cells);
};
