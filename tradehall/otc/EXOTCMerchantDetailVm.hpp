#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/otc/EXMerchantModel.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/EXOTCWalletLoads.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"

namespace Tradehall {

// The pages of one side of a merchant's adverts, 20 to a page: page 1
// supersedes the page out, a later page goes once, and only a page that came
// moves the count on, so a failed one is asked for again.
class EXOTCMerchantAdsVm : public std::enable_shared_from_this<EXOTCMerchantAdsVm> {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXOTCMerchantAdsVm> create() { return std::make_shared<EXOTCMerchantAdsVm>(); }

    std::string uid;
    // `otcbuy` asks for the merchant's "buy" adverts, `otcsell` the "sell" ones.
    OTCTradeType side = OTCTradeType::none;
    // A current page's reply and the page it answers.
    std::function<void(const EXMerchantAdListModel& reply, int page)> onPage;
    // A current page's reply never came or was refused.
    std::function<void()> onPageLost;

    // Page 1 refreshes, a later one is the next page. False when nothing was sent.
    bool load(int page);

private:
    Keelbase::Pager pages_{kPageSize};
    rx::DisposeBag bag_;
};

// The requests of a merchant's page beside the adverts: the profile, the
// user's OTC balance and payment methods the trade gate asks about, and
// whether the merchant is on the user's blacklist, which a toggle changes,
// one at a time.
class EXOTCMerchantDetailVm : public std::enable_shared_from_this<EXOTCMerchantDetailVm>, public EXOTCWalletLoads {
public:
    static std::shared_ptr<EXOTCMerchantDetailVm> create() { return std::make_shared<EXOTCMerchantDetailVm>(); }

    std::string userID;
    std::function<void(const EXMerchantModel&)> onProfile;
    // The blacklist as read (empty when it could not be, or logged out) or as a toggle left it.
    std::function<void(const std::vector<EXRelationShip>&)> onBlacklist;
    // A toggle went through: true when it took the merchant off the list.
    std::function<void(bool removed)> onToggled;

    void loadProfile();
    void loadBlacklist();
    // False when nothing was sent (a toggle is out, or no merchant).
    bool toggleBlacklist(bool removing);

private:
    bool toggling_ = false;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
