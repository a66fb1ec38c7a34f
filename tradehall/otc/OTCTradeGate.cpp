/*
 * Answers small questions that OTC trading screens ask before acting, and registers how an
 * unsettled advert close is looked up. The lookup turns a stored mark into a quiet detail request
 * and hands back a fresh mark under the same key, or none when the request fails.
 */
#include "tradehall/otc/OTCTradeGate.hpp"

#include <functional>
#include <optional>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyHoldStore.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"

namespace Tradehall {

bool otcFiatTradeOpen() {
    return EXAppConfigManager::shared()->cfgModel().fiat_trade_open == "1";
}

MapOptions otcQuietReply() {
    MapOptions options;
    options.showToast = false;
    return options;
}

bool otcBalanceEmpty(const EXOTCAccountListModel& balances, const std::string& coin) {
    // An empty symbol in the result means the coin was not found, so this test must come before
    // the balance is asked for.
    if (balances.getCoinMapWithCoinSymbol(coin).coinSymbol.empty()) return true;
    return balances.isBalanceEmptyWithCoinSymbol(coin);
}

void serveAdvertHolds() {
    Keelbase::MoneyHolds::current().setSource(
        Keelbase::ApiTable::moneyRow("OTCAPIEndPoint", "otcCloseWanted").concern,
        [](const Keelbase::MoneyMark& before, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
            // One advert's state; a publish's mark, the ids of all, is its form's to read.
            if (before.size() != 1) return false;
            const std::string fact = before.begin()->first;
            const std::string& state = before.begin()->second;
            // A mark such as "advert:42" = "open" is taken, and substr(7) below leaves "42"; other
            // keys or states are declined with false, without calling `done`.
            if (!fact.starts_with("advert:") || (state != "open" && state != "closed")) return false;
            mapModel<EXOTCWantedModel>(otcBackgroundRequest(OTCAPIEndPoint::otcWantedDetail(fact.substr(7))),
                                       otcQuietReply())
                .subscribe(
                    [done, fact](const EXOTCWantedModel& model) {
                        done(Keelbase::MoneyMark{{fact, model.isOpen() ? "open" : "closed"}});
                    },
                    [done](const rx::Error&) { done(std::nullopt); });
            return true;
        });
}

}  // namespace Tradehall
