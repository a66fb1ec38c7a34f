/*
 * Stands in for the real platform host in tests by counting the calls the framework makes and
 * keeping some of their arguments. A test calls install, drives the framework, then reads the
 * public fields of the returned object. Nothing is sent back to the framework, so the fields are
 * the whole effect of a call. The counters are plain integers without a lock, so calls and reads
 * belong on one thread.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "swap/core/EXSwapPlatformHost.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"

namespace swaphosttest {

// A complete host for the framework that records what it was asked; a test
// installs its own in its own context.
class FakeSwapPlatformHost final : public Swap::EXSwapPlatformHost {
public:
    // The SDK is given the same object the caller gets back, so calls made through the SDK show up
    // in the caller's counters.
    static std::shared_ptr<FakeSwapPlatformHost> install() {
        auto host = std::make_shared<FakeSwapPlatformHost>();
        Swap::EXSwapPlatformSDK::shared().setHost(host);
        return host;
    }

    void loginCallBack() override { ++logins; }
    void getFiatCoinSymbolBack() override { ++fiatSymbols; }
    void transferOnClickedCallBack(const std::string& coin, const Presenter& presenter) override {
        // Both lists grow together, so transfers[i] and transferPresenters[i] describe the same
        // call.
        transfers.push_back(coin);
        transferPresenters.push_back(presenter);
    }
    void rechargeCallBack(const std::string& coin, const Presenter&) override { recharges.push_back(coin); }
    void realNameAuthenticationCallBack() override { ++verifications; }
    void upDateKeelbaseConfigCallBack() override { ++kitConfigs; }
    void changeHostLineCall() override { ++hostLineChanges; }
    void changeWsHostLineCall() override { ++wsLineChanges; }
    void goToH5(const std::string& address, const std::optional<std::string>& title, const Presenter&,
                std::optional<Swap::SwapH5Type>) override {
        // The address and its optional title share an index; a page opened without a title still
        // adds an empty entry.
        pages.push_back(address);
        pageTitles.push_back(title);
    }
    void kLineDetailJumpToContract() override { ++contractJumps; }
    void startAgainCallBack() override { ++startsAgain; }

    int logins = 0;
    int startsAgain = 0;
    int fiatSymbols = 0;
    int verifications = 0;
    int kitConfigs = 0;
    int hostLineChanges = 0;
    int wsLineChanges = 0;
    int contractJumps = 0;
    std::vector<std::string> transfers;
    std::vector<Presenter> transferPresenters;
    std::vector<std::string> recharges;
    std::vector<std::string> pages;
    std::vector<std::optional<std::string>> pageTitles;
};

// Stops the build here if the interface gains a pure virtual function that this class does not
// override.
static_assert(!std::is_abstract_v<FakeSwapPlatformHost>);

}  // namespace swaphosttest
