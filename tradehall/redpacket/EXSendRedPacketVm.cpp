/*
 * Holds the figures of one sending form and carries out the sending in two requests. createPacket
 * orders the packet and keeps the reply with its cost; submitCodes checks the security codes and
 * picks the way to pay; paid lowers the balance and empties the form. Both requests run through
 * the one action submit_, whose state decides whether the form may send and which rereads the
 * balance when an outcome is uncertain. Coins are entries of the shared public information, so a
 * balance written there reaches other forms too. Changes are reported through onChange, and the
 * texts are worked out anew at each call.
 */
#include "tradehall/redpacket/EXSendRedPacketVm.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

namespace {

std::string packetText(const char* key) {
    return LanguageTools::getString(key);
}

bool asksFor(const std::vector<std::string>& list, const char* value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Balance marks use this upper-case form as their key, so "usdt" and "USDT" count as the same
// coin. The unsigned char parameter matters: toupper is undefined for negative values other than
// EOF.
std::string packetCoinName(std::string coin) {
    std::transform(coin.begin(), coin.end(), coin.begin(), [](unsigned char c) { return std::toupper(c); });
    return coin;
}

// A missing key reads as an empty code, which submitCodes treats the same as one not typed.
std::string codeIn(const std::map<std::string, std::string>& form, const char* key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

}  // namespace

// The action is wired here and not in the constructor, because its callbacks need a weak pointer
// to an object already owned by a shared_ptr. prepare and both requests use submit_ without a
// check, so a model that is to send has to be made through this function.
std::shared_ptr<EXSendRedPacketVm> EXSendRedPacketVm::create(EXSendRedPacketType type) {
    auto vm = std::make_shared<EXSendRedPacketVm>(type);
    std::weak_ptr<EXSendRedPacketVm> weak = vm;
    // A creation or a payment whose reply is lost may have gone through: the
    // balance the exchange holds says whether the packet was paid. A packet
    // spends the spot balance, which every screen that moves it holds.
    vm->submit_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("RedPacketAPIEndPoint", "createRedpacket")),
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto s = weak.lock()) s->reloadBalance(std::move(answered));
        },
        // The packet coin's spot balance as the exchange last gave it: a payment takes it out.
        // A form opened later reads the coin that was sent, whichever it shows.
        [weak](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
            auto s = weak.lock();
            if (!s) return std::nullopt;
            const std::string spot = "spot:";
            std::string coin = s->coin_->coinSymbol;
            std::string amount = s->coin_->amount;
            // When a mark to compare with is given, its coin counts and not the one the form shows
            // now: "spot:USDT" without its first five characters gives "USDT", and the balance
            // comes from the shared list.
            if (like && like->size() == 1 && like->begin()->first.starts_with(spot)) {
                coin = like->begin()->first.substr(spot.size());
                // Cleared first, so a coin missing from the list cannot be reported with the
                // balance of the form's own coin.
                amount.clear();
                for (const auto& entry : EXRedPakcetPublicInfo::shared().entity->symbolList)
                    if (entry && packetCoinName(entry->coinSymbol) == coin) amount = entry->amount;
            }
            const auto balance = Keelbase::amountFact(amount);
            // An unknown coin or an unreadable balance gives no mark at all, which is different
            // from a balance of zero.
            if (coin.empty() || !balance) return std::nullopt;
            // A coin "usdt" with the amount "12.5" becomes the key "spot:USDT" with the balance
            // 12.5. The prefix and the upper case have to match what the lookup above takes apart.
            return Keelbase::MoneyMark{{spot + packetCoinName(coin), *balance}};
        },
        [weak](const std::string& text) {
            if (auto s = weak.lock()) s->say(text);
        });
    // Passes each state change on as a form change, so the send button is redrawn when a request
    // starts or ends.
    vm->submit_->onChange = [weak](Keelbase::MoneyAction::State) {
        if (auto s = weak.lock()) s->changed();
    };
    // Sent from a run or a form before this one: the form shows the balance after it.
    vm->submit_->onCarriedOut = [weak](const std::optional<Keelbase::MoneyMark>&,
                                       const std::optional<Keelbase::MoneyMark>&) {
        if (auto s = weak.lock()) s->reloadForm();
    };
    return vm;
}

// In bindType "2" stands for the phone code and "1" for the Google code. The list is read once,
// here, and both safetyRows and submitCodes use it, so the codes asked for are the codes demanded.
// With neither check on it stays empty and no code is required.
EXSendRedPacketVm::EXSendRedPacketVm(EXSendRedPacketType type) : type(type) {
    const auto user = UserInfoEntity::sharedInstance();
    if (user->isOpenMobileCheck == "1") bindType.push_back("2");
    if (user->googleStatus == "1") bindType.push_back("1");
}

