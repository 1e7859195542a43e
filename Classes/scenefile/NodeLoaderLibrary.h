#pragma once

#include <string>

#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "scenefile/NodeLoader.h"

namespace scenefile {

// Class names of scene files -> the loaders that build their nodes.
class NodeLoaderLibrary : public engine::Ref {
public:
    static NodeLoaderLibrary* library();
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    static NodeLoaderLibrary* newDefaultSENodeLoaderLibrary() { return newDefaultNodeLoaderLibrary(); }
    // The shared registry, made with every default loader on first use.
    static NodeLoaderLibrary* getInstance();
    static void destroyInstance();

    ~NodeLoaderLibrary() override;

    void registerDefaultNodeLoaders();
    // The first loader registered under a name keeps it.
    void registerNodeLoader(const char* className, NodeLoader* loader);
    void unregisterNodeLoader(const char* className);
    NodeLoader* getNodeLoader(const char* className) const;
    void purge(bool releaseNodeLoaders);

private:
    engine::Map<std::string, NodeLoader*> _nodeLoaders;
};

}  // namespace scenefile
