#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "scenefile/ScnSelectorResolver.h"

namespace engine {
class Node;
class SpriteFrame;
class Texture2D;
class Animation;
}  // namespace engine

namespace scenefile {

class ScnReader;

// A resolved menu-item callback; made while a property block is read, gone after its handler.
struct BlockData {
    SEL_MenuHandler selMenuHandler = nullptr;
    engine::Ref* target = nullptr;
    std::string selectorName;
};

// A resolved control callback; the file carries no event mask, so controlEvents stays 0.
struct BlockControlData {
    SEL_ControlHandler selControlHandler = nullptr;
    engine::Ref* target = nullptr;
    unsigned int controlEvents = 0;
    std::string selectorName;
};

// Builds one kind of node from its property block. One instance per class name and registry.
class NodeLoader : public engine::Ref {
public:
    static NodeLoader* loader();
    ~NodeLoader() override;

    virtual engine::Node* loadNode(engine::Node* parent, ScnReader* reader);
    virtual void parseProperties(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual engine::ValueMap& getCustomProperties() { return _customProperties; }

protected:
    virtual engine::Node* createNode(engine::Node* parent, ScnReader* reader);

    virtual engine::Vec2 parsePropTypePosition(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                               const char* propertyName);
    virtual engine::Vec2 parsePropTypePoint(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual engine::Vec2 parsePropTypePointLock(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual engine::Size parsePropTypeSize(engine::Node* node, engine::Node* parent, ScnReader* reader);
    // Fills scaleLock[2]; the node's scale is set here already.
    virtual void parsePropTypeScaleLock(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                        const char* propertyName, float* scaleLock);
    virtual float parsePropTypeFloat(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual float parsePropTypeDegrees(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                       const char* propertyName);
    virtual float parsePropTypeFloatScale(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual int parsePropTypeInteger(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual int parsePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual void parsePropTypeFloatVar(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                       float* floatVar);
    virtual bool parsePropTypeCheck(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                    const char* propertyName);
    virtual engine::SpriteFrame* parsePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                          ScnReader* reader, const char* propertyName);
    virtual engine::Animation* parsePropTypeAnimation(engine::Node* node, engine::Node* parent,
                                                      ScnReader* reader);
    virtual engine::Texture2D* parsePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                    ScnReader* reader);
    virtual unsigned char parsePropTypeByte(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                            const char* propertyName);
    virtual engine::Color3B parsePropTypeColor3(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                                const char* propertyName);
    virtual engine::Color4F parsePropTypeColor4(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                                const char* propertyName);
    // Fills colors[2]: the colour, then its variance.
    virtual void parsePropTypeColor4FVar(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                         engine::Color4F* colors);
    virtual void parsePropTypeFlip(engine::Node* node, engine::Node* parent, ScnReader* reader, bool* flip);
    virtual engine::BlendFunc parsePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                     ScnReader* reader);
    virtual std::string parsePropTypeFntFile(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual std::string parsePropTypeString(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual std::string parsePropTypeText(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual std::string parsePropTypeFontTTF(engine::Node* node, engine::Node* parent, ScnReader* reader);
    // Null when nothing resolves the callback; the caller owns the record.
    virtual BlockData* parsePropTypeBlock(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual BlockControlData* parsePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                                        ScnReader* reader);
    virtual engine::Node* parsePropTypeScnFile(engine::Node* node, engine::Node* parent, ScnReader* reader);
    virtual void parsePropTypeFloatXY(engine::Node* node, engine::Node* parent, ScnReader* reader, float* xy);

    virtual void onHandlePropTypePosition(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          engine::Vec2 position, ScnReader* reader);
    virtual void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       engine::Vec2 point, ScnReader* reader);
    virtual void onHandlePropTypePointLock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           engine::Vec2 pointLock, ScnReader* reader);
    virtual void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      engine::Size size, ScnReader* reader);
    virtual void onHandlePropTypeScaleLock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           float* scaleLock, ScnReader* reader);
    virtual void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       float value, ScnReader* reader);
    virtual void onHandlePropTypeDegrees(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         float degrees, ScnReader* reader);
    virtual void onHandlePropTypeFloatScale(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, float floatScale, ScnReader* reader);
    virtual void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         int value, ScnReader* reader);
    virtual void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, int value, ScnReader* reader);
    virtual void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                          float* floatVar, ScnReader* reader);
    virtual void onHandlePropTypeFloatXY(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         float* xy, ScnReader* reader);
    virtual void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       bool check, ScnReader* reader);
    virtual void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, engine::SpriteFrame* spriteFrame,
                                             ScnReader* reader);
    virtual void onHandlePropTypeAnimation(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           engine::Animation* animation, ScnReader* reader);
    virtual void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         engine::Texture2D* texture, ScnReader* reader);
    virtual void onHandlePropTypeByte(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      unsigned char byte, ScnReader* reader);
    virtual void onHandlePropTypeColor4(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        engine::Color4F color, ScnReader* reader);
    virtual void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Color4F* colors,
                                            ScnReader* reader);
    virtual void onHandlePropTypeFlip(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      bool* flip, ScnReader* reader);
    virtual void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                           engine::BlendFunc blendFunc, ScnReader* reader);
    virtual void onHandlePropTypeFntFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const char* fntFile, ScnReader* reader);
    virtual void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        const char* value, ScnReader* reader);
    virtual void onHandlePropTypeText(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const char* text, ScnReader* reader);
    virtual void onHandlePropTypeFontTTF(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const char* fontTTF, ScnReader* reader);
    virtual void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const char* propertyName,
                                       BlockData* blockData, ScnReader* reader);
    virtual void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent,
                                              const char* propertyName, BlockControlData* blockControlData,
                                              ScnReader* reader);
    virtual void onHandlePropTypeScnFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         engine::Node* scnFileNode, ScnReader* reader);
    virtual void onDone(engine::Node* node, engine::Node* parent, ScnReader* reader);

    // Control loaders read code 21 as a control callback.
    virtual bool isControlLoader() const { return false; }

    // Logs "Unexpected property: '%s'!".
    static void unexpectedProperty(const char* propertyName);

    engine::ValueMap _customProperties;

private:
    void parseProperty(int type, engine::Node* node, engine::Node* parent, ScnReader* reader,
                       const std::string& name, bool apply);
    template <class Data>
    Data* resolveBlock(ScnReader* reader);
};

// The property's name is exactly `expected`.
inline bool isProperty(const char* name, const char* expected) { return std::strcmp(name, expected) == 0; }

// Channel of a colour float as a byte: truncated toward zero, kept within 0..255.
unsigned char colorByte(float channel);
engine::Color3B rgbBytes(const engine::Color4F& color);

// Stored position to points.
engine::Vec2 getAbsolutePosition(const engine::Vec2& pt, int type, int xUnit, int yUnit,
                                 const engine::Size& containerSize, std::string_view propertyName);
// The node as a T, or null. The node a loader made is most often of that very class, which a
// type check answers without walking the class tree as a cast does.
template <class T, class N>
T* nodeAs(N* node) {
    if (node && typeid(*node) == typeid(T)) return static_cast<T*>(node);
    return dynamic_cast<T*>(node);
}

// Stored scale to the node.
void setRelativeScale(engine::Node* node, float scaleX, float scaleY, int type,
                      std::string_view propertyName);

}  // namespace scenefile
