/*
 * Carries a coin withdrawal from the form's state to the network. Choosing a chain sets
 * followCoinName and loads its configuration, which supplies the limits and enables the confirm
 * button. A confirm runs the local checks and then the address check, whose success stores a
 * snapshot in confirmAddressItem; submitWithdraw takes address, amount and fee from that snapshot.
 * The address check and the withdrawal hold each other off through validating_ and withdraw_. The
 * callbacks of the configuration, address and withdrawal requests hold the model weakly and do
 * nothing once it is gone.
 */
#include "tradehall/assets/deposits/EXCoinWithdrawVcViewModel.hpp"

#include "keelbase/foundation/TextJoin.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/assets/deposits/EXFollowCoinListVm.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

int withdrawPrecisionOf(const std::string& coin) {
    return EXAppMarketManager::shared()->coinShowPrecision(coin);
}

// Lets a cleared field take part in decimal comparisons and subtractions as zero.
std::string withdrawZeroIfEmpty(const std::string& text) {
    return text.empty() ? "0" : text;
}

// amount - fee cut to the coin's precision; none when it cannot be worked out.
std::optional<std::string> withdrawArrival(const std::string& amount, const std::string& fee, int decimals) {
    // An empty amount with a fee of 1 is worked out as 0 - 1, so the result may be negative;
    // callers therefore test it against zero.
    const auto left = Keelbase::stringBySubtracting(withdrawZeroIfEmpty(amount), withdrawZeroIfEmpty(fee), decimals);
    // The result is also compared with itself, so a text that fails even that comparison counts as
    // no result.
    if (left.empty() || !Keelbase::isEqualValue(left, left)) return std::nullopt;
    return left;
}

// The request with the loading indicator while it runs.
template <typename T>
rx::Single<T> withWithdrawLoading(const rx::Single<T>& request, const std::function<void(bool)>& loading) {
    // Without a callback the request goes out unchanged, so setting onLoading is optional. With
    // one, success, error and disposal each report false, so a request dropped before its answer
    // still hides the indicator; the callback may hear false more than once.
    if (!loading) return request;
    return request.doOn(rx::SingleHooks<T>{
        .onSuccess = [loading](const T&) { loading(false); },
        .onError = [loading](const rx::Error&) { loading(false); },
        .onSubscribe = [loading] { loading(true); },
        .onSubscribed = {},
        .onDispose = [loading] { loading(false); },
    });
}

}  // namespace

// The coin is handed to the balance mark as a function because coinModel is still empty while the
// constructor runs.
EXCoinWithdrawVcViewModel::EXCoinWithdrawVcViewModel()
    // The money may have left when a reply is lost: the balance says. The
    // action is this model's own, so its refresh never outlives it.
    : withdraw_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "doWithDraw")),
          [](Keelbase::MoneyAction::Answered answered) {
              // Without the loading indicator, which would take over the message.
              NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
              EXAccountBalanceManager::shared()->requestBalance(std::move(answered));
          },
          // The coin's spot balance: a withdrawal takes it out at once.
          EXAccountBalanceManager::shared()->balanceMarkOf([this] { return coinModel.coinName; }),
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    // Set once withdraw_ exists, since updateConfirm reads it. Every state change of the
    // withdrawal then reaches the button without submitWithdraw touching it.
    withdraw_->onChange = [this](Keelbase::MoneyAction::State) { updateConfirm(); };
}

// The one place where requestInFlight is worked out. Code that changes validating_ or
// configLoaded_ has to call this afterwards, or the button and the guards keep the old state.
void EXCoinWithdrawVcViewModel::updateConfirm() {
    // Held by an unknown outcome the button still takes a tap, to say so.
    requestInFlight = validating_ || withdraw_->sending();
    confirmEnabled.accept(configLoaded_ && !requestInFlight);
}

void EXCoinWithdrawVcViewModel::chooseChain(const std::optional<CoinListEntity>& chain, bool hasChains) {
    hasFollowCoin = hasChains;
    if (!hasChains) {
        // No chain of an earlier coin stays chosen.
        followCoinName = coinModel.coinName;
        selectFollowCoinEntity = CoinListEntity{};
    } else if (chain) {
        followCoinName = chain->name;
        selectFollowCoinEntity = *chain;
    }
    // Comes last because the configuration is fetched by followCoinName, which the branches above
    // have just set.
    loadWithdrawConfig();
}

