#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/screens/ShownHolds.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"

namespace platform {
class UIImageView;
}

namespace Tradehall {

// The drawer's search input: a rounded box with the search icon before a
// plain text field.
class EXDrawerSearchBar : public platform::UIView {
public:
    static std::shared_ptr<EXDrawerSearchBar> create();
    EXDrawerSearchBar();

    const std::shared_ptr<platform::UITextField>& searchField() const { return searchField_; }
    const std::shared_ptr<platform::UIImageView>& searchIcon() const { return searchIcon_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UIImageView> searchIcon_;
    std::shared_ptr<platform::UITextField> searchField_;
};

// The side drawer in which a screen switches its pair: a heading, a search
// input, the favourites tab and the zone tabs of the drawer's kind, and the
// pairs of the selected tab with live prices from one recorded "sub_batch".
// The host opens and closes it; the drawer subscribes when a tab is chosen
// and the host ends that subscription when it closes the drawer.
class EXDrawerHub : public platform::UIView,
                    public platform::UITableViewDataSource,
                    public platform::UITableViewDelegate,
                    public segmentedtitle::SegmentedTitleViewDelegate,
                    public Keelbase::EXEmptyDataSetable {
public:
    static constexpr const char* kSubBatchCbid = "drawerHubSubBatch";
    static constexpr platform::CGFloat kRowHeight = 64;

    static std::shared_ptr<EXDrawerHub> make(HubNavType drawerType, const std::string& symbol, bool fromKline);
    EXDrawerHub();
    ~EXDrawerHub() override;

    std::function<void(const std::shared_ptr<CoinDetailsEntity>&)> clickCellBlock;
    std::function<void(const std::shared_ptr<CoinDetailsEntity>&)> clickCellFavorityBlock;
    HubNavType drawerType = HubNavType::trade;
    platform::CGFloat menuBarHeight = 40;
    int currentIdx = 0;
    std::vector<std::shared_ptr<CoinDetailsEntity>> rowDatas;
    std::vector<std::string> titleNames;
    std::string symbol;
    std::string searchKey;
    std::vector<std::string> symbolsAry;

    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& pageTitleView() const { return pageTitleView_; }
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UITableView>& drawerTable();
    const std::shared_ptr<platform::UIView>& lineV();
    const std::shared_ptr<EXDrawerSearchBar>& drawerSearchBar();

    virtual void setupViews();
    virtual void reloadRows();
    // The ticker channels of the rows shown now, less the host's own.
    virtual std::string tickerChannels() const;
    virtual void applyTicker(const std::string& pairSymbol, const platform::ValueObject& frame);
    // A tab was chosen: the rows are rebuilt and their channels held instead
    // of the last ones.
    void selectZone(int index);
    // The index the tab bar starts on: the first zone while there are no
    // favourites and there is a zone, else the favourites.
    int initialZoneIndex() const;
    // Selects a tab as the host does when it opens the drawer; the switch
    // runs also when the tab is already selected.
    void resetZoneSelection(int index);

    // The channels held now; empty when none.
    std::string subscribedChannels() const { return tickers_.holds() ? subscribedChannels_ : std::string(); }
    // The shown tab's batch as chosen last (the same record each time), for
    // the drawer's container to hold while it is open.
    [[nodiscard]] EXMarketSubscription holdTickers() const;
    // The container's hold on that batch, renewed when a tab is chosen.
    void followTickers(Keelbase::ShownHold hold) { tickers_ = std::move(hold); }

    // Table
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
    // Tab bar
    void didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) override;

    void layoutSubviews() override;

private:
    // The kind's raw zone names, in tab order after the favourites.
    std::vector<std::string> zoneNames() const;
    CoinMapList candidatePairs(const std::string& zone) const;
    void bindSearch();
    void bindStream();
    void fillRow(platform::UITableViewCell& cell, const std::shared_ptr<CoinDetailsEntity>& row);

    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> pageTitleView_;
    std::shared_ptr<platform::UITableView> drawerTable_;
    std::shared_ptr<platform::UIView> lineV_;
    std::shared_ptr<platform::UIView> tabSeparator_;
    std::shared_ptr<EXDrawerSearchBar> drawerSearchBar_;
    bool fromKline_ = false;
    bool reportedInitialZone_ = false;
    std::string subscribedChannels_;
    Keelbase::ShownHold tickers_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
