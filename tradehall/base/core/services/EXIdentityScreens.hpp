#pragma once

#include <memory>
#include <optional>

#include "platform/core/Seam.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/RegionEntity.hpp"

namespace Tradehall {

// The identity-verification screens, made by the program for the features
// below it that open them (the allowance gate, the web bridge, the wallet and
// profile screens). A call before the program hands its own in stops the run.
class EXIdentityScreens {
public:
    virtual ~EXIdentityScreens() = default;
    // The real-name entry with its country choice.
    virtual std::shared_ptr<platform::UIViewController> entryScreen() = 0;
    // Step one of the classic form for a country chosen earlier.
    virtual std::shared_ptr<platform::UIViewController> stepOneScreen(const std::optional<RegionEntity>& region) = 0;
    // The "submitted, under review" sheet.
    virtual std::shared_ptr<platform::UIViewController> resultSheet() = 0;
    // The verification levels with their rights.
    virtual std::shared_ptr<platform::UIViewController> levelsScreen() = 0;
    // Returns the top screen's navigation to the assets tab, or the tab bar.
    virtual void popToAssetsRoot() = 0;

    static EXIdentityScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXIdentityScreens> install(std::shared_ptr<EXIdentityScreens> impl);
};

using ScopedIdentityScreens = platform::ScopedSeam<EXIdentityScreens>;

}  // namespace Tradehall
