#include "keelbase/net/ApiValues.hpp"

#include <stdexcept>

namespace Keelbase {

namespace {

ApiForm formOf(const platform::Value& value) {
    if (value.isBool()) return ApiForm::Flag;
    if (value.isNumber()) return ApiForm::Number;
    return ApiForm::Text;
}

void fault([[maybe_unused]] const std::string& what) {
#ifndef NDEBUG
    throw std::logic_error(what);
#endif
}

std::string caseOf(const ApiRow& row) {
    return row.set + "::" + row.name;
}

}  // namespace

platform::ValueObject keyedParams(const ApiRow& row, const ApiValues& values) {
    platform::ValueObject params;
    if (values.size() > row.params.size())
        fault(caseOf(row) + ": " + std::to_string(values.size()) + " values for " + std::to_string(row.params.size()) +
              " keys");
    for (std::size_t i = 0; i < row.params.size(); ++i) {
        const ApiParam& key = row.params[i];
        if (i >= values.size() || !values[i].given()) {
            if (key.required) fault(caseOf(row) + ": no value for the required \"" + key.key + "\"");
            continue;
        }
        const platform::Value& value = values[i].value();
        if (formOf(value) != key.form) fault(caseOf(row) + ": \"" + key.key + "\" given in another form");
        params.set(key.key, value);
    }
    return params;
}

platform::ValueObject keyedParams(std::string_view set, std::string_view name, std::size_t variant,
                                  const ApiValues& values) {
    if (const auto* row = ApiTable::row(set, name, variant)) return keyedParams(*row, values);
    fault(std::string(set) + "::" + std::string(name) + " is not in the API table");
    return {};
}

}  // namespace Keelbase
