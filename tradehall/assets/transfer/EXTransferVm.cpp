/*
 * Moves funds between two of the user's accounts and works out what the source can give. submit
 * checks the amount and the balance, then doTransfer picks the endpoint from the two accounts and
 * runs it through the model's one money action. If the outcome stays unknown, that action calls
 * refreshBothSides, which reports back once for each account. The screen's margin fetch and that
 * refresh share requestMarginPair, so both deliver to the same handler. The free functions at the
 * end choose the first counter account from the configured switches.
 */
#include "tradehall/assets/transfer/EXTransferVm.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXSNetWorkService.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// Only the exact text "1" is on; an empty flag counts as off.
bool transferSwitchOn(const std::string& flag) {
    return flag == "1";
}

// "btc/usdt" -> "BTCUSDT", as the margin endpoints name a pair.
std::string marginPairSymbol(const std::optional<std::string>& pair) {
    std::string out;
    for (char c : pair.value_or("")) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        if (c != '/') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

// Any answer but yes is passed on as false. The store is held weakly, so an answer that outlives
// it is dropped.
void EXTransferVm::reloadContractAccounts() {
    auto store = EXAccountBalanceManager::shared();
    store->swapAccountModels.clear();
    std::weak_ptr<EXAccountBalanceManager> weakStore = store;
    Swap::EXContractNetwork::queryUserHasOpenAccount([weakStore](Swap::EXSHasContractAccount answer) {
        if (auto s = weakStore.lock()) s->requestSwapAccounts(answer == Swap::EXSHasContractAccount::yes);
    });
}

// No completion is passed here or for the OTC list, unlike in refreshBothSides, so the caller is
// not told when the reply lands.
void EXTransferVm::reloadSpotBalances() {
    EXAccountBalanceManager::shared()->requestBalance();
}

void EXTransferVm::reloadOtcAccounts() {
    EXAccountBalanceManager::shared()->loadOtcAccountList();
}

EXTransferVm::EXTransferVm()
    // The action is this model's own: its refresh never outlives it.
    : transfer_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "financeOtcTransfer")),
          [this](Keelbase::MoneyAction::Answered answered) { refreshBothSides(std::move(answered)); },
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    transfer_->onChange = [this](Keelbase::MoneyAction::State) { transferring.accept(transfer_->busy()); };
    // Opened while an earlier transfer's outcome is unknown: held from the start.
    transferring.accept(transfer_->busy());
}

// Expects spot on one side. The branches are tried in order: contract as source, contract as
// target, margin as source, margin as target, and what remains goes out as a spot and OTC
// transfer.
bool EXTransferVm::doTransfer(EXAccountType from, EXAccountType to, const std::string& amount, const std::string& coin,
                              const std::optional<std::string>& pair) {
    // Checked before last_ is written, so a refused call leaves the accounts of the held transfer
    // in place for its refresh.
    if (transfer_->refuseWhileHeld()) return false;
    last_ = {from, to, pair};
    const auto& cfg = EXAppConfigManager::shared()->cfgModel();
    std::weak_ptr<EXTransferVm> weak = weak_from_this();
    // A generic parameter lets the one handler take both reply types used below. The target is
    // captured by value, since the reply comes after this call has returned.
    const auto succeed = [weak, to](auto&&) {
        auto self = weak.lock();
        if (self && self->onTransferSuccessCallback) self->onTransferSuccessCallback(to);
    };
    // A futuresType such as "1" sends contract withdrawals through the swap service; an empty one
    // or "0" leaves them to the main endpoint below.
    if (from == EXAccountType::contract && !cfg.futuresType.empty() && cfg.futuresType != "0") {
        const auto out = Swap::EXContractApiEndPoint::transfer(coin, amount, "contract_to_wallet");
        auto reply = Swap::EXSNetWorkService::networkApi()->request(out);
        return transfer_->run<Swap::EXSVoidModel>(out.row(), Swap::exs_MJObjectMap<Swap::EXSVoidModel>(reply, true),
                                                  succeed, {});
    }
    std::optional<AppAPIEndPoint> endpoint;
    if (from == EXAccountType::contract) {
        endpoint = AppAPIEndPoint::coinToFuturesTransfer(amount, coin, "contract_to_wallet");
    } else if (to == EXAccountType::contract) {
        endpoint = AppAPIEndPoint::coinToFuturesTransfer(amount, coin, "wallet_to_contract");
    } else if (from == EXAccountType::leverage) {
        // The two codes are source and target: "2" is margin and "1" is spot, so the opposite
        // direction below swaps them.
        endpoint = AppAPIEndPoint::leverFinanceTransfer("2", "1", amount, coin, marginPairSymbol(pair));
    } else if (to == EXAccountType::leverage) {
        endpoint = AppAPIEndPoint::leverFinanceTransfer("1", "2", amount, coin, marginPairSymbol(pair));
    } else {
        const bool fromSpot = from == EXAccountType::coin;
        // Here "1" is spot and "2" is OTC: from spot gives "1", "2" and from OTC gives "2", "1".
        endpoint = AppAPIEndPoint::financeOtcTransfer(fromSpot ? "1" : "2", fromSpot ? "2" : "1", amount, coin);
    }
    // The chain above ends in a plain else, so the endpoint is set whenever this line is reached.
    return transfer_->run<EXVoidModel>(
        endpoint->row(), mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(*endpoint)), succeed,
        {});
}

