// The requests of the password and binding screens without drawing, against
// the local exchange: a change goes once while it is out, a refusal or a lost
// reply lets it go again, and only the latest check of a new address or
// number opens the code sheet.
#include "tradehall/security/EXSecurityFormVm.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Each test gets its own model and its own exchange with still market streams, so the request
// counts start from zero and the traffic counted is the test's own.
class SecurityFormVm : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("securityformvm");
        ASSERT_TRUE(exchange.start());
        // The exchange must accept the same token that is stored below, since the model's requests
        // are sent as a signed-in user.
        exchange.api().setValidToken("tok-9");
        auto doctor = EXNetworkDoctor::shared();
        // The shared network settings outlive a test, so both hosts are pointed at this test's
        // server. Both are needed: the fund password goes to an otc path, the others to user
        // paths.
        doctor->appApihost = exchange.server().httpUrl("/");
        doctor->otcApi = exchange.server().httpUrl("/");
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("tok-9"), "token"));
    }
    void TearDown() override {
        // Lets replies still under way land while the exchange is up, before it is stopped.
        RunLoop::runUntilQuiet(0.3);
        exchange.stop();
    }
    std::uint64_t sent(const std::string& path) { return exchange.api().requestCount(path); }
    std::shared_ptr<EXSecurityFormVm> vm = EXSecurityFormVm::create();
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
};

TEST_F(SecurityFormVm, AChangeGoesOnceWhileItIsOutAndAgainAfterItsReplyOrLoss) {
    struct Row {
        const char* path;
        std::function<bool(EXSecurityFormVm&, EXSecurityFormVm::Done)> change;
        bool lose;  // the reply is dropped on the way back
    };
    // The empty arguments are codes or fields the account is not asked for in that row. The rows
    // share one model and thus one submitting() state, so each must leave it free for the next.
    const std::vector<Row> rows = {
        {"user/password_update_v4",
         [](EXSecurityFormVm& v, EXSecurityFormVm::Done done) {
             return v.changeLoginPassword("Wrong2026pass", "Fresh2026pass", "", "246810", {}, done);
         },
         false},
        {"otc/v4/capital_password/reset",
         [](EXSecurityFormVm& v, EXSecurityFormVm::Done done) {
             return v.changeFundPassword("Fund2026pass", "", "000000", done);
         },
         true},
        {"user/email_bind_save",
         [](EXSecurityFormVm& v, EXSecurityFormVm::Done done) {
             return v.bindEmail("", "", "111111", "new@b.example", done);
         },
         true},
        {"user/mobile_update",
         [](EXSecurityFormVm& v, EXSecurityFormVm::Done done) {
             return v.updatePhone("111111", "", "44", "7712345", "222222", done);
         },
         true},
        {"user/open_mobile_verify",
         [](EXSecurityFormVm& v, EXSecurityFormVm::Done done) { return v.openPhoneCheck(done); }, false},
    };
    for (const Row& row : rows) {
        const EXSecurityFormVm::Done mark;
        // The delay keeps the first request out long enough for the second confirm to meet it.
        exchange.script({.path = row.path, .dropReply = row.lose, .delay = 0.5});
        // Counts add up over the test, so each row measures from its own start.
        const auto before = sent(row.path);
        ASSERT_TRUE(row.change(*vm, mark)) << row.path;
        // The return value says whether a request was started; the count below confirms that the
        // refused call sent nothing.
        EXPECT_FALSE(row.change(*vm, mark)) << row.path << ": a second confirm while the first is out";
        // The end of submitting() serves for an answer and for a lost reply alike, so the rows
        // need no callback of their own.
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->submitting(); }, 60)) << row.path;
        EXPECT_EQ(sent(row.path), before + 1) << row.path;
        EXPECT_TRUE(row.change(*vm, mark)) << row.path << ": the change may go again";
        ASSERT_TRUE(RunLoop::runUntil([&] { return !vm->submitting(); }, 60)) << row.path;
        EXPECT_EQ(sent(row.path), before + 2) << row.path;
        // A delay or dropped reply scripted for this path must not reach the next row.
        exchange.resetFaults();
    }
}

TEST_F(SecurityFormVm, OnlyTheLatestCheckOpensTheCodeSheet) {
    std::vector<std::string> opened;
    // Holding back the first check makes the replies arrive in the opposite order to the calls,
    // the one order in which a stale pass could open the sheet.
    exchange.script({.path = "user/verify_keyWord", .delay = 0.5});
    vm->checkAccount("first@b.example", false, [&] { opened.push_back("first"); });
    vm->checkAccount("second@b.example", false, [&] { opened.push_back("second"); });
    // Waiting for both requests shows that the second check does not stop at the first: unlike a
    // change, a newer check goes out at once.
    ASSERT_TRUE(RunLoop::runUntil([&] { return sent("user/verify_keyWord") == 2 && !opened.empty(); }, 10));
    RunLoop::runUntilQuiet(0.3);
    // The late reply needs time to land; ending sooner would pass even if it opened the sheet.
    RunLoop::runFor(1);
    EXPECT_EQ(opened, std::vector<std::string>{"second"}) << "the earlier address's pass lands late and is dropped";
}

}  // namespace
}  // namespace Tradehall
