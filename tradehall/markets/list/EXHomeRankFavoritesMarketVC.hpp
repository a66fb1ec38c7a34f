#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/DispatchQueue.hpp"
#include "tradehall/markets/list/EXFavoritesMarketVC.hpp"

namespace Tradehall {

class EXHomeRankMoreFooterView;

// The favourites tab: the markets' favourites cut down to ten rows, the plain
// header, the more footer past ten, no row menu, reloaded every second.
class EXHomeRankFavoritesMarketVC : public EXFavoritesMarketVC {
public:
    static constexpr std::size_t kMaxRows = 10;
    static std::shared_ptr<EXHomeRankFavoritesMarketVC> create();

    std::function<void()> contentDidUpdateBlock;
    const std::shared_ptr<EXHomeRankMoreFooterView>& moreFooter();
    // Table reloads the 1-second timer made.
    std::size_t timedReloads = 0;

    // The page's height by its counts: favourites known to the store, else
    // the recommendations' view (84 more with recommendations to show).
    static double favoritesHeight(std::size_t favourites, std::size_t recommended);
    static double favoritesHeight();

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void updateCollections() override;
    void startTickerTimer() override;
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView&) override { return 0; }

private:
    void scheduleReload();
    std::shared_ptr<EXHomeRankMoreFooterView> moreFooter_;
    std::optional<platform::TaskId> reloadTask_;
};

}  // namespace Tradehall
