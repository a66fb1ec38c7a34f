#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "keelbase/ui/screens/ScreenBase.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"
#include "tradehall/markets/list/EXMarketSortType.hpp"
#include "tradehall/markets/list/HomePageHV.hpp"

namespace refresh {
class RefreshHeader;
}  // namespace refresh

namespace Tradehall {

class HomePageTC;

// The picture and button a favourites list shows when it has no row.
class EXFavoritesEmptyView : public platform::UIView {
public:
    static std::shared_ptr<EXFavoritesEmptyView> create();
    explicit EXFavoritesEmptyView(const platform::CGRect& frame = platform::CGRect{0, 0, 375, 116});
    const std::shared_ptr<platform::UIImageView>& iconImgView() const { return iconImgView_; }
    const std::shared_ptr<platform::UIButton>& actionBtn() const { return actionBtn_; }
    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIImageView> iconImgView_;
    std::shared_ptr<platform::UIButton> actionBtn_;
};

// The user's favourite spot pairs in the markets tab, in the device list's
// order unless a sort is chosen. Visible rows are subscribed in one batch and
// refreshed from the tickers every 3 seconds, in place. A long press pins or
// removes a pair; with no favourites, recommended pairs cover the list.
class EXFavoritesMarketVC : public Keelbase::ScreenBase,
                            public platform::UITableViewDataSource,
                            public platform::UITableViewDelegate,
                            public emptydata::EmptyDataSetSource,
                            public emptydata::EmptyDataSetDelegate {
public:
    static constexpr double kFlushInterval = 3.0;
    static constexpr double kSubscribeDelay = 0.3;
    static constexpr platform::CGFloat kHeaderHeight = 45;

    static std::shared_ptr<EXFavoritesMarketVC> create();
    ~EXFavoritesMarketVC() override;

    std::string favoriteSymbols;
    std::shared_ptr<UserSymbolsVM> userColletctorVm = UserSymbolsVM::create();
    CoinDetailsList marketCoins;
    // Rows (section 0) the next subscription covers.
    std::vector<int> subIdxPaths;
    // Told 1 when recommendations became favourites; the container re-checks its edit button.
    std::shared_ptr<rx::PublishSubject<int>> wsEventSubject = std::make_shared<rx::PublishSubject<int>>();
    EXMarketSortType currentSortType = EXMarketSortType::normal;
    std::unordered_map<std::string, EXTickerModel> tickerReceiver;

    const std::shared_ptr<HomePageHV>& sortMenu();
    const std::shared_ptr<platform::UITableView>& marketListTable();
    const std::shared_ptr<Keelbase::EXRecommendView>& remmondView();
    const std::shared_ptr<EXFavoritesEmptyView>& emptyView();
    bool isFlushTimerRunning() const { return flushTask_.has_value(); }

    // Rows again from the device favourites list.
    virtual void updateCollections();
    // Subscribes the tickers of `subIdxPaths` in one batch, held while the page is shown.
    void tryToSubCoins();
    // Holds no batch until asked again, and drops one due (the visit ended).
    void stopAskingTickers();
    // `tryToSubCoins` 0.3 seconds from now, replacing a pending one.
    void scheduleSubscription();
    // `subIdxPaths` = the rows on screen.
    void snapshotVisibleRows();
    void flushTickers();
    void refreshList();
    void loadFavorites();
    virtual void startTickerTimer();
    void clickSortButton(EXDoubleArrorwIconButton& button);
    // The row menu of a long press.
    void openRowMenu(const std::shared_ptr<HomePageTC>& cell);
    void goTop();
    void andOrDelete();
    void confirmRecommendations(const std::vector<std::string>& symbols);
    void beginSearch();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Table
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 56;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

    // Empty list
    std::shared_ptr<platform::UIView> customViewForEmptyDataSet(platform::UIScrollView&) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView&) override { return -174; }

private:
    void reloadRows();
    void scheduleFlush();

    std::shared_ptr<HomePageHV> sortMenu_;
    std::shared_ptr<platform::UITableView> table_;
    std::shared_ptr<Keelbase::EXRecommendView> remmondView_;
    std::shared_ptr<EXFavoritesEmptyView> emptyView_;
    std::shared_ptr<refresh::RefreshHeader> refreshHeader_;
    std::weak_ptr<HomePageTC> currentCell_;
    std::optional<platform::TaskId> flushTask_;
    std::optional<platform::TaskId> subscribeTask_;
    std::string tickerChannels() const;
    // The batch of the rows in view, once asked for on this visit.
    Keelbase::ShownHold tickers_;
    bool tickersAsked_ = false;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