void EXSendRedPacketVm::changed() {
    if (onChange) onChange();
}

void EXSendRedPacketVm::say(const std::string& text) {
    if (onFail) onFail(text);
}

// Keeps the text as typed; whether it is a valid amount is decided in prepare.
void EXSendRedPacketVm::setAmount(const std::string& text) {
    amount = text;
    changed();
}

void EXSendRedPacketVm::setCount(const std::string& text) {
    count = text;
    changed();
}

// Returns the text actually kept and does not call changed(), so the caller has to write a
// shortened wish back into its field.
std::string EXSendRedPacketVm::setWish(const std::string& text) {
    wish = EXRedPacketFormRules::cutWish(text);
    return wish;
}

void EXSendRedPacketVm::toggleOnlyNew() {
    onlyNew = !onlyNew;
    changed();
}

// Null becomes an empty coin, so coin_ can be read without a check. coinSet_ records that a coin
// was given and stays true from then on; until then the texts that depend on a coin are empty or
// show a dash.
void EXSendRedPacketVm::setCoin(const std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>& chosen) {
    coin_ = chosen ? chosen : std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    coinSet_ = true;
    // The amount may hold more decimals than the new coin allows: cut it.
    if (!amount.empty() && amount.find('.') != std::string::npos) {
        // With a precision of 2, "1.234" is left with two decimals, while whole amounts skip this
        // step. A result that is not a finite number is dropped and the typed text stays.
        const auto cut = Keelbase::decimalStringAlwaysRounding(amount, coin_->precision, false);
        if (Keelbase::isFiniteAmount(cut)) amount = cut;
    }
    changed();
}

// Reads the shared list at each call and picks by the flag of this form's kind: a coin with
// randomStatus "1" and generalStatus "0" is offered for lucky packets but not for identical ones.
// The entries are shared, not copied, so a later balance change shows in them.
std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> EXSendRedPacketVm::offeredCoins() const {
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> offered;
    for (const auto& each : EXRedPakcetPublicInfo::shared().entity->symbolList) {
        const auto& status = type == EXSendRedPacketType::spellLuck ? each->randomStatus : each->generalStatus;
        if (status == "1") offered.push_back(each);
    }
    return offered;
}

// Stays empty until a coin has been set, which also keeps sendEnabled false.
std::string EXSendRedPacketVm::coinName() const {
    return coinSet_ ? redPacketCoinName(coin_->coinSymbol) : std::string();
}

std::string EXSendRedPacketVm::availableLine() const {
    if (!coinSet_) return Keelbase::joinedText(packetText("redpacket_send_availableBalance"), "--");
    return Keelbase::joinedText({packetText("redpacket_send_availableBalance"), coin_->fmsAmount(), coinName()});
}

std::string EXSendRedPacketVm::totalLine() const {
    if (type == EXSendRedPacketType::spellLuck) return {};
    return EXRedPacketFormRules::totalLine(amount, count, *coin_);
}

std::string EXSendRedPacketVm::refundPrompt() const {
    return coinSet_ ? Keelbase::formatWithArguments(packetText("redpacket_send_prompt"), {coin_->expiredHour})
                    : std::string();
}

std::string EXSendRedPacketVm::wishPlaceholder() const {
    return coinSet_ ? publicInfo->defaultTip : std::string();
}

// Looks only at whether the fields are filled; ranges and balance wait for prepare, which can
// explain a refusal. The test of submit_ covers a model whose action has not been wired.
bool EXSendRedPacketVm::sendEnabled() const {
    return !coinName().empty() && !amount.empty() && !count.empty() &&
           // While the outcome is unknown the button still takes a tap, to say so.
           !(submit_ && submit_->state() == Keelbase::MoneyAction::State::inFlight);
}

std::vector<EXConfirmPayAlertModel> EXSendRedPacketVm::payItems() const {
    // createValues makes the same call with the same arguments, so the sum confirmed and the sum
    // sent follow one rule. When it gives no sum the list is empty.
    const auto sent = EXRedPacketFormRules::amountSent(type, amount, count, coin_->precision);
    if (!sent) return {};
    EXConfirmPayAlertModel sum, kind, account;
    sum.title = packetText("redpacket_payment_amount");
    sum.value = Keelbase::joinedText(*sent, coinName());
    sum.valueColor = Keelbase::ThemeRedPacket::text();
    kind.title = packetText("redpacket_payment_type");
    kind.value = packetText("redpacket_redpacket");
    account.title = packetText("redpacket_payment_account");
    account.value = packetText("redpacket_send_exchangeAccount");
    return {sum, kind, account};
}

