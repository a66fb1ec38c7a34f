#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "swap/core/EXSwapPlatformHost.hpp"

namespace Swap {

// The logged-in account the host hands over; present means logged in.
struct EXSwapAccount {
    std::string token;
};

// The host bridge: the account the host hands over, and the host itself,
// which the framework calls for what it does not do itself. Until the host is
// set, every callback lands on a stand-in that logs that none is. Used on the
// main thread; one per application context.
class EXSwapPlatformSDK {
public:
    using Presenter = EXSwapPlatformHost::Presenter;

    EXSwapPlatformSDK();

    static EXSwapPlatformSDK& shared();

    bool lauchSuccess = false;
    std::optional<std::string> appName;
    std::optional<EXSwapAccount> activeAccount;
    std::optional<std::string> inviteUrl;

    // The host hands itself in at start-up; null puts the stand-in back.
    void setHost(std::shared_ptr<EXSwapPlatformHost> host);
    bool hasHost() const { return hostSet_; }
    // The host, or the stand-in; held by the caller for the call, so a host
    // replaced from inside its own callback lives until that returns.
    std::shared_ptr<EXSwapPlatformHost> host() const { return host_; }

    // The host's callbacks, under the names the framework calls them by.
    void loginCallBack() { host()->loginCallBack(); }
    void getFiatCoinSymbolBack() { host()->getFiatCoinSymbolBack(); }
    void transferOnClickedCallBack(const std::string& coin, const Presenter& presenter) {
        host()->transferOnClickedCallBack(coin, presenter);
    }
    void rechargeCallBack(const std::string& coin, const Presenter& presenter) {
        host()->rechargeCallBack(coin, presenter);
    }
    void realNameAuthenticationCallBack() { host()->realNameAuthenticationCallBack(); }
    void upDateKeelbaseConfigCallBack() { host()->upDateKeelbaseConfigCallBack(); }
    void changeHostLineCall() { host()->changeHostLineCall(); }
    void changeWsHostLineCall() { host()->changeWsHostLineCall(); }
    void goToH5(const std::string& address, const std::optional<std::string>& title, const Presenter& presenter,
                std::optional<SwapH5Type> type) {
        host()->goToH5(address, title, presenter, type);
    }
    void kLineDetailJumpToContract() { host()->kLineDetailJumpToContract(); }
    void startAgainCallBack() { host()->startAgainCallBack(); }

    bool isLoggedIn() const { return activeAccount.has_value(); }

    // Whether a server-given address may open in the host's web page: https
    // on the exchange's own hosts, those of the configured API and stream
    // addresses and their parent domain (plain http only at the loopback
    // address, where the local exchange runs).
    static bool isOwnWebAddress(std::string_view address);
    // The exchange's own web domain, that of the configured API address;
    // empty before one is configured.
    static std::string ownWebDomain();
    // Hands an address to `goToH5` when it is one of those; false when it was
    // refused or no host is set.
    bool openWebPage(const std::string& address, const std::optional<std::string>& title, const Presenter& presenter,
                     std::optional<SwapH5Type> type = std::nullopt);

    // Writes the framework's default settings.
    void resetToDefaultConfig();
    // Forgets that the user has a contract account (the host calls it at logout).
    void resetUSerConfig();

    // Puts the contract texts the kit's shared table shows back in the
    // current language (after a language change).
    static void updateContractLan();

private:
    std::shared_ptr<EXSwapPlatformHost> host_;
    bool hostSet_ = false;
};

}  // namespace Swap
