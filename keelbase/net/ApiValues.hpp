#pragma once

// A builder of an endpoint hands only values, in its row's key order; the
// keys come from the API table, so they are written once.
//
// The rule: the values fill the row's keys from the first on. Keys past the
// last value are filled elsewhere (the captcha choice's fields, the web page
// screen's query) and must be optional. An empty value leaves its key out,
// which only an optional key allows. A value of the wrong form, a value past
// the row's last key or a required key left out is the builder's fault: a
// debug build throws `std::logic_error`, a release build sends what fits.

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

using ApiValues = std::vector<ApiValue>;

template <typename... T>
ApiValues values(T&&... given) {
    return ApiValues{ApiValue(std::forward<T>(given))...};
}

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

// The row's keys with the given values, in the row's order.
platform::ValueObject keyedParams(const ApiRow& row, const ApiValues& values);
// The same for a case looked up by name; a case the table lacks is a fault.
platform::ValueObject keyedParams(std::string_view set, std::string_view name, std::size_t variant,
                                  const ApiValues& values);

}  // namespace Keelbase
