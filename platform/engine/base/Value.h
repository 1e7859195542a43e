#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// The engine's variant value, as read from property lists and scene files.
class Value {
public:
    enum class Type { NONE, BYTE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP, INT_KEY_MAP };

    static const Value Null;

    Value() = default;
    explicit Value(unsigned char v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(bool v);
    explicit Value(const char* v);
    explicit Value(const std::string& v);
    explicit Value(const ValueVector& v);
    explicit Value(ValueVector&& v);
    explicit Value(const ValueMap& v);
    explicit Value(ValueMap&& v);
    explicit Value(const ValueMapIntKey& v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // Conversions: strings through atoi/atof, reals truncated, bools 1/0; empty gives 0/false/"".
    unsigned char asByte() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;

    // Containers: a value of another type gives an empty container (a shared empty one for
    // the const forms; the mutable forms turn the value into that container).
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    std::string getDescription() const;

private:
    void reset();
    void copyFrom(const Value& other);
    void takeFrom(Value& other) noexcept;

    // A number in place, or the one container (or text) of the type, owned: a value is two words.
    Type _type = Type::NONE;
    union {
        unsigned char byteVal;
        int intVal;
        float floatVal;
        double doubleVal;
        bool boolVal;
        std::string* stringVal;
        ValueVector* vectorVal;
        ValueMap* mapVal;
        ValueMapIntKey* intMapVal;
    } _field{};
};

// Lookup that never throws: an absent key gives Value::Null.
const Value& valueAt(const ValueMap& map, const std::string& key);

// A list of values made in place: an initializer list would copy each one.
template <class... T>
ValueVector valueList(T... values) {
    ValueVector list;
    list.reserve(sizeof...(values));
    (list.emplace_back(values), ...);
    return list;
}

}  // namespace engine
