#pragma once

#include <cstddef>
#include <cstring>

#include "engine/base/RefPtr.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnSelectorResolver.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace scenefile {
class NodeLoader;
}

// Reads a scene file with `owner` as owner (it receives the file's buttons and members) through a
// new reader over a new default registry, kept in `reader`. Answers the root, not yet added
// anywhere, or null with a log line naming the file.
engine::Node* readSceneFile(engine::Ref* owner, const char* file,
                            engine::RefPtr<scenefile::ScnReader>& reader);

// Reads a scene file into an overlay: a new reader over a new default registry, the overlay as
// owner (it receives the file's buttons and members), the root added at `zOrder`. The reader is
// kept in `reader`. Answers the root, or null with a log line naming the file.
engine::Node* readSceneFileInto(engine::Node* owner, const char* file, int zOrder,
                                engine::RefPtr<scenefile::ScnReader>& reader);

// A screen read as a whole scene: its loader registered in the shared registry under its class
// name (the first one registered keeps the name), then the file read into a new scene with no
// owner. Null when the file cannot be read.
engine::Scene* readWholeScene(const char* className, scenefile::NodeLoader* loader, const char* file);

// One row of a screen's table of scene-file button names.
struct PKButtonHandler {
    const char* name;
    scenefile::SEL_ControlHandler handler;
};

// A screen binds a button only when the binding's target is the screen itself and the name
// matches a row exactly.
template <size_t N>
scenefile::SEL_ControlHandler resolveButton(const PKButtonHandler (&table)[N], const engine::Ref* screen,
                                            const engine::Ref* target, const char* name) {
    if (target != screen) return nullptr;
    for (const auto& row : table)
        if (std::strcmp(row.name, name) == 0) return row.handler;
    return nullptr;
}
