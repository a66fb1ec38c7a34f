#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/emptydata/EmptyDataSet.hpp"
#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/markets/list/EXBaseContainerVc.hpp"

namespace platform {
class UILongPressGestureRecognizer;
}  // namespace platform

namespace Tradehall {

class EXEditFavoritesFooter;
class EXFavoritesEmptyView;

// One page of the favourites editor: check, pin, drag and delete the spot
// favourites, or with `contractType` the contract ones. Every change is
// saved at once; there is no pending state.
class EXEditFavoritesVC : public BaseVC,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate,
                          public emptydata::EmptyDataSetSource {
public:
    static std::shared_ptr<EXEditFavoritesVC> create() { return std::make_shared<EXEditFavoritesVC>(); }
    static constexpr double kDragPressDuration = 0.5;

    platform::CGFloat editBarHeight = 14;
    std::shared_ptr<UserSymbolsVM> userSymbol = UserSymbolsVM::create();
    std::vector<CoinMapEntity> marketCoins;
    std::vector<std::string> checkedSymbols;
    rx::BehaviorSubject<std::vector<std::string>> symbolBehavior{std::vector<std::string>{}};
    bool contractType = false;

    const std::shared_ptr<platform::UITableView>& marketListTable();
    const std::shared_ptr<EXEditFavoritesFooter>& editFooter();
    const std::shared_ptr<EXFavoritesEmptyView>& emptyView();

    void loadData();
    void updateChecked(const std::string& symbol, bool checked, bool all);
    void updateDeleteTitle();
    // Asks to confirm, then deletes the checked rows.
    void deleteFavorites();
    // The confirmed deletion, or any other save of the shown order.
    void saveFavorites(bool deleting);
    void pinToTop(const CoinMapEntity& entity);
    void moveRow(int from, int to);
    // The drag's reports: one step, and its end.
    bool moveDragging(int from, int to);
    void didEndDragging();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 60;
    }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int section) override;
    std::shared_ptr<platform::UIView> customViewForEmptyDataSet(platform::UIScrollView&) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView&) override { return -161; }

private:
    void selectAllChanged(bool value);
    void applySelection();
    void dragged(platform::UILongPressGestureRecognizer& press);

    std::shared_ptr<platform::UITableView> table_;
    std::shared_ptr<EXEditFavoritesFooter> footer_;
    std::shared_ptr<EXFavoritesEmptyView> emptyView_;
    std::shared_ptr<platform::UILongPressGestureRecognizer> dragger_;
    std::shared_ptr<Swap::EXContractUserVm> contractStore_ = Swap::EXContractUserVm::create();
    std::optional<int> dragRow_;
    std::optional<bool> lastSelectAll_;
    rx::DisposeBag disposeBag_;
};

// The pushed favourites editor: a bar with its title and "Done", then the
// spot page (and the contract page when contracts are on).
class EXEditFavoriteContainer : public EXBaseContainerVc {
public:
    static std::shared_ptr<EXEditFavoriteContainer> create() { return std::make_shared<EXEditFavoriteContainer>(); }

    const std::shared_ptr<platform::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<platform::UIButton>& finishBtn() const { return finishBtn_; }
    std::shared_ptr<EXEditFavoritesVC> spotPage() const;

    std::vector<std::string> configTitles() override;
    std::shared_ptr<platform::UIViewController> makeList(int index) override;
    void viewDidLoad() override;

private:
    std::shared_ptr<platform::UIView> navigation_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIButton> finishBtn_;
};

}  // namespace Tradehall
