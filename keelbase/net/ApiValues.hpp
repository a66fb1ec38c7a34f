#pragma once

// A builder of an endpoint hands its values by key, or in the order of its
// row's keys (the row naming them), and the keys are held to its row of the
// API table: a key the row lacks, a value of another form, a
// key given twice or a required key left out is the builder's fault (a debug
// build throws `std::logic_error`, a release build sends what fits), so two
// values given the wrong way round cannot pass.
//
// An empty value leaves its key out, which only an optional key allows.
// Optional keys no builder gives are filled elsewhere (the captcha choice's
// fields, the web page screen's query).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

// One value for the row's next key, or none.
class ApiValue {
public:
    ApiValue() = default;
    ApiValue(std::nullopt_t) {}
    ApiValue(platform::Value value) : value_(std::move(value)) {}
    ApiValue(std::string text) : value_(std::move(text)) {}
    ApiValue(const char* text) : value_(std::string(text)) {}
    // Integers and flags by their exact type: a pointer or a double must not
    // slip in as a flag.
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) ApiValue(T number)
        : value_(static_cast<long long>(number)) {}
    template <typename T>
    requires std::is_same_v<T, bool> ApiValue(T flag) : value_(flag) {}
    template <typename T>
    ApiValue(const std::optional<T>& value) {
        if (value) *this = ApiValue(*value);
    }

    bool given() const { return value_.has_value(); }
    const platform::Value& value() const { return *value_; }

private:
    std::optional<platform::Value> value_;
};

// One key of the row with its value, or none.
struct ApiEntry {
    std::string_view key;
    ApiValue value;
};

using ApiValues = std::vector<ApiEntry>;

// Conditions a caller's value carries: a text only when it is not empty.
inline std::optional<std::string> nonEmpty(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}
inline std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}
// A value only when the condition holds.
template <typename T>
std::optional<std::decay_t<T>> onlyIf(bool condition, T&& value) {
    if (!condition) return std::nullopt;
    return std::forward<T>(value);
}

// Values for the row's keys in the row's order, the first so many of them:
// a builder that reads its keys from its row writes none of them again. A
// value past the row's last key is the builder's fault.
using ApiOrdered = std::vector<ApiValue>;
// The values under the keys the row gives them.
ApiValues inRowOrder(const ApiRow& row, const ApiOrdered& values);

// The given keys with their values, in the row's order.
platform::ValueObject keyedParams(const ApiRow& row, const ApiValues& values);
// The same for a case looked up by name; a case the table lacks is a fault.
platform::ValueObject keyedParams(std::string_view set, std::string_view name, std::size_t variant,
                                  const ApiValues& values);

}  // namespace Keelbase
