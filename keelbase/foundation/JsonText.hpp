#pragma once

#include <string>

#include "platform/foundation/Value.hpp"

namespace Keelbase {

// A dictionary as pretty-printed JSON text, keys in the dictionary's own
// order; subscriptions and chat messages are written with it. "" when the
// dictionary has no JSON form (bytes, non-finite numbers, text that is not UTF-8).
std::string jsonDataFromDictToString(const platform::ValueObject& dictionary);

}  // namespace Keelbase
