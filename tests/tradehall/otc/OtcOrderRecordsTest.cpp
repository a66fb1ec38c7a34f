/*
 * Turns JSON order replies and raw enum values into OTC order records and checks what the records
 * then derive: times, side, status titles, payment header and confirm rows. The record tests parse
 * a literal through orderRecord and read the result. The viewer's uid and the list of payment
 * kinds sit in shared singletons, so a test sets them through orderViewer and orderPaymentKinds
 * before it asks for text that depends on them. The side is worked out when a method is called, so
 * one record answers differently once the uid changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

using namespace Tradehall;

namespace {

// Dereferences the parse result and its object without a check, so text has to be a well-formed
// JSON object.
EXOTCOrderDetailModel orderRecord(const std::string& text) {
    return EXOTCOrderDetailModel::fromDictionary(*platform::json::parse(text)->object());
}

// The uid stays in the shared entity after the test, so a test that depends on the side sets its
// own viewer.
void orderViewer(const std::string& uid) {
    UserInfoEntity::sharedInstance()->uid = uid;
}

// Lists just two kinds, which leaves a key such as otc.payment.qiwi without a title. The icon
// address is built from the title, so the icon also tells which entry was picked.
void orderPaymentKinds() {
    EXOTCPublicInfo info;
    for (auto [key, title] : {std::pair{"otc.payment.alipay", "Alipay"}, std::pair{"otc.payment.wxpay", "WeChat"}}) {
        OTCPaymentModel kind;
        kind.key = key;
        kind.title = title;
        kind.icon = std::string("https://x.test/") + title + ".png";
        info.payments.push_back(kind);
    }
    OTCPulbicManager::shared()->applyPublicInfo(info);
}

// payKey names the second entry while the test passes index 0, so a header that ignored payKey
// would show Alipay instead of WeChat.
const char* kTwoPayments = R"({"status": "1", "payKey": "otc.payment.wxpay", "buyer": {"uid": "7"},
    "seller": {"uid": "8"}, "totalPrice": "100", "paycoin": "CNY",
    "payment": [{"payment": "otc.payment.alipay", "userName": "Ann"},
                {"payment": "otc.payment.wxpay", "userName": "Bo"}]})";

}  // namespace

TEST(OtcOrderEnums, RawValuesConvertExactlyAndUnknownOnesGiveNothing) {
    EXPECT_EQ(otcOrderStatusFromRaw("1"), EXOTCOrderDetailStatus::orderPay);
    EXPECT_EQ(otcOrderStatusFromRaw("9"), EXOTCOrderDetailStatus::orderAppealCancel);
    for (const char* raw : {"10", "0", "", " 1", "1 "}) EXPECT_FALSE(otcOrderStatusFromRaw(raw)) << raw;
    EXPECT_EQ(rawValue(EXOTCOrderDetailStatus::orderPending), "6");

    EXPECT_EQ(otcTradeTypeFromRaw(2), OTCTradeType::none);
    EXPECT_FALSE(otcTradeTypeFromRaw(3));
    EXPECT_EQ(otcPaymentTypeFromRaw(1), OTCPaymentType::paymentVolume);
    EXPECT_FALSE(otcPaymentTypeFromRaw(2));

    // The reasons are not a plain run of numbers: 7 and 13 have no case though 11 has one, and
    // none is stored as a text key.
    EXPECT_FALSE(otcAppealReasonFromRaw("7"));
    EXPECT_FALSE(otcAppealReasonFromRaw("13"));
    EXPECT_EQ(otcAppealReasonFromRaw("otc_shensu_reason_choose"), OTCAppealReasonType::none);
    EXPECT_EQ(rawValue(OTCAppealReasonType::payeeLessError), "11");

    // The raw key of Interact ends in "interac", so the spelling that follows the enumerator's
    // name is not found. Letter case counts as well.
    EXPECT_FALSE(otcPayInfoFromRaw("otc.payment.interact"));
    EXPECT_FALSE(otcPayInfoFromRaw("OTC.PAYMENT.ALIPAY"));
    EXPECT_EQ(otcPayInfoFromRaw("otc.payment.upi"), OTCPayInfoType::UPI);
    EXPECT_EQ(rawValue(OTCPayInfoType::Interact), "otc.payment.interac");
    // Every key maps back to its own case, so sets of kinds hold each once.
    std::unordered_set<std::string> keys;
    // The cast needs the enumerators to run from 0 without gaps, as many as kOTCPayInfoKeys has
    // entries.
    for (std::size_t i = 0; i < kOTCPayInfoKeys.size(); ++i) {
        const auto type = static_cast<OTCPayInfoType>(i);
        EXPECT_EQ(otcPayInfoFromRaw(rawValue(type)), type);
        keys.insert(rawValue(type));
    }
    // Two kinds with the same key would collapse in the set and give fewer than 23. A new kind has
    // to raise this number.
    EXPECT_EQ(keys.size(), 23u);
}

TEST(OtcOrderRecord, TimesAndLimitTimeAreConvertedOnlyWhenTheReplyCarriesThem) {
    // payTime is a number in milliseconds and ctime a string in seconds. Both become the same date
    // text, which drops the 123 ms, and limitTime goes from 900000 ms to "900" seconds.
    const auto ms = orderRecord(R"({"payTime": 1767225600123, "ctime": "1767225600", "limitTime": 900000})");
    EXPECT_EQ(ms.payTime, ms.ctime) << "milliseconds and seconds of one moment";
    EXPECT_EQ(ms.payTime, Keelbase::DateTools::strToTimeString("1767225600", "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(ms.limitTime, "900");
    EXPECT_EQ(orderRecord(R"({"limitTime": ""})").limitTime, "0");
    EXPECT_EQ(orderRecord(R"({"status": "1"})").limitTime, "") << "no key leaves it empty";
    EXPECT_EQ(orderRecord(R"({"description": "note"})").desc, "note");
    // A word is read as 0, so the field shows the formatted epoch and does not stay empty.
    EXPECT_EQ(orderRecord(R"({"payTime": "soon"})").payTime,
              Keelbase::DateTools::strToTimeString("0", "yyyy-MM-dd HH:mm:ss"));
}

TEST(OtcOrderRecord, SidesStatusTitlesAndFinishedStates) {
    orderViewer("7");
    const auto both = orderRecord(R"({"buyer": {"uid": "7"}, "seller": {"uid": "7"}})");
    EXPECT_EQ(both.isBuyer(), true) << "the buyer is tested first";
    EXPECT_EQ(both.isSeller(), false);
    // Not being the buyer does not make the viewer the seller: a stranger to the order is on
    // neither side.
    const auto neither = orderRecord(R"({"status": "1", "buyer": {"uid": "1"}, "seller": {"uid": "2"}})");
    EXPECT_FALSE(neither.isBuyer());
    EXPECT_FALSE(neither.isSeller());
    EXPECT_FALSE(orderRecord(R"({"status": "1"})").isBuyer()) << "no parties";

    // Expected language key per viewer, where an empty key stands for empty text. Statuses 1 and 2
    // differ by side and are blank for an outsider; 5 and 6 have a title but are still unfinished.
    // The unknown 10 gives no title and does not count as finished.
    struct Case {
        const char* status;
        const char* buyerKey;
        const char* sellerKey;
        const char* neitherKey;
        bool finished;
    };
    const Case cases[] = {
        {"1", "otc_text_orderWaitPay", "otc_text_orderWaitMoney", "", false},
        {"2", "otc_text_waitReceiveCoin", "otc_text_orderWaitSendCoin", "", false},
        {"3", "otc_text_orderComplete", "otc_text_orderComplete", "otc_text_orderComplete", true},
        {"4", "otc_text_orderCancel", "otc_text_orderCancel", "otc_text_orderCancel", true},
        {"5", "otc_text_orderAppeal", "otc_text_orderAppeal", "otc_text_orderAppeal", false},
        {"6", "otc_sell_coin", "otc_sell_coin", "otc_sell_coin", false},
        {"7", "contract_text_orderError", "contract_text_orderError", "contract_text_orderError", true},
        {"8", "otc_text_orderComplete", "otc_text_orderComplete", "otc_text_orderComplete", true},
        {"9", "otc_text_orderCancel", "otc_text_orderCancel", "otc_text_orderCancel", true},
        {"10", "", "", "", false},
    };
    const auto text = [](const char* key) { return *key ? LanguageTools::getString(key) : std::string(); };
    for (const auto& c : cases) {
        const std::string parties = R"(, "buyer": {"uid": "7"}, "seller": {"uid": "8"}})";
        // The added quote closes the status value and parties closes the object, giving {"status":
        // "1", "buyer": ...}.
        const auto order = orderRecord(std::string(R"({"status": ")") + c.status + "\"" + parties);
        // The order is parsed once and asked under three viewers, so statusText must not fix the
        // side at parse time.
        orderViewer("7");
        EXPECT_EQ(order.statusText(), text(c.buyerKey)) << c.status;
        orderViewer("8");
        EXPECT_EQ(order.statusText(), text(c.sellerKey)) << c.status;
        orderViewer("9");
        EXPECT_EQ(order.statusText(), text(c.neitherKey)) << c.status;
        EXPECT_EQ(order.isFinished(), c.finished) << c.status;
    }
}

TEST(OtcOrderRecord, PaymentHeaderFollowsPayKeyAndConfirmRowsListThePayee) {
    orderPaymentKinds();
    orderViewer("7");
    auto order = orderRecord(kTwoPayments);
    ASSERT_EQ(order.payment.size(), 2u);
    EXPECT_EQ(order.selectedPaymentIndex(0), 1u) << "payKey names the second entry";
    auto header = order.paymentInfoRow(0);
    EXPECT_EQ(header.title, "WeChat");
    EXPECT_EQ(header.titleIcon, "https://x.test/WeChat.png");
    EXPECT_EQ(header.value, LanguageTools::getString("otc_action_changePayment"));
    EXPECT_EQ(header.valueIcon, "enter");

    // With one entry left there is nothing to change to, so the header loses its value and arrow
    // icon. With payKey empty, the index passed in decides.
    order.payment.pop_back();
    order.payKey.clear();
    header = order.paymentInfoRow(0);
    EXPECT_EQ(header.title, "Alipay");
    EXPECT_EQ(header.value, "");
    EXPECT_EQ(header.valueIcon, "");
    // Index 1 now lies past the end and gives an empty list, not an out-of-range access.
    EXPECT_TRUE(order.confirmPayRows(1).empty());
    const auto rows = order.confirmPayRows(0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value, "Alipay");
    EXPECT_EQ(rows[1].title, LanguageTools::getString("otc_text_payee"));
    EXPECT_EQ(rows[1].value, "Ann");
    EXPECT_TRUE(rows[2].value.ends_with("(CNY)")) << rows[2].value;

    // Paid and later: only the side's title, whatever the entries.
    order.status = "2";
    EXPECT_EQ(order.paymentInfoRow(0).title, LanguageTools::getString("common_text_paymentInfoBuyer"));
    orderViewer("8");
    EXPECT_EQ(order.paymentInfoRow(0).title, LanguageTools::getString("common_text_paymentInfoSeller"));
    orderViewer("9");
    EXPECT_EQ(order.paymentInfoRow(0).title, "");
    // A kind the public information does not list leaves the title empty.
    order.status = "1";
    // payKey is still empty, so index 0 picks this entry. Its confirm row stays in the list with
    // an empty value and is not dropped.
    order.payment[0].payment = "otc.payment.qiwi";
    EXPECT_EQ(order.paymentInfoRow(0).title, "");
    EXPECT_EQ(order.confirmPayRows(0)[0].value, "");
}

TEST(OtcOrderInfoRow, ANewRowIsEmptyWithTheLabelColoursAndNoAction) {
    const OTCOrderInfoModel row;
    EXPECT_TRUE(row.title.empty() && row.value.empty() && row.titleIcon.empty() && row.valueIcon.empty());
    EXPECT_EQ(row.titleColor, Keelbase::ThemeLabel::colorMedium());
    EXPECT_EQ(row.valueColor, Keelbase::ThemeLabel::colorLite());
    EXPECT_EQ(row.actionType, OTCOrderInfoActionType::none);
}
