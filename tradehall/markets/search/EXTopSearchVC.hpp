/*
 * Declares the table page that fronts EXTopSearchVm: rows come straight from the model's hot list,
 * while history, stars and ticker updates have their own entry points here. A chosen term leaves
 * through tagSignal, which MarketSearchVC subscribes to and copies into its search field. The
 * ticker hold is tied to the page being shown, so appearance and app-activity callbacks matter as
 * much as the table ones.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"
#include "tradehall/markets/search/EXTopSearchHistoryV.hpp"
#include "tradehall/markets/search/EXTopSearchVm.hpp"

namespace Tradehall {

// The page the pair search shows while its text is empty: the recent search
// terms as tags over the server's ranked hot list, with live prices and stars.
class EXTopSearchVC : public BaseVC,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate,
                      public Keelbase::EXEmptyDataSetable {
public:
    static constexpr platform::CGFloat kSectionHeaderHeight = 52;
    // The model may be left out, as MarketSearchVC does. Passing one made by EXTopSearchVm::create
    // with its own api and stream decides where the list and prices come from.
    static std::shared_ptr<EXTopSearchVC> create(std::shared_ptr<EXTopSearchVm> model = nullptr);
    explicit EXTopSearchVC(std::shared_ptr<EXTopSearchVm> model);

    // A BehaviorSubject replays its latest value to each new subscriber, so the first thing heard
    // may be the initial empty string; subscribers have to skip it.
    rx::BehaviorSubject<std::string> tagSignal{""};
    const std::shared_ptr<EXTopSearchVm>& model() const { return vm_; }
    const std::vector<std::string>& searchHistorys() const { return vm_->searchHistorys; }
    // This is the model's own vector, not a copy. A fetch reply replaces its contents, so don't
    // keep references to entries across one.
    const std::vector<EXHomeTicker>& topSearchList() const { return vm_->topSearchList; }

    const std::shared_ptr<platform::UITableView>& searchTable();
    const std::shared_ptr<EXTopSearchHistoryV>& searchHistory();
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& titleV();

    void loadHistory();
    void removeHistories();
    void observeMarketStream();
    void applyTicker(const EXTickerModel& tick, const std::string& pairSymbol);
    void toggleFavorite(const std::string& symbol, platform::UIButton& star);
    void openPair(int row);

    // While the page is shown, its batch ends when the program leaves the
    // foreground and comes back with it.
    void appActiveStateChanged(bool willResignActive) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Read live from the model: the count changes as soon as a reply replaces the list, and a row
    // number from before may then lie past the end.
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(vm_->topSearchList.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXTopSearchCell::kRowHeight;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    // Must not be null, since the inline accessors and the row count dereference it unchecked.
    std::shared_ptr<EXTopSearchVm> vm_;
    // The hot list's tickers, held while the screen shows and the program is active.
    Keelbase::ShownHold tickers_;
    bool resignedActive_ = false;
    std::shared_ptr<platform::UITableView> searchTable_;
    std::shared_ptr<EXTopSearchHistoryV> searchHistory_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> titleV_;
    std::shared_ptr<platform::UIView> sectionHeader_;
    // Declared last and therefore destroyed first, so its subscriptions end before the views and
    // the model are released.
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
