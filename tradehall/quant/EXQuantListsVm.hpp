#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/quant/EXQuantModels.hpp"

namespace Tradehall {

// A strategy's finished pairs, 20 a page; each row takes the strategy's
// status, and the reply that counts brings the pairs' count.
class EXQuantDoneVm : public std::enable_shared_from_this<EXQuantDoneVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXQuantDoneVm> create(std::string sid) {
        return std::make_shared<EXQuantDoneVm>(std::move(sid));
    }
    explicit EXQuantDoneVm(std::string sid) : sid(std::move(sid)) {}

    std::string sid;
    std::string strategyStatus;
    Keelbase::PagedRows<EXOrderedGridListItem> pages{kPageSize};
    std::function<void(const std::string&)> onCount;
    std::function<void()> onRows;
    std::function<void()> onSettled;

    // Page 1 again, or the next page.
    void load(bool fromStart);

private:
    rx::DisposeBag bag_;
};

// The user's finished strategies of one pair, 20 a page.
class EXQuantHistoryListVm : public std::enable_shared_from_this<EXQuantHistoryListVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXQuantHistoryListVm> create() { return std::make_shared<EXQuantHistoryListVm>(); }

    Keelbase::PagedRows<EXQuantStrategyListItem> pages{kPageSize};
    std::function<void()> onRows;
    std::function<void()> onSettled;

    // Page 1 again, or the next page, of the pair's name; none while logged out.
    void load(const std::string& name, bool fromStart);

private:
    rx::DisposeBag bag_;
};

// A running strategy's pending grid prices, asked for on every poll; a reply
// older than one already shown says less than it and is dropped.
class EXQuantPendingVm : public std::enable_shared_from_this<EXQuantPendingVm> {
public:
    static std::shared_ptr<EXQuantPendingVm> create(std::string sid) {
        return std::make_shared<EXQuantPendingVm>(std::move(sid));
    }
    explicit EXQuantPendingVm(std::string sid) : sid(std::move(sid)) {}

    std::string sid;
    std::function<void(const EXOrderingGridListModel&)> onGrids;

    void load();

private:
    std::uint64_t asked_ = 0;
    std::uint64_t applied_ = 0;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
