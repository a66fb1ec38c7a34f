#include "tradehall/assets/transfer/EXTransferVm.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/EXVoidModel.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

bool transferSwitchOn(const std::string& flag) { return flag == "1"; }

// "btc/usdt" -> "BTCUSDT", as the margin endpoints name a pair.
std::string marginPairSymbol(const std::optional<std::string>& pair) {
    std::string out;
    for (char c : pair.value_or("")) {
        if (c != '/') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

bool EXTransferVm::doTransfer(EXAccountType from, EXAccountType to, const std::string& amount,
                              const std::string& coin, const std::optional<std::string>& pair) {
    if (transferring.value()) return false;
    const auto& cfg = EXAppConfigManager::shared()->cfgModel();
    std::weak_ptr<EXTransferVm> weak = weak_from_this();
    auto succeed = [weak, to](auto&&) {
        auto self = weak.lock();
        if (!self) return;
        self->transferring.accept(false);
        if (self->onTransferSuccessCallback) self->onTransferSuccessCallback(to);
    };
    auto fail = [weak](const rx::Error&) {
        if (auto self = weak.lock()) self->transferring.accept(false);
    };

    transferring.accept(true);
    if (from == EXAccountType::contract && !cfg.futuresType.empty() && cfg.futuresType != "0") {
        auto reply = Swap::EXSNetWorkService::networkApi()->request(
            Swap::EXContractApiEndPoint::transfer(coin, amount, "contract_to_wallet"));
        disposeBag.insert(Swap::exs_MJObjectMap<Swap::EXSVoidModel>(reply, true).subscribe(succeed, fail));
        return true;
    }
    std::optional<AppAPIEndPoint> endpoint;
    if (from == EXAccountType::contract) {
        endpoint = AppAPIEndPoint::coinToFuturesTransfer(amount, coin, "contract_to_wallet");
    } else if (to == EXAccountType::contract) {
        endpoint = AppAPIEndPoint::coinToFuturesTransfer(amount, coin, "wallet_to_contract");
    } else if (from == EXAccountType::leverage) {
        endpoint = AppAPIEndPoint::leverFinanceTransfer("2", "1", amount, coin, marginPairSymbol(pair));
    } else if (to == EXAccountType::leverage) {
        endpoint = AppAPIEndPoint::leverFinanceTransfer("1", "2", amount, coin, marginPairSymbol(pair));
    } else {
        const bool fromSpot = from == EXAccountType::coin;
        endpoint = AppAPIEndPoint::financeOtcTransfer(fromSpot ? "1" : "2", fromSpot ? "2" : "1", amount, coin);
    }
    disposeBag.insert(
        mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(*endpoint)).subscribe(succeed, fail));
    return true;
}

std::string otcAccountTitle() {
    return Keelbase::localized(transferSwitchOn(EXAppConfigManager::shared()->cfgModel().fiat_trade_open) ? "assets_text_otc_forotc"
                                                                                            : "assets_text_otc");
}

EXAccountType defaultTransferTarget() {
    const auto& cfg = EXAppConfigManager::shared()->cfgModel();
    if (transferSwitchOn(cfg.otcOpen)) return EXAccountType::otc;
    if (transferSwitchOn(cfg.contractOpen)) return EXAccountType::contract;
    if (transferSwitchOn(cfg.lever_open)) return EXAccountType::leverage;
    return EXAccountType::coin;
}

std::string defaultTransferTargetTitle() {
    switch (defaultTransferTarget()) {
        case EXAccountType::otc: return otcAccountTitle();
        case EXAccountType::contract: return Keelbase::localized("assets_text_contract");
        case EXAccountType::leverage: return Keelbase::localized("leverage_asset");
        default: return "";
    }
}

}  // namespace Tradehall
