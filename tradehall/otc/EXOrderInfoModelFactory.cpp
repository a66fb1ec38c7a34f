/*
 * Turns an OTC order into ordered lists of title and value rows: one for the order itself and one
 * for the payee's account. Both lists are built by infoRow, which translates the title key and
 * attaches the action a row offers. Account rows are driven by data: the payment kind selects a
 * list of fields from a table, or from a fallback for kinds not in it, and a loop reads those
 * fields from the account. The order's status then decides which rows can be copied and which time
 * rows follow.
 */
#include "tradehall/otc/EXOrderInfoModelFactory.hpp"

#include <string_view>
#include <utility>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"

namespace Tradehall {

namespace {

using Action = OTCOrderInfoActionType;

// The rows' label colours, read once for all the rows of one build.
struct RowColors {
    platform::UIColorPtr title = Keelbase::ThemeLabel::colorMedium();
    platform::UIColorPtr value = Keelbase::ThemeLabel::colorLite();
};

// Only the title is looked up as a text key; the value is shown as given, so a caller with a
// translatable value must translate it first, as the cancel reason does.
OTCOrderInfoModel infoRow(const RowColors& colors, std::string_view key, std::string value,
                          Action action = Action::none) {
    OTCOrderInfoModel row(colors.title, colors.value);
    row.title = LanguageTools::getString(key);
    row.value = std::move(value);
    row.actionType = action;
    return row;
}

// One field of a payee's account: a text key, the field, and whether it follows the copy rule.
struct AccountField {
    const char* key;
    // A pointer to member lets one loop read a different string of the account for each row, so a
    // new payment kind needs only a table entry and no code.
    std::string OTCAccountModel::*field;  // null: the QR picture
    bool copies;
};

// The order of the fields in an entry is the order of the rows on screen. The table is built on
// the first call and lives until the program ends, which lets paymentInfoModels keep a pointer to
// one of its lists.
const std::vector<std::pair<std::string, std::vector<AccountField>>>& namedKinds() {
    using A = OTCAccountModel;
    static const std::vector<std::pair<std::string, std::vector<AccountField>>> kinds = {
        {"otc.payment.domestic.bank.transfer",
         {{"otc_text_bankName", &A::bankName, false},
          {"otc_text_bankBranchName", &A::bankOfDeposit, false},
          {"otc_text_bankCardOwnerName", &A::userName, true},
          {"otc_text_paymentCardNumber", &A::account, true}}},
        {"otc.payment.alipay",
         {{"otc_text_payee", &A::userName, true},
          {"alipay_text_account", &A::account, true},
          {"alipay_text_qrcode", nullptr, false}}},
        {"otc.payment.wxpay",
         {{"otc_text_payee", &A::userName, true},
          {"otc_text_wxID", &A::account, true},
          {"wxpay_text_qrcode", nullptr, false}}},
        {"otc.payment.paypal", {{"otc_text_payee", &A::userName, true}, {"otc_6", &A::account, true}}},
        {"otc.payment.western.union",
         {{"otc_text_payee", &A::userName, true}, {"otc_tip_pleaseInputWestUnio", &A::remittanceInformation, true}}},
        {"otc.payment.swift",
         {{"otc_text_payee", &A::userName, true}, {"otc_tip_pleaseInputSWIFT", &A::account, true}}},
        {"otc.payment.paynow", {{"otc_text_payee", &A::userName, true}, {"otc_6", &A::account, true}}},
        {"otc.payment.paytm",
         {{"otc_6", &A::bankName, true},
          {"otc_text_paymentCardNumber", &A::account, true},
          {"otc_text_paymentQRcode", nullptr, false}}},
        {"otc.payment.qiwi", {{"otc_text_payee", &A::userName, true}, {"otc_6", &A::account, true}}},
        {"otc.payment.interac", {{"otc_text_payee", &A::userName, true}, {"otc_6", &A::account, true}}},
        // The IFSC row comes twice, as the exchange's own app lists it.
        {"otc.payment.imps",
         {{"otc_text_payee", &A::userName, true},
          {"otc_6", &A::account, true},
          {"otc_text_IFSC", &A::ifscCode, true},
          {"otc_text_IFSC", &A::ifscCode, true},
          {"otc_text_paymentQRcode", nullptr, false}}},
        {"otc.payment.upi",
         {{"otc_text_payee", &A::userName, true},
          {"otc_6", &A::account, true},
          {"otc_text_paymentQRcode", nullptr, false}}},
    };
    return kinds;
}

// The seven field rows of the kinds the table does not name, and their orders.
std::vector<AccountField> fallbackFields(const std::string& kind) {
    using A = OTCAccountModel;
    // Each letter is one row, and the lists below only arrange them. For "otc.payment.perubank",
    // {a, c, b, g} gives user name, bank name, account and cci, in that order.
    const AccountField a{"otc_5", &A::userName, true}, b{"otc_6", &A::account, true}, c{"otc_7", &A::bankName, true},
        d{"otc_1", &A::idNumber, true}, e{"otc_2", &A::accountType, false}, f{"otc_3", &A::email, true},
        g{"otc_4", &A::cci, true};
    if (kind == "otc.payment.chilebank") return {a, d, c, e, b, f};
    if (kind == "otc.payment.perubank") return {a, c, b, g};
    if (kind == "otc.payment.argentinabank") return {a, b, e, d, c};
    if (kind == "otc.payment.yape" || kind == "otc.payment.plin") return {a, b};
    // Any other kind, an empty one included, still gets rows: user name, account and email.
    return {a, b, f};
}

}  // namespace

// Builds seven fixed rows and, for a cancelled order, an eighth with the reason, which is why
// eight places are reserved. A field without a value still gets its row, so the positions of the
// first seven do not change.
std::vector<OTCOrderInfoModel> EXOrderInfoModelFactory::orderInfoModels(const EXOTCOrderDetailModel& order) const {
    std::vector<OTCOrderInfoModel> rows;
    rows.reserve(8);
    const RowColors colors;
    std::string name;
    if (const auto side = order.isBuyer()) {
        // The name shown is that of the other party: a buyer sees the seller and a seller sees the
        // buyer. It stays empty when the viewer's party is unknown or the order lacks that party's
        // record.
        const auto& party = *side ? order.seller : order.buyer;
        if (party) name = party->realName;
    }
    rows.push_back(infoRow(colors, "common_text_realNameTitle", name,
                           order.otcAuthnameOpen == "1" ? Action::actionContact : Action::none));
    auto amount =
        infoRow(colors, "journalAccount_text_amount",
                formatByCoinPrecision(order.paycoin, true, true, order.totalPrice, Keelbase::AmountSign::nonNegative),
                Action::actionCopy);
    // The currency is appended after the title has been translated, so a pay coin of "USD" adds
    // "(USD)" to it whatever the language.
    amount.title.append("(").append(order.paycoin).append(")");
    amount.valueColor = Keelbase::ThemeState::warning();
    rows.push_back(std::move(amount));
    auto quantity =
        infoRow(colors, "charge_text_volume",
                formatCoinAmount(order.coin, true, false, 0, false, order.volume, Keelbase::AmountSign::nonNegative));
    quantity.title.append("(").append(otcCoinShowName(order.coin)).append(")");
    rows.push_back(std::move(quantity));
    auto price =
        infoRow(colors, "otc_text_price",
                formatByCoinPrecision(order.paycoin, true, true, order.price, Keelbase::AmountSign::nonNegative));
    price.title.append("(").append(order.paycoin).append(")");
    rows.push_back(std::move(price));
    const auto& seq = order.sequence;
    // Shows only the last six characters: "1234567890" becomes "567890". A sequence of six or
    // fewer is used whole, since subtracting six from a smaller unsigned size would wrap round to
    // a huge offset and substr would throw.
    rows.push_back(
        infoRow(colors, "withdraw_text_referenceNumber", seq.size() <= 6 ? seq : seq.substr(seq.size() - 6)));
    rows.push_back(infoRow(colors, "otc_text_orderCTime", order.ctime));
    rows.push_back(infoRow(colors, "address_text_remark", order.desc));
    if (order.status == "4" || order.status == "9") {
        // A cancel status outside these three leaves the key null, and the reason row is then left
        // out instead of being shown empty.
        const char* key = order.cancelStatus == "1"   ? "otc_text_cancelByBuyer"
                          : order.cancelStatus == "2" ? "otc_text_cancelByAppeal"
                          : order.cancelStatus == "3" ? "otc_text_cancelReasonNotPay"
                                                      : nullptr;
        if (key) rows.push_back(infoRow(colors, "otc_text_orderCancelReason", LanguageTools::getString(key)));
    }
    return rows;
}

// Lists the rows of the chosen payment account, then the times that fit the status. An index past
// the end of the order's payments skips only the account rows; the time rows are still added.
std::vector<OTCOrderInfoModel> EXOrderInfoModelFactory::paymentInfoModels(const EXOTCOrderDetailModel& order,
                                                                          std::size_t paymentIndex) const {
    std::vector<OTCOrderInfoModel> rows;
    const RowColors colors;
    // Copying needs both this status rule and the field's own flag. In status "1" the account
    // number of a bank transfer can be copied but the bank name cannot; in status "3" neither can.
    const bool copies = order.status == "1" || order.status == "2" || order.status == "5";
    if (paymentIndex < order.payment.size()) {
        const auto& account = order.payment[paymentIndex];
        const std::vector<AccountField>* fields = nullptr;
        for (const auto& [kind, list] : namedKinds())
            if (kind == account.payment) fields = &list;
        std::vector<AccountField> fallback;
        // The assignment yields the local vector itself, so the pointer stays valid for the loop
        // below. The vector must remain declared outside this condition, or the pointer would
        // dangle.
        if (!fields) fields = &(fallback = fallbackFields(account.payment));
        rows.reserve(fields->size() + 2);
        for (const auto& f : *fields) {
            // A null member marks the QR row, which carries a picture and no text. It has to be
            // handled before the read below, because reading through a null pointer to member is
            // undefined.
            if (!f.field) {
                auto qr = infoRow(colors, f.key, "", Action::actionQRCode);
                qr.valueIcon = account.qrcodeImg;
                rows.push_back(std::move(qr));
                continue;
            }
            rows.push_back(
                infoRow(colors, f.key, account.*f.field, f.copies && copies ? Action::actionCopy : Action::none));
        }
    }
    // The statuses "3" and "8" show both the payment time and the coin release time, while an
    // order under appeal in "5" shows only the payment time. These are the two extra places
    // reserved above.
    if (order.status == "3" || order.status == "8") {
        rows.push_back(infoRow(colors, "otc_text_payTime", order.payTime));
        rows.push_back(infoRow(colors, "otc_text_sendCoinTime", order.sendCoinTime));
    } else if (order.status == "5") {
        rows.push_back(infoRow(colors, "otc_text_payTime", order.payTime));
    }
    return rows;
}

}  // namespace Tradehall
