#include "engine/base/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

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
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        T back = static_cast<T>(std::strtod(buf, nullptr));
        if (back == v) return buf;
    }
    return buf;
}

// atoi's reading (leading blanks, sign, digits, stop at the first other character), but an
// out-of-range number saturates instead of being undefined.
int textToInt(const std::string& s) {
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483648LL) return -2147483647 - 1;
    return static_cast<int>(v);
}

bool stringAsBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false" || s.empty()) return false;
    return std::atof(s.c_str()) != 0.0;
}
}  // namespace

Value::Value(unsigned char v) : _type(Type::BYTE) { _field.byteVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(float v) : _type(Type::FLOAT) { _field.floatVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
Value::Value(const char* v) : _type(Type::STRING), _string(v ? v : "") {}
Value::Value(const std::string& v) : _type(Type::STRING), _string(v) {}
Value::Value(const ValueVector& v) : _type(Type::VECTOR), _vector(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : _type(Type::VECTOR), _vector(new ValueVector(std::move(v))) {}
Value::Value(const ValueMap& v) : _type(Type::MAP), _map(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : _type(Type::MAP), _map(new ValueMap(std::move(v))) {}
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP), _intMap(new ValueMapIntKey(v)) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : _type(other._type),
      _field(other._field),
      _string(std::move(other._string)),
      _vector(std::move(other._vector)),
      _map(std::move(other._map)),
      _intMap(std::move(other._intMap)) {
    other._type = Type::NONE;
}

Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        reset();
        copyFrom(other);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        _type = other._type;
        _field = other._field;
        _string = std::move(other._string);
        _vector = std::move(other._vector);
        _map = std::move(other._map);
        _intMap = std::move(other._intMap);
        other._type = Type::NONE;
    }
    return *this;
}

void Value::reset() {
    _type = Type::NONE;
    _string.clear();
    _vector.reset();
    _map.reset();
    _intMap.reset();
}

void Value::copyFrom(const Value& other) {
    _type = other._type;
    _field = other._field;
    _string = other._string;
    if (other._vector) _vector.reset(new ValueVector(*other._vector));
    if (other._map) _map.reset(new ValueMap(*other._map));
    if (other._intMap) _intMap.reset(new ValueMapIntKey(*other._intMap));
}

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
            return _string == o._string;
        case Type::VECTOR:
            return *_vector == *o._vector;
        case Type::MAP:
            return *_map == *o._map;
        case Type::INT_KEY_MAP:
            return *_intMap == *o._intMap;
    }
    return false;
}

namespace {
// Truncation toward zero that stays defined for values outside int's range.
int truncToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}
}  // namespace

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
            return textToInt(_string);
        default:
            return 0;
    }
}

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
            return std::atof(_string.c_str());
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
            return stringAsBool(_string);
        default:
            return false;
    }
}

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
            return _string;
        default:
            return "";
    }
}

const ValueVector& Value::asValueVector() const { return _vector ? *_vector : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return _map ? *_map : kEmptyMap; }
const ValueMapIntKey& Value::asIntKeyMap() const { return _intMap ? *_intMap : kEmptyIntMap; }

ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) {
        reset();
        _type = Type::VECTOR;
        _vector.reset(new ValueVector());
    }
    return *_vector;
}

ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) {
        reset();
        _type = Type::MAP;
        _map.reset(new ValueMap());
    }
    return *_map;
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (_type != Type::INT_KEY_MAP) {
        reset();
        _type = Type::INT_KEY_MAP;
        _intMap.reset(new ValueMapIntKey());
    }
    return *_intMap;
}

namespace {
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

std::string Value::getDescription() const {
    std::ostringstream out;
    switch (_type) {
        case Type::VECTOR: {
            out << "[";
            const char* sep = "";
            for (const Value& v : *_vector) {
                out << sep << v.getDescription();
                sep = ", ";
            }
            out << "]";
            break;
        }
        case Type::MAP:
            describeMap(out, *_map);
            break;
        case Type::INT_KEY_MAP:
            describeMap(out, *_intMap);
            break;
        default:
            out << asString();
    }
    return out.str();
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

}  // namespace engine