// Two answers are awaited, so each case of the switch must pass on part; a side that never
// answered would leave the refresh unfinished.
void EXTransferVm::refreshBothSides(Keelbase::MoneyAction::Answered answered) {
    // Both accounts' balances, whichever the screen shows.
    const auto part = Keelbase::MoneyAction::allOf(2, std::move(answered));
    auto store = EXAccountBalanceManager::shared();
    // With no callback, or none of its sides known, the last transfer's sides are used. Before a
    // first transfer these are spot twice, which still gives two answers.
    const auto shown = shownSides ? shownSides() : std::nullopt;
    const Sides sides = shown.value_or(last_);
    // The main host's refreshes run without the loading indicator, which would take over the message.
    const auto quietly = [] { NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false; };
    for (const auto side : {sides.from, sides.to}) {
        switch (side) {
            case EXAccountType::coin:
                quietly();
                store->requestBalance(part);
                break;
            case EXAccountType::otc:
                store->loadOtcAccountList(part);
                break;
            case EXAccountType::contract:
            case EXAccountType::b2c:
                // Asks as for an opened account, without the query that reloadContractAccounts
                // makes first.
                store->requestSwapAccounts(true, part);
                break;
            case EXAccountType::leverage:
                quietly();
                requestMarginPair(sides.pair.value_or(""), part);
                break;
        }
    }
}

// strtod skips leading blanks and stops at the first character it can't read, so both ends are
// checked. "1.5" passes; " 1", "1.5x", "0" and "-2" do not.
bool EXTransferVm::isPositiveAmount(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && value > 0;
}

bool EXTransferVm::canConfirm(const std::string& amount, bool coinChosen, bool pairChosen,
                              EXAccountType counter) const {
    // While the outcome is unknown a tap is still taken, to say so again.
    const bool sending = transfer_->state() == Keelbase::MoneyAction::State::inFlight;
    if (sending || !isPositiveAmount(amount) || !coinChosen) return false;
    // Only a margin counter account needs a pair; for the others pairChosen has no effect.
    return counter != EXAccountType::leverage || pairChosen;
}

EXTransferVm::Submitted EXTransferVm::submit(EXAccountType from, EXAccountType to, const std::string& amount,
                                             const std::string& balance, const std::string& coin,
                                             const std::optional<std::string>& pair) {
    // Returns the default verdict, disabled, without a message.
    if (!isPositiveAmount(amount)) return {};
    // Held, the action says again that the outcome is unknown.
    if (transfer_->refuseWhileHeld()) return {Verdict::busy, {}};
    // An empty balance counts as "0", so any positive amount is refused against it. An amount
    // equal to the balance goes through.
    if (Keelbase::isBig(amount, balance.empty() ? "0" : balance)) {
        const auto text = Keelbase::localized("common_tip_balanceNotEnough");
        NetworkUI::shared().showFail(text);
        return {Verdict::refused, text};
    }
    return {doTransfer(from, to, amount, coin, pair) ? Verdict::sent : Verdict::busy, {}};
}

