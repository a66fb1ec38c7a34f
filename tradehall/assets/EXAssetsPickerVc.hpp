#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace platform {
class UILabel;
}

namespace Tradehall {

// A coin of the picker: name on the left, balance and fiat value on the right.
class EXAssetsPickerCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAssetsPickerCell";
    explicit EXAssetsPickerCell(const std::string& identifier);

    std::weak_ptr<platform::UILabel> leftLabel;
    std::weak_ptr<platform::UILabel> rightTopLabel;
    std::weak_ptr<platform::UILabel> rightBottomLabel;
};

// Picks a spot coin for a withdrawal: lists the coins with a balance that
// are open for withdrawal, and searches the caller's whole list by display
// name. Without a result handler a choice opens the withdrawal screen.
class EXAssetsPickerVc : public BaseVC,
                         public NavigationPlugin,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate,
                         public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXAssetsPickerVc> create() { return std::make_shared<EXAssetsPickerVc>(); }
    EXAssetsPickerVc();

    const std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXNaviSearchBar> searchbar;
    std::vector<EXAccountCoinMapItem> source;
    std::vector<EXAccountCoinMapItem> hasAssetsSource;
    std::vector<EXAccountCoinMapItem> searchRstCoins;
    std::optional<std::string> totalBalanceSymbol;
    std::string searchKey;
    std::function<void(const EXAccountCoinMapItem&)> didSelectedCoin;

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    // The coins shown without search text: a balance above 0 and withdrawals open.
    static std::vector<EXAccountCoinMapItem> withdrawableCoins(const std::vector<EXAccountCoinMapItem>& coins);
    void filter(const std::string& text);
    const std::vector<EXAccountCoinMapItem>& shownCoins() const { return searchKey.empty() ? hasAssetsSource : searchRstCoins; }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(shownCoins().size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 56;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 35; }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 0.01; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void bindSearch();
    std::shared_ptr<EXNavigation> navigation_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
