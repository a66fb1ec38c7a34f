#include "swap/models/EXSwapPrivateConfig.hpp"

#include "platform/core/NoDestructor.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Swap {

EXSwapPrivateConfig& EXSwapPrivateConfig::shared() {
    static platform::NoDestructor<EXSwapPrivateConfig> config;
    return *config;
}

void EXSwapPrivateConfig::resetShared() {
    shared() = EXSwapPrivateConfig{};
}

void EXStoreData::setStoreObjectAndKey(const std::optional<platform::Value>& value, const std::string& key) {
    auto& defaults = platform::UserDefaults::standard();
    if (value && !value->isNull()) {
        defaults.set(key, *value);
    } else {
        defaults.removeObject(key);
    }
    defaults.synchronize();
}

bool EXStoreData::getOnComfirmSwapAlert() {
    const auto value = platform::UserDefaults::standard().object("swapComfirmAlert");
    if (!value || !value->isString()) return true;
    const std::string& text = *value->string();
    return text.empty() || text == "1";
}

}  // namespace Swap