// Works on the given facts alone and sends no request. The record's symbol is left empty for the
// caller.
EXTransferCommonModel EXTransferVm::sourceRecord(EXAccountType source, const EXTransferSourceFacts& facts) {
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    // The comparison ignores case: with base "btc", a coin "BTC" takes the base figures. Any coin
    // that differs from the base takes the quote figures.
    const bool marginBase = lower(facts.marginCoin) == lower(facts.margin.baseCoin);
    EXTransferCommonModel record;
    switch (source) {
        case EXAccountType::leverage:
            record.key = "2";
            record.balance = Keelbase::formatAmountUseDecimal(
                marginBase ? facts.margin.baseCanTransfer : facts.margin.quoteCanTransfer, "8", true,
                Keelbase::AmountSign::nonNegative);
            break;
        case EXAccountType::otc:
            record.key = "2";
            // A coin without an OTC row gives "--", which keeps an unknown balance apart from a
            // zero one.
            record.balance = facts.otcBalance.value_or("--");
            break;
        case EXAccountType::contract:
        case EXAccountType::b2c:
            // Without a chosen contract account both key and balance are empty, even if a balance
            // was supplied.
            record.key = facts.contractKey.value_or("");
            record.balance = facts.contractKey ? facts.contractBalance.value_or("") : "";
            break;
        case EXAccountType::coin:
            // Spot to a contract account not yet chosen has no key to send.
            record.key = facts.counter == EXAccountType::contract && !facts.contractKey ? "" : "1";
            // Towards margin, the spot balance comes from the pair's margin record, not from the
            // coin's spot row.
            if (facts.counter == EXAccountType::leverage) {
                record.balance = marginBase ? facts.margin.baseExNormalBalance : facts.margin.quoteEXNormalBalance;
            } else {
                record.balance = facts.spotBalance.value_or("--");
            }
            break;
    }
    return record;
}

// "100.5" beside a coupon of "30.25" leaves "70.25"; a coupon equal to or above the balance gives
// "0.00", so the result never goes negative.
std::string EXTransferVm::availableBesideCoupon(const std::string& balance, const std::string& coupon) {
    return Keelbase::isBig(balance, coupon) ? Keelbase::stringBySubtracting(balance, coupon, 2) : std::string("0.00");
}

void EXTransferVm::fetchMarginPairBalance(const std::string& pair,
                                          std::function<void(const EXMarginPairFunds&)> done) {
    // Kept beyond this request, because refreshBothSides delivers through it too; each new fetch
    // replaces the handler.
    marginDone_ = std::move(done);
    requestMarginPair(pair, {});
}

void EXTransferVm::requestMarginPair(const std::string& pair, std::function<void(bool)> answered) {
    // With no pair there is nothing to ask. The pending request is dropped, and the answer is
    // reported as good at once so that a refresh waiting for two sides can finish.
    if (pair.empty()) {
        marginPair_.drop();
        if (answered) answered(true);
        return;
    }
    std::string symbol;
    for (char c : pair)
        if (c != '/') symbol.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    std::weak_ptr<EXTransferVm> weak = weak_from_this();
    // The handler is looked up when the reply arrives, so a reply that lands goes to the one set
    // last.
    auto landed = marginPair_.guard([weak](const EXMarginPairFunds& record) {
        auto self = weak.lock();
        if (self && self->marginDone_) self->marginDone_(record);
    });
    // The answer counts even when a later pair's request has overtaken it.
    EXMarginAccounts::shared().fetchPairFunds(symbol, [landed, answered](const EXMarginPairFunds* funds) mutable {
        // The balance lands before the answer is reported, so it is in place when a waiting
        // refresh completes. Null funds land nothing and report false.
        if (funds) landed(*funds);
        if (answered) answered(funds != nullptr);
    });
}

std::string otcAccountTitle() {
    return Keelbase::localized(transferSwitchOn(EXAppConfigManager::shared()->cfgModel().fiat_trade_open)
                                   ? "assets_text_otc_forotc"
                                   : "assets_text_otc");
}

// The order sets the priority: with OTC off and both contract and margin on, the result is
// contract. Spot means that none of the three is open.
EXAccountType defaultTransferTarget() {
    const auto& cfg = EXAppConfigManager::shared()->cfgModel();
    if (transferSwitchOn(cfg.otcOpen)) return EXAccountType::otc;
    if (transferSwitchOn(cfg.contractOpen)) return EXAccountType::contract;
    if (transferSwitchOn(cfg.lever_open)) return EXAccountType::leverage;
    return EXAccountType::coin;
}

std::string defaultTransferTargetTitle() {
    switch (defaultTransferTarget()) {
        case EXAccountType::otc:
            return otcAccountTitle();
        case EXAccountType::contract:
            return Keelbase::localized("assets_text_contract");
        case EXAccountType::leverage:
            return Keelbase::localized("leverage_asset");
        // Spot as the default stands for no counter account on offer, so it has no title.
        default:
            return "";
    }
}

}  // namespace Tradehall
