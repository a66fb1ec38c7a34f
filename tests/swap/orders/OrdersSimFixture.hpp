#pragma once

#include "tests/support/PlainMoneyAction.hpp"
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXContractRequestRecords.hpp"
#include "swap/models/EXStoreData.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace orderssim {

inline constexpr std::int64_t kBtc = 1;

// The order screens against the simulator: a signed-in user with a margin
// account, a window with a navigation stack, and touches that wait for what
// is still loading first.
class OrdersSimFixture : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        logIn(token);
        ASSERT_TRUE(awaitCompletion<bool>([this](auto done) {
                        Swap::EXContractNetwork::creatContractAccount(token, done);
                    }).value_or(false));
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), "HAS_OPNE_CONTRACT");
        window = platform::UIWindow::create({0, 0, 375, 812});
        navigation = platform::UINavigationController::create(platform::UIViewController::create());
        // The contract screens draw their own bar.
        navigation->setNavigationBarHidden(true);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        if (window) window->setRootViewController(nullptr);
        navigation.reset();
        window.reset();
        platform::RunLoop::advance(5);
        ContractScreenFixture::TearDown();
    }

    // A price of the contract as a share of its own, to one decimal.
    std::string priceAt(double share) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", std::stod(users->price(kBtc)) * share);
        return text;
    }
    // Places an order through the API; false when it was refused.
    bool place(const std::string& side, int type, const std::string& price, const std::string& volume,
               std::int64_t contract = kBtc) {
        Swap::EXContractCreatOrder order;
        order.contractId = contract;
        order.positionType = 1;
        order.open = "OPEN";
        order.side = side;
        order.type = type;
        order.leverageLevel = "20";
        order.price = price;
        order.volume = volume;
        auto done = awaitCompletion<bool>([&](auto finish) {
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [finish] { finish(true); },
                [finish](const std::optional<Swap::EXSError>&) { finish(false); });
        });
        return done.value_or(false);
    }
    // The finished ordinary orders of a contract, as the lists get them.
    std::vector<Swap::EXContractOrderModel> history(std::int64_t contract = kBtc) {
        Swap::EXContractQueryCurrentOrderList query;
        query.contractId = contract;
        query.isHistory = true;
        query.needTrigger = false;
        query.limit = 100;
        std::vector<Swap::EXContractOrderModel> orders;
        bool done = false;
        auto subscription = Swap::EXContractNetwork::queryCurrentOrderList(
            query,
            [&](const std::vector<Swap::EXContractOrderModel>& list, const Swap::EXContractQueryCurrentOrderList&) {
                orders = list;
                done = true;
            },
            [&](const std::optional<Swap::EXSError>&) { done = true; });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return done; }, testsupport::kWait));
        return orders;
    }

    // A person waits for what is still loading before the next touch.
    void settle() {
        platform::RunLoop::advance(0.5);
        EXPECT_TRUE(platform::RunLoop::runUntil(
            [&] {
                platform::RunLoop::advance(0.02);
                return pending->out == 0;
            },
            testsupport::kWait));
        platform::RunLoop::runPending();
        window->layoutIfNeeded();
    }
    void tapIn(const platform::UIView& view) {
        settle();
        std::shared_ptr<platform::UIWindow> in;
        for (auto v = view.superview(); v && !in; v = v->superview())
            in = std::dynamic_pointer_cast<platform::UIWindow>(v);
        ASSERT_TRUE(in) << "the view is on screen";
        in->layoutIfNeeded();
        const auto f = view.convertRectToView(view.bounds(), in.get());
        in->tap({f.midX(), f.midY()});
        settle();
    }

    const std::string token = "orders-screen-token";
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UINavigationController> navigation;
};

}  // namespace orderssim
