#pragma once

#include "platform/foundation/UserDefaults.hpp"

namespace modelstest {

// Every test of the settings starts from empty user defaults.
inline void clearUserDefaults() {
    auto& defaults = platform::UserDefaults::standard();
    for (const auto& key : defaults.keys()) defaults.removeObject(key);
}

}  // namespace modelstest
