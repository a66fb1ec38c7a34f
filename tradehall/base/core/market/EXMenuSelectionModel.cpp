/*
 * Falls through the sources in order and returns a saved text as it stands, reading the
 * configuration only when nothing was saved.
 */
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"

#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

namespace Tradehall {

std::string EXMenuSelectionModel::currentKlineScale() {
    if (auto saved = XUserDefault::string(kScaleKey)) return *saved;
    const auto scales = EXAppConfigManager::shared()->mainKlineScales(false);
    return scales.empty() ? "15min" : scales.front();
}

}  // namespace Tradehall
