#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The K-line views' records; the trading page only names them.
struct EXSCoinMapEntity;
class EXSKLineChartItem;
struct EXSTickItem;
class COKDepthChartItem;

// One change the trading page's view model announces. The kinds keep their
// declared order; the first eight carry a value, the others none.
struct EXContractEvent {
    enum class Kind {
        KLineChangedEntity,
        KLineHistory,
        KLineHistoryFinish,
        KLineData,
        KLinePrice,
        KLineDepthChart,
        updateIndexPrice,
        publicMarketData,
        positionData,
        currentEntrustmentData,
        planEntrustmentData,
        updateItemModel,
        updateUserConfig,
        reloadData,
        logSuccess,
        updateRate,
        updateTicer,
        depthData,
        updateOpenUnit,
        setFuturesDataUpdata,
        refreshLoginSuccess,
        refreshLogout,
        sl_showOpenContractView,
        kycLimitValite,
        lineChange,
        wslineChange,
        closePositionSuccess,
        cancelPositionSuccess,
    };

    struct KLineHistoryValue {
        std::shared_ptr<const std::vector<EXSKLineChartItem>> items;
        bool prePage = false;
    };
    struct KLineDepthChartValue {
        std::shared_ptr<const std::vector<COKDepthChartItem>> chartItem;
        std::string price;
    };
    // The value of each carrying kind, in the kinds' order; monostate for the plain ones.
    using Value = std::variant<std::monostate, std::shared_ptr<const EXSCoinMapEntity>, KLineHistoryValue, bool,
                               std::shared_ptr<const EXSKLineChartItem>, std::shared_ptr<const EXSTickItem>,
                               KLineDepthChartValue, EXPricelistModel, SLPublicMarketInfo>;

    Kind kind = Kind::reloadData;
    Value value;

    // A kind that carries no value.
    static EXContractEvent plain(Kind kind) { return {kind, std::monostate{}}; }
    static EXContractEvent KLineChangedEntity(std::shared_ptr<const EXSCoinMapEntity> entity) {
        return {Kind::KLineChangedEntity, std::move(entity)};
    }
    static EXContractEvent KLineHistory(std::shared_ptr<const std::vector<EXSKLineChartItem>> items, bool prePage) {
        return {Kind::KLineHistory, KLineHistoryValue{std::move(items), prePage}};
    }
    static EXContractEvent KLineHistoryFinish(bool finished) { return {Kind::KLineHistoryFinish, finished}; }
    static EXContractEvent KLineData(std::shared_ptr<const EXSKLineChartItem> item) {
        return {Kind::KLineData, std::move(item)};
    }
    static EXContractEvent KLinePrice(std::shared_ptr<const EXSTickItem> item) {
        return {Kind::KLinePrice, std::move(item)};
    }
    static EXContractEvent KLineDepthChart(std::shared_ptr<const std::vector<COKDepthChartItem>> chartItem,
                                           std::string price) {
        return {Kind::KLineDepthChart, KLineDepthChartValue{std::move(chartItem), std::move(price)}};
    }
    static EXContractEvent updateIndexPrice(EXPricelistModel item) { return {Kind::updateIndexPrice, std::move(item)}; }
    static EXContractEvent publicMarketData(SLPublicMarketInfo info) {
        return {Kind::publicMarketData, std::move(info)};
    }

    // Whether this kind carries a value.
    static constexpr bool carriesValue(Kind kind) { return kind <= Kind::publicMarketData; }

    // The carried value of a kind; null when the event is of another kind.
    const EXPricelistModel* indexPrice() const { return std::get_if<EXPricelistModel>(&value); }
    const SLPublicMarketInfo* marketInfo() const { return std::get_if<SLPublicMarketInfo>(&value); }
};

// The kind's name as declared, for logs and tests.
std::string_view eventName(EXContractEvent::Kind kind);

}  // namespace Swap
