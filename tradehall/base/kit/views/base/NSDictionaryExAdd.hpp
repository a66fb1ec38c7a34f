#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.hpp"

namespace Tradehall {

// Dictionary writes that ignore an absent key or value instead of failing,
// the way every mutable dictionary of the application behaves.
void ex_setObject(platform::Value::Object& dictionary, const std::optional<platform::Value>& object,
                  const std::optional<std::string>& key);
void ex_removeObjectForKey(platform::Value::Object& dictionary, const std::optional<std::string>& key);

// False for an absent value or null; otherwise true exactly when the value
// is a dictionary with at least one entry.
bool ex_isNotBlank(const platform::Value* dictionary);
bool ex_isNotBlank(const std::optional<platform::Value>& dictionary);

}  // namespace Tradehall