std::string EXCoinWithdrawVcViewModel::network() const {
    if (!hasFollowCoin) return walletCoinName(coinModel.coinName);
    const auto& chain = selectFollowCoinEntity;
    const auto& name = chain.mainChainName.empty() ? chain.name : chain.mainChainName;
    return name.empty() ? std::string() : walletCoinName(name);
}

void EXCoinWithdrawVcViewModel::loadWithdrawConfig() {
    std::weak_ptr<EXCoinWithdrawVcViewModel> weak = weak_from_this();
    EXGetFollowCoinVm::shared().fetchFollowCoins(
        followCoinName, config_.guard([weak](std::optional<EXFollowCoinModel> model) {
            auto self = weak.lock();
            if (!self) return;
            // A failed load replaces the earlier limits with the error model and disables the
            // button, but onConfigApplied still runs so that the screen redraws.
            self->followCoinModel = model ? *model : EXFollowCoinModel::errorFollowCoinModel();
            self->configLoaded_ = model.has_value();
            self->updateConfirm();
            if (self->onConfigApplied) self->onConfigApplied();
        }));
}

void EXCoinWithdrawVcViewModel::addressInput(const std::string& address, const std::string& tag) {
    if (address.empty()) {
        rx_addressItem.accept(std::nullopt);
        return;
    }
    // Address and tag travel as one string: address "abc" with tag "77" becomes "abc_77", and
    // without a tag it stays "abc".
    const std::string typed = tag.empty() ? address : address + "_" + tag;
    const auto& chosen = rx_addressItem.value();
    // Input that spells the destination already chosen changes nothing, so a saved address keeps
    // its id and trust when its own text comes back through the fields. Any other text falls
    // through and replaces it.
    if (chosen && chosen->address == typed) return;
    // A typed destination never takes a saved one's id or trust.
    AddressItem item;
    item.address = typed;
    item.symbol = coinModel.coinName;
    rx_addressItem.accept(item);
}

void EXCoinWithdrawVcViewModel::forgetAddress() {
    rx_addressItem.accept(std::nullopt);
    // Turns the typed fields back on for firstEmptyField, which skips address and tag for a saved
    // destination.
    emptyAddressStyle = true;
}

// Also refreshes decimalOfMainCoin as a side effect, so the precision follows the current coin.
std::string EXCoinWithdrawVcViewModel::receivedAmountText(const std::string& amountText, const std::string& feeText) {
    decimalOfMainCoin = withdrawPrecisionOf(coinModel.coinName);
    const auto name = walletCoinName(coinModel.coinName);
    // An amount past the most one withdrawal may be never goes out: nothing
    // is said to arrive from it.
    const auto& most = followCoinModel.withdraw_max;
    // A maximum that is empty or zero sets no bound here. With a maximum of 100, an amount of 120
    // gives "--", while exactly 100 goes on to the subtraction.
    if (!most.empty() && Keelbase::isBig(most, "0") && Keelbase::isBig(withdrawZeroIfEmpty(amountText), most))
        return "--";
    const auto left = withdrawArrival(amountText, feeText, decimalOfMainCoin);
    // Only a positive remainder is shown. Amount 5 with fee 5, or amount 1 with fee 2, falls
    // through to "0" and the coin's name.
    if (left && Keelbase::isBig(*left, "0")) return *left + " " + name;
    return "0 " + name;
}

EXCoinWithdrawVcViewModel::EmptyField EXCoinWithdrawVcViewModel::firstEmptyField(const std::string& addressText,
                                                                                 const std::string& tagText) const {
    if (emptyAddressStyle) {
        if (addressText.empty()) return EmptyField::address;
        // The need for a tag is decided by the chain's coin in followCoinName, not by coinModel,
        // because chains of one coin can differ in it.
        if (coinNeedsTag(followCoinName) && tagText.empty()) return EmptyField::tag;
    }
    if (amount.empty()) return EmptyField::amount;
    if (fee.empty()) return EmptyField::fee;
    return EmptyField::none;
}

