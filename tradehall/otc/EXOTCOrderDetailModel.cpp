/*
 * Turns the order reply into a typed record and answers the questions the order screen asks of it.
 * fromDictionary runs the mapper, then adds the parties and converts the times. Texts, titles and
 * the other party are worked out on demand from status, payKey and the signed-in user's side, with
 * nothing cached, so a record replaced by a reload needs no further step. A user who is neither
 * buyer nor seller has no side, and the methods pass that on as nullopt or an empty text.
 */
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// The payment time is parsed back with this same pattern in otcAppealAllowed, so the two must
// change together.
constexpr std::string_view kOrderTimeFormat = "yyyy-MM-dd HH:mm:ss";

std::string orderTimeText(std::string_view raw) {
    return Keelbase::DateTools::strToTimeString(raw, kOrderTimeFormat);
}

// Each character of the set is one status. The length test keeps "34" from matching inside "34789"
// and makes an empty status belong to no set.
bool statusIn(const std::string& status, std::string_view set) {
    return status.size() == 1 && set.find(status[0]) != std::string_view::npos;
}

}  // namespace

// Rows start with the usual colours, so a builder sets a colour just where a row differs, as
// confirmPayRows does for the amount.
OTCOrderInfoModel::OTCOrderInfoModel()
    : titleColor(Keelbase::ThemeLabel::colorMedium()), valueColor(Keelbase::ThemeLabel::colorLite()) {}

// Gives a copy of the first kind with this key. Callers must expect none and then leave the title
// empty.
std::optional<OTCPaymentModel> otcPaymentKind(const std::string& key) {
    for (const auto& kind : OTCPulbicManager::shared()->publicInfo.payments)
        if (kind.key == key) return kind;
    return std::nullopt;
}

EXOTCOrderDetailModel EXOTCOrderDetailModel::fromDictionary(const platform::Value::Object& d) {
    // A reply the mapper can't turn into a record gives a default one, so the caller gets a record
    // either way.
    auto record = makeRecord<EXOTCOrderDetailModel>(d).value_or(EXOTCOrderDetailModel{});
    // The parties are not among the described members, so the mapper leaves them out. A key that
    // is missing or holds no object leaves its party empty.
    for (auto [key, party] : {std::pair{"seller", &record.seller}, std::pair{"buyer", &record.buyer}})
        if (const auto* v = d.find(key); v && v->object()) *party = makeRecord<OTCUserModel>(*v->object());
    // The filled texts are the raw ones; each key the reply carries is converted once.
    const auto carries = [&](std::string_view key) {
        const auto* v = d.find(key);
        return v && !v->isNull();
    };
    // An absent time stays empty. Without this test an absent limitTime would be divided as "0"
    // and look like a real limit.
    if (carries("payTime")) record.setPayTime(record.payTime);
    if (carries("sendCoinTime")) record.setSendCoinTime(record.sendCoinTime);
    if (carries("ctime")) record.setCtime(record.ctime);
    if (carries("limitTime")) record.setLimitTime(record.limitTime);
    return record;
}

// Takes the reply's raw text, not one already converted, as do the other time setters.
void EXOTCOrderDetailModel::setPayTime(std::string_view raw) {
    payTime = orderTimeText(raw);
}
void EXOTCOrderDetailModel::setSendCoinTime(std::string_view raw) {
    sendCoinTime = orderTimeText(raw);
}
void EXOTCOrderDetailModel::setCtime(std::string_view raw) {
    ctime = orderTimeText(raw);
}
// "900000" becomes "900". Passing that result in again would divide it a second time.
void EXOTCOrderDetailModel::setLimitTime(std::string_view raw) {
    limitTime = Keelbase::stringByDividingBy(raw.empty() ? std::string_view("0") : raw, "1000", 0);
}

std::optional<bool> EXOTCOrderDetailModel::isBuyerFor(const std::string& uid) const {
    if (buyer && buyer->uid == uid) return true;
    if (seller && seller->uid == uid) return false;
    return std::nullopt;
}

std::optional<bool> EXOTCOrderDetailModel::isBuyer() const {
    return isBuyerFor(UserInfoEntity::sharedInstance()->uid);
}

