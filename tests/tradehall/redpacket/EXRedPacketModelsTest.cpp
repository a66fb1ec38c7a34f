/*
 * Checks how red packet replies turn from JSON into entities, and how those entities turn into
 * balance texts, state lines and the poster card. Most tests parse a literal through redPacketJson
 * and hand the object to a fromDictionary, while the rest fill the entity directly. The recurring
 * rule is that amounts are handled as decimal text and never lose digits to floating point, while
 * counts and states stay exactly as sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/redpacket/EXRedPacketDetailView.hpp"
#include "tradehall/redpacket/EXRedPacketModels.hpp"
#include "tradehall/redpacket/EXSendOutRedPacketDetailVC.hpp"

using namespace Tradehall;

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object. A mistyped
// literal therefore shows up as missing fields in the expectations, not as a crash.
platform::Value::Object redPacketJson(const std::string& text) {
    auto value = platform::json::parse(text);
    return value && value->object() ? *value->object() : platform::Value::Object{};
}

}  // namespace

TEST(RedPacketModels, BalanceTextCutsToThePrecisionAndPadsIt) {
    struct Case {
        std::string amount;
        std::int64_t precision;
        std::string shown;
    };
    // Digits past the precision are cut, not rounded: 12.3456789 at 4 gives 12.3456, where
    // rounding would give 12.3457. Missing digits are filled with zeros, exponents are written
    // out, and an empty amount becomes dashes instead of zero.
    const std::vector<Case> cases{{"", 2, "--"},
                                  {"5", 2, "5.00"},
                                  {"12.3456789", 4, "12.3456"},
                                  {"0.999", 0, "0"},
                                  {"1.23456789", 4, "1.2345"},
                                  {"1e-7", 8, "0.00000010"},
                                  // 19 significant digits survive: no double on the way.
                                  {"1234567890.123456789", 9, "1234567890.123456789"}};
    for (const auto& c : cases) {
        EXRedPakcetPublicInfoManagerEntity e;
        e.amount = c.amount;
        e.precision = c.precision;
        EXPECT_EQ(e.fmsAmount(), c.shown) << c.amount << " at " << c.precision;
    }
}

TEST(RedPacketModels, AmountsKeepTheirDecimalTextOtherFieldsStayAsSent) {
    const auto list = EXSendOutRedPacketListEntity::fromDictionary(redPacketJson(R"({"redPacketList": [
        {"amount": "0.50000000", "redPacketGetCount": "05", "status": "4"},
        7, "text",
        {"amount": "1e-7"},
        {"amount": "abc"},
        {"amount": 12345678901234567.125}]})"));
    // Of the six array elements the number 7 and the string are dropped because they are not
    // objects, so the indexes below count only the four that remain.
    ASSERT_EQ(list.redPacketList.size(), 4u);
    EXPECT_EQ(list.redPacketList[0].amount, "0.5");
    // A count keeps its leading zero, unlike an amount, which loses its trailing ones.
    EXPECT_EQ(list.redPacketList[0].redPacketGetCount, "05");
    EXPECT_EQ(list.redPacketList[0].status, "4");
    EXPECT_EQ(list.redPacketList[1].amount, "0.0000001");
    // An amount that is no number is passed through unchanged instead of becoming zero or empty.
    EXPECT_EQ(list.redPacketList[2].amount, "abc");
    // This amount was sent as a bare JSON number with 20 digits, more than a double can hold, so
    // its text must survive the parser as well.
    EXPECT_EQ(list.redPacketList[3].amount, "12345678901234567.125");
    EXPECT_TRUE(EXSendOutRedPacketListEntity::fromDictionary(redPacketJson("{}")).redPacketList.empty());

    const auto head = EXSendOutRedPacketHeadEntity::fromDictionary(redPacketJson(R"({"allAmount": "0.00000000"})"));
    EXPECT_EQ(head.allAmount, "0");
    EXPECT_EQ(head.fmsAllAmount(), "0 BTC");
    const auto detail = EXRedPacketDetailEntity::fromDictionary(redPacketJson(
        R"({"amount": "10.00000000", "myAmount": "0.10", "getAmount": "2", "count": "03", "coinSymbol": "USDT",
            "mapList": [{"amount": "1.500", "nickName": "a"}, {"amount": "2"}, {"amount": "3"}]})"));
    EXPECT_EQ(detail.amount, "10");
    EXPECT_EQ(detail.myAmount, "0.1");
    EXPECT_EQ(detail.count, "03");
    ASSERT_EQ(detail.mapList.size(), 3u);
    EXPECT_EQ(detail.mapList[0].amount, "1.5");
    EXPECT_EQ(detail.mapList[0].nickName, "a");
}

TEST(RedPacketModels, CreationAndPaymentRepliesKeepTheirOwnKeys) {
    const auto created = EXCreateRedPacketEntity::fromDictionary(
        redPacketJson(R"({"appKey": "K", "appkey": "lower", "orderNum": "O1", "extra": "x"})"));
    // Keys match by exact case: with both spellings present the entity takes "appKey". Keys that
    // were not sent leave empty strings.
    EXPECT_EQ(created.appKey, "K");
    EXPECT_EQ(created.isVersion2, "");
    EXPECT_EQ(created.shareUrl, "");
    const auto paid = EXPlatformPEntity::fromDictionary(redPacketJson(R"({"appKey": "K", "outOrderId": "RP1"})"));
    // The payment entity's field is not filled from "appKey", so the two replies cannot be read
    // through one shared key.
    EXPECT_EQ(paid.appkey, "");
    EXPECT_EQ(paid.outOrderId, "RP1");
}

TEST(RedPacketModels, PublicInfoEntriesKeepTheServersOrderAndTheDefaultPrecision) {
    const auto info = EXRedPakcetPublicInfoEntity::fromDictionary(redPacketJson(
        R"({"defaultTip": "Hi", "operationType": "27", "symbolList": [
            {"coinSymbol": "NOPE", "amount": "5"}, 3, {"coinSymbol": "NOPE", "amount": "6"}]})"));
    EXPECT_EQ(info.defaultTip, "Hi");
    ASSERT_EQ(info.symbolList.size(), 2u);
    // The entry sent no precision, so the default of 8 applies. Both entries for the same coin are
    // kept, and the non-object between them is skipped.
    EXPECT_EQ(info.symbolList[0]->precision, 8);
    EXPECT_EQ(info.symbolList[0]->amount, "5");
    EXPECT_TRUE(
        EXRedPakcetPublicInfoEntity::fromDictionary(redPacketJson(R"({"symbolList": "x"})")).symbolList.empty());
    EXPECT_EQ(redPacketCoinName(""), "");
    // An unknown coin falls back to its own symbol as its name, while its fiat value below is
    // empty text because there is no rate to compute it from.
    EXPECT_EQ(redPacketCoinName("NOPE"), "NOPE");
    EXPECT_EQ(redPacketEquivalentFiat("5", "NOPE"), "");
}

TEST(RedPacketModels, TheSentStateLineAndSharingFollowTheStatus) {
    struct Case {
        std::string status;
        std::string line;
        bool share;
    };
    // Only state "1" may still be shared. The state is compared as text, so "01" is as unknown as
    // "0" or empty and gives neither a line nor sharing.
    const std::vector<Case> cases{{"1", "Opened 2/5, 0.3/1 QQQ", true},
                                  {"2", "All 5 packets of 1 QQQ were claimed", false},
                                  {"3", "Expired: 2/5 opened, 0.3/1 QQQ; the rest was returned", false},
                                  {"0", "", false},
                                  {"", "", false},
                                  {"01", "", false}};
    for (const auto& c : cases) {
        EXRedPacketDetailEntity d;
        d.status = c.status;
        d.getCount = "2";
        d.count = "5";
        d.getAmount = "0.3";
        d.amount = "1";
        d.coinSymbol = "QQQ";
        const auto state = EXSentPacketState::of(d);
        EXPECT_EQ(state.line, c.line) << c.status;
        EXPECT_EQ(state.shareAndCopy, c.share) << c.status;
    }
}

TEST(RedPacketModels, PosterCardTakesTheSmallerFontForLongSymbolsAndDrawsNoCodeWithoutALink) {
    // One card is configured twice, first without a link and then with one, so the second half
    // also shows that a reused card takes on the new font and code.
    auto card = EXView::create<EXRedPacketView>();
    EXCreateRedPacketEntity e;
    e.coinSymbol = "USDT";
    e.nickName = "dana";
    card->configure(e);
    // Four letters still get the large font; the five of ABCDE below get the smaller one.
    EXPECT_EQ(card->coinLabel->font()->pointSize(), Keelbase::ThemeFont::HeadBold()->pointSize());
    EXPECT_FALSE(card->qrCode->image());
    EXPECT_EQ(card->nameLabel->text(), "A red packet from dana");
    e.coinSymbol = "ABCDE";
    e.shareUrl = "https://www.tradehall.test/redpacket/open?packetSn=RP1";
    card->configure(e);
    EXPECT_EQ(card->coinLabel->font()->pointSize(), Keelbase::ThemeFont::SecondaryBold()->pointSize());
    // Without this the two font checks would prove nothing, since they would both pass if the
    // sizes were equal.
    EXPECT_LT(Keelbase::ThemeFont::SecondaryBold()->pointSize(), Keelbase::ThemeFont::HeadBold()->pointSize());
    EXPECT_TRUE(card->qrCode->image());
}
