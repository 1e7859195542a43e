#pragma once

namespace engine {
class Node;
}

namespace scenefile {

class NodeLoader;

// Told once a node and all of its children have been read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) = 0;
};

}  // namespace scenefile
