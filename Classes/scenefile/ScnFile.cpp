#include "scenefile/ScnFile.h"

#include <cstring>

#include "engine/base/Macros.h"

namespace scenefile {

ScnFile* ScnFile::create() { return engine::finishCreate(new ScnFile(), true); }

// The RefPtr member holds a reference, so the nested root outlives the read that produced it for
// as long as this node keeps it.
void ScnFile::setScnFileNode(engine::Node* node) { _scnFileNode = node; }

ScnFileLoader* ScnFileLoader::loader() { return engine::finishCreate(new ScnFileLoader(), true); }

// Both arguments are ignored: the placeholder comes back without a parent and with a null nested
// root.
engine::Node* ScnFileLoader::createNode(engine::Node*, ScnReader*) { return ScnFile::create(); }

void ScnFileLoader::onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Node* scnFileNode,
                                            ScnReader* reader) {
    // After a placeholder's first extra property the node is the nested root, no placeholder.
    auto* placeholder = dynamic_cast<ScnFile*>(node);
    // The cast gives null for a node of another class, so even a property named "scnFile" then
    // falls through to the base loader.
    if (placeholder && std::strcmp(propertyName, "scnFile") == 0) {
        placeholder->setScnFileNode(scnFileNode);
        return;
    }
    NodeLoader::onHandlePropTypeScnFile(node, parent, propertyName, scnFileNode, reader);
}

}  // namespace scenefile
