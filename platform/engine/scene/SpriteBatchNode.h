#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A parent of sprites that all share one texture (drawn in one batch on a real engine).
class SpriteBatchNode : public Node {
public:
    static const int DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);
    ~SpriteBatchNode() override;

    virtual bool initWithFile(const std::string& fileImage, ssize_t capacity = DEFAULT_CAPACITY);
    virtual bool initWithTexture(Texture2D* texture, ssize_t capacity = DEFAULT_CAPACITY);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture) { _texture = texture; }
    ssize_t getCapacity() const { return _capacity; }
    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Only sprites of the batch's texture are taken; anything else is refused with a log line.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    bool accepts(Node* child) const;

    RefPtr<Texture2D> _texture;
    ssize_t _capacity = DEFAULT_CAPACITY;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
