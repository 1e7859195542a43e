#pragma once

#include "engine/base/RefPtr.h"
#include "scenefile/ScnReader.h"

namespace engine {
class Node;
}

// Reads a scene file into an overlay: a new reader over a new default registry, the overlay as
// owner (it receives the file's buttons and members), the root added at `zOrder`. The reader is
// kept in `reader`. Answers the root, or null with a log line naming the file.
engine::Node* readSceneFileInto(engine::Node* owner, const char* file, int zOrder,
                                engine::RefPtr<scenefile::ScnReader>& reader);
