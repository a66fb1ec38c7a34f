#pragma once

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/Value.hpp"

namespace platform {

// The dictionary-to-record mapper. A record is a struct that declares its
// fields with BOOST_DESCRIBE_STRUCT/CLASS and gives each a default. Optional
// hooks:
//   static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[]
//       = {{"field", "key"}};      // fields whose key differs from their name
//   void afterFill();              // runs once after a fill from one dictionary
// Only declared fields are ever reached: no key can set anything else.
namespace mapper {

using platform::Value;

template <typename T>
concept Described = boost::describe::has_describe_members<T>::value;

template <typename T>
concept HasRenames = requires {
    std::size(T::kRenamedKeys);
};

template <typename T>
concept HasAfterFill = requires(T& t) {
    t.afterFill();
};

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};

// Every public field, inherited ones included; never a base's private state.
template <typename T>
using AllFields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
// The fields the record's own class declares.
template <typename T>
using OwnFields = boost::describe::describe_members<T, boost::describe::mod_public>;

template <typename T>
constexpr std::string_view keyFor(std::string_view field) {
    if constexpr (HasRenames<T>) {
        for (const auto& [name, key] : T::kRenamedKeys) {
            if (name == field) return key;
        }
    }
    return field;
}

// The keys a record reads, grouped by length, so a dictionary's key finds its
// fields with a compare or two instead of a lookup per field. Two fields may
// read one key; both are listed.
template <typename T>
struct KeyTable {
    static constexpr std::size_t kFields = boost::mp11::mp_size<AllFields<T>>::value;
    struct Entry {
        std::string_view key;
        std::size_t field = 0;
    };
    static constexpr std::array<Entry, kFields> entries = [] {
        std::array<Entry, kFields> out{};
        std::size_t at = 0;
        boost::mp11::mp_for_each<AllFields<T>>([&](auto d) {
            out[at] = {keyFor<T>(d.name), at};
            ++at;
        });
        std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
            return a.key.size() != b.key.size() ? a.key.size() < b.key.size() : a.field < b.field;
        });
        return out;
    }();
    static constexpr std::size_t kLongest = kFields ? entries[kFields - 1].key.size() : 0;
    // Entries of keys of length n are [startOf[n], startOf[n + 1]).
    static constexpr std::array<std::size_t, kLongest + 2> startOf = [] {
        std::array<std::size_t, kLongest + 2> out{};
        std::size_t at = 0;
        for (std::size_t n = 0; n < out.size(); ++n) {
            while (at < kFields && entries[at].key.size() < n) ++at;
            out[n] = at;
        }
        return out;
    }();
};

// Text form of a value: text as it is, a number as the text it was written
// with (never through a double; exponent form written out, "8E-1" as "0.8"),
// a switch as "1"/"0". A list or a dictionary has none: its JSON is no text
// a screen may show.
inline std::optional<std::string> textOf(const Value& v) {
    if (const auto* s = v.string()) return *s;
    if (const auto* n = v.number()) return platform::NumberText::plainDecimal(n->text);
    if (const auto* b = v.boolean()) return std::string(*b ? "1" : "0");
    return std::nullopt;
}

// The whole part of a double as an I; nothing for NaN, infinities and values
// past I's range, where a cast would be undefined.
template <typename I>
std::optional<I> truncatedTo(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double whole = std::trunc(d);
    const double lowest = static_cast<double>(std::numeric_limits<I>::min());
    const double pastHighest = std::ldexp(1.0, std::numeric_limits<I>::digits);
    if (whole < lowest || whole >= pastHighest) return std::nullopt;
    return static_cast<I>(whole);
}

// How a text reads as a whole integer of a field's type.
enum class WholeText { notWhole, fits, outOfRange };

template <typename I>
WholeText wholeText(std::string_view text, I& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (p != text.data() + text.size()) return WholeText::notWhole;
    if (ec == std::errc()) return WholeText::fits;
    if (ec == std::errc::result_out_of_range) return WholeText::outOfRange;
    return WholeText::notWhole;
}

