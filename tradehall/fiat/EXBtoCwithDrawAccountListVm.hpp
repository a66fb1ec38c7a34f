#pragma once

#include <memory>
#include <string>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace platform {
class UITableView;
}  // namespace platform

namespace Tradehall {

// The saved withdrawal accounts of one currency, 20 a page: a refresh
// supersedes the page out, "more" asks once, a short page is the last.
class EXBtoCwithDrawAccountListVm : public std::enable_shared_from_this<EXBtoCwithDrawAccountListVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXBtoCwithDrawAccountListVm> create() {
        return std::make_shared<EXBtoCwithDrawAccountListVm>();
    }

    Keelbase::PagedRows<EXBtoCwithDrawAccountListModel> pages{kPageSize};

    // Page 1 again, or the next page, shown on `table`.
    void loadAccounts(bool fromStart, const std::shared_ptr<platform::UITableView>& table, const std::string& symbol);

private:
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
