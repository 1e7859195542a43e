#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "scenefile/NodeLoader.h"

namespace scenefile {

// Stands in the tree for a nested scene file until the reader puts the file's root in its place.
class ScnFile : public engine::Node {
public:
    static ScnFile* create();

    engine::Node* getScnFileNode() const { return _scnFileNode; }
    void setScnFileNode(engine::Node* node);

private:
    engine::RefPtr<engine::Node> _scnFileNode;
};

class ScnFileLoader : public NodeLoader {
public:
    static ScnFileLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, ScnReader* reader) override;
    void onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Node* scnFileNode, ScnReader* reader) override;
};

}  // namespace scenefile
