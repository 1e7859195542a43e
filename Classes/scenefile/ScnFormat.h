#pragma once

// The binary scene-file encoding: magic, version, primitive codecs and the value layout of every
// property type. Header-only and free of the engine so that the scene-file writer in tools/
// shares exactly these tables with the reader.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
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
        {"Position",
         {P::Float, P::Float, P::Byte, P::Byte, P::Byte},
         true,
         {P::Float, P::Float},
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
        {"Color4FVar",
         {P::Float, P::Float, P::Float, P::Float, P::Float, P::Float, P::Float, P::Float},
         false,
         {},
         {}},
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
    uint64_t g = sign
                     ? (value >= 0 ? static_cast<uint64_t>(value) * 2 + 1 : static_cast<uint64_t>(-value) * 2)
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

// Thrown by the primitives when the data cannot be decoded; the reader's entry points catch it,
// log one line and yield nothing, so a damaged file never leaves a half-read graph.
class ScnReadError : public std::runtime_error {
public:
    ScnReadError(const std::string& what, int byte, bool reported = false)
        : std::runtime_error(what), _byte(byte), _reported(reported) {}
    int getByte() const { return _byte; }
    // The fault was logged already in the engine's own words.
    bool isReported() const { return _reported; }

private:
    int _byte;
    bool _reported;
};

// The bytes of one scene file, shared by the readers of it.
using ScnData = std::shared_ptr<const std::vector<unsigned char>>;

// The bytes of a scene file with a byte and a bit cursor, and the primitive reads, each of which
// advances the cursor past what it read. A read that cannot be decoded throws ScnReadError.
class ScnDecoder {
public:
    ScnDecoder() = default;  // no data: every read fails
    explicit ScnDecoder(ScnData data)
        : _data(std::move(data)),
          _bytes(_data && !_data->empty() ? _data->data() : nullptr),
          _size(_bytes ? _data->size() : 0),
          _byte(0),
          _bit(0) {}

    bool hasBytes() const { return _bytes != nullptr; }
    int getBytePosition() const { return _byte; }
    size_t getBytesLeft() const {
        if (_byte < 0 || static_cast<size_t>(_byte) > _size) return 0;
        return _size - static_cast<size_t>(_byte);
    }
    [[noreturn]] void fail(const std::string& what) const { throw ScnReadError(what, _byte); }
    void need(size_t count) const {
        if (count > getBytesLeft()) failPastEnd();
    }

    unsigned char readByte() {
        need(1);
        return _bytes[_byte++];
    }
    bool readBool() { return readByte() != 0; }

    // An unsigned varint, zig-zag decoded when `sign`.
    int readIntWithSign(bool sign) {
        // Most values fit in one byte.
        if (_byte >= 0 && static_cast<size_t>(_byte) < _size && _bytes[_byte] < 0x80) {
            uint32_t value = _bytes[_byte++];
            return sign ? zigZagDecode(value) : static_cast<int32_t>(value);
        }
        return readLongIntWithSign(sign);
    }

    bool getBit() {
        need(1);
        bool bit = (_bytes[_byte] & (1 << _bit)) != 0;
        if (++_bit >= 8) {
            _bit = 0;
            ++_byte;
        }
        return bit;
    }
    void alignBits() {
        if (_bit) {
            _bit = 0;
            ++_byte;
        }
    }

    // The bit-level (Elias gamma) integer; ends at the next whole byte.
    int readInt(bool sign) {
        int zeros = 0;
        while (!getBit()) {
            // Beyond 32 bits the value could not be returned anyway.
            if (++zeros > 32) fail("bit-level integer longer than 32 bits");
        }
        uint64_t g = 1;
        for (int i = 0; i < zeros; ++i) g = (g << 1) | (getBit() ? 1u : 0u);
        alignBits();
        int64_t result;
        if (sign)
            result = (g & 1) ? static_cast<int64_t>(g / 2) : -static_cast<int64_t>(g / 2);
        else
            result = static_cast<int64_t>(g - 1);
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(result)));
    }

    float readFloat() {
        switch (static_cast<FloatForm>(readByte())) {
            case FloatForm::Zero:
                return 0.0f;
            case FloatForm::One:
                return 1.0f;
            case FloatForm::MinusOne:
                return -1.0f;
            case FloatForm::Half:
                return 0.5f;
            case FloatForm::Integer:
                return static_cast<float>(readIntWithSign(true));
            default: {
                need(4);
                float f;
                std::memcpy(&f, _bytes + _byte, 4);
                _byte += 4;
                return f;
            }
        }
    }

    // Two-byte big-endian length, then the bytes; the text ends at an embedded NUL.
    std::string readUTF8() {
        unsigned char b0 = readByte();
        unsigned char b1 = readByte();
        size_t length = static_cast<size_t>(b0) * 256 + b1;
        size_t left = getBytesLeft();
        if (length > left)
            fail("string of " + std::to_string(length) + " bytes longer than the " + std::to_string(left) +
                 " left");
        const char* start = reinterpret_cast<const char*>(_bytes + _byte);
        _byte += static_cast<int>(length);
        const void* nul = std::memchr(start, 0, length);
        return std::string(start, nul ? static_cast<const char*>(nul) - start : length);
    }

    // Every entry takes at least one byte, so a count above the bytes left (or one that wrapped
    // to a negative int) would only decode the rest of the file out of step.
    int readCount(const char* what) {
        int count = readIntWithSign(false);
        if (count < 0 || static_cast<size_t>(count) > getBytesLeft()) failCount(what, count);
        return count;
    }

    // The four magic bytes; consumed whether they match or not.
    bool readMagic() {
        need(4);
        bool match = std::memcmp(_bytes + _byte, kScnMagic, 4) == 0;
        _byte += 4;
        return match;
    }

private:
    [[gnu::noinline]] int readLongIntWithSign(bool sign) {
        size_t left = getBytesLeft();
        if (left == 0) failPastEnd();
        uint32_t value = 0;
        int used = readVarint32(_bytes + _byte, left, value);
        if (used == 0) failPastEnd();
        _byte += used;
        return sign ? zigZagDecode(value) : static_cast<int32_t>(value);
    }
    // Out of line, so that the reads stay small enough to be inlined.
    [[noreturn, gnu::noinline, gnu::cold]] void failPastEnd() const {
        fail("read past the end of the data");
    }
    [[noreturn, gnu::noinline, gnu::cold]] void failCount(const char* what, int count) const {
        fail(std::string(what) + " count " + std::to_string(static_cast<uint32_t>(count)) + " with only " +
             std::to_string(getBytesLeft()) + " bytes left");
    }

    ScnData _data;
    const unsigned char* _bytes = nullptr;
    size_t _size = 0;
    int _byte = -1;
    int _bit = -1;
};

}  // namespace scenefile