EXCoinWithdrawVcViewModel::Checked EXCoinWithdrawVcViewModel::checkAndConfirm(const std::string& addressText,
                                                                              const std::string& tagText) {
    using Kind = Checked::Kind;
    // Asked before anything else, so a held form runs no checks and shows none of their messages.
    if (requestInFlight || withdraw_->refuseWhileHeld()) return {Kind::busy, {}, {}};
    const auto& right = UserAuthInfo::shared().kycRight;
    // Without a loaded right, or with one that forbids withdrawal, the result is Kind::nothing and
    // no message is shown from here.
    if (!right || !right->allowsWithdrawal()) return {};
    if (const auto empty = firstEmptyField(addressText, tagText); empty != EmptyField::none)
        return {Kind::emptyField, empty, {}};
    // A saved destination skips the text checks above, so the chosen item itself has to be present
    // here.
    const auto item = rx_addressItem.value();
    if (!item || network().empty()) return {};
    std::vector<std::string> failures;
    // Strictly greater, with empty text read as zero. A limit itself is therefore allowed: with a
    // minimum of 10 and a maximum of 100, both 10 and 100 pass while 9 and 101 are refused.
    const auto big = [](const std::string& a, const std::string& b) {
        return Keelbase::isBig(withdrawZeroIfEmpty(a), withdrawZeroIfEmpty(b));
    };
    using Keelbase::localized;
    // A limit is an amount of the coin, and says which.
    const auto inCoin = [&](const std::string& limit) {
        return Keelbase::joinedText(limit, walletCoinName(coinModel.coinName));
    };
    if (big(amount, followCoinModel.withdraw_max))
        failures.push_back(Keelbase::formatWithArguments(localized("withdraw_tip_withdrawMaxValueError"),
                                                         {inCoin(followCoinModel.withdraw_max)}));
    if (big(followCoinModel.withdraw_min, amount))
        failures.push_back(Keelbase::formatWithArguments(localized("withdraw_tip_withdrawMinValueError"),
                                                         {inCoin(followCoinModel.withdraw_min)}));
    // The whole amount is held against the balance because the fee is taken out of it, not added.
    // With a balance of 50 and a fee of 1, an amount of 50 passes and 49 arrives.
    if (big(amount, coinModel.normal_balance)) failures.push_back(localized("common_tip_balanceNotEnough"));
    const auto left = withdrawArrival(amount, fee, withdrawPrecisionOf(coinModel.coinName));
    // Something must be left after the fee: amount 1 with fee 1 leaves zero and is refused even if
    // it meets the minimum.
    if (left && !Keelbase::isBig(*left, "0")) failures.push_back(localized("withdraw_tip_withdrawMinArrivalError"));
    // One toast replaces the last: the first refusal is the one shown.
    if (!failures.empty()) NetworkUI::shared().showFail(failures.front());
    // Every failure is returned in the order of the checks, though only the first was shown.
    if (!failures.empty()) return {Kind::refused, EmptyField::none, failures};
    return {validateAddress(item->address, followCoinName) ? Kind::sent : Kind::busy, EmptyField::none, {}};
}

bool EXCoinWithdrawVcViewModel::validateAddress(const std::string& address, const std::string& coin) {
    if (requestInFlight) {
        // Held by a withdrawal whose outcome is unknown: says so again.
        if (!validating_) (void)withdraw_->refuseWhileHeld();
        return false;
    }
    // Set before the request is subscribed, so a second confirm made while it starts is already
    // turned away.
    validating_ = true;
    updateConfirm();
    std::weak_ptr<EXCoinWithdrawVcViewModel> weak = weak_from_this();
    auto reply = mapModel<EXVoidModel>(withWithdrawLoading(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::validateWithDrawAddr(address, coin)),
        onLoading));
    bag_.insert(reply.subscribe(
        [weak](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            // Cleared before onAddressValidated runs, because submitWithdraw refuses while
            // validating_ is set and the callback may lead straight to it.
            self->validating_ = false;
            self->updateConfirm();
            const auto item = self->rx_addressItem.value();
            if (!item) return;
            self->confirmAddressItem = EXWithDrawConfirmModel{*item, self->fee, self->amount, self->followCoinName};
            if (self->onAddressValidated) self->onAddressValidated();
        },
        // Checking an address moves nothing: whatever became of it, the next attempt may start.
        [weak](const rx::Error&) {
            auto self = weak.lock();
            if (!self) return;
            self->validating_ = false;
            self->updateConfirm();
        }));
    return true;
}

