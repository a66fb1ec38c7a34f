#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class UIViewController;
}

namespace Swap {

// The kinds of web page the framework may ask the host to open.
enum class SwapH5Type { coProfitRecord };

// What the framework asks of the application that embeds it, for everything
// it does not do itself. The host implements every member, so a callback it
// forgot fails to build instead of a tap that silently does nothing. Called
// on the main thread; the framework never waits for an outcome.
class EXSwapPlatformHost {
public:
    using Presenter = std::shared_ptr<platform::UIViewController>;

    virtual ~EXSwapPlatformHost() = default;

    // A logged-out user reached an action that needs a login.
    virtual void loginCallBack() = 0;
    // Writes the fiat symbol and coin information into the framework's
    // configuration before returning: the framework reads them right after.
    virtual void getFiatCoinSymbolBack() = 0;
    // Opens the host's transfer screen for the coin on the presenter's navigation.
    virtual void transferOnClickedCallBack(const std::string& coin, const Presenter& presenter) = 0;
    // Opens the host's deposit screen for the coin on the presenter's navigation.
    virtual void rechargeCallBack(const std::string& coin, const Presenter& presenter) = 0;
    // Identity verification is required.
    virtual void realNameAuthenticationCallBack() = 0;
    // Refills the kit's shared texts and images (the framework's start).
    virtual void upDateKeelbaseConfigCallBack() = 0;
    // The API line failed; the host may switch it.
    virtual void changeHostLineCall() = 0;
    // The stream line was given up; the host may switch it.
    virtual void changeWsHostLineCall() = 0;
    // Pushes the host's web page with the address and, when not empty, the title.
    virtual void goToH5(const std::string& address, const std::optional<std::string>& title, const Presenter& presenter,
                        std::optional<SwapH5Type> type) = 0;
    // Brings the host's contract trading page to the front.
    virtual void kLineDetailJumpToContract() = 0;
    // A page found no contract to show and its retry was pressed: the host
    // starts the framework again, its own configuration first when that
    // never came.
    virtual void startAgainCallBack() = 0;
};

}  // namespace Swap
