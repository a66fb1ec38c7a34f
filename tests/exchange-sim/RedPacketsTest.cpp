#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/redpacket/RedPackets.hpp"

using ExchangeSim::AccountKind;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using ExchangeSim::RedPackets;
using Keelbase::Decimal;

namespace {

// Spot accounts that start with 100 of every coin; the code "111" passes.
class RedPacketModel : public ::testing::Test {
protected:
    std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
    RedPackets packets{ledger,
                       [this](const std::string& user, const std::string& coin) {
                           if (auto known = ledger->find(user, AccountKind::spot, coin)) return *known;
                           const auto id = ledger->account(user, AccountKind::spot, coin);
                           (void)ledger->transfer(ledger->house(HouseAccount::deposits, coin), id,
                                                  Decimal::parse("100"));
                           return id;
                       },
                       [](const std::string&, const std::string& sms, const std::string&) { return sms == "111"; },
                       [](const std::string& account) { return "nick-" + account; }, "http://127.0.0.1:1/"};
    std::string spot(const std::string& user, const std::string& coin) {
        const auto id = ledger->find(user, AccountKind::spot, coin);
        return id ? ledger->balance(*id).available.toString() : "100";
    }
    std::string sendPaid(const std::string& type, const std::string& amount, const std::string& count) {
        const auto created = packets.create("ann", type, "USDT", amount, count, "", "0");
        EXPECT_TRUE(created.packet) << created.result.msg;
        if (!created.packet) return {};
        const auto paid = packets.pay("ann", created.packet->orderNum, "111", "");
        EXPECT_TRUE(paid.packet) << paid.result.msg;
        return paid.packet ? paid.packet->packetSn : std::string();
    }
};

}  // namespace

TEST_F(RedPacketModel, CreationChecksTheCoinKindAndLimitsAndMovesNothingUntilPaid) {
    struct Case {
        const char* type;
        const char* coin;
        const char* amount;
        const char* count;
        bool created;
    };
    const Case cases[] = {{"1", "USDT", "10", "3", true},    {"0", "USDT", "10", "3", true},
                          {"1", "DOGE", "10", "3", false},   {"0", "ETH", "0.1", "2", false},
                          {"2", "USDT", "10", "3", false},   {"1", "USDT", "abc", "3", false},
                          {"1", "USDT", "10", "0", false},   {"1", "USDT", "10", "101", false},
                          {"1", "USDT", "0.01", "3", false}, {"1", "USDT", "500", "3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(packets.create("ann", c.type, c.coin, c.amount, c.count, "", "0").packet.has_value(), c.created)
            << c.type << " " << c.coin << " " << c.amount << " x " << c.count;
    EXPECT_EQ(spot("ann", "USDT"), "100");
    EXPECT_TRUE(packets.sentBy("ann").empty());
}

TEST_F(RedPacketModel, PayingHoldsTheAmountAndClaimsAndExpiryReturnItAll) {
    const auto created = packets.create("ann", "1", "USDT", "10", "3", "Hi", "0");
    ASSERT_TRUE(created.packet);
    // A wrong code or another account's order is refused and nothing moves.
    EXPECT_EQ(packets.pay("ann", created.packet->orderNum, "999", "").result.code, RedPackets::kWrongCodeCode);
    EXPECT_EQ(packets.pay("bob", created.packet->orderNum, "111", "").result.code, RedPackets::kUnknownOrderCode);
    EXPECT_EQ(spot("ann", "USDT"), "100");
    const auto paid = packets.pay("ann", created.packet->orderNum, "111", "");
    ASSERT_TRUE(paid.packet);
    EXPECT_EQ(packets.pay("ann", created.packet->orderNum, "111", "").result.code, RedPackets::kUnknownOrderCode);
    const auto sn = paid.packet->packetSn;
    EXPECT_EQ(Decimal::parse(spot("ann", "USDT")).toString(), "90");
    EXPECT_EQ(packets.held("ann", "USDT").toString(), "10");

    EXPECT_EQ(packets.claim(sn, "ann").code, RedPackets::kClaimCode);
    EXPECT_EQ(packets.claim(sn, "bob").code, "");
    EXPECT_EQ(packets.claim(sn, "bob").code, RedPackets::kClaimCode);
    EXPECT_EQ(packets.claim(sn, "cy", true).code, "");
    const auto two = *packets.packet(sn);
    ASSERT_EQ(two.claims.size(), 2u);
    EXPECT_EQ(two.status, "1");
    EXPECT_EQ(two.claims[1].nickName, "nick-cy");
    EXPECT_TRUE(two.claims[1].isNew);
    const auto bobGot = two.claims[0].amount;
    EXPECT_EQ(Decimal::parse(spot("bob", "USDT")).toString(), Decimal::parse("100").add(bobGot).toString());

    // Expiry returns the unclaimed rest to the sender.
    EXPECT_EQ(packets.expire(sn).code, "");
    EXPECT_EQ(packets.packet(sn)->status, "3");
    EXPECT_TRUE(packets.held("ann", "USDT").isZero());
    EXPECT_EQ(Decimal::parse(spot("ann", "USDT")).add(two.claimed()).toString(), "100");
    EXPECT_EQ(packets.claim(sn, "dee").code, RedPackets::kClaimCode);
    EXPECT_EQ(packets.receivedBy("cy").size(), 1u);
    EXPECT_TRUE(ledger->check().empty());
}

TEST_F(RedPacketModel, SharesAddUpToThePacketAndTheBestLuckIsMarkedWhenAllAreClaimed) {
    for (const auto& type : {std::string("1"), std::string("0")}) {
        const auto sn = sendPaid(type, "10", "3");
        for (const char* who : {"bob", "cy", "dee"}) EXPECT_EQ(packets.claim(sn, who).code, "") << who;
        const auto p = *packets.packet(sn);
        EXPECT_EQ(p.status, "2");
        EXPECT_EQ(p.claimed().toString(), "10");
        const auto lucky = std::count_if(p.claims.begin(), p.claims.end(), [](const auto& c) { return c.isLucky; });
        EXPECT_EQ(lucky, type == "1" ? 1 : 0);
        if (type == "0") {
            EXPECT_EQ(p.claims[0].amount.toString(), "3.33333333");
        }
    }
    EXPECT_EQ(packets.sentBy("ann").size(), 2u);
    EXPECT_TRUE(ledger->check().empty());
}
