#include "tradehall/assets/transfer/EXInternalTransferVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

namespace {

std::string orZero(const std::string& text) {
    return text.empty() ? "0" : text;
}

int coinPrecisionOf(const std::string& coin) {
    return EXAppMarketManager::shared()->coinShowPrecision(coin);
}

}  // namespace

std::string maskedMobile(const std::string& number) {
    // Only the ends stay readable, as on the code screens.
    if (number.size() <= 4) return number.empty() ? number : std::string("****");
    const std::size_t head = number.size() >= 8 ? 3 : 1;
    const std::size_t tail = number.size() >= 8 ? 4 : 2;
    return number.substr(0, head) + "****" + number.substr(number.size() - tail);
}

std::optional<std::string> EXInternalTransferForm::arrival() const {
    const auto left = Keelbase::stringBySubtracting(orZero(amount), orZero(fee), coinPrecisionOf(followCoinName()));
    if (left.empty() || !Keelbase::isEqualValue(left, left)) return std::nullopt;
    return left;
}

std::string EXInternalTransferForm::arrivalText() const {
    const auto left = arrival();
    const auto name = coinDisplayName(followCoinName());
    if (left && Keelbase::isBig(*left, "0")) return *left + " " + name;
    return "0 " + name;
}

std::optional<std::string> EXInternalTransferForm::limitFailure() const {
    const auto& f = followCoinModel;
    const auto big = [](const std::string& a, const std::string& b) { return Keelbase::isBig(orZero(a), orZero(b)); };
    if (big(amount, f.withdraw_max)) return Keelbase::localized("internalTransfer_tip_maxValueError") + f.withdraw_max;
    if (big(f.withdraw_min, amount)) return Keelbase::localized("internalTransfer_tip_minValueError") + f.withdraw_min;
    if (big(amount, coinModel.normal_balance)) return Keelbase::localized("common_tip_balanceNotEnough");
    if (big(amount, f.withdraw_max_day)) return Keelbase::localized("common_tip_todayRemaining") + f.withdraw_max_day;
    const auto left = arrival();
    if (!left || !Keelbase::isBig(*left, "0")) return Keelbase::localized("withdraw_tip_withdrawMinArrivalError");
    return std::nullopt;
}

std::string EXInternalTransferForm::hintContent(const std::string& decimal) const {
    const auto name = coinDisplayName(followCoinName());
    auto line = [&](const char* key, const std::string& value) {
        return Keelbase::localized(key) + "\xEF\xBC\x9A" +
               Keelbase::formatAmountUseDecimal(value, decimal, true, Keelbase::AmountSign::nonNegative) + " " + name;
    };
    return line("transfer_transferAlert_contentA", followCoinModel.withdraw_min) + "\n" +
           line("transfer_transferAlert_contentB", followCoinModel.withdraw_max) + "\n" +
           line("transfer_transferAlert_contentC", followCoinModel.withdraw_max_day);
}

void EXInternalTransferFlow::chooseCoin(const EXAccountCoinMapItem& coin) {
    form.coinModel = coin;
    std::weak_ptr<EXInternalTransferFlow> weak = weak_from_this();
    disposeBag.insert(mapModel<EXFollowCoinModel>(
                          NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getCost(coin.coinName)))
                          .subscribe(
                              [weak, ticket = chosenCoin_.begin()](const EXFollowCoinModel& settings) {
                                  auto self = weak.lock();
                                  // A reply for a coin no longer chosen would set its limits and fee here.
                                  if (!self || !ticket.current()) return;
                                  self->form.followCoinModel = settings;
                                  self->form.fee = settings.innerTransferFee;
                                  if (self->onSettings) self->onSettings();
                              },
                              [](const rx::Error&) {}));
}

EXInternalTransferFlow::EXInternalTransferFlow()
    // The action is this flow's own: its refresh never outlives it.
    : transfer_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "doWithInternalTransfer")),
          [this](Keelbase::MoneyAction::Answered answered) {
              NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
              auto store = EXAccountBalanceManager::shared();
              store->requestBalance([this, store, answered](bool broughtBack) {
                  if (broughtBack && store->accountModel && onBalance) onBalance(*store->accountModel);
                  answered(broughtBack);
              });
          },
          // The coin's spot balance: the transfer takes it out at once.
          EXAccountBalanceManager::shared()->balanceMarkOf([this] { return form.followCoinName(); }),
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    transfer_->onChange = [this](Keelbase::MoneyAction::State) { finish(); };
}

bool EXInternalTransferFlow::submit() {
    if (transfer_->refuseWhileHeld()) return false;
    if (checking_ || form.targetAccount.empty() || form.amount.empty()) return false;
    if (auto failed = form.limitFailure()) {
        NetworkUI::shared().showFail(*failed);
        return false;
    }
    checking_ = true;
    submitting.accept(true);
    std::weak_ptr<EXInternalTransferFlow> weak = weak_from_this();
    disposeBag.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                                AppAPIEndPoint::validateWithInternalTransfer(form.targetAccount)))
                          .subscribe(
                              [weak](const EXVoidModel&) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  // The sheet is modal; the transfer itself is held again on confirm.
                                  self->checking_ = false;
                                  self->finish();
                                  if (self->onNeedCodes) self->onNeedCodes(codeRows());
                              },
                              [weak](const rx::Error&) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  self->checking_ = false;
                                  self->finish();
                              }));
    return true;
}

void EXInternalTransferFlow::finish() {
    // Held by an unknown outcome the button still takes a tap, to say so.
    submitting.accept(checking_ || transfer_->sending());
}

std::vector<std::shared_ptr<EXInputSheetModel>> EXInternalTransferFlow::codeRows() {
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    const auto user = UserInfoEntity::sharedInstance();
    if (user->isOpenMobileCheck == "1") {
        rows.push_back(EXInputSheetModel::make(maskedMobile(user->mobileNumber), "smsValidCode", "",
                                               Keelbase::localized("personal_text_smsCode"), SheetFieldItemlStyle::sms,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    }
    if (user->googleStatus == "1") {
        rows.push_back(EXInputSheetModel::make(Keelbase::localized("personal_text_googleCode"), "googleValidCode", "",
                                               Keelbase::localized("personal_text_googleCode"),
                                               SheetFieldItemlStyle::paste, false, platform::UIKeyboardType::numberPad,
                                               "", ""));
    }
    return rows;
}

void EXInternalTransferFlow::sendSmsCode() {
    disposeBag.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                                AppAPIEndPoint::getsmsValidCode("", "34", "", "")))
                          .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

void EXInternalTransferFlow::confirmCodes(const std::map<std::string, std::string>& codes) {
    if (checking_) return;
    const auto left =
        Keelbase::stringBySubtracting(orZero(form.amount), orZero(form.fee), coinPrecisionOf(form.followCoinName()));
    if (left.empty()) return;
    auto code = [&](const char* key) {
        auto it = codes.find(key);
        return it == codes.end() ? std::string() : it->second;
    };
    std::weak_ptr<EXInternalTransferFlow> weak = weak_from_this();
    const auto endpoint = AppAPIEndPoint::doWithInternalTransfer(
        form.targetAccount, left, form.fee, form.followCoinName(), code("smsValidCode"), code("googleValidCode"));
    (void)transfer_->run<EXVoidModel>(
        endpoint.row(), mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self) return;
            NetworkUI::shared().showSuccess(Keelbase::localized("internalTransfer_tip_success"));
            if (self->onSuccess) self->onSuccess();
        },
        {});
}

}  // namespace Tradehall
