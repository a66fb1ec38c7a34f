// The order screen opened from the list, as the host takes its pictures turn
// by turn on the virtual clock against the local exchange: an order that
// comes within the first picture's wait is in the first picture the host
// takes, with no empty one before it; a slow exchange has the empty screen
// painted at the wait's end, the order after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/host/ApplicationHost.hpp"
#include "platform/ui/PictureHold.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

bool damaged(const platform::HostDamage& d) {
    return d.full || !d.rect.isEmpty();
}

class OrderScreenFirstPicture : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        if (HasFatalFailure()) return;
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        window->layoutIfNeeded();
        host.takeDamage();
    }
    // The screen pushed as a tap on the order's row pushes it.
    std::shared_ptr<EXOTCOrderDetailVC> open(const std::string& sequence) {
        auto screen = EXOTCOrderDetailVC::create();
        screen->isFromOrderList = true;
        screen->sequenceId = sequence;
        nav->pushViewController(screen, true);
        return screen;
    }
    std::shared_ptr<platform::UINavigationController> nav;
    platform::ApplicationHost host;
};

}  // namespace

TEST_F(OrderScreenFirstPicture, AQuickOrderIsInTheFirstPictureWithNoEmptyOneBeforeIt) {
    const auto opened = RunLoop::now();
    const auto screen = open(placedBuyOrder());
    // Turn by turn until the order is in: a picture without it is the empty screen.
    while (!damaged(host.takeDamage())) {
        ASSERT_LT(RunLoop::now() - opened, EXOTCOrderDetailVC::kFirstPictureWait) << "no picture within the wait";
        RunLoop::runUntil([&] { return screen->orderDetailModel.has_value(); }, 0.001);
    }
    EXPECT_TRUE(screen->orderDetailModel.has_value()) << "the first picture is the empty screen";
    EXPECT_FALSE(platform::PictureHold::held());
}

TEST_F(OrderScreenFirstPicture, ASlowExchangeHasTheEmptyScreenShownAtTheWaitsEnd) {
    exchange.script({.path = "v4/otc/order_detail", .delay = 0.5});
    const auto screen = open(placedBuyOrder());
    EXPECT_FALSE(damaged(host.takeDamage())) << "the first picture did not wait for the order";
    RunLoop::advance(EXOTCOrderDetailVC::kFirstPictureWait);
    RunLoop::runPending();
    EXPECT_TRUE(damaged(host.takeDamage())) << "the screen is not shown while its order is out";
    EXPECT_FALSE(screen->orderDetailModel.has_value());
    ASSERT_TRUE(waitFor([&] { return screen->orderDetailModel.has_value(); }));
    EXPECT_TRUE(damaged(host.takeDamage())) << "the order's picture";
}
