#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeVm.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/EXOTCVm.hpp"

namespace Tradehall {

// One page of the OTC home: other users' adverts for one coin, one fiat and
// one side, page by page.
class EXOTCHomeVc : public platform::UIViewController,
                    public EXTradeCmdProtocal,
                    public platform::UITableViewDataSource,
                    public platform::UITableViewDelegate,
                    public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXOTCHomeVc> create() { return std::make_shared<EXOTCHomeVc>(); }

    std::shared_ptr<platform::UITableView> homeTableView;
    std::optional<CoinListEntity> coinEntity;
    EXOTCSearch searchModel;
    int page = 1;
    OTCSearchParams searchParams;
    std::optional<bool> balanceEmpty;
    // The OTC balances last loaded; a picked coin is judged from them.
    std::optional<EXOTCAccountListModel> otcBalanceModel;
    bool hasPaymentType = false;
    CommonAryModel myPaymentTypeModel;
    std::string payCoin;
    // Built with the page's views: a page not shown yet has none.
    std::shared_ptr<EXFiatHeaderView> otcHeader;
    OTCTradeType tradeType = OTCTradeType::otcbuy;
    std::string symbol;
    std::shared_ptr<EXOTCVm> otcVm = EXOTCVm::create();

    void viewDidLoad() override;
    // For a page not shown yet: its coin and fiat, and its first page asked
    // for as a shown page asks, while its views wait until it is first shown.
    void loadFirstPageUnseen();
    // The OTC balance and then the payment methods, for a logged-in user.
    void loadOtcBalance();
    void applyOtcBalance(const EXOTCAccountListModel& balances);
    void loadPaymentMethods();
    // The first fiat shown at once, else the first one.
    void pickDefaultPayCoin();
    void setFilterExpanded(bool expanded);
    void loadAdverts(int number);
    void applyAdverts(int asked, const EXOTCSearch& reply);
    void showCoinPicker();
    void selectCoin(int index);
    void startTrade(const OTCSearchListItem& advert);
    // A pull: page 1 again.
    void refreshList();
    // Page 1 for a new coin, fiat or filter.
    void reloadFirstPage();
    // The fiat strip shows only while some fiats are shown at once and some folded.
    bool fiatStripShown() const;
    double headerHeight() const;
    void updateCoinTitle();

    void handleTradeCmd(const std::string& coin, const std::string& action) override;

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(searchModel.advertList.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXOTCHomeCell::kHeight;
    }

private:
    // The coin, the fiat and the observers, once, before or without the views.
    void prepare();
    void endRefresh(bool noMore);
    // The adverts' list follows its load: answered, failed with its retry,
    // or, while the desk's information that a search needs is out, awaited.
    void showListLoad(Keelbase::EXListLoad load);
    // The first page again, the desk's information first when it is missing.
    void retryAdverts();
    // Asks for the desk's information and searches again once it lands or fails.
    void awaitDesk();
    eventbus::Subscription publicInfoLanded_;
    // The page asked for the desk's information itself.
    bool deskAsked_ = false;
    // Kept for a table built after the load's news.
    Keelbase::EXListLoad listLoad_ = Keelbase::EXListLoad::awaited;
    void applyHeader();
    // The reference price shown, kept for a header built after it came.
    void showReferencePrice(std::string price);
    std::string referencePrice_;
    bool prepared_ = false;
    // The first page went out before the views; the views show it when built.
    bool askedUnseen_ = false;
    // That search is still out: a table built meanwhile shows it pulling.
    bool unseenSearching_ = false;
    // The footer's state the last reply left, for a table built after it.
    bool lastNoMore_ = false;
    void bindVm();
    bool bound_ = false;
    rx::DisposeBag bag_;
    // The pages of the adverts, the balance and the payment methods.
    std::shared_ptr<EXOTCHomeVm> homeVm_ = EXOTCHomeVm::create();
};

}  // namespace Tradehall
