#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/kit/fields/EXCountField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace wallettest {

// The demo account at the local exchange with its wallet: deposit
// addresses, withdrawal configuration, address book and withdrawals.
class WalletOnline : public transfertest::TransferOnline {
protected:
    // A navigation stack in the window with `screen` on top.
    std::shared_ptr<platform::UINavigationController> show(const std::shared_ptr<platform::UIViewController>& screen) {
        auto nav = platform::UINavigationController::create(platform::UIViewController::create());
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        settle(0.5);
        return nav;
    }
    bool settleUntil(const std::function<bool()>& done) {
        return waitFor([&] {
            settle(0.1);
            return done();
        });
    }
    // The code sheet on screen: asks each code row for its code, types what
    // the exchange sent (the authenticator's code for its row) and confirms.
    void fillCodeSheet() {
        std::shared_ptr<Tradehall::EXActionSheetView> sheet;
        ASSERT_TRUE(settleUntil([&] {
            sheet = findView<Tradehall::EXActionSheetView>(
                [](const Tradehall::EXActionSheetView& s) { return s.inputSheetMode; });
            return sheet != nullptr;
        }));
        auto entries = EntryKit::EntryDisplay::window();
        for (const auto& arranged : sheet->contentStacks->arrangedSubviews()) {
            auto row = std::dynamic_pointer_cast<Tradehall::EXInputFieldsSheet>(arranged);
            if (!row) continue;
            std::string code = std::string(ExchangeSim::AccountEndpoints::kGoogleCode);
            if (auto counter = std::dynamic_pointer_cast<Tradehall::EXCountField>(row->rxField->superview())) {
                const std::string before = accounts->lastCode(demo);
                tap(*counter->tapAction, entries);
                ASSERT_TRUE(settleUntil([&] {
                    return !accounts->lastCode(demo).empty() && accounts->lastCode(demo) != before;
                }));
                code = accounts->lastCode(demo);
            }
            tap(*row->rxField, entries);
            if (!row->rxField->isFirstResponder()) row->rxField->becomeFirstResponder();
            platform::UIWindow::sendText(code);
            platform::RunLoop::runPending();
        }
        tap(*sheet->footerCancelBtn, entries);
        ASSERT_TRUE(settleUntil([] { return !EntryKit::EntryDisplay::isCurrentlyDisplaying(); }));
        settle(0.6);
    }
};

}  // namespace wallettest
