/*
 * Implements a tagged union that holds a number in place or owns one heap-allocated string or
 * container. Every read goes by the tag: the conversions switch on it and fall back to zero, false
 * or empty text for types they can't convert. Copies are deep, while moves hand over the pointer
 * and leave the source null. The tag must match the union member in use, since reset() decides by
 * it what to delete.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/base/Numbers.h"

namespace engine {

const Value Value::Null;

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntMap;

// The shortest decimal text that reads back to the same value.
template <class T>
std::string shortestText(T v) {
    char buf[64];
    // Tries ever more digits until the text reads back equal: 2.5 fails as "2" and returns as
    // "2.5". The cast back to T lets a float stop early, so 0.1f gives "0.1" and not the digits of
    // its double value.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        T back = static_cast<T>(std::strtod(buf, nullptr));
        if (back == v) return buf;
    }
    // 17 digits restore any double, so only a NaN, which equals nothing, gets here.
    return buf;
}

// atoi's reading (leading blanks, sign, digits, stop at the first other character), but an
// out-of-range number saturates instead of being undefined.
int textToInt(const std::string& s) {
    // strtoll itself saturates at the limits of long long, so text too long even for that is still
    // caught by the two range checks. "99999999999" gives 2147483647.
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(v);
}

bool stringAsBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false" || s.empty()) return false;
    // Other text counts by its number: "0.5" is true, while "0" and "yes" are false, the latter
    // because atof finds no digits. The match with "true" is case-sensitive, so "TRUE" is false as
    // well.
    return std::atof(s.c_str()) != 0.0;
}
}  // namespace

Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
// A null pointer makes an empty STRING, not a NONE value, so isNull() is false for it.
Value::Value(const char* v) : _type(Type::STRING) { _field.stringVal = new std::string(v ? v : ""); }
Value::Value(const std::string& v) : _type(Type::STRING) { _field.stringVal = new std::string(v); }
Value::Value(const ValueVector& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(v); }
// Only the vector's buffer changes hands; the elements are not copied.
Value::Value(ValueVector&& v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(const ValueMap& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(v); }
Value::Value(ValueMap&& v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) {
    _field.intMapVal = new ValueMapIntKey(v);
}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept { takeFrom(other); }

Value::~Value() { reset(); }

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copied first: `other` may live inside this value's own container.
        Value copy(other);
        // The copy is complete before anything is freed, so an allocation that throws leaves this
        // value as it was.
        reset();
        takeFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Taken first: `other` may live inside this value's own container.
        Value taken(std::move(other));
        reset();
        takeFrom(taken);
    }
    return *this;
}

// Expects this value to own nothing, because the old pointer is overwritten without a delete.
// Changing the source's tag is enough to give up ownership: its pointer bits remain, but reset()
// ignores them under NONE.
void Value::takeFrom(Value& other) noexcept {
    _type = other._type;
    _field = other._field;
    other._type = Type::NONE;
}

// Deleting a container destroys its elements, which runs reset() on each nested value in turn.
void Value::reset() {
    switch (_type) {
        case Type::STRING:
            delete _field.stringVal;
            break;
        case Type::VECTOR:
            delete _field.vectorVal;
            break;
        case Type::MAP:
            delete _field.mapVal;
            break;
        case Type::INT_KEY_MAP:
            delete _field.intMapVal;
            break;
        default:
            break;
    }
    // Without this, the destructor or a second reset() would delete the same pointer again.
    _type = Type::NONE;
}

void Value::copyFrom(const Value& other) {
    // Brings over plain numbers as they are. For the owning types it is a borrowed pointer for a
    // moment, which the switch replaces with a copy of its own; copying a container copies nested
    // values through the copy constructor.
    _field = other._field;
    switch (other._type) {
        case Type::STRING:
            _field.stringVal = new std::string(*other._field.stringVal);
            break;
        case Type::VECTOR:
            _field.vectorVal = new ValueVector(*other._field.vectorVal);
            break;
        case Type::MAP:
            _field.mapVal = new ValueMap(*other._field.mapVal);
            break;
        case Type::INT_KEY_MAP:
            _field.intMapVal = new ValueMapIntKey(*other._field.intMapVal);
            break;
        default:
            break;
    }
    // Set last, so the tag never claims ownership of the other value's pointer if an allocation
    // above throws.
    _type = other._type;
}

// Compares without conversion: INTEGER 1 and DOUBLE 1.0 differ. Containers compare their contents
// through this same operator, and for maps the iteration order doesn't matter. A NaN is unequal
// even to itself.
bool Value::operator==(const Value& o) const {
    if (_type != o._type) return false;
    switch (_type) {
        case Type::NONE:
            return true;
        case Type::BYTE:
            return _field.byteVal == o._field.byteVal;
        case Type::INTEGER:
            return _field.intVal == o._field.intVal;
        case Type::FLOAT:
            return _field.floatVal == o._field.floatVal;
        case Type::DOUBLE:
            return _field.doubleVal == o._field.doubleVal;
        case Type::BOOLEAN:
            return _field.boolVal == o._field.boolVal;
        case Type::STRING:
            return *_field.stringVal == *o._field.stringVal;
        case Type::VECTOR:
            return *_field.vectorVal == *o._field.vectorVal;
        case Type::MAP:
            return *_field.mapVal == *o._field.mapVal;
        case Type::INT_KEY_MAP:
            return *_field.intMapVal == *o._field.intMapVal;
    }
    return false;
}

// Keeps the low eight bits of the integer reading: 300 becomes 44 and -1 becomes 255.
unsigned char Value::asByte() const { return static_cast<unsigned char>(asInt()); }

int Value::asInt() const {
    switch (_type) {
        case Type::BYTE:
            return _field.byteVal;
        case Type::INTEGER:
            return _field.intVal;
        case Type::FLOAT:
            return truncToInt(_field.floatVal);
        case Type::DOUBLE:
            return truncToInt(_field.doubleVal);
        case Type::BOOLEAN:
            return _field.boolVal ? 1 : 0;
        case Type::STRING:
            // Reads whole digits only, unlike asDouble(): "1e3" is 1 here but 1000 there, and
            // "0.5" is 0 here though asBool() calls it true.
            return textToInt(*_field.stringVal);
        // NONE and the containers have no number.
        default:
            return 0;
    }
}

// Going through double loses nothing for a stored float, as every float is exact in a double.
// Integers above 2^24 may be rounded by the final cast.
float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (_type) {
        case Type::BYTE:
            return _field.byteVal;
        case Type::INTEGER:
            return _field.intVal;
        case Type::FLOAT:
            return _field.floatVal;
        case Type::DOUBLE:
            return _field.doubleVal;
        case Type::BOOLEAN:
            return _field.boolVal ? 1.0 : 0.0;
        case Type::STRING:
            // Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0.
            return std::atof(_field.stringVal->c_str());
        default:
            return 0.0;
    }
}

bool Value::asBool() const {
    switch (_type) {
        case Type::BYTE:
            return _field.byteVal != 0;
        case Type::INTEGER:
            return _field.intVal != 0;
        case Type::FLOAT:
            return _field.floatVal != 0.0f;
        case Type::DOUBLE:
            return _field.doubleVal != 0.0;
        case Type::BOOLEAN:
            return _field.boolVal;
        case Type::STRING:
            return stringAsBool(*_field.stringVal);
        default:
            return false;
    }
}

// Booleans come out as the words asBool() reads back. Containers give empty text here;
// getDescription() is the one that writes out their contents.
std::string Value::asString() const {
    char buf[32];
    switch (_type) {
        case Type::BYTE:
            std::snprintf(buf, sizeof buf, "%d", _field.byteVal);
            return buf;
        case Type::INTEGER:
            std::snprintf(buf, sizeof buf, "%d", _field.intVal);
            return buf;
        case Type::FLOAT:
            return shortestText(_field.floatVal);
        case Type::DOUBLE:
            return shortestText(_field.doubleVal);
        case Type::BOOLEAN:
            return _field.boolVal ? "true" : "false";
        case Type::STRING:
            return *_field.stringVal;
        default:
            return "";
    }
}

// The const forms never change the value. The reference points into this value's own storage, so
// it lasts only until the value is reset, assigned or destroyed.
const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_field.vectorVal : kEmptyVector;
}
const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : kEmptyMap; }
const ValueMapIntKey& Value::asIntKeyMap() const {
    return _type == Type::INT_KEY_MAP ? *_field.intMapVal : kEmptyIntMap;
}

// Asking for a container through a non-const value is a write: if the value held "abc", the text
// is gone and an empty vector takes its place. Call the const form just to look.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        // Allocated before reset(), so a throw here leaves the old content in place. The other two
        // mutable forms keep the same order.
        auto* vector = new ValueVector();
        reset();
        _type = Type::VECTOR;
        _field.vectorVal = vector;
    }
    return *_field.vectorVal;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        auto* map = new ValueMap();
        reset();
        _type = Type::MAP;
        _field.mapVal = map;
    }
    return *_field.mapVal;
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (_type != Type::INT_KEY_MAP) {
        auto* map = new ValueMapIntKey();
        reset();
        _type = Type::INT_KEY_MAP;
        _field.intMapVal = map;
    }
    return *_field.intMapVal;
}

namespace {
// Serves both map types, since string and int keys stream alike. Entries come in the hash map's
// iteration order, which is unspecified, so the text is not a stable form to compare or store.
template <class Map>
void describeMap(std::ostringstream& out, const Map& map) {
    out << "{";
    const char* sep = "";
    for (const auto& kv : map) {
        out << sep << kv.first << ": " << kv.second.getDescription();
        sep = ", ";
    }
    out << "}";
}
}  // namespace

// Recurses through nested containers and leaves scalars to asString(). Strings are not quoted and
// a NONE value adds nothing, so a vector of NONE and 1 reads "[, 1]".
std::string Value::getDescription() const {
    std::ostringstream out;
    switch (_type) {
        case Type::VECTOR: {
            out << "[";
            const char* sep = "";
            for (const Value& v : *_field.vectorVal) {
                out << sep << v.getDescription();
                sep = ", ";
            }
            out << "]";
            break;
        }
        case Type::MAP:
            describeMap(out, *_field.mapVal);
            break;
        case Type::INT_KEY_MAP:
            describeMap(out, *_field.intMapVal);
            break;
        default:
            out << asString();
    }
    return out.str();
}

// The result refers to the map's own entry, so it must not be used after that entry is erased or
// the map destroyed.
const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

}  // namespace engine
