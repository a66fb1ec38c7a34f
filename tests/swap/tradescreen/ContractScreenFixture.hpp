#pragma once

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/RERorezezuVAZ.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/tradescreen/EXNewContractVc.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/swap/core/ContractTouchFixture.hpp"

namespace tradescreentest {

using platform::RunLoop;

// The trading screen as the root of a navigation stack in a phone-sized
// window, against the simulator with the contract list loaded.
class TradeScreenFixture : public contractclienttest::ContractTouchFixture {
protected:
    void SetUp() override {
        platform::Folders::setDataDirectory(testsupport::makeTempDir("tradescreen"));
        platform::UserDefaults::resetStandard();
        ContractTouchFixture::SetUp();
        if (HasFatalFailure()) return;
        bool loaded = false;
        Swap::RERorezezuVAZ::ex_loadFutureMarketData([&](const auto&, const auto&) { loaded = true; });
        ASSERT_TRUE(loaded);
    }
    void TearDown() override {
        Swap::EXAlert::dismiss();
        if (nav) nav->setViewControllers({}, false);
        RunLoop::advance(1);
        screen.reset();
        nav.reset();
        ContractTouchFixture::TearDown();
        platform::UserDefaults::resetStandard();
    }

    // Shows the screen as the root of a navigation stack.
    void show() {
        screen = Swap::EXNewContractVc::create();
        nav = platform::UINavigationController::create(screen);
        // As the program holds it: the screen draws its own bar.
        nav->setNavigationBarHidden(true);
        window->setRootViewController(nav);
        window->layoutIfNeeded();
        settle();
    }
    void logInWithAccount(const std::string& token) {
        logIn(token);
        ASSERT_TRUE(awaitCompletion<bool>([&](auto done) { Swap::EXContractNetwork::creatContractAccount(token, done); })
                        .value_or(false));
        Swap::EXStoreData::setStoreObjectAndKey(platform::Value(true), "HAS_OPNE_CONTRACT");
    }

    std::shared_ptr<platform::UINavigationController> nav;
    std::shared_ptr<Swap::EXNewContractVc> screen;
};

}  // namespace tradescreentest