// No side stays no side. Negating a plain bool here would make a seller of every outsider.
std::optional<bool> EXOTCOrderDetailModel::isSeller() const {
    const auto buyerSide = isBuyer();
    if (!buyerSide) return std::nullopt;
    return !*buyerSide;
}

// Can also be none for a user with a side, when the reply carried no record of the other party.
std::optional<OTCUserModel> EXOTCOrderDetailModel::counterparty() const {
    const auto buyerSide = isBuyer();
    if (!buyerSide) return std::nullopt;
    return *buyerSide ? seller : buyer;
}

// Statuses 1 and 2 read differently for buyer and seller, so an outsider gets an empty text there.
// The others don't depend on the side, and an unlisted status gives an empty text too.
std::string EXOTCOrderDetailModel::statusText() const {
    const auto side = isBuyer();
    std::string key;
    if (status == "1") {
        if (side) key = *side ? "otc_text_orderWaitPay" : "otc_text_orderWaitMoney";
    } else if (status == "2") {
        if (side) key = *side ? "otc_text_waitReceiveCoin" : "otc_text_orderWaitSendCoin";
    } else if (status == "3" || status == "8") {
        key = "otc_text_orderComplete";
    } else if (status == "4" || status == "9") {
        key = "otc_text_orderCancel";
    } else if (status == "5") {
        key = "otc_text_orderAppeal";
    } else if (status == "6") {
        key = "otc_sell_coin";
    } else if (status == "7") {
        key = "contract_text_orderError";
    }
    return key.empty() ? std::string() : LanguageTools::getString(key);
}

bool EXOTCOrderDetailModel::isFinished() const {
    return statusIn(status, "34789");
}

// With payKey naming the third entry, an index of 0 gives 2. The index handed back when nothing
// matches isn't range-checked, so callers must compare it with the list's size.
std::size_t EXOTCOrderDetailModel::selectedPaymentIndex(std::size_t index) const {
    if (payKey.empty()) return index;
    for (std::size_t i = 0; i < payment.size(); ++i)
        if (payment[i].payment == payKey) return i;
    return index;
}

OTCOrderInfoModel EXOTCOrderDetailModel::paymentInfoRow(std::size_t index) const {
    OTCOrderInfoModel row;
    // In these statuses the header is a plain caption for the user's side, with no payment kind
    // and no offer to change it.
    if (statusIn(status, "2358")) {
        if (const auto side = isBuyer())
            row.title =
                LanguageTools::getString(*side ? "common_text_paymentInfoBuyer" : "common_text_paymentInfoSeller");
        return row;
    }
    if (status == "1" && !payment.empty()) {
        // A choice is offered from two entries on, the same limit paymentPickerTapped applies.
        const bool several = payment.size() >= 2;
        row.value = several ? LanguageTools::getString("otc_action_changePayment") : std::string();
        row.valueIcon = several ? "enter" : "";
    }
    const auto selected = selectedPaymentIndex(index);
    if (selected >= payment.size()) return row;
    if (const auto kind = otcPaymentKind(payment[selected].payment)) {
        row.title = kind->title;
        row.titleIcon = kind->icon;
    }
    return row;
}

// Uses the index as given and doesn't look at payKey, so a caller that wants the entry payKey
// names resolves it first. An index out of range gives no rows.
std::vector<EXConfirmPayAlertModel> EXOTCOrderDetailModel::confirmPayRows(std::size_t index) const {
    if (index >= payment.size()) return {};
    const auto& entry = payment[index];
    std::vector<EXConfirmPayAlertModel> rows(3);
    rows[0].title = LanguageTools::getString("common_text_paymentTypeBuyer");
    if (const auto kind = otcPaymentKind(entry.payment)) rows[0].value = kind->title;
    rows[1].title = LanguageTools::getString("otc_text_payee");
    rows[1].value = entry.userName;
    rows[2].title = LanguageTools::getString("otc_text_paymentAmount");
    rows[2].value = formatByCoinPrecision(paycoin, false, true, totalPrice, Keelbase::AmountSign::nonNegative) + "(" +
                    paycoin + ")";
    rows[2].valueColor = Keelbase::ThemeState::warning();
    return rows;
}

}  // namespace Tradehall
