#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "swap/core/EXSwapPlatformHost.hpp"

namespace Tradehall {

// What the program does for the contract framework: its login, transfer,
// deposit, identity and web screens, the kit's texts, the fiat money the
// framework converts to, and the jump to the contract trading page.
class ShellSwapPlatformHost final : public Swap::EXSwapPlatformHost {
public:
    // Hands a new host to the framework.
    static void install();

    void loginCallBack() override;
    void getFiatCoinSymbolBack() override;
    void transferOnClickedCallBack(const std::string& coin, const Presenter& presenter) override;
    void rechargeCallBack(const std::string& coin, const Presenter& presenter) override;
    void realNameAuthenticationCallBack() override;
    void upDateKeelbaseConfigCallBack() override;
    void changeHostLineCall() override;
    void changeWsHostLineCall() override;
    void goToH5(const std::string& address, const std::optional<std::string>& title, const Presenter& presenter,
                std::optional<Swap::SwapH5Type> type) override;
    void kLineDetailJumpToContract() override;
    void startAgainCallBack() override;
};

// A callback the framework gained and the program forgot must not build.
static_assert(!std::is_abstract_v<ShellSwapPlatformHost>);

}  // namespace Tradehall
