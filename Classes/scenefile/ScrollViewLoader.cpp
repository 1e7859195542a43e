/*
 * Creates scroll views for a scene file and sends the properties they treat in their own way to
 * the view's setters. Each handler makes two tests, that the node really is a ScrollView and that
 * the property name is one it knows, and passes the call on to NodeLoader when either fails. No
 * state is kept between calls, so each property takes effect as soon as it is read.
 */
#include "scenefile/ScrollViewLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/ui/ScrollView.h"

namespace scenefile {

ScrollViewLoader* ScrollViewLoader::loader() { return engine::finishCreate(new ScrollViewLoader(), true); }

engine::Node* ScrollViewLoader::createNode(engine::Node*, ScnReader*) { return engine::ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Size size, ScnReader* reader) {
    // The editor's size of a scroll view is its window; the content is the container's.
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    // For other nodes, and for other size properties, the base class decides what the size means.
    if (view && isProperty(propertyName, "contentSize"))
        view->setViewSize(size);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, bool check, ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && isProperty(propertyName, "clipsToBounds"))
        view->setClippingToBounds(check);
    else if (view && isProperty(propertyName, "bounces"))
        view->setBounceable(check);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void ScrollViewLoader::onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::Node* scnFileNode,
                                               ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    bool container = isProperty(propertyName, "container");
    // Two names lead to the container, "container" and "contentNode". The name is tested even when
    // the cast worked, as a scroll view can have other file properties that belong to the base
    // class.
    if (!view || (!container && !isProperty(propertyName, "contentNode"))) {
        NodeLoader::onHandlePropTypeScnFile(node, parent, propertyName, scnFileNode, reader);
        return;
    }
    // A null root is caught before setContainer() and reported under the property it came from.
    ENGINE_FAIL_IF(!scnFileNode, , "SEScrollView: the \"%s\" file gave no root", propertyName);
    view->setContainer(scnFileNode);
    // Only "container" asks for a new inset, and only once the container is in place;
    // "contentNode" leaves that step out.
    if (container) view->updateInset();
}

void ScrollViewLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, float value, ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    if (view && isProperty(propertyName, "scale"))
        view->setScale(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int value,
                                                      ScnReader* reader) {
    auto* view = dynamic_cast<engine::ScrollView*>(node);
    // The number in the file is taken as the enum's numeric value, so renumbering Direction would
    // change what existing scene files mean.
    if (view && isProperty(propertyName, "direction"))
        view->setDirection(static_cast<engine::ScrollView::Direction>(value));
    else
        NodeLoader::onHandlePropTypeFloatScale(node, parent, propertyName, static_cast<float>(value), reader);
}

}  // namespace scenefile
