#include "keelbase/net/ApiValues.hpp"

#include <algorithm>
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

ApiValues inRowOrder(const ApiRow& row, const ApiOrdered& values) {
    if (values.size() > row.params.size())
        fault(caseOf(row) + ": " + std::to_string(values.size()) + " values for " +
              std::to_string(row.params.size()) + " keys");
    ApiValues keyed;
    for (std::size_t i = 0; i < values.size() && i < row.params.size(); ++i)
        keyed.push_back({row.params[i].key, values[i]});
    return keyed;
}

platform::ValueObject keyedParams(const ApiRow& row, const ApiValues& values) {
    std::vector<const ApiValue*> byKey(row.params.size(), nullptr);
    for (const auto& entry : values) {
        const auto at =
            std::find_if(row.params.begin(), row.params.end(), [&](const ApiParam& p) { return p.key == entry.key; });
        if (at == row.params.end()) {
            fault(caseOf(row) + ": no key \"" + std::string(entry.key) + "\" in its row");
            continue;
        }
        auto& slot = byKey[static_cast<std::size_t>(at - row.params.begin())];
        if (slot) fault(caseOf(row) + ": \"" + std::string(entry.key) + "\" given twice");
        slot = &entry.value;
    }
    platform::ValueObject params;
    for (std::size_t i = 0; i < row.params.size(); ++i) {
        const ApiParam& key = row.params[i];
        if (!byKey[i] || !byKey[i]->given()) {
            if (key.required) fault(caseOf(row) + ": no value for the required \"" + key.key + "\"");
            continue;
        }
        const platform::Value& value = byKey[i]->value();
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
