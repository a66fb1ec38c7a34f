/*
 * Holds settings and JSON data as typed values and as dictionaries that keep insertion order. A
 * dictionary stores its entries in a vector and, from 16 keys on, adds a hash table of positions
 * into it; lookups go through findIndex, so a new or erased key must bring the table up to date
 * before the next lookup. Numbers carry their text beside the parsed value, so what numberFromText
 * read comes out of toText unchanged. The loose readers convert between types and answer zero,
 * false or empty text where nothing fits.
 */
#include "platform/foundation/Value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/SipHash.hpp"

namespace platform {
namespace {

constexpr std::size_t kNoEntry = std::size_t(-1);
// Below this many keys a scan is cheaper than hashing.
constexpr std::size_t kIndexFrom = 16;

// Casting an out-of-range double to an integer is undefined; clamp instead.
std::int64_t saturatingInt64(double d) {
    // NaN compares false with both limits below and would reach the cast, so it is settled first.
    if (std::isnan(d)) return 0;
    // The limit is 2^63, since the largest int64 has no exact double; hence >= here, while -2^63
    // is exact and still fits.
    if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

}  // namespace

// The table holds positions, not pointers, so a member by member copy fits the copied entries as
// it stands.
ValueObject::ValueObject(const ValueObject& other) = default;
ValueObject::ValueObject(ValueObject&& other) noexcept = default;
ValueObject& ValueObject::operator=(const ValueObject& other) = default;
ValueObject& ValueObject::operator=(ValueObject&& other) noexcept = default;
ValueObject::~ValueObject() = default;

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

ValueObject::ValueObject(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) set(e.first, e.second);
}

std::size_t ValueObject::findIndex(std::string_view key) const {
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return kNoEntry;
    }
    // The table's length is a power of two, so the mask does the modulo, and it stays at most half
    // full, so the probe meets a free slot and ends even for an absent key.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = sipHash24(SipHashKey::process(), key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = index_[slot];
        if (at == 0) return kNoEntry;
        if (entries_[at - 1].first == key) return at - 1;
    }
}

void ValueObject::indexInsert(std::uint32_t position) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = sipHash24(SipHashKey::process(), entries_[position].first) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = position + 1;
}

void ValueObject::rebuildIndex() {
    index_.clear();
    if (entries_.size() < kIndexFrom) return;
    // With 16 keys this gives 32 slots; with 17, the loop doubles once to 64, as 32 is less than
    // 34.
    std::size_t slots = 2 * kIndexFrom;
    while (slots < 2 * entries_.size()) slots *= 2;
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) indexInsert(static_cast<std::uint32_t>(i));
}

const Value* ValueObject::find(std::string_view key) const {
    const std::size_t i = findIndex(key);
    return i == kNoEntry ? nullptr : &entries_[i].second;
}

Value* ValueObject::find(std::string_view key) {
    const std::size_t i = findIndex(key);
    return i == kNoEntry ? nullptr : &entries_[i].second;
}

