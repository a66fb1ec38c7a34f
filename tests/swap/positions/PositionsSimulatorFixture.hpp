/*
 * Gives the position sheet tests a window, a logged-in user and short ways to open and read a
 * position in the simulator. SetUp only builds the window: a test calls logInWithAccount itself
 * before it places orders with openLong or reads them back with firstPosition. Requests run
 * asynchronously, so settle belongs between an action in the interface and the check of its
 * result.
 */
#pragma once

#include "tests/support/PlainMoneyAction.hpp"
#include <optional>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace positionstest {

// The position sheets against the simulator: a key window, a logged-in user
// with an open account, and the requests still out waited for.
class PositionsSimulatorFixture : public contractclienttest::ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The alert is dismissed and given a second to finish before the window is released.
        Swap::EXAlert::dismiss();
        platform::RunLoop::advance(1);
        window.reset();
        ContractScreenFixture::TearDown();
    }
    void logInWithAccount(const std::string& token) {
        logIn(token);
        users->openAccount(token);
    }
    void settle() {
        // Waits until no request is out, then gives the interface another second to show the
        // replies. On a timeout only this helper ends, not the calling test.
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return pending->out == 0; }, testsupport::kWait));
        platform::RunLoop::advance(1);
    }
    Swap::SLUserConfig config() {
        auto reply = await<Swap::SLUserConfig>(
            [](auto success, auto failure) { Swap::EXContractNetwork::queryUserConfig(1, success, failure); });
        // A failed request is recorded, but the test goes on with a default config.
        EXPECT_TRUE(reply.value);
        return reply.value.value_or(Swap::SLUserConfig{});
    }
    // A market long on the first contract, worth `value` of the margin coin.
    void openLong(const std::string& value) {
        Swap::EXContractCreatOrder order;
        order.contractId = 1;
        order.open = "OPEN";
        order.side = "BUY";
        order.type = 2;
        order.price = "0";
        // An amount of margin coin, not a number of contracts.
        order.volume = value;
        order.leverageLevel = "20";
        auto placed = await<bool>([&](auto success, auto failure) {
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), order, [success] { success(true); }, failure);
        });
        ASSERT_TRUE(placed.value);
    }
    std::optional<Swap::EXSwapPositionModel> firstPosition() {
        auto reply = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
            Swap::EXContractNetwork::getUserPositionOrAsset(false, std::nullopt, std::nullopt, success, failure);
        });
        if (!reply.value || reply.value->positionList.empty()) return std::nullopt;
        // No prices are applied here. A test that needs profit or estimates must call
        // localCalculate on the result.
        return Swap::EXSwapPositionModel::fromDictionary(reply.value->positionList.front());
    }
    // Typed key by key, then the keyboard put away.
    static void typeIn(platform::UITextField& input, const std::string& text) {
        input.becomeFirstResponder();
        // Goes byte by byte, so the text has to be plain ASCII such as digits.
        for (char c : text) input.insertText(std::string(1, c));
        input.resignFirstResponder();
    }
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace positionstest
