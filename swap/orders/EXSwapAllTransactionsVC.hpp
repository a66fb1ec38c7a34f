#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "keelbase/net/MoneyAction.hpp"

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXSTransactionListView.hpp"
#include "swap/ui/EXCOCustomBaseView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace Keelbase {
class EKMaskSegmentDatasource;
}  // namespace Keelbase

namespace Swap {

// The all-orders screen's filter bar: contract, price type and order type
// (or side), each a drop-down button sized to its title.
class EXSCategaryView : public EXCOCustomBaseView {
public:
    using EXCOCustomBaseView::EXCOCustomBaseView;

    std::shared_ptr<platform::UIStackView> container;
    std::shared_ptr<EXSDirectionButton> coinBtn, entrustmentBtn, allBtn;

    // Each titled button takes the width of its title.
    void relayouBtns();

protected:
    void setSubView() override;
};

// The signed-in user's orders of one contract in three tabs (current
// orders, order history, profit records), filtered by contract, price type
// and order type or side, paged by 20. Each tab keeps its own page, each
// request carries a generation, and a reply is shown only while the query
// it answers is still the one on screen.
class EXSwapAllTransactionsVC : public EXSNavCustomVC,
                                public segmentedtitle::SegmentedTitleViewDelegate,
                                public segmentedtitle::ListContainerDataSource {
public:
    static std::shared_ptr<EXSwapAllTransactionsVC> create() { return std::make_shared<EXSwapAllTransactionsVC>(); }

    static constexpr int kPageSize = 20;

    int segmentViewSelectedIndex = 0;
    // The contract listed; id -1 stands for every contract.
    std::optional<EXSwapItemModel> itemModel;
    // The last real contract chosen here.
    std::optional<EXSwapItemModel> lastItemModel;
    EXSwapTransactionType type = EXSwapTransactionType::current;
    EXSwapTransactionPriceType transactionPriceType = EXSwapTransactionPriceType::limit;
    std::vector<EXContractOrderModel> currentTransactionModelArray, historyTransactionModelArray;
    EXSwapMarketOrderType transactionWay{EXSwapMarketOrderType::Kind::allTypes};
    EXSPositionType currentType = EXSPositionType::all;
    const std::vector<EXSwapTransactionType> listTypes{EXSwapTransactionType::current, EXSwapTransactionType::history,
                                                       EXSwapTransactionType::profitRecord};
    std::vector<std::shared_ptr<EXSTransactionListView>> listViews;

    // The page the next load-more of a tab asks for.
    int page(int tab) const { return pagers_.at(static_cast<std::size_t>(tab)).nextPage(); }

    const std::shared_ptr<platform::UIButton>& cancelAllButton();
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& topView();
    const std::shared_ptr<EXSCategaryView>& cateGoryView();
    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();
    const std::shared_ptr<EXSTransactionListView>& currentTransactionView();
    const std::shared_ptr<EXSTransactionListView>& historyTransactionView();
    const std::shared_ptr<EXSTransactionListView>& profitRecordView();

    // The order types the order-type sheet offers for the price type and tab.
    std::vector<EXSwapMarketOrderType> orderTypeOptions() const;

    void viewDidLoad() override;
    void setNavCustomV() override;

    void updateWithSegmentId(int index, bool request);
    // Page 1 of the selected tab's list under the current filters.
    void restartReuqest();
    // The next page of the selected tab's list.
    void loadMore();
    void cancelTransaction(const EXContractOrderModel& order);
    void clickCancelAllButton();
    void coinBtnClick();
    void entrustmentBtnClick();
    void allBtnClick();
    void openDetail(const EXContractOrderModel& order);

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;
    int numberOfLists(segmentedtitle::ListContainerView&) override { return static_cast<int>(listTypes.size()); }
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView&,
                                                                  int index) override;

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
    std::int64_t contractId() const { return itemModel ? itemModel->instrument_id : 0; }
    void initLayout();
    void attachRefresh(int tab);
    void request(int tab, bool fresh);
    // `answered`, when given, is told whether the page came.
    void requestTransactionData(int tab, const Keelbase::Pager::Ticket& ticket,
                                std::function<void(bool)> answered = {});
    // A cancel of one order or of all, run as a money action: after a lost
    // reply the current orders are asked for again.
    Keelbase::MoneyAction& cancelAction();
    std::shared_ptr<Keelbase::MoneyAction> cancel_;
    void requestPositionHistory(const Keelbase::Pager::Ticket& ticket);
    // Whether a reply answers the query and the page out now; the page out
    // is given up when the query changed under it.
    bool isCurrent(int tab, const Query& query, const Keelbase::Pager::Ticket& ticket);
    void applyOrders(int tab, const Keelbase::Pager::Ticket& ticket, std::vector<EXContractOrderModel> orders);
    void setCategoryBtnTitle();
    void endRefresh(int tab);
    void resetFooter();
    void updateCancelAllButton();
    void showActionSheet(const std::vector<std::string>& titles, int selected, std::function<void(int)> chosen);

    std::array<Keelbase::Pager, 3> pagers_{Keelbase::Pager{kPageSize}, Keelbase::Pager{kPageSize},
                                           Keelbase::Pager{kPageSize}};
    std::shared_ptr<platform::UIButton> cancelAllButton_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> topView_;
    std::shared_ptr<Keelbase::EKMaskSegmentDatasource> segmentDataSource_;
    std::shared_ptr<platform::UIView> line_;
    std::shared_ptr<EXSCategaryView> cateGoryView_;
    std::shared_ptr<segmentedtitle::ListContainerView> listContainerView_;
    std::shared_ptr<EXSTransactionListView> currentTransactionView_, historyTransactionView_, profitRecordView_;
    rx::DisposeBag bag_;
};

}  // namespace Swap
