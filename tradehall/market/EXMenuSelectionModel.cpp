/*
 * Picks the chart scale in order of preference: the saved choice, the first configured scale, then
 * "15min" if none is configured.
 */
#include "tradehall/market/EXMenuSelectionModel.hpp"

#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {

std::string EXMenuSelectionModel::currentKlineScale() {
    if (auto saved = XUserDefault::string(kScaleKey)) return *saved;
    const auto scales = EXAppConfigManager::shared()->mainKlineScales(false);
    return scales.empty() ? "15min" : scales.front();
}

}  // namespace Tradehall
