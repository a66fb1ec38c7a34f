#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXSTransactionListView.hpp"
#include "swap/orders/EXSwapAllTransactionsVm.hpp"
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
// orders, order history, profit records) under the filter bar; its model
// holds the filters, the pages and the cancels, and the screen draws them.
class EXSwapAllTransactionsVC : public EXSNavCustomVC,
                                public segmentedtitle::SegmentedTitleViewDelegate,
                                public segmentedtitle::ListContainerDataSource {
public:
    static std::shared_ptr<EXSwapAllTransactionsVC> create() { return std::make_shared<EXSwapAllTransactionsVC>(); }

    static constexpr int kPageSize = EXSwapAllTransactionsVm::kPageSize;

    // The contract the screen opens on; id -1 stands for every contract.
    std::optional<EXSwapItemModel> itemModel;
    std::shared_ptr<EXSwapAllTransactionsVm> vm = EXSwapAllTransactionsVm::create();
    const std::vector<EXSwapTransactionType> listTypes{EXSwapTransactionType::current, EXSwapTransactionType::history,
                                                       EXSwapTransactionType::profitRecord};
    std::vector<std::shared_ptr<EXSTransactionListView>> listViews;

    // The page the next load-more of a tab asks for.
    int page(int tab) const { return vm->page(tab); }

    const std::shared_ptr<platform::UIButton>& cancelAllButton();
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& topView();
    const std::shared_ptr<EXSCategaryView>& cateGoryView();
    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();
    const std::shared_ptr<EXSTransactionListView>& currentTransactionView();
    const std::shared_ptr<EXSTransactionListView>& historyTransactionView();
    const std::shared_ptr<EXSTransactionListView>& profitRecordView();

    void viewDidLoad() override;
    void setNavCustomV() override;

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
    void bindModel();
    void initLayout();
    void attachRefresh(int tab);
    void showRows(int tab);
    void showTabChrome();
    void setCategoryBtnTitle();
    void endRefresh(int tab);
    void resetFooter();
    void updateCancelAllButton();
    void showActionSheet(const std::vector<std::string>& titles, int selected, std::function<void(int)> chosen);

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
