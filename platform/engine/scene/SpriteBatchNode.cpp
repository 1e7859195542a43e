/*
 * Groups sprites of one texture under a node and maintains the back pointer each sprite has to its
 * batch. Every addChild overload goes through accepts, which checks the child and sets the
 * pointer; the removal methods and the destructor clear it. The pointer is not retained, so any
 * new way of detaching a child has to clear it too.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/scene/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileImage, ssize_t capacity) {
    auto* batch = new SpriteBatchNode();
    return finishCreate(batch, batch->initWithFile(fileImage, capacity));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, ssize_t capacity) {
    auto* batch = new SpriteBatchNode();
    return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

// A sprite held elsewhere can outlive the batch and would keep a dangling pointer. The child list
// is still usable here because the Node part is destroyed after this body.
SpriteBatchNode::~SpriteBatchNode() {
    for (Node* child : getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setBatchNode(nullptr);
}

bool SpriteBatchNode::initWithFile(const std::string& fileImage, ssize_t capacity) {
    return initWithTexture(TextureCache::getInstance()->addImage(fileImage), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, ssize_t capacity) {
    if (!texture || !Node::init()) return false;
    _texture = texture;
    // Zero or a negative capacity selects the default, so 0 gives 29 and 50 stays 50.
    _capacity = capacity > 0 ? capacity : DEFAULT_CAPACITY;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    // The cast also yields null for a null child, so that is refused by the same check.
    auto* sprite = dynamic_cast<Sprite*>(child);
    ENGINE_FAIL_IF(!sprite, false, "SpriteBatchNode::accepts: only sprites can be children");
    ENGINE_FAIL_IF(sprite->getTexture() != _texture, false,
                   "SpriteBatchNode::accepts: a child sprite must use the batch's texture");
    // The cast is needed because this method is const while the sprite stores a mutable pointer.
    sprite->setBatchNode(const_cast<SpriteBatchNode*>(this));
    return true;
}

void SpriteBatchNode::addChild(Node* child) {
    if (accepts(child)) Node::addChild(child);
}
void SpriteBatchNode::addChild(Node* child, int localZOrder) {
    if (accepts(child)) Node::addChild(child, localZOrder);
}
void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (accepts(child)) Node::addChild(child, localZOrder, tag);
}
void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (accepts(child)) Node::addChild(child, localZOrder, name);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // The parent test keeps a sprite that belongs to another batch linked to it. This runs before
    // the base call, which may drop the last reference to the child.
    if (auto* sprite = dynamic_cast<Sprite*>(child))
        if (sprite->getParent() == this) sprite->setBatchNode(nullptr);
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Done first, while the list still holds the children.
    for (Node* child : getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setBatchNode(nullptr);
    Node::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
