#pragma once

#include <memory>

#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"

namespace Tradehall {

// The identity-verification screens the features below ask for.
class ShellIdentityScreens final : public EXIdentityScreens {
public:
    std::shared_ptr<platform::UIViewController> entryScreen() override;
    std::shared_ptr<platform::UIViewController> stepOneScreen(const std::optional<RegionEntity>& region) override;
    std::shared_ptr<platform::UIViewController> resultSheet() override;
    std::shared_ptr<platform::UIViewController> levelsScreen() override;
    void popToAssetsRoot() override;
};

// The outside game's authorisation screen, over the window's root.
class ShellGameJumpPresenter final : public EXGameJumpPresenter {
public:
    void presentAuthorScreen() override;
};

}  // namespace Tradehall
