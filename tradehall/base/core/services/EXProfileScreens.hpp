#pragma once

#include <memory>
#include <string>

#include "platform/core/Seam.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// The profile feature's screens that the home page opens. A call before the
// program hands its own in stops the run.
class EXProfileScreens {
public:
    virtual ~EXProfileScreens() = default;
    // The personal centre.
    virtual std::shared_ptr<platform::UIViewController> personalCentreScreen() = 0;
    // The message centre.
    virtual std::shared_ptr<platform::UIViewController> messagesScreen() = 0;
    // The notices, page by page.
    virtual std::shared_ptr<platform::UIViewController> noticesScreen() = 0;
    // One notice, by its id, under its title.
    virtual std::shared_ptr<platform::UIViewController> noticeScreen(const std::string& id,
                                                                     const std::string& title) = 0;

    static EXProfileScreens& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXProfileScreens> install(std::shared_ptr<EXProfileScreens> impl);
};

using ScopedProfileScreens = platform::ScopedSeam<EXProfileScreens>;

}  // namespace Tradehall
