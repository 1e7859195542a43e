/*
 * Reads scene files in two ways: into an existing owner with a fresh loader registry, or as a
 * whole scene with the shared registry, where the screen's own loader is added first.
 */
#include "game/PKSceneFile.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/Node.h"
#include "scenefile/NodeLoaderLibrary.h"

engine::Node* readSceneFile(engine::Ref* owner, const char* file,
                            engine::RefPtr<scenefile::ScnReader>& reader) {
    reader = engine::finishCreate(
        new scenefile::ScnReader(scenefile::NodeLoaderLibrary::newDefaultSENodeLoaderLibrary()), true);
    // The reader is already in the caller's reference, so a failed read leaves a reader there too.
    engine::Node* root = reader->readNodeGraphFromFile(file, owner);
    ENGINE_FAIL_IF(!root, nullptr, "could not read the scene file '%s'", file);
    return root;
}

engine::Node* readSceneFileInto(engine::Node* owner, const char* file, int zOrder,
                                engine::RefPtr<scenefile::ScnReader>& reader) {
    engine::Node* root = readSceneFile(owner, file, reader);
    if (root) owner->addChild(root, zOrder);
    return root;
}

engine::Scene* readWholeScene(const char* className, scenefile::NodeLoader* loader, const char* file) {
    auto* library = scenefile::NodeLoaderLibrary::getInstance();
    // Must precede the read, which looks loaders up by class name in this library.
    library->registerNodeLoader(className, loader);
    engine::RefPtr<scenefile::ScnReader> reader =
        engine::finishCreate(new scenefile::ScnReader(library), true);
    return reader->createSceneWithNodeGraphFromFile(file);
}
