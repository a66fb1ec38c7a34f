#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/assets/EXCoinSearchList.hpp"
#include "tradehall/assets/EXHotCoinsVm.hpp"
#include "tradehall/assets/RADovuVearchVm.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace platform {
class UIButton;
class UILabel;
class NSLayoutConstraint;
}  // namespace platform

namespace Tradehall {

class EXHotCoinView;

// A coin row of the coin picker.
class RADovuVearchCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "RADovuVearchCell";
    explicit RADovuVearchCell(const std::string& identifier);

    std::shared_ptr<platform::UILabel> coinName;
    std::weak_ptr<platform::UILabel> rightLabel;
};

// The letter over a section of the coin picker.
class EXSearchSectionTitle : public platform::UIView {
public:
    static std::shared_ptr<EXSearchSectionTitle> create(const platform::CGRect& frame);
    explicit EXSearchSectionTitle(const platform::CGRect& frame);
    std::shared_ptr<platform::UILabel> titleLabel;
};

// The coin picker of the asset screens: the coins allowed for a purpose,
// grouped under their initial with an index bar, a search field in the bar
// and the hot coins above. A pick is handed back, or opens the next screen
// of the flow.
class RADovuVearchListVc : public BaseVC,
                           public NavigationPlugin,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static std::shared_ptr<RADovuVearchListVc> create() { return std::make_shared<RADovuVearchListVc>(); }
    RADovuVearchListVc();

    std::shared_ptr<platform::UIView> searchBarView;
    platform::CGFloat searchBarHeight = 64;
    const std::shared_ptr<platform::UITableView> searchTable;
    std::shared_ptr<platform::UIButton> cancelBtn;
    const std::shared_ptr<EXNaviSearchBar> searchbar;
    std::optional<EXAccountType> subsetCoinAccountType;
    RADovuVearchSourceType sourceType = RADovuVearchSourceType::sourceForAll;
    std::function<void(const CoinListEntity&)> onEntityCallback;
    // The fiat mode's pick, the currency's record of the balance list.
    std::function<void(const B2CCoinMapItem&)> b2cOnEntityCallback;
    RADovuVearchVm searchCoinVm;
    bool needPush = false;

    // The grouped list, its search and what is on show.
    const EXCoinSearchList& list() const { return list_; }
    const std::shared_ptr<EXHotCoinView>& hotCoinView() const { return hotCoinView_; }

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    void bindSearch();
    void setupTable();
    void groupCoins();
    void reloadList(const std::string& text);
    void fetchHotCoins();
    void showHotCoins(const EXHotCoinModel& model);
    // The popular coins' requests and names.
    const std::shared_ptr<EXHotCoinsVm> hotCoins = EXHotCoinsVm::create();
    void openHotCoinDeposit(int index);
    void customBack();
    // A fiat currency picked: handed back, or its deposit or withdrawal opened.
    void openFiat(const std::string& symbol);
    void cancelBtnAction();

    int numberOfSectionsInTableView(platform::UITableView&) override {
        return static_cast<int>(list_.sections().size());
    }
    int numberOfRowsInSection(platform::UITableView&, int section) override {
        return static_cast<int>(list_.rows(section).size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::vector<std::string> sectionIndexTitlesForTableView(platform::UITableView&) override {
        return list_.sections();
    }
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 48;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 32; }
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView&, int) override { return 0.01; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView& table, int section) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    // The spot coin of that name in the balance store, when it lists one.
    static std::optional<EXAccountCoinMapItem> heldCoin(const std::string& name);

    void drawHotCoins();
    EXCoinSearchList list_;
    std::shared_ptr<EXHotCoinView> hotCoinView_;
    std::shared_ptr<EXNavigation> navigation_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
