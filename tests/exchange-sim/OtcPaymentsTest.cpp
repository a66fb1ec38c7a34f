/*
 * Checks the rules for a user's payment methods and blacklist, first on an OtcDesk directly and
 * then through the routes of a running exchange. The fixture starts from the one method that
 * seeding gives and adds more, keeping their ids in order so that a test can switch, change or
 * delete each by its place. Refusals are told by the result's code, which is empty on success.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::OtcDesk;

namespace {

OtcDesk::PaymentMethod payMethod(const char* kind, const char* account) {
    OtcDesk::PaymentMethod m;
    m.payment = kind;
    m.userName = "Dana Demo";
    m.account = account;
    return m;
}

// Each test gets a desk of its own, so ids and open methods do not carry over from one to the
// next.
class OtcPaymentDesk : public ::testing::Test {
protected:
    // The seeded bank transfer, open, then `kinds` more in order.
    std::vector<std::int64_t> holding(std::initializer_list<const char*> kinds) {
        // Seeding leaves one method, the bank transfer, so the ids returned hold it at index 0 and
        // the added kinds from index 1 on.
        desk.seedUser("u1");
        std::vector<std::int64_t> ids{desk.paymentMethods("u1", false).front().id};
        for (const char* kind : kinds) {
            // Filled in by savePaymentMethod through the pointer; the result itself carries the
            // code.
            std::int64_t id = 0;
            EXPECT_TRUE(desk.savePaymentMethod("u1", payMethod(kind, "acc"), &id).code.empty()) << kind;
            ids.push_back(id);
        }
        return ids;
    }
    std::size_t openCount() { return desk.paymentMethods("u1", true).size(); }
    OtcDesk desk;
};

}  // namespace

TEST_F(OtcPaymentDesk, AtMostThreeOpenOneOfEachKindAndNeverNoneOpen) {
    // Bank transfer, swift and imps take the three open places, so paypal, at index 3, is saved
    // closed.
    const auto ids = holding({"otc.payment.swift", "otc.payment.imps", "otc.payment.paypal"});
    // The fourth arrives switched off, and cannot be switched on past three.
    EXPECT_EQ(openCount(), 3u);
    EXPECT_EQ(desk.switchPaymentMethod("u1", ids[3], true).code, OtcDesk::kTooManyOpenCode);
    EXPECT_EQ(desk.savePaymentMethod("u1", payMethod("otc.payment.swift", "again")).code, OtcDesk::kKindHeldCode);
    // Two switched off, the last open one stays.
    EXPECT_TRUE(desk.switchPaymentMethod("u1", ids[1], false).code.empty());
    // Only the bank transfer is open now. It can be neither switched off nor deleted, although
    // three closed methods remain: the rule counts open ones.
    EXPECT_TRUE(desk.switchPaymentMethod("u1", ids[2], false).code.empty());
    EXPECT_EQ(desk.switchPaymentMethod("u1", ids[0], false).code, OtcDesk::kLastOpenCode);
    EXPECT_EQ(desk.deletePaymentMethod("u1", ids[0]).code, OtcDesk::kLastOpenCode);
    // A closed one goes; an unknown id is refused.
    EXPECT_TRUE(desk.deletePaymentMethod("u1", ids[2]).code.empty());
    EXPECT_EQ(desk.deletePaymentMethod("u1", ids[2]).code, OtcDesk::kUnknownMethodCode);
    // Four were held and one was deleted; the refused calls took nothing away.
    EXPECT_EQ(desk.paymentMethods("u1", false).size(), 3u);
}

TEST_F(OtcPaymentDesk, TheOnlyMethodCannotGoAndAnUpdateKeepsItsKindAndSwitch) {
    const auto ids = holding({});
    EXPECT_EQ(desk.deletePaymentMethod("u1", ids[0]).code, OtcDesk::kLastOpenCode);
    // Asks for another kind on purpose of the check: the update takes the account and the bank
    // name but leaves the kind a bank transfer and the method open.
    auto changed = payMethod("otc.payment.paypal", "6222 9999");
    changed.id = ids[0];
    changed.bankName = "Harbour Bank";
    ASSERT_TRUE(desk.updatePaymentMethod("u1", changed).code.empty());
    const auto now = desk.paymentMethods("u1", false);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].payment, "otc.payment.domestic.bank.transfer");
    EXPECT_TRUE(now[0].open);
    EXPECT_EQ(now[0].account, "6222 9999");
    EXPECT_EQ(now[0].bankName, "Harbour Bank");
    changed.id = 1;
    EXPECT_EQ(desk.updatePaymentMethod("u1", changed).code, OtcDesk::kUnknownMethodCode);
    EXPECT_EQ(desk.updatePaymentMethod("u2", changed).code, OtcDesk::kUnknownMethodCode) << "only the owner's";
}

TEST(OtcBlacklistDesk, BlockedUsersAreKeptInOrderOnceEachAndRemovedByUid) {
    OtcDesk desk;
    EXPECT_TRUE(desk.block("u1", "30002").code.empty());
    EXPECT_TRUE(desk.block("u1", "30001").code.empty());
    // Blocking again succeeds but neither adds a second entry nor moves the first, so 30002 stays
    // ahead of 30001. Unblocking is stricter: a uid no longer on the list is refused.
    EXPECT_TRUE(desk.block("u1", "30002").code.empty());
    EXPECT_FALSE(desk.block("u1", "u1").code.empty()) << "nobody blocks themselves";
    EXPECT_EQ(desk.blacklist("u1"), (std::vector<std::string>{"30002", "30001"}));
    EXPECT_TRUE(desk.blacklist("u2").empty());
    EXPECT_TRUE(desk.unblock("u1", "30002").code.empty());
    EXPECT_FALSE(desk.unblock("u1", "30002").code.empty());
    EXPECT_EQ(desk.blacklist("u1"), (std::vector<std::string>{"30001"}));
}

TEST(OtcPaymentRoutes, EveryPaymentAndBlacklistRouteAsksForALogin) {
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ASSERT_TRUE(exchange.start());
    for (const char* path : {"otc/payment/add", "otc/payment/update", "otc/payment/open", "otc/payment/delete",
                             "otc/person_relationship", "otc/user_contacts", "otc/user_contacts_remove"}) {
        // Each call gives a path and no login; a code other than "0" counts as the refusal.
        const auto reply = simtest::signedObject(exchange.server(), {.path = path});
        EXPECT_NE(reply.at("code").as_string(), "0") << path;
    }
}
