#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

// Whether the user's past orders are marked on the contract charts.
inline constexpr const char* kSwapKlineHistoryShowKey = "swapKlineHistoryShow";
bool exsOrderMarksShown();

// An order's time as written ("created_at", milliseconds); none unless the
// whole text is one integer.
std::optional<std::int64_t> exsOrderMilliseconds(std::string_view text);

// The user's past orders as buy and sell marks on one chart's candles.
// Each order marks the candle its time falls in (from the candle's start up
// to the next one's). The bars are in time order, as every chart holds them
// (merged by id), so they are searched once per order: a long history costs
// little more than the orders themselves.
void exsMarkOrderBars(const std::vector<EXContractOrderModel>& orders, std::string_view interval,
                      std::vector<EXSKLineChartItem>& bars);

// A contract chart screen's marks as its bars come: `lastMarked` is the last
// bar it marked and `newestMarked` whether the newest bar has its marks yet.
// A page of history is marked whole, its last bar kept; with no orders nothing changes.
void exsMarkHistoryPage(const std::vector<EXContractOrderModel>& orders, std::string_view interval,
                        std::vector<EXSKLineChartItem>& bars, EXSKLineChartItem& lastMarked, bool& newestMarked);
// The live bar: an update of the last marked bar keeps its marks, a newer bar is marked once.
void exsMarkLiveBar(const std::vector<EXContractOrderModel>& orders, std::string_view interval, EXSKLineChartItem& bar,
                    EXSKLineChartItem& lastMarked, bool& newestMarked);

// Takes the marks away.
void exsClearOrderMarks(std::vector<EXSKLineChartItem>& bars);

// Copies the marks of `marked` onto the bars of `current` with the same id;
// bars that came since keep theirs.
void exsApplyMarksById(const std::vector<EXSKLineChartItem>& marked, std::vector<EXSKLineChartItem>& current);

// Marks a copy off the main queue and hands the marked bars back on it.
void exsMarkOrderBarsInBackground(std::vector<EXSKLineChartItem> bars, std::vector<EXContractOrderModel> orders,
                                  std::string interval, std::function<void(std::vector<EXSKLineChartItem>)> done);

}  // namespace Swap