bool EXCoinWithdrawVcViewModel::sendsWithoutCodes() const {
    const auto& item = rx_addressItem.value();
    // Trusted only as the server marked the saved address; a typed one never is.
    return item && item->isTrust() && !item->id.empty();
}

// Needs the snapshot that a successful address check stored. Returns false without sending when
// the arriving amount cannot be worked out or an address check is out; otherwise the answer is
// that of withdraw_.
bool EXCoinWithdrawVcViewModel::submitWithdraw(const std::map<std::string, std::string>& codes,
                                               std::optional<long long> trustType) {
    const auto& model = confirmAddressItem;
    const auto left = withdrawArrival(model.amount, model.fee, withdrawPrecisionOf(coinModel.coinName));
    if (!left) return false;
    // With chains the chain's name tells the server which one to use; without them the snapshot's
    // own symbol is sent.
    const auto symbol = hasFollowCoin ? followCoinName : model.symbol;
    if (validating_) return false;
    std::weak_ptr<EXCoinWithdrawVcViewModel> weak = weak_from_this();
    const auto& item = model.addreeItem;
    // The server is sent the arriving amount and the fee separately: a confirmed amount of 50 with
    // a fee of 1 goes out as 49 and 1. The id is left out for a typed address, which has none.
    const auto endpoint = AppAPIEndPoint::doWithDraw(
        item.address, trustType, item.label, symbol, model.fee, *left, walletCode(codes, "smsValidCode"),
        walletCode(codes, "googleValidCode"), walletCode(codes, "emailValidCode"),
        item.id.empty() ? std::nullopt : std::optional(item.id));
    auto reply = mapModel<EXWithdrawSuccessModel>(
        withWithdrawLoading(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint), onLoading));
    // The mapper shows the server's message on a refusal; codes are never logged.
    return withdraw_->run<EXWithdrawSuccessModel>(endpoint.row(), reply,
                                                  [weak](const EXWithdrawSuccessModel& done) {
                                                      auto self = weak.lock();
                                                      if (self && self->onWithdrawn) self->onWithdrawn(done);
                                                  },
                                                  {});
}

// Keys other than the two named here are ignored, so a row whose code is not sent by the server
// can pass its key without harm.
void EXCoinWithdrawVcViewModel::sendCodeForRow(const std::string& key) {
    const bool sms = key == "smsValidCode";
    if (!sms && key != "emailValidCode") return;
    std::weak_ptr<EXCoinWithdrawVcViewModel> weak = weak_from_this();
    // The request waits 0.4 seconds on the main queue; if the model is gone by then, no code is
    // asked for.
    platform::DispatchQueue::main().asyncAfter(0.4, [weak, sms] {
        auto self = weak.lock();
        if (!self) return;
        auto service = NetWorkService<AppAPIEndPoint>::shared();
        service->plugin->needLoading = false;
        auto request =
            sms ? AppAPIEndPoint::getsmsValidCode("", "13", "", "") : AppAPIEndPoint::getemailVallidCode("", "17", "");
        // Neither outcome changes the form's state. The bag keeps the subscription for as long as
        // the model lives.
        self->bag_.insert(mapModel<EXVoidModel>(service->request(request))
                              .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
    });
}

// Static and tied to no instance, so destroying a model does not stop the callback; landed has to
// guard whatever it captures.
void EXCoinWithdrawVcViewModel::askAllowance(const std::string& coin,
                                             std::function<void(const EXKycUserWithdrawAmountInfo&)> landed) {
    EXAuthenticManagerTool::getKycRightInfo(coin, std::move(landed));
}

}  // namespace Tradehall
