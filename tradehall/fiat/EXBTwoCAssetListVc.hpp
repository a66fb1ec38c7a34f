#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/core/models/EXAssetToolBarAction.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetBaseVc.hpp"
#include "tradehall/base/kit/assetpage/EXAssetSearchHeader.hpp"
#include "tradehall/fiat/EXBTwoCAssetListVm.hpp"

namespace Tradehall {

// The currencies shown for a search text and the hide-small switch: both
// hold at once, so a search that matches nothing shows nothing.
std::vector<B2CCoinMapItem> fiatVisibleCoins(const std::vector<B2CCoinMapItem>& origin, const std::string& searchKey,
                                             bool hideSmall);
// The actions a currency's row offers, deposit first, by its switches.
std::vector<EXAssetToolBarAction> fiatCoinActions(const B2CCoinMapItem& coin);

// The page of the fiat account: the currencies with search and the shared
// hide-small switch, and the entry to deposits, withdrawals and the journal.
class EXBTwoCAssetListVc : public EXAssetBaseVc,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static constexpr const char* kSmallBalance = "0.0001";
    static std::shared_ptr<EXBTwoCAssetListVc> create() { return std::make_shared<EXBTwoCAssetListVc>(); }
    EXBTwoCAssetListVc();

    const std::shared_ptr<platform::UITableView> tableView;
    const std::shared_ptr<EXAccountTableHeader> toolbarHeader;
    const std::shared_ptr<EXAssetSearchHeader> searchHeader;
    EXCommonAssetModel accountModel;
    std::string searchkey;
    bool hideZeroBalance = false;
    std::vector<B2CCoinMapItem> originDataArr;
    std::vector<B2CCoinMapItem> resultArr;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void reloadAssets() override;

    void requestBalance();
    // The balance request.
    std::shared_ptr<EXBTwoCAssetListVm> vm = EXBTwoCAssetListVm::create();
    void applyBalance(const EXB2CAccountListModel& reply);
    void search(const std::string& text);
    void hide(bool on);
    void showCoinActions(const B2CCoinMapItem& coin);
    void coinAction(EXAssetToolBarAction action, const B2CCoinMapItem& coin);
    void toolBarAction(EXAssetToolBarAction action);

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(resultArr.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 100;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 50; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override {
        return searchHeader;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    // Without a verified identity no fiat flow opens; the prompt leads to verification.
    bool passesIdentity();
    void applyFilter();
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
