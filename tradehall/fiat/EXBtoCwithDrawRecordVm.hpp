#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/fiat/EXBtoCwithRecordModel.hpp"

namespace platform {
class UITableView;
}  // namespace platform

namespace Tradehall {

// The fiat deposit or withdrawal records of one currency, 20 a page: a
// refresh supersedes the page out, "more" asks once, a short page is the last.
class EXBtoCwithDrawRecordVm : public std::enable_shared_from_this<EXBtoCwithDrawRecordVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXBtoCwithDrawRecordVm> create() { return std::make_shared<EXBtoCwithDrawRecordVm>(); }

    Keelbase::PagedRows<EXBtoCwithRecordListModel> pages{kPageSize};

    // Page 1 again, or the next page, of the deposits (type "0") or the
    // withdrawals, shown on `table`; dates from the filter's "startTime" and "endTime".
    void load(bool fromStart, const std::shared_ptr<platform::UITableView>& table, const std::string& type,
              const std::string& symbol, const std::map<std::string, std::string>& filter);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
