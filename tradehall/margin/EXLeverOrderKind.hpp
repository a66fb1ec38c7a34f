#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Tradehall {

class AppAPIEndPoint;
class EXHistoryDetailVC;
class EXLeverageCurrentTC;
class EXLeverageCurrentVC;
class EXLeverageCurrentView;
class EXLeverageHistoryTC;
class EXLeverageHistoryVC;
class EXLeverageHistoryView;
struct EXLeverCurrentModel;
struct EXLeverageHistoryDetailModel;
struct EXLeverageHistoryModel;

// What the margin account's order screens ask and show, where they differ
// from the spot account's (`EXSpotOrderKind`): the margin paths and their
// parameters, the limit note's rule, the margin cancel, the rows' dashed
// times and the detail's margin mode.
struct EXLeverOrderKind {
    using Filter = std::map<std::string, std::string>;

    using CurrentPage = EXLeverageCurrentVC;
    using HistoryPage = EXLeverageHistoryVC;
    // Tapping the tab already shown changes nothing.
    static constexpr bool kShownTabReloads = false;

    using CurrentCell = EXLeverageCurrentTC;
    using CurrentReply = EXLeverCurrentModel;
    static Filter currentFilter() { return {{"isShowCanceled", "0"}}; }
    // The status filter belongs to the history; open orders never send it.
    static AppAPIEndPoint currentOrders(const std::string& symbol, const Filter& filter);
    // The note shows under a list that has orders, unless the filter names a
    // market of its own.
    static bool showsListNote(std::size_t count, const Filter& filter);
    static constexpr bool kLeverCancel = true;

    using HistoryCell = EXLeverageHistoryTC;
    using HistoryOrder = EXLeverageHistoryDetailModel;
    using HistoryReply = EXLeverageHistoryModel;
    static constexpr const char* kTimePattern = "MM-dd HH:mm:ss";
    // "status" always goes out, possibly empty.
    static AppAPIEndPoint historyOrders(const std::string& symbol, int page, const std::string& isShowCanceled,
                                        const Filter& filter);
    static void showDetail(EXHistoryDetailVC& detail, const HistoryOrder& order);
};

}  // namespace Tradehall
