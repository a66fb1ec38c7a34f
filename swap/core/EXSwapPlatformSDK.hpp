#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class UIViewController;
}

namespace Swap {

// The logged-in account the host hands over; present means logged in.
struct EXSwapAccount {
    std::string token;
};

// The kinds of web page the framework may ask the host to open.
enum class SwapH5Type { coProfitRecord };

// The host bridge: the account the host hands over and the callbacks the
// framework calls for what it does not do itself. Each callback is optional;
// one the host did not set is skipped. Used on the main thread.
class EXSwapPlatformSDK {
public:
    using Presenter = std::shared_ptr<platform::UIViewController>;

    static EXSwapPlatformSDK& shared();
    // Every field back to empty (tests).
    static void resetShared();

    bool lauchSuccess = false;
    std::optional<std::string> appName;
    std::optional<EXSwapAccount> activeAccount;
    std::optional<std::string> inviteUrl;

    std::function<void()> loginCallBack;
    std::function<void()> getFiatCoinSymbolBack;
    std::function<void(const std::string& coin, const Presenter&)> transferOnClickedCallBack;
    std::function<void(const std::string& coin, const Presenter&)> rechargeCallBack;
    std::function<void()> realNameAuthenticationCallBack;
    std::function<void()> upDateKeelbaseConfigCallBack;
    std::function<void()> changeHostLineCall;
    std::function<void()> changeWsHostLineCall;
    std::function<void(const std::string& address, const std::optional<std::string>& title, const Presenter&,
                       std::optional<SwapH5Type>)>
        goToH5;
    std::function<void()> kLineDetailJumpToContract;

    bool isLoggedIn() const { return activeAccount.has_value(); }

    // Whether a server-given address may open in the host's web page: https
    // on the exchange's own hosts, those of the configured API and stream
    // addresses and their parent domain.
    static bool isOwnWebAddress(std::string_view address);
    // The exchange's own web domain, that of the configured API address;
    // empty before one is configured.
    static std::string ownWebDomain();
    // Hands an address to `goToH5` when it is one of those; false when it was
    // refused or no host page is set.
    bool openWebPage(const std::string& address, const std::optional<std::string>& title,
                     const Presenter& presenter, std::optional<SwapH5Type> type = std::nullopt);

    // Writes the framework's default settings.
    void resetToDefaultConfig();
    // Forgets that the user has a contract account (the host calls it at logout).
    void resetUSerConfig();

    // Puts the contract texts the kit's shared table shows back in the
    // current language (after a language change).
    static void updateContractLan();

    // Calls a callback when the host set it.
    static void invoke(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

}  // namespace Swap
