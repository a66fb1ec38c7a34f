#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;

// A dictionary that keeps its keys in insertion order, as the JSON it came from.
class ValueObject {
public:
    using Entry = std::pair<std::string, Value>;

    ValueObject() = default;
    ValueObject(std::initializer_list<Entry> entries);
    // Copied, moved and destroyed out of line, in the optimised platform:
    // inline, each unoptimised caller would build its own slow copy.
    ValueObject(const ValueObject& other);
    ValueObject(ValueObject&& other) noexcept;
    ValueObject& operator=(const ValueObject& other);
    ValueObject& operator=(ValueObject&& other) noexcept;
    ~ValueObject();

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Replaces the value of an existing key in place, or appends the key.
    Value& set(std::string key, Value value);
    Value& operator[](std::string_view key);
    bool erase(std::string_view key);
    void reserve(std::size_t count);

    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Defined below Value: the entries need it complete.
    std::size_t size() const;
    bool empty() const;
    const_iterator begin() const;
    const_iterator end() const;
    iterator begin();
    iterator end();

    bool operator==(const ValueObject& other) const;

private:
    std::size_t findIndex(std::string_view key) const;
    void indexInsert(std::uint32_t position);
    void rebuildIndex();
    void appended();

    std::vector<Entry> entries_;
    // Past a handful of keys, an open-addressed table of entry positions
    // (position + 1, 0 for a free slot) keyed by a keyed hash, so filling an
    // object from a reply costs linear time whatever its keys are.
    std::vector<std::uint32_t> index_;
};

// A number that remembers the text it was read from, so a price written as
// "0.10000000000000001" or with 20 digits reaches a text field unchanged.
struct ValueNumber {
    std::string text;  // decimal text as written, or the shortest text of `real`
    double real = 0;
    std::int64_t integer = 0;
    bool isInteger = false;  // `integer` holds the exact value

    bool operator==(const ValueNumber& other) const;
};

// A property-list value: what settings, notifications and JSON carry.
class Value {
public:
    enum class Type { Null, Bool, Number, String, Data, Array, Object };
    using Array = std::vector<Value>;
    using Object = ValueObject;
    using Data = std::vector<std::uint8_t>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : Value(static_cast<long long>(i)) {}
    Value(long i) : Value(static_cast<long long>(i)) {}
    Value(long long i);
    Value(unsigned i) : Value(static_cast<long long>(i)) {}
    Value(double d);
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Object o) : v_(std::move(o)) {}
    Value(ValueNumber n) : v_(std::move(n)) {}
    // Out of line for the same reason as the object's: the variant's visitors
    // are most of what unoptimised code spends on values.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // A number from its decimal text; empty when the text is not a number.
    static Value numberFromText(std::string_view text);
    static Value data(Data bytes);

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isData() const { return type() == Type::Data; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Exact readers: null when the value is of another type.
    const bool* boolean() const { return std::get_if<bool>(&v_); }
    const ValueNumber* number() const { return std::get_if<ValueNumber>(&v_); }
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const Data* bytes() const { return std::get_if<Data>(&v_); }
    const Array* array() const { return std::get_if<Array>(&v_); }
    Array* array() { return std::get_if<Array>(&v_); }
    const Object* object() const { return std::get_if<Object>(&v_); }
    Object* object() { return std::get_if<Object>(&v_); }

    // Object member lookup; null when this is not an object or has no such key.
    const Value* find(std::string_view key) const;
    // Object access that turns a null value into an empty object first.
    Value& operator[](std::string_view key);

    // Loose readers with the coercions settings rely on: the text "1" or
    // "true" reads as true, a number reads as its text, numeric text as a number.
    bool toBool() const;
    double toDouble() const;
    std::int64_t toInt64() const;
    // Strings as they are, numbers as their text, booleans as "1"/"0"; empty otherwise.
    std::string toText() const;

    bool operator==(const Value& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, bool, ValueNumber, std::string, Data, Array, Object> v_;
};

inline std::size_t ValueObject::size() const {
    return entries_.size();
}
inline bool ValueObject::empty() const {
    return entries_.empty();
}
inline ValueObject::const_iterator ValueObject::begin() const {
    return entries_.begin();
}
inline ValueObject::const_iterator ValueObject::end() const {
    return entries_.end();
}
inline ValueObject::iterator ValueObject::begin() {
    return entries_.begin();
}
inline ValueObject::iterator ValueObject::end() {
    return entries_.end();
}

// The shortest text that reads back as the same double ("0.1", "1e-07").
std::string shortestText(double d);

}  // namespace platform
