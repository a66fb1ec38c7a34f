#pragma once

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/Pager.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/EXOTCWalletLoads.hpp"

namespace Tradehall {

// The requests of one side of the P2P home: the adverts of a coin and fiat
// under a filter, 20 to a page (page 1 supersedes the page out, so a reply
// for an earlier coin, fiat or filter never lands; a later page goes once),
// and for a logged-in user the OTC balance and payment methods the trade
// gate asks about.
class EXOTCHomeVm : public std::enable_shared_from_this<EXOTCHomeVm>, public EXOTCWalletLoads {
public:
    static constexpr int kPageSize = 20;
    static std::shared_ptr<EXOTCHomeVm> create() { return std::make_shared<EXOTCHomeVm>(); }
    // The user's allowance asked for again, kept with their rights (the
    // market shows again: a verification may have landed meanwhile).
    static void refreshAllowance();

    // A current page's reply and the page it answers.
    std::function<void(const EXOTCSearch& reply, int page)> onPage;
    // A current page's reply never came or was refused.
    std::function<void()> onPageLost;

    // Page 1 refreshes, a later one is the next page. False when nothing was sent.
    bool loadAdverts(int page, OTCTradeType side, const std::string& symbol, const std::string& payCoin,
                     const OTCSearchParams& params);
    // The desk's reference price of the coin in the fiat, its text as the
    // exchange gives it and the fiat's sign; "" when it has none. Only the
    // latest coin and fiat asked are answered.
    std::function<void(const std::string& price, const std::string& sign)> onReferencePrice;
    void loadReferencePrice(const std::string& symbol, const std::string& payCoin);

private:
    Keelbase::Pager pages_{kPageSize};
    Keelbase::LatestRequest referencePrice_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