// The keys "moblie" and "googleCode" are what submitCodes looks up in the filled form, so they
// have to stay the same in both places.
std::vector<std::shared_ptr<EXInputSheetModel>> EXSendRedPacketVm::safetyRows() const {
    std::vector<std::shared_ptr<EXInputSheetModel>> rows;
    if (asksFor(bindType, "2"))
        rows.push_back(EXInputSheetModel::make(UserInfoEntity::sharedInstance()->mobileNumber, "moblie", "",
                                               packetText("personal_tip_inputPhoneCode"), SheetFieldItemlStyle::sms,
                                               false, platform::UIKeyboardType::numberPad, "", ""));
    if (asksFor(bindType, "1"))
        rows.push_back(EXInputSheetModel::make(packetText("personal_text_googleCode"), "googleCode", "",
                                               packetText("common_tip_googleAuth"), SheetFieldItemlStyle::paste, false,
                                               platform::UIKeyboardType::numberPad, "", ""));
    return rows;
}

// The order is a contract with createPacket, which passes the values on by position: kind, coin,
// sum, count, wish, new users only. A lucky USDT packet for 5 people without a wish and with the
// box unticked starts with "1", "USDT" and ends with "5", an empty text and "0".
std::optional<std::vector<std::string>> EXSendRedPacketVm::createValues() const {
    const auto sent = EXRedPacketFormRules::amountSent(type, amount, count, coin_->precision);
    if (!sent) return std::nullopt;
    return std::vector<std::string>{
        type == EXSendRedPacketType::spellLuck ? "1" : "0", coin_->coinSymbol, *sent, count, wish, onlyNew ? "1" : "0"};
}

bool EXSendRedPacketVm::prepare() {
    // Held, the action says so again.
    if (submit_->refuseWhileHeld()) return false;
    // Message and permission are separate in the verdict: the text is shown if there is one, but
    // passes alone decides whether the confirmation opens.
    const auto verdict = EXRedPacketFormRules::checkInput(type, amount, count, *coin_);
    if (verdict.message) say(*verdict.message);
    return verdict.passes;
}

// Reads the figures again when it runs, after the confirmation. If no valid sum comes out of them,
// nothing is sent.
void EXSendRedPacketVm::createPacket() {
    const auto values = createValues();
    if (!values) return;
    const auto& v = *values;
    std::weak_ptr<EXSendRedPacketVm> weak = weak_from_this();
    // The cost is kept from the moment of sending, because the amount field can be edited before
    // the reply arrives and paid has to deduct what was ordered.
    const std::string cost = v[2];
    const auto endpoint = RedPacketAPIEndPoint::createRedpacket(v[0], v[1], v[2], v[3], v[4], v[5]);
    (void)submit_->run<EXCreateRedPacketEntity>(
        endpoint.row(),
        mapModel<EXCreateRedPacketEntity>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(endpoint)),
        [weak, cost](const EXCreateRedPacketEntity& reply) {
            auto s = weak.lock();
            if (!s) return;
            // The reply and the cost are stored before onCreated runs: that callback opens the
            // codes sheet, and submitCodes reads created to know what to pay.
            s->created = reply;
            s->paying_ = cost;
            if (s->onCreated) s->onCreated(reply);
        },
        {});
}

void EXSendRedPacketVm::sendSmsCode() {
    // Without a saved login the token is sent as empty text. The subscription is kept in bag_, so
    // it belongs to this model and not to the sheet that asked for the code.
    const auto token = savedLoginToken().value_or("");
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                          AppAPIEndPoint::getsmsValidCode(token, publicInfo->operationType, "", "")))
                    .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {}));
}

// Demands just the codes listed in bindType and stops at the first missing one, before any
// request. With both checks on and both fields empty, the message about the Google code is the one
// shown.
void EXSendRedPacketVm::submitCodes(const std::map<std::string, std::string>& form) {
    std::string google, sms;
    if (asksFor(bindType, "1")) {
        google = codeIn(form, "googleCode");
        if (google.empty()) {
            say(packetText("common_tip_googleAuth"));
            return;
        }
    }
    if (asksFor(bindType, "2")) {
        sms = codeIn(form, "moblie");
        if (sms.empty()) {
            say(packetText("personal_tip_inputPhoneCode"));
            return;
        }
    }
    // A check that is not switched on leaves its code empty; turning that into no value keeps the
    // parameter out of the request instead of sending it blank.
    const auto optional = [](const std::string& code) {
        return code.empty() ? std::nullopt : std::optional<std::string>(code);
    };
    // A creation marked "1" is paid through a fixed endpoint by its order number. Otherwise the
    // reply itself names the address, and its own fields go back with the codes.
    if (created.isVersion2 == "1") {
        pay(RedPacketAPIEndPoint::newVersionToPay(created.orderNum, optional(google), optional(sms)));
        return;
    }
    ParamBuilder p;
    p.add("appKey", created.appKey);
    p.add("userId", created.userId);
    p.add("assetType", created.assetType);
    p.add("orderNum", created.orderNum);
    p.ifPresent("googleCode", optional(google));
    p.ifPresent("smsAuthCode", optional(sms));
    const auto endpoint = RedPacketAPIEndPoint::toPayUrl(created.toPayUri, p.take());
    // The address comes from the reply: only an https address of the
    // exchange's own hosts gets the codes and the signed headers.
    if (RedPacketAPIEndPoint::baseURL(endpoint).empty()) {
        say(packetText("redpacket_pay_refused"));
        return;
    }
    pay(endpoint);
}

