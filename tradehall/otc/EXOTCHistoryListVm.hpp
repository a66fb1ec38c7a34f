#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"

namespace Tradehall {

struct EXOTCHistoryModel;

// The pages of the user's OTC orders under a filter: a refresh (page 1, a
// new filter) supersedes the page out, "more" goes once for the page after
// the last shown, and a page whose reply is lost is asked again by the next
// pull. A coin typed by its shown name is asked for by its name.
class EXOTCHistoryListVm : public std::enable_shared_from_this<EXOTCHistoryListVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXOTCHistoryListVm> create() { return std::make_shared<EXOTCHistoryListVm>(); }

    std::map<std::string, std::string> filterParam;
    // A current page's reply, and the page it answers.
    std::function<void(const EXOTCHistoryModel& reply, int page)> onPage;
    // A current page's reply never came or was refused.
    std::function<void(int page)> onPageLost;

    // The page asked for; none when nothing was sent (a page is out, or the last one is shown).
    std::optional<int> load(bool refresh);
    const Keelbase::Pager& pages() const { return pages_; }

    // The request of one page under `filter`.
    static AppAPIEndPoint pageRequest(const std::map<std::string, std::string>& filter, int page);

private:
    Keelbase::Pager pages_{kPageSize};
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
