#pragma once

// The binary scene-file encoding: magic, version, primitive codecs and the value layout of every
// property type. Header-only and free of the engine so that the scene-file writer in tools/
// shares exactly these tables with the reader.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace scenefile {

constexpr unsigned char kScnMagic[4] = {0x62, 0x6E, 0x63, 0x73};
constexpr int kScnVersion = 10;
constexpr const char* kScnExtension = ".scnb";

// Property type codes of the node property block, keyframes and joint properties.
enum class PropertyType : int {
    Position = 0,
    Size = 1,
    Point = 2,
    PointLock = 3,
    ScaleLock = 4,
    Degrees = 5,
    Integer = 6,
    Float = 7,
    FloatVar = 8,
    Check = 9,
    SpriteFrame = 10,
    Texture = 11,
    Byte = 12,
    Color4 = 13,
    Color4FVar = 14,
    Flip = 15,
    BlendFunc = 16,
    FntFile = 17,
    Text = 18,
    FontTTF = 19,
    IntegerLabeled = 20,
    Block = 21,
    Animation = 22,
    ScnFile = 23,
    String = 24,
    BlockControl = 25,
    FloatScale = 26,
    FloatXY = 27,
    Color4Alt = 28,
    NodeReference = 29,
    FloatCheck = 30,
    IntegerAlt = 31,
};
constexpr int kPropertyTypeCount = 32;

// Primitive kinds a value is made of; String is a cached string (an index into the cache).
enum class Prim { Byte, Bool, UInt, SInt, Float, String };

// Type byte of the compact float.
enum class FloatForm : unsigned char { Zero = 0, One = 1, MinusOne = 2, Half = 3, Integer = 4, Full = 5 };

using Layout = std::vector<Prim>;

namespace detail {
struct TypeEntry {
    const char* name;
    Layout property;  // in the node property block
    bool hasKeyframe;
    Layout keyframe;  // in a keyframe record
    Layout joint;     // in a joint property (empty: no value bytes)
};

inline const std::vector<TypeEntry>& typeTable() {
    using P = Prim;
    static const std::vector<TypeEntry> table = {
        {"Position", {P::Float, P::Float, P::Byte, P::Byte, P::Byte}, true, {P::Float, P::Float},
         {P::Float, P::Float, P::Byte, P::Byte, P::Byte}},
        {"Size", {P::Float, P::Float, P::Byte, P::Byte}, false, {}, {}},
        {"Point", {P::Float, P::Float}, false, {}, {P::Float, P::Float}},
        {"PointLock", {P::Float, P::Float}, false, {}, {}},
        {"ScaleLock", {P::Float, P::Float, P::Byte}, true, {P::Float, P::Float}, {}},
        {"Degrees", {P::Float}, true, {P::Float}, {}},
        {"Integer", {P::SInt}, false, {}, {}},
        {"Float", {P::Float}, true, {P::Float}, {P::Float}},
        {"FloatVar", {P::Float, P::Float}, false, {}, {}},
        {"Check", {P::Bool}, true, {P::Bool}, {P::Bool}},
        {"SpriteFrame", {P::String}, true, {P::String}, {}},
        {"Texture", {P::String}, false, {}, {}},
        {"Byte", {P::Byte}, true, {P::Byte}, {}},
        {"Color4", {P::Float, P::Float, P::Float, P::Float}, true, {P::Byte, P::Byte, P::Byte, P::Byte}, {}},
        {"Color4FVar", {P::Float, P::Float, P::Float, P::Float, P::Float, P::Float, P::Float, P::Float}, false,
         {}, {}},
        {"Flip", {P::Bool, P::Bool}, false, {}, {}},
        {"BlendFunc", {P::UInt, P::UInt}, false, {}, {}},
        {"FntFile", {P::String}, false, {}, {}},
        {"Text", {P::String, P::Bool}, false, {}, {}},
        {"FontTTF", {P::String}, false, {}, {}},
        {"IntegerLabeled", {P::SInt}, false, {}, {}},
        {"Block", {P::String, P::UInt}, false, {}, {}},
        {"Animation", {P::String, P::String}, false, {}, {}},
        {"ScnFile", {P::String}, false, {}, {}},
        {"String", {P::String, P::Bool}, false, {}, {}},
        {"BlockControl", {P::String, P::UInt}, false, {}, {}},
        {"FloatScale", {P::Float, P::UInt}, false, {}, {}},
        {"FloatXY", {P::Float, P::Float}, true, {P::Float, P::Float}, {}},
        {"Color4Alt", {P::Float, P::Float, P::Float, P::Float}, false, {}, {}},
        {"NodeReference", {P::UInt}, false, {}, {P::UInt}},
        {"FloatCheck", {P::Float, P::Bool}, false, {}, {P::Float, P::Bool}},
        {"IntegerAlt", {P::SInt}, false, {}, {}},
    };
    return table;
}

inline const TypeEntry* entry(int type) {
    if (type < 0 || type >= kPropertyTypeCount) return nullptr;
    return &typeTable()[static_cast<size_t>(type)];
}
}  // namespace detail

