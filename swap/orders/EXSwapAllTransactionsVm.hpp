#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/models/EXSwapTransactionKinds.hpp"

namespace Swap {

// The signed-in user's orders of one contract in three tabs (current
// orders, order history, closed positions), filtered by contract, price
// type and order type or side, paged by 20. Each tab keeps its own page,
// and a reply is taken only while the query it answers is still the one
// shown. Cancelling one order or all of them is a money action: after a
// lost reply the current orders are asked for again.
class EXSwapAllTransactionsVm : public std::enable_shared_from_this<EXSwapAllTransactionsVm> {
public:
    static constexpr int kPageSize = 20;
    static constexpr int kCurrentTab = 0;
    static constexpr int kHistoryTab = 1;
    static constexpr int kProfitTab = 2;

    static std::shared_ptr<EXSwapAllTransactionsVm> create() { return std::make_shared<EXSwapAllTransactionsVm>(); }

    int tab = kCurrentTab;
    // The contract listed; id -1 stands for every contract.
    std::optional<EXSwapItemModel> itemModel;
    // The last real contract chosen.
    std::optional<EXSwapItemModel> lastItemModel;
    EXSwapTransactionPriceType priceType = EXSwapTransactionPriceType::limit;
    EXSwapMarketOrderType orderType{EXSwapMarketOrderType::Kind::allTypes};
    EXSPositionType side = EXSPositionType::all;

    std::vector<EXContractOrderModel> currentOrders, historyOrders;
    std::vector<EXSwapPositionModel> positions;

    // The screen opens on `item`, on the tab chosen.
    void open(std::optional<EXSwapItemModel> item);
    EXSwapTransactionType transactionType() const;
    std::int64_t contractId() const { return itemModel ? itemModel->instrument_id : 0; }
    const Keelbase::Pager& pager(int list) const { return pagers_.at(static_cast<std::size_t>(list)); }
    // The page the next load-more of a tab asks for.
    int page(int list) const { return pager(list).nextPage(); }
    // The order types the order-type sheet offers for the price type and tab.
    std::vector<EXSwapMarketOrderType> orderTypeOptions() const;
    // The cancel-all button shows.
    bool canCancelAll() const { return tab == kCurrentTab && !currentOrders.empty(); }

    // Another tab: its order type back to all, "every contract" back to the
    // last real one. Nothing is asked.
    void selectTab(int index);
    // Each filter change asks for page 1 of the tab shown.
    void choosePriceType(EXSwapTransactionPriceType type);
    void chooseOrderType(const EXSwapMarketOrderType& type);
    void chooseSide(EXSPositionType chosen);
    void chooseContract(const EXSwapItemModel& item);

    // Page 1 (`fresh`) or the next page of a tab under the filters shown.
    void request(int list, bool fresh);

    // Cancels one order, or every open order of the contract; false when
    // nothing was sent (no order id, or held).
    bool cancel(const EXContractOrderModel& order);
    bool cancelAll();
    Keelbase::MoneyAction& cancelAction();

    // A tab's rows changed.
    std::function<void(int list)> onRows;
    // No contract or no user: both order lists were emptied.
    std::function<void()> onCleared;
    // A tab's request answered or failed: its pulls end.
    std::function<void(int list)> onSettled;
    // Nothing more to ask for a tab.
    std::function<void(int list)> onNothingToAsk;
    // The cancel was done (the lists are asked for again) or refused.
    std::function<void()> onCancelled;
    std::function<void()> onCancelRefused;
    // What the cancel action says: its outcome not known.
    std::function<void(const std::string&)> onSay;

private:
    // What a list request asks, to tell a current reply from a stale one.
    struct Query {
        int tab = 0;
        std::int64_t contractId = 0;
        EXSwapTransactionPriceType priceType = EXSwapTransactionPriceType::limit;
        std::string type;
        EXSPositionType side = EXSPositionType::all;
        bool operator==(const Query&) const = default;
    };
    Query currentQuery() const;
    Keelbase::Pager& pagerOf(int list) { return pagers_.at(static_cast<std::size_t>(list)); }
    bool isCurrent(int list, const Query& query, const Keelbase::Pager::Ticket& ticket);
    // `answered`, when given, is told whether the page came.
    void requestOrders(int list, const Keelbase::Pager::Ticket& ticket, std::function<void(bool)> answered = {});
    void requestPositions(const Keelbase::Pager::Ticket& ticket);
    void applyOrders(int list, const Keelbase::Pager::Ticket& ticket, std::vector<EXContractOrderModel> orders);

    std::array<Keelbase::Pager, 3> pagers_{Keelbase::Pager{kPageSize}, Keelbase::Pager{kPageSize},
                                           Keelbase::Pager{kPageSize}};
    std::shared_ptr<Keelbase::MoneyAction> cancel_;
    // Whether `currentOrders` came for the contract shown, and the order the last one cancel was for.
    bool currentLoaded_ = false;
    std::int64_t cancelling_ = 0;
    rx::DisposeBag bag_;
};

}  // namespace Swap
