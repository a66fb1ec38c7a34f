#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/otc/EXMerchantModel.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVm.hpp"
#include "tradehall/otc/EXOTCVm.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"

namespace Tradehall {

// One advert row of a merchant's list.
class EXOTCMerchantAdCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXOTCMerchantAdCell";
    static constexpr double kHeight = 120;
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> symbolLabel;
    std::shared_ptr<platform::UILabel> holdCoinLabel;
    std::shared_ptr<platform::UILabel> tradeLimitRange;
    std::shared_ptr<platform::UILabel> unitPriceTitle;
    std::shared_ptr<platform::UILabel> unitPrice;
    std::shared_ptr<EXOTCPaymentIcons> payTypeContainer;
    std::shared_ptr<EXFlatBtn> tradeBtn;
    OTCTradeType tradeType = OTCTradeType::none;
    std::function<void()> onTradeCallback;

    // Every text and icon is set again.
    void configure(const EXAdListItem& advert);
    void layoutSubviews() override;

protected:
    void onCreate() override;
};

// One side of a merchant's adverts, 20 to a page.
class EXOTCMerchantListView : public platform::UIView,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXOTCMerchantListView> create();
    EXOTCMerchantListView();

    std::shared_ptr<platform::UITableView> tableView;
    std::string uid;
    // `otcbuy` lists the merchant's "buy" adverts, `otcsell` the "sell" ones.
    OTCTradeType otcTradeType = OTCTradeType::none;
    // The advert and the user's side, the opposite of the list's.
    std::function<void(const EXAdListItem&, OTCTradeType)> onTradeConfirmCallback;
    int page = 1;
    EXMerchantAdListModel listModel;

    // Asks for `number`; `page` becomes it only when the reply comes.
    void loadAdverts(int number);
    void startLoading();
    void layoutSubviews() override;

    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(listModel.adList.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXOTCMerchantAdCell::kHeight;
    }

private:
    void build();
    // The pages, for `uid` and `otcTradeType`.
    std::shared_ptr<EXOTCMerchantAdsVm> adsVm_ = EXOTCMerchantAdsVm::create();
};

// The merchant's picture, name and figures above the lists.
class EXOTCMerchantHeaderView : public platform::UIView {
public:
    static std::shared_ptr<EXOTCMerchantHeaderView> create();
    EXOTCMerchantHeaderView();
    std::shared_ptr<EXAvatarView> avatarView;
    std::shared_ptr<platform::UILabel> tradeTitle, tradeValue, creditTitle, creditValue, phoneLabel, identityLabel;
    std::optional<EXMerchantModel> merchantModel;
    void configure(const EXMerchantModel& model);
    void layoutSubviews() override;

private:
    void build();
};

// A merchant's page: the profile and the merchant's buy and sell adverts.
class EXOTCMerchantDetailVc : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXOTCMerchantDetailVc> create() { return std::make_shared<EXOTCMerchantDetailVc>(); }

    std::string userID;
    std::shared_ptr<EXOTCMerchantHeaderView> header = EXOTCMerchantHeaderView::create();
    std::shared_ptr<EXSelectionTitleBar> segmentedView = EXSelectionTitleBar::create();
    std::shared_ptr<EXOTCMerchantListView> buyList;
    std::shared_ptr<EXOTCMerchantListView> sellList;
    int currentIdx = 0;
    std::optional<EXOTCAccountListModel> balanceModel;
    bool hasPaymentType = false;
    CommonAryModel myPaymentTypeModel;
    std::shared_ptr<EXOTCVm> otcVm = EXOTCVm::create();

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void showList(int index);
    void loadMerchantProfile();
    void loadOtcBalance();
    void loadPaymentMethods();
    // Whether the user holds nothing of the coin; none before the balances came.
    std::optional<bool> balanceEmpty(const std::string& coin) const;
    void trade(const EXAdListItem& advert, OTCTradeType side);
    // Whether the merchant is on the user's blacklist, as last read or changed.
    bool onMyList = false;
    void confirmBlacklistToggle();
    void toggleBlacklist();
    void loadBlacklistState();
    void applyBlacklist(const std::vector<EXRelationShip>& list);

private:
    void bindVm();

    // The profile, the user's balance and payment methods, and the blacklist, for `userID`.
    std::shared_ptr<EXOTCMerchantDetailVm> detailVm_ = EXOTCMerchantDetailVm::create();
    std::shared_ptr<EXNavigation> navigation_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