// An integer field's value; nothing when the value is no number or lies
// outside the field's range, so the field reads as missing rather than as a
// wrapped number (4294967297 is not 1).
template <typename I>
std::optional<I> integerOf(const Value& v) {
    I whole{};
    if (const auto* n = v.number()) {
        if (n->isInteger) {
            if (!std::in_range<I>(n->integer)) return std::nullopt;
            return static_cast<I>(n->integer);
        }
        if (const WholeText read = wholeText(n->text, whole); read != WholeText::notWhole) {
            if (read == WholeText::outOfRange) return std::nullopt;
            return whole;
        }
        return truncatedTo<I>(n->real);
    }
    if (const auto* b = v.boolean()) return static_cast<I>(*b ? 1 : 0);
    if (const auto* s = v.string()) {
        if (const WholeText read = wholeText(*s, whole); read != WholeText::notWhole) {
            if (read == WholeText::outOfRange) return std::nullopt;
            return whole;
        }
        auto num = Value::numberFromText(*s);
        if (num.isNumber()) return integerOf<I>(num);
    }
    return std::nullopt;
}

// A floating field's value; nothing past the range of a narrower type.
template <typename F>
std::optional<F> floatingOf(double d) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) return std::nullopt;
    return static_cast<F>(d);
}

template <typename T>
bool fill(T& record, const Value::Object& dict);

// Stores `v` into a field of type F when it can be converted; false otherwise
// (the field keeps what it had). Null never overwrites.
template <typename F>
bool assign(F& field, const Value& v) {
    if (v.isNull()) return false;
    if constexpr (std::is_same_v<F, std::string>) {
        if (const auto* s = v.string()) return field = *s, true;
        // A list or a dictionary where text belongs leaves the text empty.
        if (v.isArray() || v.isObject()) return field.clear(), true;
        auto text = textOf(v);
        if (!text) return false;
        field = std::move(*text);
        return true;
    } else if constexpr (std::is_same_v<F, bool>) {
        if (const auto* b = v.boolean()) return field = *b, true;
        if (auto i = integerOf<std::int64_t>(v)) return field = *i != 0, true;
        // A number past the range reads as missing, as for integer fields.
        if (const auto* s = v.string(); s && !Value::numberFromText(*s).isNumber()) return field = (*s == "true"), true;
        return false;
    } else if constexpr (std::is_integral_v<F>) {
        auto i = integerOf<F>(v);
        if (!i) return false;
        field = *i;
        return true;
    } else if constexpr (std::is_floating_point_v<F>) {
        std::optional<F> d;
        bool figure = false;
        if (v.isNumber() || v.isBool()) {
            figure = true;
            d = floatingOf<F>(v.toDouble());
        } else if (const auto* s = v.string()) {
            auto num = Value::numberFromText(*s);
            figure = num.isNumber();
            if (figure) d = floatingOf<F>(num.toDouble());
        }
        // A figure that came as something else ("abc", a list, an object) is
        // no number, never the field's 0: it is drawn as a figure missing is.
        if (!figure) d = std::numeric_limits<F>::quiet_NaN();
        if (!d) return false;
        field = *d;
        return true;
    } else if constexpr (std::is_same_v<F, Value>) {
        field = v;
        return true;
    } else if constexpr (std::is_same_v<F, Value::Object>) {
        if (!v.object()) return false;
        field = *v.object();
        return true;
    } else if constexpr (std::is_same_v<F, Value::Array>) {
        if (!v.array()) return false;
        field = *v.array();
        return true;
    } else if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        if (!v.array()) return false;
        F out;
        out.reserve(v.array()->size());
        for (const auto& item : *v.array()) {
            if constexpr (Described<E>) {
                // Filled where it stays: a record of many texts costs about as
                // much to move as to fill.
                if (const auto* object = item.object()) fill(out.emplace_back(), *object);
            } else {
                E e{};
                if (assign(e, item)) out.push_back(std::move(e));
            }
        }
        field = std::move(out);
        return true;
    } else if constexpr (Described<F>) {
        if (!v.object()) return false;
        F fresh{};
        fill(fresh, *v.object());
        field = std::move(fresh);
        return true;
    } else {
        static_assert(sizeof(F) == 0, "field type the mapper cannot fill");
    }
}

template <typename F>
Value exportValue(const F& field);

template <typename T>
Value::Object exportObject(const T& record) {
    Value::Object out;
    boost::mp11::mp_for_each<AllFields<T>>(
        [&](auto d) { out.set(std::string(keyFor<T>(d.name)), exportValue(record.*d.pointer)); });
    return out;
}

