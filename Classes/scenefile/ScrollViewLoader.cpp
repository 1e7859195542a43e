#include "scenefile/ScrollViewLoader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/ui/ScrollView.h"

namespace scenefile {

namespace {
bool is(const char* name, const char* expected) { return std::strcmp(name, expected) == 0; }
}  // namespace

ScrollViewLoader* ScrollViewLoader::loader() { return engine::finishCreate(new ScrollViewLoader(), true); }

engine::Node* ScrollViewLoader::createNode(engine::Node*, ScnReader*) { return engine::ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Size size, ScnReader* reader) {
    // The editor's size of a scroll view is its window; the content is the container's.
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && is(propertyName, "contentSize"))
        view->setViewSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, bool check, ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && is(propertyName, "clipsToBounds"))
        view->setClippingToBounds(check);
    else if (view && is(propertyName, "bounces"))
        view->setBounceable(check);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void ScrollViewLoader::onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::Node* scnFileNode,
                                               ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    bool container = is(propertyName, "container");
    if (!view || (!container && !is(propertyName, "contentNode"))) {
        NodeLoader::onHandlePropTypeScnFile(node, parent, propertyName, scnFileNode, reader);
        return;
    }
    ENGINE_FAIL_IF(!scnFileNode, , "SEScrollView: the \"%s\" file gave no root", propertyName);
    view->setContainer(scnFileNode);
    if (container) view->updateInset();
}

void ScrollViewLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, float value, ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && is(propertyName, "scale"))
        view->setScale(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int value,
                                                      ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && is(propertyName, "direction"))
        view->setDirection(static_cast<engine::ScrollView::Direction>(value));
    else
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, static_cast<float>(value), reader);
}

}  // namespace scenefile
