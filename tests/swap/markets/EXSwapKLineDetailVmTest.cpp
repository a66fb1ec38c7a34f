// The contract detail's model against the simulator: the coin rates, and
// the user's finished orders behind the chart's marks, asked once per
// contract and never landing on another contract.
#include "swap/markets/EXSwapKLineDetailVm.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/swap/orders/OrdersSimFixture.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapKLineDetailVm;

constexpr const char* kOrders = "order/history_order_list";
constexpr std::int64_t kOther = 2;

class KLineDetailVm : public orderssim::OrdersSimFixture {
protected:
    void SetUp() override {
        OrdersSimFixture::SetUp();
        if (HasFatalFailure()) return;
        vm = EXSwapKLineDetailVm::create();
        vm->onOrderHistory = [this] { ++told; };
    }
    void TearDown() override {
        vm.reset();
        OrdersSimFixture::TearDown();
    }
    // A price just over the contract's own, so an order fills.
    std::string over(std::int64_t contract) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", std::stod(users->price(contract)) * 1.001);
        return text;
    }

    std::shared_ptr<EXSwapKLineDetailVm> vm;
    int told = 0;
};

TEST_F(KLineDetailVm, TheRatesFillTheSharedRates) {
    Swap::EXSwapPublicInfo::shared().symboRate = {};
    vm->loadRates();
    ASSERT_TRUE(RunLoop::runUntil([] { return Swap::EXSwapPublicInfo::shared().symboRate.symbolRateList.has_value(); },
                                  testsupport::kWait));
    EXPECT_FALSE(Swap::EXSwapPublicInfo::shared().symboRate.symbolRateList->empty());
}

// Two finished orders on the first contract, three on the other.
TEST_F(KLineDetailVm, TheMarksOrdersAreAskedOncePerContractAndStayWithIt) {
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(place("BUY", 1, over(orderssim::kBtc), "1"));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(place("BUY", 1, over(kOther), "1", kOther));
    struct Step {
        const char* what;
        std::int64_t shown;
        bool slow, refused;
        bool asked;
        std::size_t marks;
        int told;
    };
    const Step steps[] = {
        {"the contract's orders refused", orderssim::kBtc, false, true, true, 0, 0},
        {"asked again after the refusal", orderssim::kBtc, false, false, true, 2, 1},
        {"here already", orderssim::kBtc, false, false, false, 2, 1},
        {"another contract, its reply slow", kOther, true, false, true, 0, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        vm->showContract(s.shown);
        if (s.refused) api->forceCode("110", "Refused", kOrders);
        if (s.slow) server.setDelay(1, kOrders);
        const auto before = api->requestCount(kOrders);
        EXPECT_EQ(vm->loadOrderHistory(), s.asked);
        if (s.slow) {
            // Back on the first contract before the other's reply came: the
            // other's orders land on nothing.
            RunLoop::advance(0.2);
            vm->showContract(orderssim::kBtc);
            RunLoop::advance(1.5);
            server.resetFaults();
        }
        RunLoop::runUntilQuiet(0.3);
        EXPECT_EQ(vm->orderHistory().size(), s.marks);
        EXPECT_EQ(told, s.told);
        EXPECT_GE(api->requestCount(kOrders), before + (s.asked && !s.slow ? 1 : 0));
    }
    // The first contract's orders come again, once asked.
    EXPECT_TRUE(vm->loadOrderHistory());
    RunLoop::runUntilQuiet(0.3);
    EXPECT_EQ(vm->orderHistory().size(), 2u);
    EXPECT_EQ(told, 2);
}

}  // namespace