template <typename F>
Value exportValue(const F& field) {
    if constexpr (std::is_same_v<F, std::string> || std::is_same_v<F, bool> || std::is_same_v<F, Value> ||
                  std::is_same_v<F, Value::Object> || std::is_same_v<F, Value::Array>) {
        return Value(field);
    } else if constexpr (std::is_integral_v<F>) {
        return Value(static_cast<long long>(field));
    } else if constexpr (std::is_floating_point_v<F>) {
        return Value(static_cast<double>(field));
    } else if constexpr (IsVector<F>::value) {
        Value::Array out;
        out.reserve(field.size());
        for (const auto& item : field) out.push_back(exportValue(item));
        return Value(std::move(out));
    } else {
        return Value(exportObject(field));
    }
}

// Fills every declared field whose key the dictionary holds; missing keys and
// nulls leave the initialiser's defaults, undeclared keys are ignored. Then
// the after-fill hook runs. Answers whether any field was set.
template <typename T>
bool fill(T& record, const Value::Object& dict) {
    using Table = KeyTable<T>;
    bool any = false;
    if constexpr (Table::kFields > 0) {
        // A reply's dictionary holds about the keys its record reads: walking
        // it once is cheaper than a lookup per field. A dictionary far larger
        // than the record is asked per field instead.
        if (dict.size() <= 4 * Table::kFields + 4) {
            // Named, not bound: the lambdas below capture them.
            for (const auto& item : dict) {
                const std::string& key = item.first;
                const Value& value = item.second;
                if (key.size() > Table::kLongest) continue;
                // A switch on the key's length, then compares of that many
                // bytes with the fields' keys of that length, each inlined.
                boost::mp11::mp_with_index<Table::kLongest + 1>(key.size(), [&](auto length) {
                    constexpr std::size_t from = Table::startOf[length];
                    boost::mp11::mp_for_each<boost::mp11::mp_iota_c<Table::startOf[length + 1] - from>>([&](auto j) {
                        constexpr auto entry = Table::entries[from + j];
                        if (std::memcmp(key.data(), entry.key.data(), length) != 0) return;
                        using D = boost::mp11::mp_at_c<AllFields<T>, entry.field>;
                        any = assign(record.*D::pointer, value) || any;
                    });
                });
            }
        } else {
            boost::mp11::mp_for_each<AllFields<T>>([&](auto d) {
                if (const auto* v = dict.find(keyFor<T>(d.name))) any = assign(record.*d.pointer, *v) || any;
            });
        }
    }
    if constexpr (HasAfterFill<T>) record.afterFill();
    return any;
}

}  // namespace mapper

// Makes a record from a dictionary; nothing when the input is not one.
template <typename T>
std::optional<T> makeRecord(const platform::Value& value) {
    const auto* object = value.object();
    if (!object) return std::nullopt;
    T record{};
    mapper::fill(record, *object);
    return record;
}

template <typename T>
std::optional<T> makeRecord(const platform::Value::Object& object) {
    T record{};
    mapper::fill(record, object);
    return record;
}

// From JSON text; nothing when it does not parse to an object.
template <typename T>
std::optional<T> makeRecordFromJson(std::string_view text) {
    auto parsed = platform::json::parse(text);
    if (!parsed) return std::nullopt;
    return makeRecord<T>(*parsed);
}

// Records of an element type from a list; items that are not dictionaries are
// left out. Filled where they stay: a record of many texts costs about as
// much to move as to fill.
template <typename T>
std::vector<T> makeRecords(const platform::Value::Array& array) {
    std::vector<T> out;
    out.reserve(array.size());
    for (const auto& item : array)
        if (const auto* object = item.object()) mapper::fill(out.emplace_back(), *object);
    return out;
}

// The same from a value; nothing when it is not a list.
template <typename T>
std::optional<std::vector<T>> makeRecords(const platform::Value& value) {
    const auto* array = value.array();
    if (!array) return std::nullopt;
    return makeRecords<T>(*array);
}

template <typename T>
platform::Value::Object exportRecord(const T& record) {
    return mapper::exportObject(record);
}

template <typename T>
std::string exportJson(const T& record) {
    return platform::json::serialize(platform::Value(mapper::exportObject(record)));
}

}  // namespace platform
