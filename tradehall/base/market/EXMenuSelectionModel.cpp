#include "tradehall/base/market/EXMenuSelectionModel.hpp"

#include "tradehall/base/config/EXAppConfigManager.hpp"
#include "tradehall/base/stores/XUserDefault.hpp"

namespace Tradehall {

std::string EXMenuSelectionModel::currentKlineScale() {
    if (auto saved = XUserDefault::string(kScaleKey)) return *saved;
    const auto scales = EXAppConfigManager::shared()->mainKlineScales(false);
    return scales.empty() ? "15min" : scales.front();
}

}  // namespace Tradehall
