#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/screens/ScreenBase.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/markets/list/EXMarketListModel.hpp"
#include "tradehall/markets/list/HomePageHV.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace Tradehall {

// One quote market's page of the spot segment: its zones, the sort header and
// the rows, kept live from the stream's tickers in 3-second flushes that
// re-bind the visible cells in place.
class EXMarketListVc : public Keelbase::ScreenBase,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate,
                       public Keelbase::EXEmptyDataSetable {
public:
    static constexpr double kFlushInterval = 3.0;
    static constexpr double kReportDelay = 3.0;
    static constexpr double kGuideDelay = 0.5;

    static std::shared_ptr<EXMarketListVc> create();
    ~EXMarketListVc() override;

    EXMarketListModel model;
    std::optional<double> track_begin;
    std::optional<double> track_end;

    const std::string& symbol() const { return model.symbol; }
    void setSymbol(std::string quote) { model.symbol = std::move(quote); }

    void bindMarketsAndZone(std::vector<CoinDetailsList> markets, std::vector<EXCoinZoneType> zones);
    // What the catalogue brought this page: its pairs (a page of none says
    // so), or, when none of the catalogue's pairs could be read, a failed
    // load whose retry asks for the catalogue again.
    void setCatalogueRead(bool read);
    // Subscribes the page's ticker channels in one "sub_batch", held while the
    // page is shown.
    void tryToSubCoins();
    // Holds no batch until the pages ask again (the program went to the background).
    void stopAskingTickers();
    // A ticker routed here by the hub while this page is shown.
    void receiveTicker(const std::string& pair, const EXTickerModel& ticker);
    // Applies the waiting tickers and re-binds the visible rows they changed.
    void flush();
    // Refreshes the rows a review snapshot carries and re-binds the visible
    // ones at once, in place, whenever the rows were bound.
    void applyReview(const platform::Value::Object& review);
    // The zone bar's choice.
    void pageTitleViewSelectedIndex(int index);
    // The sort header's report.
    void clickSortButton(EXDoubleArrorwIconButton& button);

    const std::shared_ptr<platform::UITableView>& marketListTable();
    const std::shared_ptr<HomePageHV>& sortMenu();
    // The zone bar's buttons, one per title; empty without zone titles.
    const std::vector<std::shared_ptr<platform::UIButton>>& zoneButtons() const { return zoneButtons_; }
    bool isFlushTimerRunning() const { return flushTask_.has_value(); }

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
    // Opens the tapped pair's detail screen.
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    void scrollViewDidEndDragging(platform::UIScrollView&, bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView&) override;

private:
    // On screen with nothing presented over it or its holders.
    bool isUncovered() const;
    void buildZoneBar();
    void layoutPage();
    void snapshotVisibleRows();
    void scheduleFlush();
    void bindRow(int row);
    // A row's cell bound to its record as the table's own ask binds it.
    static void bindShownRow(HomePageTC& cell, const std::shared_ptr<CoinDetailsEntity>& record);

    std::shared_ptr<platform::UITableView> table_;
    std::shared_ptr<HomePageHV> sortMenu_;
    std::shared_ptr<platform::UIView> zoneBg_;
    std::vector<std::shared_ptr<platform::UIButton>> zoneButtons_;
    std::optional<platform::TaskId> flushTask_;
    // The batch of the rows in view, once the pages asked for it on this visit.
    Keelbase::ShownHold tickers_;
    bool tickersAsked_ = false;
    std::optional<platform::TaskId> reportTask_;
};

}  // namespace Tradehall
