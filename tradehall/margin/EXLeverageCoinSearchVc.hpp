#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace platform {
class UILabel;
class UITextField;
}  // namespace platform

namespace Tradehall {

class EXNaviSearchBar;

// What a chosen pair leads to when no callback takes it.
enum class EXLeverageCoinSearchType { none, transfer, borrow, journal };

// One margin pair of the search.
class EXLeverageCoinSearchCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXLeverageCoinSearchCell";
    EXLeverageCoinSearchCell(platform::UITableViewCellStyle style, const std::string& identifier);
    std::shared_ptr<platform::UILabel> coinName;
};

// Picks a margin pair: the margin catalogue filtered by the typed key on the
// pairs' names. The pair goes back to the opener, or on to the transfer or
// borrow screen of that pair.
class EXLeverageCoinSearchVc : public BaseVC,
                               public NavigationPlugin,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate,
                               public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXLeverageCoinSearchVc> create() { return std::make_shared<EXLeverageCoinSearchVc>(); }
    EXLeverageCoinSearchVc();

    // The margin catalogue as it was when first read; a journal search
    // starts with the all-pairs entry.
    std::vector<CoinMapEntity>& dataArr();
    std::vector<CoinMapEntity> searchArr;
    EXLeverageCoinSearchType type = EXLeverageCoinSearchType::none;
    bool isfromAsset = false;
    // Takes the chosen pair's name; the search then pops itself.
    std::function<void(const std::string&)> backCoinNameBlock;

    const std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXNaviSearchBar> searchBar;
    const std::shared_ptr<platform::UITextField>& searchField() const;

    // Rows whose name holds the key, ignoring case; all for an empty key.
    void search(const std::string& key);
    void cancleAction();

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(searchArr.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 48;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::optional<std::vector<CoinMapEntity>> dataArr_;
    std::shared_ptr<EXNavigation> navigation_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
