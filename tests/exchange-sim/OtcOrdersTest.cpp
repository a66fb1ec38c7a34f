/*
 * Plays orders on an over-the-counter desk from placing to release, cancel, time-out or appeal,
 * and checks order status, advert volume and ledger balances on the way. The orders under test
 * share an advert desk, a ledger and a millisecond clock with the fixtures, and a lookup tells
 * them which users have a ledger account. Time passes only when a test adds to the clock; the next
 * read of an order then shows what fell due meanwhile. A party without an account is played as a
 * seeded merchant, which acts by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"

using ExchangeSim::AccountKind;
using ExchangeSim::HouseAccount;
using ExchangeSim::Ledger;
using ExchangeSim::OtcDesk;
using ExchangeSim::OtcOrders;
using Keelbase::Decimal;

namespace {

// An advert of `owner`'s of USDT for CNY at 7.25, 500 of it, 100 to 3,000 an order.
OtcDesk::Advert usdtAdvert(const std::string& owner, const char* side, const char* payment) {
    // The trade limits count in CNY and the volume in USDT: at 7.25 an order of the maximum 3,000
    // takes 413.79310344 of the 500. The limit time is in minutes, so 15 gives an order 900,000
    // ms.
    OtcDesk::Advert a;
    a.owner = owner;
    a.side = side;
    a.coin = "usdt";
    a.payCoin = "CNY";
    a.price = "7.25";
    a.volume = "500";
    a.minTrade = "100";
    a.maxTrade = "3000";
    a.limitTime = "15";
    a.payments = {payment};
    return a;
}

// A desk with one seller ("200") who holds 1,000 USDT and sells 500 at 7.25,
// a buyer ("100") holding nothing, and a clock the test moves.
struct OrderDesk {
    // Declaration order matters: orders is built from desk and ledger, and its callbacks read
    // ledger and now through `this`. For the same reason an OrderDesk must not be copied or moved.
    OtcDesk desk;
    Ledger ledger;
    std::int64_t now = 1'767'225'600'000;
    OtcOrders orders{desk, ledger,
                     [this](const std::string& uid, const std::string& coin) -> std::optional<Ledger::AccountId> {
                         // An empty result marks a party the exchange holds no money for. Both
                         // parties of this desk get an account, so neither acts by itself.
                         if (uid != "100" && uid != "200") return std::nullopt;
                         return ledger.account(uid, AccountKind::otc, coin);
                     },
                     [this] { return now; }};
    std::int64_t advert = 0;

    OrderDesk() {
        (void)ledger.transfer(ledger.house(HouseAccount::deposits, "USDT"), seller(), Decimal::parse("1000"));
        advert = desk.add(usdtAdvert("200", "sell", "otc.payment.alipay"));
    }
    Ledger::AccountId seller() { return ledger.account("200", AccountKind::otc, "USDT"); }
    Ledger::AccountId buyer() { return ledger.account("100", AccountKind::otc, "USDT"); }
    // The defaults agree with each other: 100 / 7.25 = 13.793103448..., cut to eight decimals. A
    // refusal is reported with EXPECT, since ASSERT needs a function returning void, so the test
    // goes on after it.
    std::string place(const char* total = "100", const char* volume = "13.79310344") {
        const auto placed = orders.place("100", advert, "buy", total, volume, "7.25");
        EXPECT_EQ(placed.code, "") << placed.msg;
        return placed.sequence;
    }
    // Dereferences the result, so the sequence has to be that of an order user 100 is a party to.
    std::string status(const std::string& sequence) { return orders.order("100", sequence)->status; }
};

}  // namespace

TEST(OtcOrders, APaidOrderReleasedMovesTheFrozenCoinToTheBuyer) {
    OrderDesk d;
    const auto sequence = d.place();
    // Placing freezes the coin in the seller's account and takes it off the advert: 500 -
    // 13.79310344 = 486.20689656.
    EXPECT_EQ(d.ledger.balance(d.seller()).frozen, Decimal::parse("13.79310344"));
    EXPECT_EQ(d.desk.advert(d.advert)->volumeBalance, "486.20689656");
    EXPECT_EQ(d.orders.remainingMs(*d.orders.order("100", sequence)), 900'000);
    EXPECT_FALSE(d.orders.order("300", sequence)) << "only the parties see an order";

    EXPECT_EQ(d.orders.release("200", sequence).code, OtcOrders::kWrongStateCode) << "not paid yet";
    EXPECT_EQ(d.orders.markPaid("200", sequence, "otc.payment.alipay").code, OtcOrders::kNotPartyCode);
    // The method has to be one the advert lists, here only alipay.
    EXPECT_EQ(d.orders.markPaid("100", sequence, "otc.payment.wxpay").code, OtcOrders::kBadAmountCode);
    EXPECT_TRUE(d.orders.markPaid("100", sequence, "otc.payment.alipay").ok());
    EXPECT_EQ(d.status(sequence), "2");
    EXPECT_EQ(d.orders.order("100", sequence)->payKey, "otc.payment.alipay");
    EXPECT_EQ(d.orders.release("100", sequence).code, OtcOrders::kNotPartyCode);
    EXPECT_TRUE(d.orders.release("200", sequence).ok());
    EXPECT_EQ(d.status(sequence), "3");
    // Release takes the coin out of the frozen part and credits the buyer: 986.20689656 +
    // 13.79310344 = 1,000, so nothing is lost in between.
    EXPECT_TRUE(d.ledger.balance(d.seller()).frozen.isZero());
    EXPECT_EQ(d.ledger.balance(d.seller()).available, Decimal::parse("986.20689656"));
    EXPECT_EQ(d.ledger.balance(d.buyer()).available, Decimal::parse("13.79310344"));
    EXPECT_TRUE(d.ledger.check().empty());
}

// Both ways out end in status 4, and cancelStatus tells them apart: 1 for the buyer's cancel, 3
// for the time-out.
TEST(OtcOrders, CancelAndTimeOutGiveTheCoinAndTheAdvertBack) {
    OrderDesk d;
    const auto cancelled = d.place();
    EXPECT_EQ(d.orders.cancel("200", cancelled).code, OtcOrders::kNotPartyCode) << "the seller cannot cancel";
    EXPECT_TRUE(d.orders.cancel("100", cancelled).ok());
    const auto order = *d.orders.order("100", cancelled);
    EXPECT_EQ(order.status, "4");
    EXPECT_EQ(order.cancelStatus, "1");
    EXPECT_EQ(d.orders.cancel("100", cancelled).code, OtcOrders::kWrongStateCode) << "once only";

    const auto late = d.place();
    // 899,000 of the 900,000 ms are gone, which leaves 1,000 and the order open. The next step
    // reaches the limit exactly, and there the order already counts as timed out.
    d.now += 899'000;
    EXPECT_EQ(d.status(late), "1");
    EXPECT_EQ(d.orders.remainingMs(*d.orders.order("100", late)), 1'000);
    d.now += 1'000;
    EXPECT_EQ(d.status(late), "4");
    EXPECT_EQ(d.orders.order("100", late)->cancelStatus, "3");
    EXPECT_EQ(d.orders.markPaid("100", late, "otc.payment.alipay").code, OtcOrders::kWrongStateCode);
    EXPECT_TRUE(d.ledger.balance(d.seller()).frozen.isZero());
    // Two orders froze 13.79310344 in turn; the balance and the advert are whole again only if
    // each gave its share back exactly once.
    EXPECT_EQ(d.ledger.balance(d.seller()).available, Decimal::parse("1000"));
    EXPECT_EQ(d.desk.advert(d.advert)->volumeBalance, "500");
    EXPECT_TRUE(d.ledger.check().empty());
}

TEST(OtcOrders, PlacingRefusesWhatTheAdvertCannotTake) {
    OrderDesk d;
    struct Case {
        const char* what;
        std::string taker;
        std::int64_t advert;
        const char* side;
        const char* total;
        const char* volume;
        const char* price;
        std::string_view code;
    };
    // The amounts beyond the limits still agree with the price, 99.99 / 7.25 = 13.79172413 and
    // 3000.01 / 7.25 = 413.79448275, or the mismatch could be what refuses them. 14 at 7.25 comes
    // to 101.5 and not 100. 1e2 would equal 100 and is refused for the way it is written.
    const Case cases[] = {
        {"unknown advert", "100", 1, "buy", "100", "13.79310344", "7.25", OtcOrders::kAdvertGoneCode},
        {"own advert", "200", d.advert, "buy", "100", "13.79310344", "7.25", OtcOrders::kOwnAdvertCode},
        {"wrong side", "100", d.advert, "sell", "100", "13.79310344", "7.25", OtcOrders::kBadAmountCode},
        {"changed price", "100", d.advert, "buy", "100", "13.79310344", "7.3", OtcOrders::kAdvertGoneCode},
        {"under the minimum", "100", d.advert, "buy", "99.99", "13.79172413", "7.25", OtcOrders::kBadAmountCode},
        {"over the maximum", "100", d.advert, "buy", "3000.01", "413.79448275", "7.25", OtcOrders::kBadAmountCode},
        {"disagreeing amounts", "100", d.advert, "buy", "100", "14", "7.25", OtcOrders::kBadAmountCode},
        {"no number", "100", d.advert, "buy", "1e2", "13.79310344", "7.25", OtcOrders::kBadAmountCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.orders.place(c.taker, c.advert, c.side, c.total, c.volume, c.price).code, c.code) << c.what;
    // The edges are inside.
    EXPECT_EQ(d.orders.place("100", d.advert, "buy", "3000", "413.79310344", "7.25").code, "");
    // After these two the seller still has 1,000 - 427.58620688 = 572.41379312 unfrozen, enough
    // for another 413.79310344, so the next refusal is about the advert's volume and not the
    // seller's money.
    EXPECT_EQ(d.orders.place("100", d.advert, "buy", "100", "13.79310344", "7.25").code, "");
    // 500 - 427.58620688 left: another 3,000 is more than the advert has.
    EXPECT_EQ(d.orders.place("100", d.advert, "buy", "3000", "413.79310344", "7.25").code, OtcOrders::kAdvertShortCode);
    // The third open order, as the refused one does not count. The advert still has 72.41379312 -
    // 13.79310344 = 58.62068968 left, enough for one more, so the refusal that follows comes from
    // the number of open orders.
    EXPECT_EQ(d.orders.place("100", d.advert, "buy", "100", "13.79310344", "7.25").code, "");
    EXPECT_EQ(d.orders.place("100", d.advert, "buy", "100", "13.79310344", "7.25").code, OtcOrders::kTooManyOpenCode);
    EXPECT_TRUE(d.ledger.check().empty());
}

TEST(OtcOrders, AnAppealNeedsFiveMinutesAfterPaymentAndItsOwnProblemReport) {
    OrderDesk d;
    const auto sequence = d.place();
    // A report exists apart from an order: createProblem gives an id, and complain ties it to the
    // order.
    const auto problem = d.orders.createProblem("100", {{}, {}, "8", "no coin yet", ""});
    const auto others = d.orders.createProblem("200", {{}, {}, "9", "not paid", ""});
    EXPECT_EQ(d.orders.complain("100", sequence, problem).code, OtcOrders::kWrongStateCode) << "unpaid";
    ASSERT_TRUE(d.orders.markPaid("100", sequence, "otc.payment.alipay").ok());
    // Exactly 300,000 ms after payment is still too early; the wait has to be exceeded, as the
    // next step does.
    d.now += 300'000;
    EXPECT_EQ(d.orders.complain("100", sequence, problem).code, OtcOrders::kTooEarlyCode) << "at 300 s";
    d.now += 1'000;
    EXPECT_EQ(d.orders.complain("100", sequence, others).code, OtcOrders::kBadAmountCode) << "someone else's report";
    EXPECT_TRUE(d.orders.complain("100", sequence, problem).ok());
    auto order = *d.orders.order("100", sequence);
    EXPECT_EQ(order.status, "5");
    EXPECT_EQ(order.complainId, problem);
    // Only the one who appealed can withdraw the appeal. The order then goes back to paid, and the
    // same report can be used again.
    EXPECT_EQ(d.orders.cancelComplaint("200", sequence).code, OtcOrders::kNotPartyCode);
    EXPECT_TRUE(d.orders.cancelComplaint("100", sequence).ok());
    EXPECT_EQ(d.status(sequence), "2");
    // Appealed again and decided for the buyer: the coin is released.
    ASSERT_TRUE(d.orders.complain("100", sequence, problem).ok());
    EXPECT_TRUE(d.orders.decide(sequence, true).ok());
    EXPECT_EQ(d.status(sequence), "8");
    EXPECT_EQ(d.ledger.balance(d.buyer()).available, Decimal::parse("13.79310344"));
    EXPECT_TRUE(d.ledger.check().empty());
}

// The desk checks the amount the client computed with the decimals the
// client is given: a total typed by the buyer takes a quantity cut to the
// coin's decimals, a quantity typed takes a total cut to the fiat's.
TEST(OtcOrders, TheComputedAmountMayBeShortByOneStepOfTheDecimalsTheClientWasGiven) {
    // `type` says which amount was typed, "price" for the total and "volume" for the quantity; the
    // other one was computed and may fall short. `price` stands last with a default, so a row may
    // leave it out.
    struct Case {
        const char* what;
        OtcOrders::Decimals decimals;
        const char* type;
        const char* total;
        const char* volume;
        bool placed;
        const char* price = "7.25";
    };
    // With a typed total, the shortfall is held against one step of the quantity times the price,
    // 0.0725 at 7.25 and two decimals: 27.58 makes 199.955, short by 0.045, but 27.57 makes
    // 199.8825, short by 0.1175. At 7.08, 28.24 makes 199.9392, short by 0.0608 where 0.0708 is
    // one step. With a typed quantity of 27.58, a total of 199.95 is short by 0.005, within a step
    // of 0.01, but 199.93 is short by 0.025. 27.60 makes 200.1, more than the total.
    const Case cases[] = {
        {"200 CNY: 27.58 cut at 2 decimals", {2, 2}, "price", "200", "27.58", true},
        {"200 CNY at 7.08: 28.24, 6 cents short", {2, 2}, "price", "200", "28.24", true, "7.08"},
        {"200 CNY: 27.5862 at 4", {4, 2}, "price", "200", "27.5862", true},
        {"200 CNY: two steps short at 2", {2, 2}, "price", "200", "27.57", false},
        {"27.58 USDT: 199.95 cut at 2", {2, 2}, "volume", "199.95", "27.58", true},
        {"27.58 USDT: two cents short", {2, 2}, "volume", "199.93", "27.58", false},
        {"a quantity over the total", {2, 2}, "price", "200", "27.60", false},
    };
    for (const auto& c : cases) {
        OrderDesk d;
        // Compared as string_view, since == on two const char* compares addresses. The price sent
        // has to match the advert's, so a row with another price gets its own advert, a changed
        // copy of the first.
        if (std::string_view(c.price) != "7.25") {
            OtcDesk::Advert at = *d.desk.advert(d.advert);
            at.price = c.price;
            d.advert = d.desk.add(at);
        }
        // The callback holds `c` by reference, which lasts long enough because `d` and its orders
        // end with this pass of the loop.
        d.orders.setDecimals([&](const std::string& coin, const std::string& payCoin) {
            EXPECT_EQ(coin, "usdt");
            EXPECT_EQ(payCoin, "CNY");
            return c.decimals;
        });
        const auto placed = d.orders.place("100", d.advert, "buy", c.total, c.volume, c.price, c.type);
        EXPECT_EQ(placed.code.empty(), c.placed) << c.what << ": " << placed.msg;
    }
}

// A party the exchange holds no money for is a seeded merchant: it pays an
// order it buys, and releases one it sells, a minute after its turn came.
TEST(OtcOrders, ASeededMerchantTakesItsTurnAfterAMinute) {
    // Lends its desk, ledger and clock; its own orders would find an account for user 200, so a
    // second OtcOrders with a narrower lookup is used instead.
    OrderDesk d;
    // The advert's owner is a merchant: the desk's accounts know only the buyer.
    OtcOrders orders{d.desk, d.ledger,
                     [&](const std::string& uid, const std::string& coin) -> std::optional<Ledger::AccountId> {
                         if (uid != "100") return std::nullopt;
                         return d.ledger.account(uid, AccountKind::otc, coin);
                     },
                     [&] { return d.now; }};
    const auto bought = orders.place("100", d.advert, "buy", "100", "13.79310344", "7.25");
    ASSERT_EQ(bought.code, "") << bought.msg;
    ASSERT_TRUE(orders.markPaid("100", bought.sequence, "otc.payment.alipay").ok());
    // The merchant's minute runs from the payment: one millisecond before its end the order is
    // still at 2, and at the full minute the read finds it released.
    d.now += OtcOrders::kMerchantActsAfterMs - 1;
    EXPECT_EQ(orders.order("100", bought.sequence)->status, "2");
    d.now += 1;
    const auto released = *orders.order("100", bought.sequence);
    EXPECT_EQ(released.status, "3");
    EXPECT_EQ(d.ledger.balance(d.buyer()).available, Decimal::parse("13.79310344"));

    // The user sells to a merchant's buying advert: the merchant pays into the user's method.
    OtcDesk::Advert buying;
    buying.owner = "300";
    buying.side = "buy";
    buying.coin = "usdt";
    buying.payCoin = "CNY";
    buying.price = "7.25";
    buying.volume = "100";
    buying.minTrade = "100";
    buying.maxTrade = "700";
    buying.payments = {"otc.payment.wxpay", "otc.payment.domestic.bank.transfer"};
    const auto advert = d.desk.add(buying);
    // Seeding gives the user a bank transfer method to be paid into. The advert lists wxpay first,
    // but the merchant has to pick a kind the user holds.
    d.desk.seedUser("100");
    // The 13.79310344 USDT sold here are those bought in the first half, so this half depends on
    // that release.
    const auto sold = orders.place("100", advert, "sell", "100", "13.79310344", "7.25");
    ASSERT_EQ(sold.code, "") << sold.msg;
    EXPECT_EQ(orders.order("100", sold.sequence)->status, "1");
    d.now += OtcOrders::kMerchantActsAfterMs;
    const auto paid = *orders.order("100", sold.sequence);
    EXPECT_EQ(paid.status, "2");
    EXPECT_EQ(paid.payKey, "otc.payment.domestic.bank.transfer") << "the kind the seller holds";
    d.now += 10 * OtcOrders::kMerchantActsAfterMs;
    EXPECT_EQ(orders.order("100", sold.sequence)->status, "2") << "the user releases their own coin";
    EXPECT_TRUE(orders.release("100", sold.sequence).ok());
    EXPECT_TRUE(d.ledger.check().empty());
}

namespace {

// The user "100" (the exchange holds their money) against a seeded merchant
// of the conduct `like` takes, which advertises both sides at 7.25.
struct MerchantDesk {
    // Stands before orders, which is built on its desk and ledger and reads its clock.
    OrderDesk d;
    OtcOrders orders{d.desk, d.ledger,
                     [this](const std::string& uid, const std::string& coin) -> std::optional<Ledger::AccountId> {
                         if (uid != "100") return std::nullopt;
                         return d.ledger.account(uid, AccountKind::otc, coin);
                     },
                     [this] { return d.now; }};
    std::string merchant;

    // Takes the first uid from 30001 to 30012 whose seeded conduct `like` accepts. If none fits,
    // merchant stays empty and the check reports it. The user gets 100 USDT, so they can sell as
    // well as buy.
    explicit MerchantDesk(const std::function<bool(const OtcDesk::Merchant&)>& like) {
        for (int uid = 30001; uid <= 30012 && merchant.empty(); ++uid)
            if (like(d.desk.merchant(std::to_string(uid)))) merchant = std::to_string(uid);
        EXPECT_FALSE(merchant.empty()) << "a seeded merchant of that conduct";
        (void)d.ledger.transfer(d.ledger.house(HouseAccount::deposits, "USDT"), user(), Decimal::parse("100"));
    }
    Ledger::AccountId user() { return d.ledger.account("100", AccountKind::otc, "USDT"); }
    std::string status(const std::string& sequence) { return orders.order("100", sequence)->status; }
    // The user's side of an order for 100 CNY against the merchant's advert.
    std::string trade(const char* userSide) {
        // The advert carries the merchant's side, the opposite of the user's. Its one payment
        // method is the kind seedUser gives the user, so a merchant who buys can pay into it.
        const auto advert = d.desk.add(usdtAdvert(merchant, std::string_view(userSide) == "buy" ? "sell" : "buy",
                                                  "otc.payment.domestic.bank.transfer"));
        d.desk.seedUser("100");
        const auto placed = orders.place("100", advert, userSide, "100", "13.79310344", "7.25");
        EXPECT_EQ(placed.code, "") << placed.msg;
        return placed.sequence;
    }
};

}  // namespace

// Seeded merchants keep their side as people do: most pay and release a
// minute on; a few keep the coin they were paid for, never pay, or mark an
// order paid that they did not pay.
TEST(OtcOrders, SeededMerchantsKeepTheirSideAsTheirConductHasIt) {
    using Paying = OtcDesk::Paying;
    struct Case {
        const char* what;
        std::function<bool(const OtcDesk::Merchant&)> like;
        const char* userSide;
        bool userPays;
        const char* afterAMinute;
        const char* afterTenMinutes;
    };
    // Status 2 looks the same for a merchant who paid and for one who only said so: both orders
    // wait for the user's release. The difference shows only when an appeal is decided.
    const Case cases[] = {
        {"a seller who releases", [](const auto& m) { return m.releases; }, "buy", true, "3", "3"},
        {"a seller who keeps the coin", [](const auto& m) { return !m.releases; }, "buy", true, "2", "2"},
        {"a buyer who pays", [](const auto& m) { return m.paying == Paying::pays; }, "sell", false, "2", "2"},
        {"a buyer who never pays", [](const auto& m) { return m.paying == Paying::never; }, "sell", false, "1", "1"},
        {"a buyer who only says so", [](const auto& m) { return m.paying == Paying::falsely; }, "sell", false, "2",
         "2"},
    };
    for (const auto& c : cases) {
        MerchantDesk m(c.like);
        const auto sequence = m.trade(c.userSide);
        if (c.userPays) {
            ASSERT_TRUE(m.orders.markPaid("100", sequence, "otc.payment.domestic.bank.transfer").ok()) << c.what;
        }
        m.d.now += OtcOrders::kMerchantActsAfterMs;
        EXPECT_EQ(m.status(sequence), c.afterAMinute) << c.what;
        // Ten minutes in all, still inside the advert's 15, so an order never paid is seen at 1
        // and has not timed out to 4.
        m.d.now += 9 * OtcOrders::kMerchantActsAfterMs;
        EXPECT_EQ(m.status(sequence), c.afterTenMinutes) << c.what;
        EXPECT_TRUE(m.d.ledger.check().empty()) << c.what;
    }
}

// An appeal is decided by the service desk a while after it is filed: for
// the buyer when the money went, so the coin is released, else for the
// seller, who has the coin back.
TEST(OtcOrders, TheServiceDeskDecidesAnAppealAWhileAfterItIsFiled) {
    using Paying = OtcDesk::Paying;
    struct Case {
        const char* what;
        std::function<bool(const OtcDesk::Merchant&)> like;
        const char* userSide;
        const char* decided;
        const char* userHolds;  // USDT available to the user afterwards
    };
    // The user starts with 100 USDT. Buying and winning adds 13.79310344; selling and winning
    // brings the frozen coin back to 100; selling and losing leaves 100 - 13.79310344 =
    // 86.20689656. In the last row the one who appeals loses, because the money did go.
    const Case cases[] = {
        {"the buyer against a seller who keeps the coin", [](const auto& m) { return !m.releases; }, "buy", "8",
         "113.79310344"},
        {"the seller against a buyer who only said it paid", [](const auto& m) { return m.paying == Paying::falsely; },
         "sell", "9", "100"},
        {"the seller against a buyer who paid", [](const auto& m) { return m.paying == Paying::pays; }, "sell", "8",
         "86.20689656"},
    };
    for (const auto& c : cases) {
        MerchantDesk m(c.like);
        const auto sequence = m.trade(c.userSide);
        if (std::string_view(c.userSide) == "buy") {
            ASSERT_TRUE(m.orders.markPaid("100", sequence, "otc.payment.domestic.bank.transfer").ok()) << c.what;
        }
        // Covers both directions: where the user sells, the merchant marks the order paid only
        // after its minute, and the appeal wait counts from then. The extra millisecond is needed
        // because the exact end of the wait is still too early.
        m.d.now += OtcOrders::kMerchantActsAfterMs + OtcOrders::kAppealAfterMs + 1;
        ASSERT_EQ(m.status(sequence), "2") << c.what;
        const auto problem = m.orders.createProblem("100", {{}, {}, "7", "the other side has not", ""});
        ASSERT_TRUE(m.orders.complain("100", sequence, problem).ok()) << c.what;
        // The desk's time runs from the filing. One millisecond short of it the order is still at
        // 5; at the full time the verdict shows on the next read, with no call to decide().
        m.d.now += OtcOrders::kDeskDecidesAfterMs - 1;
        EXPECT_EQ(m.status(sequence), "5") << c.what << ": still with the desk";
        m.d.now += 1;
        EXPECT_EQ(m.status(sequence), c.decided) << c.what;
        EXPECT_EQ(m.d.ledger.balance(m.user()).available, Decimal::parse(c.userHolds)) << c.what;
        EXPECT_TRUE(m.d.ledger.balance(m.user()).frozen.isZero()) << c.what;
        EXPECT_TRUE(m.d.ledger.check().empty()) << c.what;
    }
}