Value& ValueObject::set(std::string key, Value value) {
    if (auto* existing = find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    appended();
    return entries_.back().second;
}

Value& ValueObject::operator[](std::string_view key) {
    if (auto* existing = find(key)) return *existing;
    entries_.emplace_back(std::string(key), Value());
    appended();
    return entries_.back().second;
}

void ValueObject::appended() {
    // Keeps the table at most half full; it doubles, so each key is placed a
    // constant number of times on average.
    if (index_.empty() ? entries_.size() >= kIndexFrom : 2 * entries_.size() > index_.size())
        rebuildIndex();
    else if (!index_.empty())
        indexInsert(static_cast<std::uint32_t>(entries_.size() - 1));
}

void ValueObject::reserve(std::size_t count) {
    entries_.reserve(count);
}

bool ValueObject::erase(std::string_view key) {
    const std::size_t i = findIndex(key);
    if (i == kNoEntry) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    // Later entries have moved down by one, so their stored positions are stale, and a slot merely
    // emptied would cut probe chains short. Falling from 16 keys to 15 drops the table and
    // scanning takes over.
    if (!index_.empty()) rebuildIndex();
    return true;
}

bool ValueObject::operator==(const ValueObject& other) const {
    // Key order does not make two dictionaries different.
    if (size() != other.size()) return false;
    // One direction is enough: sizes match and keys are unique, because set and operator[] look a
    // key up before they append it.
    for (const auto& [key, value] : entries_) {
        const Value* theirs = other.find(key);
        if (!theirs || !(*theirs == value)) return false;
    }
    return true;
}

// An integer never equals a real unless their texts match: 1 and "1.0" differ, while "0.1" and
// "0.10" are equal as reals.
bool ValueNumber::operator==(const ValueNumber& other) const {
    if (isInteger && other.isInteger) return integer == other.integer;
    if (text == other.text) return true;
    return real == other.real && !isInteger && !other.isInteger;
}

std::string shortestText(double d) {
    return NumberText::shortest(d);
}

Value::Value(long long i) {
    ValueNumber n;
    n.integer = i;
    // Rounded past 2^53; isInteger tells readers to take the integer instead.
    n.real = static_cast<double>(i);
    n.isInteger = true;
    n.text = std::to_string(i);
    v_ = std::move(n);
}

Value::Value(double d) {
    ValueNumber n;
    n.real = d;
    n.text = shortestText(d);
    v_ = std::move(n);
}

Value Value::numberFromText(std::string_view text) {
    if (text.empty()) return {};
    ValueNumber n;
    n.text = std::string(text);
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;
    std::int64_t i = 0;
    auto ri = std::from_chars(first, last, i);
    // The whole text must be used up. "12.5" stops at the point and is read again as a real; a
    // 20-digit integer overflows here and becomes a real too, with its digits kept in text.
    if (ri.ec == std::errc() && ri.ptr == last) {
        n.integer = i;
        n.real = static_cast<double>(i);
        n.isInteger = true;
        return Value(std::move(n));
    }
    double d = 0;
    auto rd = std::from_chars(first, last, d);
    if (rd.ptr != last || (rd.ec != std::errc() && rd.ec != std::errc::result_out_of_range)) return {};
    // from_chars leaves d as it was when out of range, so the value comes from parseDouble, and
    // stays 0 if that gives none.
    if (rd.ec == std::errc::result_out_of_range) d = NumberText::parseDouble(n.text).value_or(d);
    n.real = d;
    return Value(std::move(n));
}

Value Value::data(Data bytes) {
    Value v;
    v.v_ = std::move(bytes);
    return v;
}

const Value* Value::find(std::string_view key) const {
    const Object* o = object();
    return o ? o->find(key) : nullptr;
}

Value& Value::operator[](std::string_view key) {
    // Any other type is replaced, not just null: its old content is gone.
    if (!isObject()) v_ = Object{};
    return (*object())[key];
}

bool Value::toBool() const {
    switch (type()) {
        case Type::Bool:
            return *boolean();
        case Type::Number:
            return number()->isInteger ? number()->integer != 0 : number()->real != 0.0;
        case Type::String: {
            // As the platform reads a text setting as a flag: leading "Y", "y",
            // "T", "t" or a non-zero number.
            const std::string& s = *string();
            std::size_t i = s.find_first_not_of(" \t\n");
            if (i == std::string::npos) return false;
            const char c = s[i];
            if (c == 'Y' || c == 'y' || c == 'T' || c == 't') return true;
            // Reads whole digits only, so the text "0.5" is false although the number 0.5 is true.
            return std::strtoll(s.c_str() + i, nullptr, 10) != 0;
        }
        default:
            return false;
    }
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Bool:
            return *boolean() ? 1.0 : 0.0;
        case Type::Number:
            return number()->real;
        case Type::String:
            return NumberText::leadingDouble(*string());  // in the C locale, whatever the process's
        default:
            return 0.0;
    }
}

std::int64_t Value::toInt64() const {
    switch (type()) {
        case Type::Bool:
            return *boolean() ? 1 : 0;
        case Type::Number:
            return number()->isInteger ? number()->integer : saturatingInt64(number()->real);
        case Type::String:
            // strtoll stops at the first character that does not fit and clamps on overflow:
            // "42px" gives 42, "abc" gives 0.
            return std::strtoll(string()->c_str(), nullptr, 10);
        default:
            return 0;
    }
}

std::string Value::toText() const {
    switch (type()) {
        case Type::String:
            return *string();
        case Type::Number:
            return number()->text;
        case Type::Bool:
            return *boolean() ? "1" : "0";
        default:
            return {};
    }
}

}  // namespace platform
