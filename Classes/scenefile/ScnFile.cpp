#include "scenefile/ScnFile.h"

#include <cstring>

namespace scenefile {

ScnFile* ScnFile::create() {
    auto* file = new ScnFile();
    file->autorelease();
    return file;
}

ScnFile::~ScnFile() { engine::safeRelease(_scnFileNode); }

void ScnFile::setScnFileNode(engine::Node* node) { engine::assignRetained(_scnFileNode, node); }

ScnFileLoader* ScnFileLoader::loader() {
    auto* l = new ScnFileLoader();
    l->autorelease();
    return l;
}

engine::Node* ScnFileLoader::createNode(engine::Node*, ScnReader*) { return ScnFile::create(); }

void ScnFileLoader::onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                            engine::Node* scnFileNode, ScnReader* reader) {
    // After a placeholder's first extra property the node is the nested root, no placeholder.
    auto* placeholder = dynamic_cast<ScnFile*>(node);
    if (placeholder && std::strcmp(propertyName, "scnFile") == 0) {
        placeholder->setScnFileNode(scnFileNode);
        return;
    }
    NodeLoader::onHandlePropTypeScnFile(node, parent, propertyName, scnFileNode, reader);
}

}  // namespace scenefile
