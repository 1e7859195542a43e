#include "scenefile/NodeLoaderLibrary.h"

#include "GameInstances.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "scenefile/ControlButtonLoader.h"
#include "scenefile/EditBoxLoader.h"
#include "scenefile/LabelBMFontLoader.h"
#include "scenefile/LabelTTFLoader.h"
#include "scenefile/LayerLoader.h"
#include "scenefile/LayoutBoxLoader.h"
#include "scenefile/MenuLoader.h"
#include "scenefile/ParticleSystemQuadLoader.h"
#include "scenefile/PhysicsNodeLoader.h"
#include "scenefile/Scale9SpriteLoader.h"
#include "scenefile/ScnFile.h"
#include "scenefile/ScrollViewLoader.h"
#include "scenefile/SliderLoader.h"
#include "scenefile/SpriteLoader.h"

namespace scenefile {

NodeLoaderLibrary* NodeLoaderLibrary::library() {
    return engine::finishCreate(new NodeLoaderLibrary(), true);
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    auto* lib = library();
    lib->registerDefaultNodeLoaders();
    return lib;
}

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    return engine::sharedInstance<GameInstances, NodeLoaderLibrary>([] {
        auto* lib = new NodeLoaderLibrary();
        lib->registerDefaultNodeLoaders();
        return lib;
    });
}

void NodeLoaderLibrary::destroyInstance() { engine::rebuildSharedInstance<NodeLoaderLibrary>(); }

NodeLoaderLibrary::~NodeLoaderLibrary() { purge(true); }

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("SENode", NodeLoader::loader());
    registerNodeLoader("SELayer", LayerLoader::loader());
    registerNodeLoader("SELayerColor", LayerColorLoader::loader());
    registerNodeLoader("SELayerGradient", LayerGradientLoader::loader());
    registerNodeLoader("SESprite", SpriteLoader::loader());
    registerNodeLoader("SELabelBMFont", LabelBMFontLoader::loader());
    registerNodeLoader("SELabelTTF", LabelTTFLoader::loader());
    registerNodeLoader("SESprite9Slice", Scale9SpriteLoader::loader());
    registerNodeLoader("SEScrollView", ScrollViewLoader::loader());
    registerNodeLoader("ScnFile", ScnFileLoader::loader());
    registerNodeLoader("SEMenu", MenuLoader::loader());
    registerNodeLoader("SEMenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("SEControlButton", ControlButtonLoader::loader());
    registerNodeLoader("SEParticleSystemQuad", ParticleSystemQuadLoader::loader());
    registerNodeLoader("SEParticleSystem", ParticleSystemQuadLoader::loader());
    registerNodeLoader("SENodeGradient", LayerGradientLoader::loader());
    registerNodeLoader("SENodeColor", LayerColorLoader::loader());
    registerNodeLoader("SEButton", ControlButtonLoader::loader());
    registerNodeLoader("SEPhysicsNode", PhysicsNodeLoader::loader());
    registerNodeLoader("SELayoutBox", LayoutBoxLoader::loader());
    registerNodeLoader("SESlider", SliderLoader::loader());
    registerNodeLoader("SETextField", EditBoxLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const char* className, NodeLoader* loader) {
    if (!className || !loader || _nodeLoaders.contains(className)) return;
    _nodeLoaders.insert(className, loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const char* className) {
    ENGINE_FAIL_IF(!className || !_nodeLoaders.contains(className), , "The loader (%s) doesn't exist",
                   className ? className : "");
    _nodeLoaders.erase(className);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const char* className) const {
    return className ? _nodeLoaders.at(className) : nullptr;
}

void NodeLoaderLibrary::purge(bool releaseNodeLoaders) {
    if (releaseNodeLoaders) {
        _nodeLoaders.clear();  // releases in ascending name order
        return;
    }
    // Keep the loaders alive for whoever else holds them: hand our references to the pool.
    for (const auto& entry : _nodeLoaders) {
        entry.second->retain();
        entry.second->autorelease();
    }
    _nodeLoaders.clear();
}

}  // namespace scenefile
