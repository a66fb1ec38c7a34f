#include "tradehall/quant/EXQuantModels.hpp"

#include "tradehall/language/LanguageTools.hpp"

namespace Tradehall {

std::optional<EXQuantStrategyConfigParamDataModel> quantConfigOf(const platform::Value& value) {
    const auto* object = value.object();
    if (!object) return std::nullopt;
    return makeRecord<EXQuantStrategyConfigParamDataModel>(*object);
}

EXQuantAIStrategyInfoDataModel EXQuantAIStrategyInfoDataModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXQuantAIStrategyInfoDataModel>(d).value_or(EXQuantAIStrategyInfoDataModel{});
}

EXCalBaseModel EXCalBaseModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCalBaseModel>(d).value_or(EXCalBaseModel{});
}

EXQuantStrategyList EXQuantStrategyList::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXQuantStrategyList>(d).value_or(EXQuantStrategyList{});
}

EXOrderingGridListModel EXOrderingGridListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOrderingGridListModel>(d).value_or(EXOrderingGridListModel{});
}

std::string EXOrderingGridListModel::priceText(const platform::Value& value) {
    if (value.isArray() || value.isObject()) return {};
    return mapper::textOf(value).value_or("");
}

EXFinishedGridList EXFinishedGridList::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXFinishedGridList>(d).value_or(EXFinishedGridList{});
}

std::string EXQuantStrategyListItem::statusKey(const std::string& status, const std::string& meta) {
    if (status == "0") return "quant_grid_order_status_start_ing";
    if (status == "1") return "quant_grid_order_status_cmd_ing";
    if (status == "2") return "quant_grid_order_status_stop_ing";
    if (status != "3") return {};
    static constexpr const char* kReasons[] = {
        "quant_grid_order_status_stop_user",          "quant_grid_order_status_stop_loss",
        "quant_grid_order_status_stop_profit",        "quant_grid_order_status_stop_sys",
        "quant_grid_order_status_stop_user_balance",  "quant_grid_order_status_stop_sys_fix",
        "quant_grid_order_status_stop_grid_balance",  "quant_grid_order_status_stop_grid_interval"};
    if (meta.size() == 1 && meta[0] >= '1' && meta[0] <= '8') return kReasons[meta[0] - '1'];
    return "quant_grid_order_status_stop";
}

std::string EXQuantStrategyListItem::getStatus() const {
    const auto key = statusKey(strategyStatus, shutdownMeta);
    return key.empty() ? std::string() : LanguageTools::getString(key);
}

void EXQuantSaveStrategyConfig::configWithAI(const EXQuantAIStrategyInfoDataModel& model) {
    symbol = model.symbol;
    if (!model.configParamMap) return;
    const auto& params = *model.configParamMap;
    gridLineType = params.gridLineType;
    lowestPrice = params.lowestPrice;
    highestPrice = params.highestPrice;
    gridNumber = params.gridNumber;
    useOwnBase = params.useOwnBase;
    everyProfitMin = model.everyProfitMin;
    everyProfitMax = model.everyProfitMax;
    minimumOrderQuantity = model.minimumOrderQuantity;
    limitTotalMin = model.limitTotalMin;
    everyGridLimitMin = model.everyGridLimitMin;
    fee = model.makerFee;
}

void EXQuantSaveStrategyConfig::configWithCustom(const EXQuantAIStrategyInfoDataModel& model) {
    symbol = model.symbol;
    fee = model.makerFee;
    minimumOrderQuantity = model.minimumOrderQuantity;
    limitTotalMin = model.limitTotalMin;
    everyGridLimitMin = model.everyGridLimitMin;
    useOwnBase = "0";
    gridLineType = "1";
}

bool EXQuantSaveStrategyConfig::isCustomHasEmpty() const {
    return lowestPrice.empty() || highestPrice.empty() || gridNumber.empty() || totalQuoteAmount.empty();
}

bool EXQuantSaveStrategyConfig::isAiHasEmpty() const {
    return totalQuoteAmount.empty();
}

void EXQuantSaveStrategyConfig::clearAIConfig() {
    totalQuoteAmount.clear();
    stopLowPrice.clear();
    stopHighPrice.clear();
}

void EXQuantSaveStrategyConfig::clearCustomConfig() {
    clearAIConfig();
    lowestPrice.clear();
    highestPrice.clear();
    gridNumber.clear();
}

}  // namespace Tradehall
