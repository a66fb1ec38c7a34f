/*
 * Reads dictionary entries as text with a default, and copies entries into a record's declared
 * fields through the virtual by-name methods that subclasses override.
 */
#include "platform/foundation/SuperEntity.hpp"

#include <algorithm>

namespace platform {

std::string SuperEntity::dictContains(std::string_view k, std::string_view defaultValue) const {
    return textIn(dict, k, defaultValue);
}

std::string SuperEntity::textIn(const platform::Value::Object& d, std::string_view k, std::string_view defaultValue) {
    const auto* v = d.find(k);
    if (!v || v->isNull()) return std::string(defaultValue);
    if (const auto* s = v->string(); s && *s == "null") return std::string(defaultValue);
    // A value with no text form also yields the default.
    return mapper::textOf(*v).value_or(std::string(defaultValue));
}

void SuperEntity::setValueOfDict(const platform::Value::Object& d, const std::vector<std::string>& skip) {
    // The base class lists no names, so a record that does not override this gets nothing set.
    const auto names = getAllPropertys();
    for (const auto& [k, v] : d) {
        if (std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
        if (std::find(names.begin(), names.end(), k) == names.end()) continue;
        // A null leaves the field's earlier value in place.
        if (v.isNull()) continue;
        setValueOfProperty(k, v);
    }
}

}  // namespace platform
