#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/markets/EXCOMarketSortType.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/ui/EXSBaseVC.hpp"

namespace Swap {

// What the contract markets' live lists share: the sort header over rows of
// 56 points, a sort column's choice, and the pass that applies the held
// tickers every few seconds. Each list keeps its rows and how tickers reach them.
class EXCoTickerPage : public EXSBaseVC,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate,
                       public segmentedtitle::ListContainerList,
                       public Keelbase::EXEmptyDataSetable {
public:
    static constexpr double kFlushInterval = 3.0;

    // `sortMenuBackground`: the header's face; none keeps the header's own.
    explicit EXCoTickerPage(platform::UIColorPtr sortMenuBackground = nullptr);
    ~EXCoTickerPage() override;

    EXCOMarketSortType currentSortType = EXCOMarketSortType::normal;
    std::vector<platform::NSIndexPath> subIdxPaths;

    virtual void setRowDatas(std::vector<EXSwapItemModel> rows) = 0;
    virtual std::vector<EXSwapItemModel> getSortCoins() const = 0;
    // Applies what tickers came to the rows on screen.
    virtual void handleReceiver() = 0;
    virtual const std::shared_ptr<platform::UITableView>& marketListTable() = 0;

    const std::shared_ptr<EXSHomePageHV>& sortMenu();
    // A column tapped in the sort header: its order, or the list's own when
    // the column turned back to none.
    void handleMenuBarAction(EXCODoubleArrorwIconButton& sender);

    std::shared_ptr<platform::UIView> listView() override { return view(); }
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 56;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override;
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 0.01; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override;

protected:
    // Without rows the list shows no sort header.
    virtual bool hasRows() const = 0;
    // Runs `handleReceiver` every `kFlushInterval` seconds while the page lives.
    void scheduleFlush();

    std::optional<platform::TaskId> flushTask_;

private:
    platform::UIColorPtr sortMenuBackground_;
    std::shared_ptr<EXSHomePageHV> sortMenu_;
};

}  // namespace Swap
