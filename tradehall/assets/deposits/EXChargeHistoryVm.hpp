#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "keelbase/net/PagedList.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"

namespace Tradehall {

// The deposits, withdrawals or transfers of one coin, 20 a page. A page is
// asked for with the date range of its moment: both dates, or none.
class EXChargeHistoryVm {
public:
    static constexpr int kPageSize = 20;
    EXChargeHistoryVm();
    EXChargeHistoryVm(const EXChargeHistoryVm&) = delete;
    EXChargeHistoryVm& operator=(const EXChargeHistoryVm&) = delete;

    std::string symbol;
    EXJournalListSceneKey scene = EXJournalListSceneKey::none;
    // The filter's values: "startTime" and "endTime".
    std::map<std::string, std::string> filterParam;
    Keelbase::PagedList<FinanceItem> list;

    // The range a page is asked for with, when both dates are set.
    std::optional<std::pair<std::string, std::string>> dateRange() const;
    // Page one again, or the next page.
    void load(bool fromStart) { list.load(fromStart); }
};

}  // namespace Tradehall
