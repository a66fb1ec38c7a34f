#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/referral/Referrals.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace rjson = boost::json;
using ExchangeSim::Referrals;

TEST(Referrals, InviteesAndRewardsPageInOrderAndEndWithAShortPage) {
    Referrals referrals("10001", "10002");
    const auto first = referrals.invitees("10001", 1, 20);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front().uid, "20001");
    EXPECT_EQ(first.front().email, "") << "the first signed up by phone";
    EXPECT_FALSE(first.front().mobile.empty());
    EXPECT_FALSE(first[1].email.empty());
    EXPECT_EQ(first.front().registerTime.size(), 13u) << "milliseconds";
    EXPECT_EQ(referrals.invitees("10001", 2, 20).size(), 5u);
    EXPECT_TRUE(referrals.invitees("10001", 3, 20).empty());
    EXPECT_EQ(referrals.rewards("10001", 2, 20).size(), 3u);
    EXPECT_EQ(referrals.invitees("10002", 1, 20).size(), 3u);
    EXPECT_TRUE(referrals.rewards("10002", 1, 20).empty());
    EXPECT_TRUE(referrals.invitees("99999", 1, 20).empty());

    // What a new invitee brings lasts on its inviter's lists.
    referrals.addInvitee("10002", {"30010", "1767600000000", "new@mail.example", ""},
                         Referrals::Reward{"2.5", "30010", "1767686400000", "new@mail.example"});
    EXPECT_EQ(referrals.invitees("10002", 1, 20).size(), 4u);
    ASSERT_EQ(referrals.rewards("10002", 1, 20).size(), 1u);
    EXPECT_EQ(referrals.rewards("10002", 1, 20)[0].amountUsdt, "2.5");
}

TEST(Referrals, OnlyTheSeededAgentHasStatusAndLevels) {
    Referrals referrals("10001", "10002");
    const auto demo = referrals.agent("10001");
    EXPECT_EQ(demo.status, 2);
    EXPECT_EQ(demo.levels.size(), 5u);
    EXPECT_EQ(referrals.agent("10002").status, -1);
    EXPECT_EQ(referrals.agent("77").status, -1);
    referrals.setAgent("10002", {.status = 0});
    EXPECT_EQ(referrals.agent("10002").status, 0);
}

class ReferralRoutes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    std::string session(const std::string& mail) {
        auto& accounts = exchange.accounts().model();
        const auto step =
            std::get<0>(accounts.startLogin(mail, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {}));
        (void)accounts.sendStepCode(step.token, "", mail, false, true);
        (void)accounts.confirmLogin(step.token, "3", accounts.lastCode(mail));
        return step.token;
    }

    rjson::object post(const std::string& path, rjson::object params, const std::string& token) {
        return simtest::signedObject(
            exchange.server(), {.path = path, .params = std::move(params), .token = token, .host = "127.0.0.1:1"});
    }
    static std::string code(const rjson::object& reply) { return std::string(reply.at("code").as_string()); }

    ExchangeSim::Exchange exchange{{.seed = 3}};
};

}  // namespace

// The role is answered for the signed-in user's own integer uid only; the
// figures only for an active agent.
TEST_F(ReferralRoutes, TheRoleIsTheCallersOwnAndFiguresNeedAnActiveAgent) {
    const auto demo = session(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    const auto demoUid = exchange.accounts().model().uidOf(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    const auto role = post("co/agent/getAgentUser", {{"uid", std::stoll(demoUid)}}, demo);
    ASSERT_EQ(code(role), "0");
    EXPECT_EQ(role.at("data").at("status").as_int64(), 2);
    EXPECT_NE(code(post("co/agent/getAgentUser", {{"uid", demoUid}}, demo)), "0") << "a text uid is refused";
    EXPECT_EQ(code(post("co/agent/getAgentUser", {{"uid", 10002}}, demo)), "10002") << "another user's role";

    const auto figures = post("co/agent/getCoAgentInfo", {}, demo);
    ASSERT_EQ(code(figures), "0");
    EXPECT_EQ(figures.at("data").at("scaleInfo").as_array().size(), 5u);
    EXPECT_EQ(figures.at("data").at("roleType").as_int64(), 0);

    const auto payee = session(std::string(ExchangeSim::AccountEndpoints::kPayeeEmail));
    EXPECT_EQ(code(post("co/agent/getCoAgentInfo", {}, payee)), Referrals::kNotAgentCode);
    EXPECT_EQ(code(post("co/agent/getInviteConfig", {}, payee)), "0");
}

TEST_F(ReferralRoutes, ListsPageByTheTextsTheProgramSendsAndRefuseOthers) {
    const auto demo = session(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
    const auto page = [&](const char* path, const char* number, const char* size) {
        return post(path, {{"page", number}, {"pageSize", size}}, demo);
    };
    const auto persons = "app-increment-api/invitation/myInvitations";
    const auto rewards = "app-increment-api/invitation/myInvitationRewards";
    EXPECT_EQ(page(persons, "1", "20").at("data").at("invitationList").as_array().size(), 20u);
    EXPECT_EQ(page(persons, "2", "20").at("data").at("invitationList").as_array().size(), 5u);
    EXPECT_EQ(page(rewards, "2", "20").at("data").at("rewardList").as_array().size(), 3u);
    for (const auto& [number, size] : std::vector<std::pair<const char*, const char*>>{
             {"0", "20"}, {"x", "20"}, {"1", "0"}, {"1", "1000"}, {"", "20"}})
        EXPECT_NE(code(page(persons, number, size)), "0") << number << " " << size;
}
