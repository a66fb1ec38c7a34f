#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/market/EXHomeTicker.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/markets/search/EXSearchContracts.hpp"
#include "tradehall/markets/search/EXTopSearchCell.hpp"

namespace Tradehall {

class UserSymbolsVM;

// The ticker record a spot result shows: the pair's shared fields, with the
// price and change that the pair record alone gives (none yet).
EXHomeTicker searchTickerFromPair(const CoinMapEntity& pair);

// The channel on which a contract's tickers arrive.
std::string contractTickerChannel(const EXSearchContractInfo& contract);

// One tab of the search results: spot pairs or contracts, with live prices,
// stars and the pair's detail on a tap.
class EXTopSearchResultListVC : public BaseVC,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate,
                                public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXTopSearchResultListVC> create(EXMarketSegmentType type);
    EXTopSearchResultListVC();

    EXMarketSegmentType vcType = EXMarketSegmentType::exchange;
    CoinMapList dataSources;
    std::vector<EXSearchContractItem> contractDataSources;
    std::shared_ptr<UserSymbolsVM> coinUsrWm;

    const std::shared_ptr<platform::UITableView>& searchTable();
    const std::shared_ptr<platform::UIView>& listView() { return view(); }
    int rowCount() const;

    // The rows changed: their tickers are held instead, while the list is shown.
    void followResults();
    void bindTickerStream();
    void applySpotTicker(const EXTickerModel& tick, const std::string& pairSymbol);
    void applyContractTicker(const EXSearchContractTicker& ticker);
    void refreshContractRow(const EXSearchContractItem& item);
    void toggleFavorite(const std::string& id, platform::UIButton& star);
    void openResult(int row);

    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return rowCount(); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXTopSearchCell::kRowHeight;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    EXMarketSubscription holdSpotTickers() const;
    EXMarketSubscription holdContractTickers() const;

    std::shared_ptr<platform::UITableView> searchTable_;
    // The found rows' tickers while the page shows, spot or contract by the list's kind.
    Keelbase::ShownHold tickers_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