// Both ways of paying meet here and use the same action as the creation, so one state covers the
// whole sending. The form is emptied only from the reply handler; without a reply the figures
// stay.
void EXSendRedPacketVm::pay(const RedPacketAPIEndPoint& endpoint) {
    std::weak_ptr<EXSendRedPacketVm> weak = weak_from_this();
    (void)submit_->run<EXPlatformPEntity>(
        endpoint.row(), mapModel<EXPlatformPEntity>(NetWorkService<RedPacketAPIEndPoint>::shared()->request(endpoint)),
        [weak](const EXPlatformPEntity& reply) {
            if (auto s = weak.lock()) s->paid(reply);
        },
        {});
}

// Tells the screen first, while the figures are still there, then lowers the balance, then empties
// the form and redraws once at the end.
void EXSendRedPacketVm::paid(const EXPlatformPEntity& reply) {
    outOrderId = reply.outOrderId;
    if (onPaid) onPaid(created, outOrderId);
    // The new balance is worked out locally, without waiting for a request: 100 held and 12.5 paid
    // leaves 87.5. An empty or "NaN" result keeps the old balance.
    const auto left = Keelbase::stringBySubtracting(coin_->amount, paying_, coin_->precision);
    if (!left.empty() && left != "NaN") {
        auto shared = EXRedPakcetPublicInfo::shared().entryFor(coin_->coinSymbol);
        // Written into the shared entry, so the other form finds the lower balance when switchForm
        // looks its coin up again. If there is no shared entry, the form falls back to an empty
        // coin.
        if (shared) shared->amount = left;
        coin_ = shared ? shared : std::make_shared<EXRedPakcetPublicInfoManagerEntity>();
    }
    // That packet is sent: the next starts from an empty form, so a second
    // tap cannot send the same figures again unseen.
    amount.clear();
    count.clear();
    wish.clear();
    onlyNew = false;
    changed();
}

// Fetches the public information again and refreshes the texts and the coin. When the fetch fails
// or the form has gone, nothing changes.
void EXSendRedPacketVm::reloadForm() {
    std::weak_ptr<EXSendRedPacketVm> weak = weak_from_this();
    NetWorkService<RedPacketAPIEndPoint>::shared()->plugin->needLoading = false;
    EXRedPakcetPublicInfo::shared().requestPublicInfo([weak](bool fetched) {
        auto s = weak.lock();
        if (!s || !fetched) return;
        const auto& info = EXRedPakcetPublicInfo::shared();
        // Has to come before setCoin, which redraws the form: the wish placeholder is read from
        // publicInfo.
        s->publicInfo = info.entity;
        // A form whose first load failed has no coin yet: the first it offers, as on opening.
        const auto offered = s->offeredCoins();
        // The coin is looked up by symbol instead of kept, because its old entry would still carry
        // the balance from before the fetch.
        s->setCoin(s->coin_->coinSymbol.empty() && !offered.empty() ? offered.front()
                                                                      : info.entryFor(s->coin_->coinSymbol));
    });
}

void EXSendRedPacketVm::reloadBalance(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXSendRedPacketVm> weak = weak_from_this();
    // Behind the form: no loading cover over it while the balance comes.
    NetWorkService<RedPacketAPIEndPoint>::shared()->plugin->needLoading = false;
    EXRedPakcetPublicInfo::shared().requestPublicInfo([weak, answered](bool fetched) {
        // The coin is renewed before answered is called, since the action's balance reader takes
        // the amount from coin_ and would otherwise see the old one.
        if (auto s = weak.lock(); s && fetched)
            s->setCoin(EXRedPakcetPublicInfo::shared().entryFor(s->coin_->coinSymbol));
        // Called on success and on failure, and even when the form has gone, so the action is not
        // left waiting for this fetch.
        answered(fetched);
    });
}

}  // namespace Tradehall
