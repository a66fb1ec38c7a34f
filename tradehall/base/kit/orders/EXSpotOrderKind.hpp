#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Tradehall {

class AppAPIEndPoint;
class EXCurrentEntrustTC;
class EXCurrentEntrustVC;
class EXCurrentEntrustView;
class EXHistoryDetailVC;
class EXHistoryEntrustTC;
class EXHistoryEntrustVC;
class EXHistoryEntrustView;
struct EXCurrentEntrustArr;
struct EXCurrentEntrustEntity;
struct EXHistoryEntrustArr;

// What the spot account's order screens ask and show. The margin account's
// kind (`EXLeverOrderKind`) answers the same questions for its screens; the
// screens and lists themselves are shared.
struct EXSpotOrderKind {
    using Filter = std::map<std::string, std::string>;

    using CurrentPage = EXCurrentEntrustVC;
    using HistoryPage = EXHistoryEntrustVC;
    // Tapping the tab already shown loads it again.
    static constexpr bool kShownTabReloads = true;

    using CurrentCell = EXCurrentEntrustTC;
    using CurrentReply = EXCurrentEntrustArr;
    static Filter currentFilter() { return {}; }
    // "side" and "type" go out only once chosen, and then even when empty.
    static AppAPIEndPoint currentOrders(const std::string& symbol, const Filter& filter);
    // The limit note always shows under the open orders.
    static bool showsListNote(std::size_t, const Filter&) { return true; }
    static constexpr bool kLeverCancel = false;

    using HistoryCell = EXHistoryEntrustTC;
    using HistoryOrder = EXCurrentEntrustEntity;
    using HistoryReply = EXHistoryEntrustArr;
    static constexpr const char* kTimePattern = "MM/dd HH:mm:ss";
    // "status" goes out only once chosen; the times when the filter has them.
    static AppAPIEndPoint historyOrders(const std::string& symbol, int page, const std::string& isShowCanceled,
                                        const Filter& filter);
    static void showDetail(EXHistoryDetailVC& detail, const HistoryOrder& order);
};

}  // namespace Tradehall