// Layout of a value in the node property block; null for a code without one (32 and above).
inline const Layout* propertyLayout(int type) {
    auto* e = detail::entry(type);
    return e ? &e->property : nullptr;
}

// Layout of a keyframe value; null for a type that timelines cannot animate.
inline const Layout* keyframeLayout(int type) {
    auto* e = detail::entry(type);
    return e && e->hasKeyframe ? &e->keyframe : nullptr;
}

// Layout of a joint property value; empty for a type without value bytes there.
inline const Layout& jointLayout(int type) {
    static const Layout none;
    auto* e = detail::entry(type);
    return e ? e->joint : none;
}

// "Position" -> 0; -1 when unknown.
inline int propertyTypeFromName(const std::string& name) {
    const auto& t = detail::typeTable();
    for (size_t i = 0; i < t.size(); ++i)
        if (name == t[i].name) return static_cast<int>(i);
    return -1;
}

inline const char* propertyTypeName(int type) {
    auto* e = detail::entry(type);
    return e ? e->name : "";
}

// Easing types 2 to 7 carry a rate or period after the easing type.
inline bool easingHasOption(int easingType) { return easingType >= 2 && easingType <= 7; }

// Decodes one unsigned varint from at most `available` bytes. Returns the bytes used (1 to 5), or
// 0 when the data ends inside it. A fifth byte always ends it: only its low 4 bits fit in 32 and
// its continuation bit is not looked at.
inline int readVarint32(const unsigned char* data, size_t available, uint32_t& value) {
    value = 0;
    for (int k = 0; k < 5; ++k) {
        if (static_cast<size_t>(k) >= available) return 0;
        uint32_t b = data[k];
        if (k == 4) {
            value |= b << 28;
            return 5;
        }
        value |= (b & 0x7F) << (7 * k);
        if (!(b & 0x80)) return k + 1;
    }
    return 0;
}

inline void writeVarint32(std::vector<unsigned char>& out, uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<unsigned char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

// In 64 bits, so that 0xFFFFFFFF gives the lowest int rather than wrapping to 0.
inline int32_t zigZagDecode(uint32_t v) {
    int64_t half = (static_cast<int64_t>(v) + 1) >> 1;
    return static_cast<int32_t>((v & 1) ? -half : static_cast<int64_t>(v >> 1));
}

inline uint32_t zigZagEncode(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return v < 0 ? (((0u - u) << 1) - 1) : (u << 1);
}

// The bit-level (Elias gamma) integer, packed least significant bit first, padded to a byte.
inline void writeBitInteger(std::vector<unsigned char>& out, int64_t value, bool sign) {
    uint64_t g = sign ? (value >= 0 ? static_cast<uint64_t>(value) * 2 + 1 : static_cast<uint64_t>(-value) * 2)
                      : static_cast<uint64_t>(value) + 1;
    int k = 0;
    while ((g >> (k + 1)) != 0) ++k;
    std::vector<bool> bits(static_cast<size_t>(k), false);
    bits.push_back(true);
    for (int i = k - 1; i >= 0; --i) bits.push_back(((g >> i) & 1) != 0);
    for (size_t i = 0; i < bits.size(); i += 8) {
        unsigned char byte = 0;
        for (size_t j = 0; j < 8 && i + j < bits.size(); ++j)
            if (bits[i + j]) byte |= static_cast<unsigned char>(1u << j);
        out.push_back(byte);
    }
}

// Picks the shortest form that reads back to exactly the same float (-0 keeps its sign).
inline void writeCompactFloat(std::vector<unsigned char>& out, float v) {
    bool negativeZero = v == 0.0f && std::signbit(v);
    if (v == 0.0f && !negativeZero) {
        out.push_back(static_cast<unsigned char>(FloatForm::Zero));
    } else if (v == 1.0f) {
        out.push_back(static_cast<unsigned char>(FloatForm::One));
    } else if (v == -1.0f) {
        out.push_back(static_cast<unsigned char>(FloatForm::MinusOne));
    } else if (v == 0.5f) {
        out.push_back(static_cast<unsigned char>(FloatForm::Half));
    } else if (!negativeZero && v >= -16777216.0f && v <= 16777216.0f &&
               v == static_cast<float>(static_cast<int32_t>(v))) {
        out.push_back(static_cast<unsigned char>(FloatForm::Integer));
        writeVarint32(out, zigZagEncode(static_cast<int32_t>(v)));
    } else {
        out.push_back(static_cast<unsigned char>(FloatForm::Full));
        unsigned char raw[4];
        std::memcpy(raw, &v, 4);  // little-endian machines only, as the format itself
        out.insert(out.end(), raw, raw + 4);
    }
}

// Two-byte big-endian length, then the bytes.
inline bool writeUTF8(std::vector<unsigned char>& out, const std::string& text) {
    if (text.size() > 0xFFFF) return false;
    out.push_back(static_cast<unsigned char>(text.size() >> 8));
    out.push_back(static_cast<unsigned char>(text.size() & 0xFF));
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

}  // namespace scenefile
