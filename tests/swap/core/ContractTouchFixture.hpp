#pragma once

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace contractclienttest {

// Contract screens in a phone-sized key window, driven by touches and typing
// as a person would: each touch waits for what is still loading.
class ContractTouchFixture : public ContractScreenFixture {
protected:
    void SetUp() override {
        ContractScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        if (window) window->setRootViewController(nullptr);
        window.reset();
        platform::RunLoop::advance(5);
        ContractScreenFixture::TearDown();
    }

    // Logs `token` in with a contract account opened, marked on the device,
    // and its balances loaded.
    void logInWithAccount(const std::string& token) {
        logIn(token);
        ASSERT_TRUE(awaitCompletion<bool>([&](auto done) { Swap::EXContractNetwork::creatContractAccount(token, done); })
                        .value_or(false));
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), "HAS_OPNE_CONTRACT");
        auto assets = await<Swap::EXSPositionOrAssetModel>([](auto success, auto failure) {
            Swap::EXContractNetwork::getUserPositionOrAsset(false, std::nullopt, true, success, failure);
        });
        ASSERT_TRUE(assets.value);
    }

    // Waits until no request is out and the queue is idle.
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
    // Taps the view `across` its width, in whichever window shows it (menus,
    // sheets and alerts live in their own).
    void tapIn(const platform::UIView& view, double across = 0.5) {
        settle();
        std::shared_ptr<platform::UIWindow> in;
        for (auto v = view.superview(); v && !in; v = v->superview())
            in = std::dynamic_pointer_cast<platform::UIWindow>(v);
        if (!in) in = window;
        in->layoutIfNeeded();
        const auto f = view.convertRectToView(view.bounds(), in.get());
        in->tap({f.origin.x + f.size.width * across, f.origin.y + f.size.height / 2});
        settle();
    }
    void type(const std::shared_ptr<platform::UITextField>& input, const std::string& typed) {
        tapIn(*input);
        ASSERT_TRUE(input->isFirstResponder()) << "the tap reached the input";
        platform::UIWindow::sendText(typed);
        platform::RunLoop::runPending();
    }

    // Picks the form's order type of that menu text.
    void chooseOrderType(Swap::EXContractMakeOrderView& form, const std::string& name) {
        // Towards its right end: the middle holds the type explanation's button.
        tapIn(*form.orderTypeBtn, 0.9);
        auto row = testsupport::shownView<Swap::EXSBouncedDetailView>(
            [&](const Swap::EXSBouncedDetailView& r) { return r.label && r.label->text() == name; });
        ASSERT_TRUE(row) << "no menu row " << name;
        tapIn(*row);
        EXPECT_EQ(form.orderTypeBtn->titleLabel->text(), name);
    }

    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace contractclienttest
