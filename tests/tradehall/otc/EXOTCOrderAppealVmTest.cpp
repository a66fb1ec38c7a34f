// The appeal's requests without drawing, against the local exchange as the
// buyer of a paid order: the report and the complaint go once; a report
// filed before is named again instead of filed twice; a lost reply holds the
// appeal until the order was read again, and an order found under appeal
// counts as appealed.
#include "tradehall/otc/EXOTCOrderAppealVm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"

using namespace Tradehall;

namespace {

class AppealVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        vm = EXOTCOrderAppealVm::create();
        // As its screen opens it: the order's state loads before an appeal goes.
        vm->setSequence(paidOrder());
        platform::RunLoop::runFor(1);
        vm->onReportFiled = [this](const std::string& id) { filed.push_back(id); };
        vm->onOrderStatus = [this](const std::string& status) { statuses.push_back(status); };
        vm->onAppealed = [this] { ++appealed; };
    }
    // Paid more than five minutes ago, so it may be appealed.
    std::string paidOrder() {
        const auto sequence = placedBuyOrder();
        EXPECT_TRUE(exchange.otcOrders().markPaid(demoUid(), sequence, otcvmtest::kBankPayment).ok());
        exchange.otcOrders().moveClock(301 * 1000);
        return sequence;
    }
    bool send(const std::optional<std::string>& complainId = std::nullopt) {
        return vm->send("7", "The seller does not release", std::nullopt, complainId);
    }

    std::shared_ptr<EXOTCOrderAppealVm> vm;
    std::vector<std::string> filed, statuses;
    int appealed = 0;
};

}  // namespace

TEST_F(AppealVm, AReportIsFiledOnceAndNamedAgainOnARetry) {
    // The complaint is refused once: the report stays filed, and the retry names it.
    exchange.script({.path = "otc/complain_order", .code = "10001", .msg = "Busy"});
    EXPECT_TRUE(send());
    EXPECT_TRUE(vm->submitting());
    EXPECT_FALSE(send()) << "a second tap while the first is out";
    ASSERT_TRUE(waitFor([&] { return !vm->submitting(); }));
    answered();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(appealed, 0);
    EXPECT_EQ(statusOf(vm->sequence), "2");

    EXPECT_TRUE(send(filed.front()));
    ASSERT_TRUE(waitFor([&] { return appealed == 1; }));
    EXPECT_EQ(sent("question/create_problem"), 1u) << "no orphan report";
    EXPECT_EQ(sent("otc/complain_order"), 2u);
    EXPECT_EQ(statusOf(vm->sequence), "5");
    EXPECT_EQ(exchange.otcOrders().order(demoUid(), vm->sequence)->complainId, filed.front());
}

TEST_F(AppealVm, ALostComplaintIsFoundUnderAppealAndCountsOnce) {
    exchange.script({.path = "otc/complain_order", .dropReply = true});
    exchange.script({.path = "v4/otc/order_detail", .delay = 2.0});
    EXPECT_TRUE(send());
    // The lost reply has come; the order is read again, its reply not yet in.
    platform::RunLoop::runFor(0.5);
    EXPECT_EQ(statusOf(vm->sequence), "5") << "the exchange took the appeal";
    EXPECT_TRUE(vm->submitting());
    EXPECT_FALSE(send(filed.empty() ? std::nullopt : std::optional<std::string>(filed.front())));
    EXPECT_EQ(appealed, 0);
    ASSERT_TRUE(waitFor([&] { return appealed == 1; }));
    answered();
    EXPECT_EQ(statuses, std::vector<std::string>{"5"});
    EXPECT_FALSE(vm->submitting());
    EXPECT_EQ(sent("otc/complain_order"), 1u);
    EXPECT_EQ(sent("question/create_problem"), 1u);
}
