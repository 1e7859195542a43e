#include "scenefile/NodeLoader.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "scenefile/ScnFile.h"
#include "scenefile/ScnLocalizationManager.h"
#include "scenefile/ScnReader.h"
#include "scenefile/ScnResources.h"

namespace scenefile {

namespace {

// The names of a document root's extra properties, kept as its user object while files are read.
class ExtraPropertyNames : public engine::Ref {
public:
    std::set<std::string> names;
};

// What one property record is read for.
struct PropertyArgs {
    engine::Node* node;
    engine::Node* parent;
    ScnReader* reader;
    const char* name;
    bool apply;
};
using PropertyStep = void (*)(NodeLoader& loader, const PropertyArgs& args);

// A parse step takes the property name or not.
template <class V>
V parseWith(NodeLoader& l, V (NodeLoader::*parse)(engine::Node*, engine::Node*, ScnReader*),
            const PropertyArgs& a) {
    return (l.*parse)(a.node, a.parent, a.reader);
}
template <class V>
V parseWith(NodeLoader& l, V (NodeLoader::*parse)(engine::Node*, engine::Node*, ScnReader*, const char*),
            const PropertyArgs& a) {
    return (l.*parse)(a.node, a.parent, a.reader, a.name);
}
template <class E>
void parseInto(NodeLoader& l, void (NodeLoader::*parse)(engine::Node*, engine::Node*, ScnReader*, E*),
               const PropertyArgs& a, E* out) {
    (l.*parse)(a.node, a.parent, a.reader, out);
}
template <class E>
void parseInto(NodeLoader& l,
               void (NodeLoader::*parse)(engine::Node*, engine::Node*, ScnReader*, const char*, E*),
               const PropertyArgs& a, E* out) {
    (l.*parse)(a.node, a.parent, a.reader, a.name, out);
}

// Handlers take texts as C strings.
template <class V>
const V& handed(const V& v) {
    return v;
}
const char* handed(const std::string& v) { return v.c_str(); }

// Parse, then hand the value over when the property applies.
template <auto Parse, auto Handle>
void parseThenHandle(NodeLoader& l, const PropertyArgs& a) {
    auto v = parseWith(l, Parse, a);
    if (a.apply) (l.*Handle)(a.node, a.parent, a.name, handed(v), a.reader);
}
// The same for the steps that fill a pair.
template <class E, auto Parse, auto Handle>
void parsePairThenHandle(NodeLoader& l, const PropertyArgs& a) {
    E v[2];
    parseInto(l, Parse, a, v);
    if (a.apply) (l.*Handle)(a.node, a.parent, a.name, v, a.reader);
}

}  // namespace

unsigned char colorByte(float channel) {
    float v = std::trunc(channel * 255.0f);
    if (!(v > 0.0f)) return 0;  // also NaN
    return v >= 255.0f ? 255 : static_cast<unsigned char>(v);
}

engine::Color3B rgbBytes(const engine::Color4F& color) {
    return {colorByte(color.r), colorByte(color.g), colorByte(color.b)};
}

engine::Vec2 getAbsolutePosition(const engine::Vec2& pt, int type, int xUnit, int yUnit,
                                 const engine::Size& containerSize, std::string_view) {
    auto convert = [](float v, int unit, float extent) {
        if (unit == 1) return v * ScnReader::getResolutionScale();
        if (unit == 2) return std::trunc(extent * v);
        return v;
    };
    float x = convert(pt.x, xUnit, containerSize.width);
    float y = convert(pt.y, yUnit, containerSize.height);
    switch (type) {
        case 0:
            return {x, y};
        case 1:
            return {x, containerSize.height - y};
        case 2:
            return {containerSize.width - x, containerSize.height - y};
        case 3:
            return {containerSize.width - x, y};
        default:
            return {0, 0};
    }
}

void setRelativeScale(engine::Node* node, float scaleX, float scaleY, int type, std::string_view) {
    ENGINE_FAIL_IF(!node, , "pNode should not be null");
    if (type == 1) {
        scaleX *= ScnReader::getResolutionScale();
        scaleY *= ScnReader::getResolutionScale();
    }
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

NodeLoader* NodeLoader::loader() { return engine::finishCreate(new NodeLoader(), true); }

NodeLoader::~NodeLoader() = default;

engine::Node* NodeLoader::loadNode(engine::Node* parent, ScnReader* reader) {
    engine::Node* node = createNode(parent, reader);
    _customProperties.clear();
    return node;
}

engine::Node* NodeLoader::createNode(engine::Node*, ScnReader*) { return engine::Node::create(); }

void NodeLoader::unexpectedProperty(const char* propertyName) {
    engine::log("Unexpected property: '%s'!\n", propertyName);
}

void NodeLoader::parseProperties(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    int regularCount = reader->readCount("property");
    int extraCount = reader->readCount("extra property");
    // Each count fits in the bytes left; together they must as well.
    long total = static_cast<long>(regularCount) + extraCount;
    if (static_cast<size_t>(total) > reader->getBytesLeft())
        reader->fail("property count " + std::to_string(total) + " with only " +
                     std::to_string(reader->getBytesLeft()) + " bytes left");
    for (long i = 0; i < total; ++i) {
        int type = reader->readIntWithSign(false);
        const std::string& name = reader->readCachedString();
        bool apply = true;
        if (i >= regularCount) {
            auto* placeholder = dynamic_cast<ScnFile*>(node);
            if (placeholder && placeholder->getScnFileNode()) {
                // Only names the nested file declared may be overridden from outside.
                node = placeholder->getScnFileNode();
                auto* declared = dynamic_cast<ExtraPropertyNames*>(node->getUserObject());
                apply = declared && declared->names.count(name) != 0;
            } else if (node == reader->getAnimationManager()->getRootNode()) {
                auto* declared = dynamic_cast<ExtraPropertyNames*>(node->getUserObject());
                if (!declared) {
                    declared = new ExtraPropertyNames();
                    node->setUserObject(declared);
                    declared->release();
                }
                declared->names.insert(name);
            }
        }
        if (type < 0 || type >= kPropertyTypeCount) {
            // The value's length is unknown: nothing after it could be read in step.
            engine::log("Unexpected property type: '%d'!\n", type);
            throw ScnReadError("", reader->getBytePosition(), true);
        }
        parseProperty(type, node, parent, reader, name, apply);
    }
    onDone(node, parent, reader);
}

void NodeLoader::parseProperty(int type, engine::Node* node, engine::Node* parent, ScnReader* reader,
                               const std::string& propertyName, bool apply) {
    using L = NodeLoader;
    static const PropertyStep blockControl = [](NodeLoader& l, const PropertyArgs& a) {
        std::unique_ptr<BlockControlData> v(l.parsePropTypeBlockControl(a.node, a.parent, a.reader));
        if (a.apply && v) l.onHandlePropTypeBlockControl(a.node, a.parent, a.name, v.get(), a.reader);
    };
    // One step per type code, in the order of the format table.
    static const PropertyStep steps[] = {
        parseThenHandle<&L::parsePropTypePosition, &L::onHandlePropTypePosition>,
        parseThenHandle<&L::parsePropTypeSize, &L::onHandlePropTypeSize>,
        parseThenHandle<&L::parsePropTypePoint, &L::onHandlePropTypePoint>,
        parseThenHandle<&L::parsePropTypePointLock, &L::onHandlePropTypePointLock>,
        parsePairThenHandle<float, &L::parsePropTypeScaleLock, &L::onHandlePropTypeScaleLock>,
        parseThenHandle<&L::parsePropTypeDegrees, &L::onHandlePropTypeDegrees>,
        parseThenHandle<&L::parsePropTypeInteger, &L::onHandlePropTypeInteger>,
        parseThenHandle<&L::parsePropTypeFloat, &L::onHandlePropTypeFloat>,
        parsePairThenHandle<float, &L::parsePropTypeFloatVar, &L::onHandlePropTypeFloatVar>,
        parseThenHandle<&L::parsePropTypeCheck, &L::onHandlePropTypeCheck>,
        parseThenHandle<&L::parsePropTypeSpriteFrame, &L::onHandlePropTypeSpriteFrame>,
        parseThenHandle<&L::parsePropTypeTexture, &L::onHandlePropTypeTexture>,
        parseThenHandle<&L::parsePropTypeByte, &L::onHandlePropTypeByte>,
        parseThenHandle<&L::parsePropTypeColor4, &L::onHandlePropTypeColor4>,
        parsePairThenHandle<engine::Color4F, &L::parsePropTypeColor4FVar, &L::onHandlePropTypeColor4FVar>,
        parsePairThenHandle<bool, &L::parsePropTypeFlip, &L::onHandlePropTypeFlip>,
        parseThenHandle<&L::parsePropTypeBlendFunc, &L::onHandlePropTypeBlendFunc>,
        [](NodeLoader& l, const PropertyArgs& a) {  // FntFile: under the reader's root path
            std::string v = l.parsePropTypeFntFile(a.node, a.parent, a.reader);
            if (!a.reader->getScnRootPath().empty()) v.insert(0, a.reader->getScnRootPath());
            if (a.apply) l.onHandlePropTypeFntFile(a.node, a.parent, a.name, v.c_str(), a.reader);
        },
        parseThenHandle<&L::parsePropTypeText, &L::onHandlePropTypeText>,
        parseThenHandle<&L::parsePropTypeFontTTF, &L::onHandlePropTypeFontTTF>,
        parseThenHandle<&L::parsePropTypeIntegerLabeled, &L::onHandlePropTypeIntegerLabeled>,
        [](NodeLoader& l, const PropertyArgs& a) {  // Block: a control's block is its control callback
            if (l.isControlLoader()) return blockControl(l, a);
            std::unique_ptr<BlockData> v(l.parsePropTypeBlock(a.node, a.parent, a.reader));
            if (a.apply) l.onHandlePropTypeBlock(a.node, a.parent, a.name, v.get(), a.reader);
        },
        parseThenHandle<&L::parsePropTypeAnimation, &L::onHandlePropTypeAnimation>,
        parseThenHandle<&L::parsePropTypeScnFile, &L::onHandlePropTypeScnFile>,
        parseThenHandle<&L::parsePropTypeString, &L::onHandlePropTypeString>,
        blockControl,
        parseThenHandle<&L::parsePropTypeFloatScale, &L::onHandlePropTypeFloatScale>,
        parsePairThenHandle<float, &L::parsePropTypeFloatXY, &L::onHandlePropTypeFloatXY>,
        parseThenHandle<&L::parsePropTypeColor4, &L::onHandlePropTypeColor4>,  // Color4Alt
        [](NodeLoader&, const PropertyArgs& a) {
            a.reader->readIntWithSign(false);
        },                                        // NodeReference: unused
        [](NodeLoader&, const PropertyArgs& a) {  // FloatCheck: unused
            a.reader->readFloat();
            a.reader->readBool();
        },
        parseThenHandle<&L::parsePropTypeInteger, &L::onHandlePropTypeInteger>,  // IntegerAlt
    };
    static_assert(sizeof(steps) / sizeof(steps[0]) == kPropertyTypeCount, "one step per type code");
    steps[type](*this, PropertyArgs{node, parent, reader, propertyName.c_str(), apply});
}

// ---- Parsers

engine::Vec2 NodeLoader::parsePropTypePosition(engine::Node* node, engine::Node* parent, ScnReader* reader,
                                               const char* propertyName) {
    float x = reader->readFloat();
    float y = reader->readFloat();
    int type = reader->readByte();
    int xUnit = reader->readByte();
    int yUnit = reader->readByte();
    engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    engine::Vec2 pt = getAbsolutePosition({x, y}, type, xUnit, yUnit, container, propertyName);
    if (reader->isAnimatedProperty(propertyName)) {
        reader->getAnimationManager()->setBaseValue(
            engine::Value(engine::valueList(x, y, type, xUnit, yUnit)), node, propertyName);
    }
    return pt;
}

engine::Vec2 NodeLoader::parsePropTypePoint(engine::Node*, engine::Node*, ScnReader* reader) {
    float x = reader->readFloat();
    float y = reader->readFloat();
    return {x, y};
}

engine::Vec2 NodeLoader::parsePropTypePointLock(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    return parsePropTypePoint(node, parent, reader);
}

engine::Size NodeLoader::parsePropTypeSize(engine::Node*, engine::Node* parent, ScnReader* reader) {
    float width = reader->readFloat();
    float height = reader->readFloat();
    int widthUnit = reader->readByte();
    int heightUnit = reader->readByte();
    engine::Size container = reader->getAnimationManager()->getContainerSize(parent);
    float scale = ScnReader::getResolutionScale();
    auto convert = [scale](float v, int unit, float extent) {
        switch (unit) {
            case 0:
                return v;
            case 1:
                return extent / scale;
            case 2:
                return extent * v;
            case 3:
                return extent - v;
            case 4:
                return (extent - v) / scale;
            default:
                engine::log("Unknown SCN type.");
                return v;
        }
    };
    return {convert(width, widthUnit, container.width), convert(height, heightUnit, container.height)};
}

void NodeLoader::parsePropTypeScaleLock(engine::Node* node, engine::Node*, ScnReader* reader,
                                        const char* propertyName, float* scaleLock) {
    float x = reader->readFloat();
    float y = reader->readFloat();
    int type = reader->readByte();
    setRelativeScale(node, x, y, type, propertyName);
    if (reader->isAnimatedProperty(propertyName)) {
        reader->getAnimationManager()->setBaseValue(engine::Value(engine::valueList(x, y, type)), node,
                                                    propertyName);
    }
    if (type == 1) {
        x *= ScnReader::getResolutionScale();
        y *= ScnReader::getResolutionScale();
    }
    scaleLock[0] = x;
    scaleLock[1] = y;
}

float NodeLoader::parsePropTypeFloat(engine::Node*, engine::Node*, ScnReader* reader) {
    return reader->readFloat();
}

float NodeLoader::parsePropTypeDegrees(engine::Node* node, engine::Node*, ScnReader* reader,
                                       const char* propertyName) {
    float degrees = reader->readFloat();
    if (reader->isAnimatedProperty(propertyName))
        reader->getAnimationManager()->setBaseValue(engine::Value(degrees), node, propertyName);
    return degrees;
}

float NodeLoader::parsePropTypeFloatScale(engine::Node*, engine::Node*, ScnReader* reader) {
    float f = reader->readFloat();
    int type = reader->readIntWithSign(false);
    if (type == 1) f *= ScnReader::getResolutionScale();
    return f;
}

int NodeLoader::parsePropTypeInteger(engine::Node*, engine::Node*, ScnReader* reader) {
    return reader->readIntWithSign(true);
}

int NodeLoader::parsePropTypeIntegerLabeled(engine::Node*, engine::Node*, ScnReader* reader) {
    return reader->readIntWithSign(true);
}

void NodeLoader::parsePropTypeFloatVar(engine::Node*, engine::Node*, ScnReader* reader, float* floatVar) {
    floatVar[0] = reader->readFloat();
    floatVar[1] = reader->readFloat();
}

bool NodeLoader::parsePropTypeCheck(engine::Node* node, engine::Node*, ScnReader* reader,
                                    const char* propertyName) {
    bool check = reader->readBool();
    if (reader->isAnimatedProperty(propertyName))
        reader->getAnimationManager()->setBaseValue(engine::Value(check), node, propertyName);
    return check;
}

engine::SpriteFrame* NodeLoader::parsePropTypeSpriteFrame(engine::Node* node, engine::Node*,
                                                          ScnReader* reader, const char* propertyName) {
    size_t index = reader->readStringIndex();
    const std::string& file = reader->getStringCache()[index];
    if (file.empty()) return nullptr;
    if (engine::SpriteFrame* frame = reader->imageFrameNamed(index)) {
        if (reader->isAnimatedProperty(propertyName))
            reader->getAnimationManager()->setObject(asRef(frame), node, propertyName);
        return frame;
    }
    return reader->atlasFrameNamed(index);
}

engine::Animation* NodeLoader::parsePropTypeAnimation(engine::Node*, engine::Node*, ScnReader* reader) {
    std::string file = reader->getScnRootPath() + reader->readCachedString();
    std::string name = reader->readCachedString();
    name = ScnReader::lastPathComponent(name.c_str());
    file = ScnReader::lastPathComponent(file.c_str());
    if (file.empty()) return nullptr;
    return animationFromFile(file, name);
}

engine::Texture2D* NodeLoader::parsePropTypeTexture(engine::Node*, engine::Node*, ScnReader* reader) {
    const std::string& file = reader->readCachedString();
    if (file.empty()) return nullptr;
    return textureForFile(reader->getScnRootPath() + file);
}

unsigned char NodeLoader::parsePropTypeByte(engine::Node* node, engine::Node*, ScnReader* reader,
                                            const char* propertyName) {
    unsigned char byte = reader->readByte();
    if (reader->isAnimatedProperty(propertyName))
        reader->getAnimationManager()->setBaseValue(engine::Value(byte), node, propertyName);
    return byte;
}

engine::Color3B NodeLoader::parsePropTypeColor3(engine::Node* node, engine::Node*, ScnReader* reader,
                                                const char* propertyName) {
    unsigned char r = reader->readByte();
    unsigned char g = reader->readByte();
    unsigned char b = reader->readByte();
    if (reader->isAnimatedProperty(propertyName)) {
        engine::ValueMap base{{"r", engine::Value(r)}, {"g", engine::Value(g)}, {"b", engine::Value(b)}};
        reader->getAnimationManager()->setBaseValue(engine::Value(std::move(base)), node, propertyName);
    }
    return {r, g, b};
}

engine::Color4F NodeLoader::parsePropTypeColor4(engine::Node* node, engine::Node*, ScnReader* reader,
                                                const char* propertyName) {
    float r = reader->readFloat();
    float g = reader->readFloat();
    float b = reader->readFloat();
    float a = reader->readFloat();
    if (reader->isAnimatedProperty(propertyName)) {
        engine::ValueMap base{{"r", engine::Value(r)},
                              {"g", engine::Value(g)},
                              {"b", engine::Value(b)},
                              {"a", engine::Value(a)}};
        reader->getAnimationManager()->setBaseValue(engine::Value(std::move(base)), node, propertyName);
    }
    return {r, g, b, a};
}

void NodeLoader::parsePropTypeColor4FVar(engine::Node*, engine::Node*, ScnReader* reader,
                                         engine::Color4F* colors) {
    for (int i = 0; i < 2; ++i) {
        colors[i].r = reader->readFloat();
        colors[i].g = reader->readFloat();
        colors[i].b = reader->readFloat();
        colors[i].a = reader->readFloat();
    }
}

void NodeLoader::parsePropTypeFlip(engine::Node*, engine::Node*, ScnReader* reader, bool* flip) {
    flip[0] = reader->readBool();
    flip[1] = reader->readBool();
}

engine::BlendFunc NodeLoader::parsePropTypeBlendFunc(engine::Node*, engine::Node*, ScnReader* reader) {
    engine::BlendFunc blend;
    blend.src = static_cast<unsigned int>(reader->readIntWithSign(false));
    blend.dst = static_cast<unsigned int>(reader->readIntWithSign(false));
    return blend;
}

std::string NodeLoader::parsePropTypeFntFile(engine::Node*, engine::Node*, ScnReader* reader) {
    return reader->readCachedString();
}

std::string NodeLoader::parsePropTypeString(engine::Node*, engine::Node*, ScnReader* reader) {
    std::string text = reader->readCachedString();
    bool localized = reader->readBool();
    if (localized) text = ScnLocalizationManager::sharedManager()->localizedStringForKey(text.c_str());
    return text;
}

std::string NodeLoader::parsePropTypeText(engine::Node* node, engine::Node* parent, ScnReader* reader) {
    return parsePropTypeString(node, parent, reader);
}

std::string NodeLoader::parsePropTypeFontTTF(engine::Node*, engine::Node*, ScnReader* reader) {
    return reader->readCachedString();
}

template <class Data>
Data* NodeLoader::resolveBlock(ScnReader* reader) {
    std::string selector = reader->readCachedString();
    int targetType = reader->readIntWithSign(false);
    if (targetType == 0) return nullptr;
    engine::Ref* target = nullptr;
    if (targetType == 1)
        target = reader->getAnimationManager()->getRootNode();
    else if (targetType == 2)
        target = reader->getOwner();
    ENGINE_FAIL_IF(!target, nullptr, "Unexpected NULL target for selector.");
    ENGINE_FAIL_IF(selector.empty(), nullptr, "Unexpected empty selector.");
    auto data = std::make_unique<Data>();
    data->target = target;
    data->selectorName = selector;
    ScnSelectorResolver* resolvers[] = {dynamic_cast<ScnSelectorResolver*>(target),
                                        reader->getScnSelectorResolver()};
    for (ScnSelectorResolver* resolver : resolvers) {
        if (!resolver) continue;
        bool found;
        if constexpr (std::is_same<Data, BlockControlData>::value) {
            data->selControlHandler = resolver->onResolveScnControlSelector(target, selector.c_str());
            found = data->selControlHandler != nullptr;
        } else {
            data->selMenuHandler = resolver->onResolveScnMenuItemSelector(target, selector.c_str());
            found = data->selMenuHandler != nullptr;
        }
        if (found) return data.release();
    }
    engine::log("Skipping selector '%s' since no ScnSelectorResolver is present.", selector.c_str());
    return nullptr;
}

BlockData* NodeLoader::parsePropTypeBlock(engine::Node*, engine::Node*, ScnReader* reader) {
    return resolveBlock<BlockData>(reader);
}

BlockControlData* NodeLoader::parsePropTypeBlockControl(engine::Node*, engine::Node*, ScnReader* reader) {
    return resolveBlock<BlockControlData>(reader);
}

engine::Node* NodeLoader::parsePropTypeScnFile(engine::Node*, engine::Node* parent, ScnReader* reader) {
    std::string name = reader->getScnRootPath() + reader->readCachedString();
    name = ScnReader::deletePathExtension(name.c_str()) + kScnExtension;
    if (reader->getNestingDepth() + 1 > ScnReader::kMaxNestingDepth)
        reader->fail("scene files nested deeper than " + std::to_string(ScnReader::kMaxNestingDepth) +
                     " levels ('" + name + "')");

    ScnData data = ScnReader::dataAtPath(engine::FileUtils::getInstance()->fullPathForFilename(name));
    auto* nested = engine::finishCreate(new ScnReader(reader), true);
    // A placeholder that opens its file has no parent; the outer file's own size stands in.
    engine::Size container =
        parent ? parent->getContentSize() : reader->getAnimationManager()->getRootContainerSize();
    nested->getAnimationManager()->setRootContainerSize(container);
    nested->setData(data);
    nested->_owner = reader->getOwner();
    nested->getAnimationManager()->setOwner(nested->_owner);

    engine::Node* root = nested->readFileWithCleanUp(false, reader->getAnimationManagers());
    if (root) nested->startAutoPlay();
    return root;
}

void NodeLoader::parsePropTypeFloatXY(engine::Node*, engine::Node*, ScnReader* reader, float* xy) {
    xy[0] = reader->readFloat();
    xy[1] = reader->readFloat();
}

// ---- Base handlers

void NodeLoader::onHandlePropTypePosition(engine::Node* node, engine::Node*, const char* propertyName,
                                          engine::Vec2 position, ScnReader*) {
    if (std::strcmp(propertyName, "position") == 0)
        node->setPosition(position);
    else
        unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypePoint(engine::Node* node, engine::Node*, const char* propertyName,
                                       engine::Vec2 point, ScnReader*) {
    if (std::strcmp(propertyName, "anchorPoint") == 0)
        node->setAnchorPoint(point);
    else if (std::strcmp(propertyName, "gravity") != 0)
        unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypePointLock(engine::Node*, engine::Node*, const char* propertyName,
                                           engine::Vec2, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeSize(engine::Node* node, engine::Node*, const char* propertyName,
                                      engine::Size size, ScnReader*) {
    if (std::strcmp(propertyName, "contentSize") == 0)
        node->setContentSize(size);
    else
        unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatXY(engine::Node* node, engine::Node*, const char* propertyName,
                                         float* xy, ScnReader*) {
    if (std::strcmp(propertyName, "skew") == 0) {
        node->setSkewX(xy[0]);
        node->setSkewY(xy[1]);
    } else {
        unexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeScaleLock(engine::Node* node, engine::Node*, const char* propertyName,
                                           float* scaleLock, ScnReader*) {
    if (std::strcmp(propertyName, "scale") == 0) {
        node->setScaleX(scaleLock[0]);
        node->setScaleY(scaleLock[1]);
    } else {
        unexpectedProperty(propertyName);
    }
}

void NodeLoader::onHandlePropTypeFloat(engine::Node*, engine::Node*, const char* propertyName, float value,
                                       ScnReader*) {
    _customProperties[propertyName] = engine::Value(value);
}

void NodeLoader::onHandlePropTypeDegrees(engine::Node* node, engine::Node*, const char* propertyName,
                                         float degrees, ScnReader*) {
    if (std::strcmp(propertyName, "rotation") == 0)
        node->setRotation(degrees);
    else if (std::strcmp(propertyName, "rotationX") == 0)
        node->setRotationSkewX(degrees);
    else if (std::strcmp(propertyName, "rotationY") == 0)
        node->setRotationSkewY(degrees);
    else
        unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatScale(engine::Node*, engine::Node*, const char* propertyName, float,
                                            ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node*, const char* propertyName,
                                         int value, ScnReader*) {
    if (std::strcmp(propertyName, "tag") == 0)
        node->setTag(value);
    else
        _customProperties[propertyName] = engine::Value(value);
}

void NodeLoader::onHandlePropTypeIntegerLabeled(engine::Node*, engine::Node*, const char* propertyName, int,
                                                ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFloatVar(engine::Node*, engine::Node*, const char* propertyName, float*,
                                          ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node*, const char* propertyName,
                                       bool check, ScnReader*) {
    if (std::strcmp(propertyName, "visible") == 0)
        node->setVisible(check);
    else if (std::strcmp(propertyName, "ignoreAnchorPointForPosition") == 0)
        node->setIgnoreAnchorPointForPosition(check);
    else
        _customProperties[propertyName] = engine::Value(check);
}

void NodeLoader::onHandlePropTypeSpriteFrame(engine::Node*, engine::Node*, const char*, engine::SpriteFrame*,
                                             ScnReader*) {}

void NodeLoader::onHandlePropTypeAnimation(engine::Node*, engine::Node*, const char* propertyName,
                                           engine::Animation*, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeTexture(engine::Node*, engine::Node*, const char* propertyName,
                                         engine::Texture2D*, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeByte(engine::Node*, engine::Node*, const char* propertyName, unsigned char,
                                      ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor4(engine::Node*, engine::Node*, const char* propertyName,
                                        engine::Color4F, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeColor4FVar(engine::Node*, engine::Node*, const char* propertyName,
                                            engine::Color4F*, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFlip(engine::Node*, engine::Node*, const char* propertyName, bool*,
                                      ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeBlendFunc(engine::Node*, engine::Node*, const char* propertyName,
                                           engine::BlendFunc, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFntFile(engine::Node*, engine::Node*, const char* propertyName, const char*,
                                         ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeString(engine::Node*, engine::Node*, const char* propertyName,
                                        const char* value, ScnReader*) {
    _customProperties[propertyName] = engine::Value(value);
}

void NodeLoader::onHandlePropTypeText(engine::Node*, engine::Node*, const char* propertyName, const char*,
                                      ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeFontTTF(engine::Node*, engine::Node*, const char* propertyName, const char*,
                                         ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeBlock(engine::Node*, engine::Node*, const char*, BlockData*, ScnReader*) {}

void NodeLoader::onHandlePropTypeBlockControl(engine::Node*, engine::Node*, const char* propertyName,
                                              BlockControlData*, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onHandlePropTypeScnFile(engine::Node*, engine::Node*, const char* propertyName,
                                         engine::Node*, ScnReader*) {
    unexpectedProperty(propertyName);
}

void NodeLoader::onDone(engine::Node*, engine::Node*, ScnReader*) {}

}  // namespace scenefile
