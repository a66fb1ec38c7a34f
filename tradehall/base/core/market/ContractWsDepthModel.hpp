#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/chart/COChartItem.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/TickItem.hpp"

namespace Tradehall {

// The chart engine's depth level; its cumulative amount is the chart's to fill.
using COKDepthChartItem = Swap::COKDepthChartItem;
using COKDepthChartItemType = Swap::COKDepthChartItemType;

// The two sides of an order book as delivered: [price, amount, ...] entries.
struct TickModel {
    platform::Value::Array asks;
    platform::Value::Array buys;
};

// A spot depth message ("buys" is the bid side), with its chart items (all
// asks, then all bids) and the larger of the two sides' totals.
struct ContractWsDepthModel {
    std::string channel;
    std::string data;
    std::string eventRep;
    std::string status;
    std::optional<TickModel> tick;
    std::string ts;
    std::vector<COKDepthChartItem> depthDatas;
    float depthMaxAmount = 0;

    // Builds the chart items straight from the frame's levels. The levels
    // themselves are copied into `tick` only when asked: a book of 150 levels
    // a side arrives several times a second and the chart reads the items.
    static ContractWsDepthModel fromDictionary(const platform::Value::Object& frame, bool keepLevels = false);
    // The chart items and the larger side total from `tick`'s levels.
    void didFinishMapping();

private:
    void convertLevels(const platform::Value::Array& asks, const platform::Value::Array& buys);
};

// A ticker message of the detail screen.
struct EXKlineTictModel {
    std::optional<TickItem> tick;
    std::optional<std::string> ts;

    static EXKlineTictModel fromDictionary(const platform::Value::Object& frame);
};

// One deal: its time of day, side, price and volume, the latter two at the
// precisions of `coinMapEntity` when it has them.
struct EXTickDataItem {
    std::string time = "--";
    std::string side = "--";
    std::string price = "--";
    std::string vol = "--";
    int precision = 2;
    CoinMapEntity coinMapEntity;
    std::string ts;

    static EXTickDataItem fromDictionary(const platform::Value::Object& d, const CoinMapEntity& pair = {});
    void didFinishMapping();
};

// The new deals of a pushed deal message.
struct EXDealTickItem {
    std::vector<EXTickDataItem> data;
};

// A deal message: history deals under "data", pushed ones under "tick"."data".
struct EXDealTickModel {
    std::vector<EXTickDataItem> data;
    std::optional<EXDealTickItem> tick;
    std::string channel;

    static EXDealTickModel fromDictionary(const platform::Value::Object& frame, const CoinMapEntity& pair = {});
};

}  // namespace Tradehall
