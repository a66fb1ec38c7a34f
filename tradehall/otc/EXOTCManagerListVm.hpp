#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/otc/EXOTCManagerEntity.hpp"

namespace Tradehall {

// The pages of the user's own adverts of one side. A refresh supersedes the
// page out, so an earlier side's or switch's page never lands over it; a
// next page waits for the one out. The list has no end: a pull after the
// last page asks for the following one, which adds nothing.
class EXOTCManagerListVm : public std::enable_shared_from_this<EXOTCManagerListVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXOTCManagerListVm> create() { return std::make_shared<EXOTCManagerListVm>(); }

    // A current page's adverts; `first` when they replace the list.
    std::function<void(const std::vector<EXOTCManagerAdListEntity>& adverts, bool first)> onPage;
    // A current page failed (the network layer showed its toast); the next pull asks for it again.
    std::function<void()> onLost;

    // Page one again when `refresh`, else the next page; false when nothing
    // was sent because a page is out.
    bool load(bool refresh, const std::string& type, const std::string& closeHide);
    // The page a pull for more asks for next.
    int nextPage() const { return pages_.nextPage(); }
    bool loading() const { return pages_.loading(); }

private:
    Keelbase::Pager pages_{kPageSize};
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
