/*
 * Checks the rules behind the payment list and the row-based form as plain function calls, with no
 * screen or server. A record is parsed from JSON, buildPayItems turns a kind and an optional
 * record into rows, payItemsComplete judges them, and paymentEntry with
 * EXOTCPaymentFormVm::request turns them into the add or update to send. The last test covers the
 * local limits that refuse a switch or a delete before anything is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

using namespace Tradehall;

namespace {

std::string payParam(const EndpointCase& c, const char* key) {
    const auto* v = c.params.find(key);
    if (!v) return "<none>";
    return v->string() ? *v->string() : v->toText();
}

std::vector<std::string> payTitles(const PayItemsPlan& plan) {
    std::vector<std::string> titles;
    for (const auto& row : plan.rows) titles.push_back(row->title);
    return titles;
}

std::string L(const char* key) {
    return LanguageTools::getString(key);
}

// The switch is held as text, "1" for on and "0" for off.
EXOTCPaymentListPtr payHeld(const char* id, const char* kind, bool open) {
    auto m = std::make_shared<EXOTCPaymentListModel>();
    m->id = id;
    m->payment = kind;
    m->isOpen = open ? "1" : "0";
    return m;
}

}  // namespace

TEST(OtcPaymentRecord, FillsEveryDeclaredFieldAndCountsAMissingSwitchAsInactive) {
    // The numeric id 501 must come out as the text "501", and the unknown key "extra" must do no
    // harm. isOpen is left out on purpose: a record without it counts as inactive.
    const auto parsed = platform::json::parse(
        R"({"id": 501, "payment": "otc.payment.western.union", "userName": "Dana", "account": "",
            "remittanceInformation": "Dana, Harbour St", "qrcodeImg": "https://x/q.png", "cci": "77",
            "email": "d@x", "extra": "ignored"})");
    ASSERT_TRUE(parsed && parsed->object());
    const auto m = EXOTCPaymentListModel::fromDictionary(*parsed->object());
    EXPECT_EQ(m.id, "501");
    EXPECT_EQ(m.remittanceInformation, "Dana, Harbour St");
    EXPECT_EQ(m.qrcodeImg, "https://x/q.png");
    EXPECT_EQ(m.cci, "77");
    EXPECT_EQ(m.email, "d@x");
    EXPECT_FALSE(m.active());
}

TEST(OtcPaymentForm, EachKindShowsItsRowsAndEveryTextRowTakesAtMostOneHundredCharacters) {
    struct Case {
        const char* key;
        const char* screenTitle;  // a text key, or the opener's title when null
        // Text keys, translated before comparing. Their order matters, since other code reaches
        // rows by index: name first, account second.
        std::vector<const char*> titles;
    };
    const Case cases[] = {
        {"otc.payment.domestic.bank.transfer", "otc_text_bindBankCard",
         {"otc_5", "otc_text_bankCardNumber", "otc_7", "otc_text_bankBranchName"}},
        {"otc.payment.alipay", "alipay_text_qrcode", {"otc_5", "alipay_text_account", "alipay_text_qrcode"}},
        {"otc.payment.paypal", "Paypal", {"otc_5", "otc_text_paypal"}},
        {"otc.payment.western.union", "otc_text_westUnion", {"otc_5", "otc_tip_pleaseInputWestUnio"}},
        {"otc.payment.imps", "IMPS", {"otc_5", "otc_text_bankCardNumber", "otc_text_IFSC", "otc_text_IFSC",
                                      "otc_text_paymentQRcode"}},
        {"otc.payment.chilebank", nullptr, {"otc_5", "otc_1", "otc_7", "otc_2", "otc_6", "otc_3"}},
        {"otc.payment.perubank", nullptr, {"otc_5", "otc_7", "otc_6", "otc_4"}},
        {"otc.payment.plin", nullptr, {"otc_5", "otc_6"}},
        {"otc.payment.mercadopago", nullptr, {"otc_5", "otc_6", "otc_3"}},
        {"", nullptr, {"otc_5", "otc_6", "otc_3"}},
    };
    for (const auto& c : cases) {
        // Kinds with a null screen title must hand the opener's title through unchanged. The empty
        // key still yields a usable form, with the same three rows as mercadopago.
        const auto plan = buildPayItems(c.key, "Opener title", "Dana Demo", true, nullptr);
        EXPECT_EQ(plan.screenTitle, c.screenTitle ? L(c.screenTitle) : std::string("Opener title")) << c.key;
        std::vector<std::string> want;
        for (const char* t : c.titles) want.push_back(L(t));
        EXPECT_EQ(payTitles(plan), want) << c.key;
        EXPECT_FALSE(plan.iconUrl) << "adding starts without a picture";
        for (const auto& row : plan.rows) {
            const bool qr = row->submitKey == PaymentSumitKeyType::image;
            // Text rows enforce a limit of 100 characters; the picture row has no text to limit,
            // so it holds 0 and no enforcement.
            EXPECT_EQ(row->maxLenth, qr ? 0 : 100) << c.key << " " << row->title;
            EXPECT_EQ(row->forceInputLenth, !qr);
        }
        EXPECT_EQ(plan.rows[0]->value, "Dana Demo");
    }
    EXPECT_FALSE(buildPayItems("otc.payment.paypal", "", "Dana", false, nullptr).rows[0]->canEdit)
        << "the name is locked without the company status";
    // A number outside the enum gives an empty optional instead of a made-up kind; 8 is still
    // valid and means the picture.
    EXPECT_FALSE(paymentSumitKeyType(9));
    EXPECT_EQ(paymentSumitKeyType(8), PaymentSumitKeyType::image);
}

TEST(OtcPaymentForm, AQrKindIsCompleteOnlyWithItsPictureAndAnEditKeepsTheOldOne) {
    auto plan = buildPayItems("otc.payment.alipay", "", "Dana", true, nullptr);
    plan.rows[1]->value = "dana@pay";
    EXPECT_FALSE(payItemsComplete(plan.rows, std::nullopt));
    EXPECT_TRUE(payItemsComplete(plan.rows, std::string("https://x/qr.png")));
    plan.rows[0]->value.clear();
    EXPECT_FALSE(payItemsComplete(plan.rows, std::string("https://x/qr.png"))) << "an empty text row";
    // With no rows there is nothing left to fill, so the answer is yes even without a picture.
    EXPECT_TRUE(payItemsComplete({}, std::nullopt)) << "no rows enable the button";

    // Editing: the old QR counts even when empty, and goes back unchanged.
    EXOTCPaymentListModel old;
    old.id = "77";
    old.payment = "otc.payment.paypal";
    old.userName = "Dana";
    old.account = "dana@pp";
    old.qrcodeImg = "https://x/old.png";
    // The record's name wins over the profile name passed in: "Dana" is shown, not "Someone".
    const auto edit = buildPayItems("otc.payment.paypal", "", "Someone", true, &old);
    EXPECT_EQ(edit.iconUrl, std::optional<std::string>("https://x/old.png"));
    EXPECT_EQ(edit.rows[0]->value, "Dana");
    // PayPal shows no picture row, yet the old address is still sent with the update, so editing
    // the account doesn't drop it.
    const auto update = EXOTCPaymentFormVm::request("otc.payment.paypal", &old, paymentEntry(edit.rows, edit.iconUrl),
                                                    {{"googleCode", "246810"}});
    EXPECT_EQ(update.name, "otcPaymentUpdate");
    EXPECT_EQ(payParam(update, "id"), "77");
    EXPECT_EQ(payParam(update, "qrcodeImg"), "https://x/old.png");
    EXPECT_EQ(payParam(update, "googleCode"), "246810");
    EXPECT_EQ(payParam(update, "smsAuthCode"), "<none>");
    EXPECT_EQ(payParam(update, "email"), "<none>") << "only the rows the kind shows";
    // An empty old address gives an optional that holds "", not nullopt. That is what lets an
    // edited Alipay record count as having its picture.
    old.qrcodeImg.clear();
    EXPECT_EQ(buildPayItems("otc.payment.alipay", "", "", true, &old).iconUrl, std::optional<std::string>(""));
}

TEST(OtcPaymentForm, AWesternUnionAccountIsShownFromItsRemittanceAndSentTwice) {
    EXOTCPaymentListModel old;
    old.id = "9";
    old.payment = "otc.payment.western.union";
    old.userName = "Dana";
    old.account = "old account";
    old.remittanceInformation = "Dana, Harbour Street";
    const auto plan = buildPayItems(old.payment, "", "", true, &old);
    // For this kind the second row is filled from remittanceInformation, so "old account" must not
    // appear.
    EXPECT_EQ(plan.rows[1]->value, "Dana, Harbour Street");
    plan.rows[1]->value = "Dana, Quay 4";
    // The rows came from a record, but passing null makes this an add, so no id goes along. The
    // one edited row fills both account and remittanceInformation.
    const auto add = EXOTCPaymentFormVm::request(old.payment, nullptr, paymentEntry(plan.rows, std::nullopt), {});
    EXPECT_EQ(add.name, "otcPaymentAdd");
    EXPECT_EQ(payParam(add, "remittanceInformation"), "Dana, Quay 4");
    EXPECT_EQ(payParam(add, "account"), "Dana, Quay 4");
    EXPECT_EQ(payParam(add, "qrcodeImg"), "<none>");
    EXPECT_EQ(payParam(add, "id"), "<none>");
}

TEST(OtcPaymentList, TheLocalLimitsKeepThreeActiveAtMostAndOneAtLeast) {
    // Each case asks two separate questions of the same list: may this record be switched to "on",
    // and may it be deleted. Neither answer changes the list.
    struct Case {
        const char* what;
        std::vector<bool> open;
        std::size_t index;
        bool on;                      // the switch asked
        const char* switchRefusal;    // null: sent
        const char* deleteRefusal;    // null: sent
    };
    // At most three may be active: with three on, a fourth is refused, while going from two to
    // three is sent. The last active one can be neither switched off nor deleted. A sole record
    // can't be deleted even when inactive; if it is also active, the text about the active one is
    // the one reported.
    const Case cases[] = {
        {"three active, a fourth on", {true, true, true, false}, 3, true, "otc_tip_paymentTypeMax", nullptr},
        {"two active, a third on", {true, true, false}, 2, true, nullptr, nullptr},
        {"one left active, off", {true, false}, 0, false, "otc_tip_paymentDidExist",
         "otc_tip_paymentLimitActiveError"},
        {"one active, another on", {true, false}, 1, true, nullptr, nullptr},
        {"the only one, active", {true}, 0, false, "otc_tip_paymentDidExist", "otc_tip_paymentLimitActiveError"},
        {"the only one, inactive", {false}, 0, true, nullptr, "otc_tip_paymentLimitError"},
        {"two active, one off", {true, true}, 0, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<EXOTCPaymentListPtr> all;
        for (std::size_t i = 0; i < c.open.size(); ++i)
            all.push_back(payHeld(std::to_string(i).c_str(), "otc.payment.swift", c.open[i]));
        // The switch check takes the record itself, the delete check its index. "sent" replaces a
        // missing refusal on both sides, so the two compare as plain text.
        const auto s = paymentSwitchRefusal(all, *all[c.index], c.on);
        EXPECT_EQ(s.value_or("sent"), c.switchRefusal ? c.switchRefusal : "sent") << c.what;
        const auto d = paymentDeleteRefusal(all, c.index);
        EXPECT_EQ(d.value_or("sent"), c.deleteRefusal ? c.deleteRefusal : "sent") << c.what;
    }
}
