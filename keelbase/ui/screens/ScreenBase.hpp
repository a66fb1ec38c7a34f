#pragma once

#include "keelbase/ui/screens/ShownHolds.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// The root of every screen of the program and the framework: the theme
// background, a status bar that follows the night theme, the stream holds
// the screen keeps while it is shown, and the hooks a screen fills in. Each
// side's base adds its own on top.
class ScreenBase : public platform::UIViewController {
public:
    void viewDidLoad() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    virtual void ModifyLanguage() {}
    // Layout hook, run once at the end of the view set-up.
    virtual void addConstraint() {}

protected:
    // Runs once the background is set, before the layout hook.
    virtual void prepareScreen() {}

    // Keeps what `take` holds on a market stream while the screen is shown:
    // taken now if it is, ended when the screen goes, taken again when it
    // comes back. `renew` the handle when what it names changes.
    ShownHold holdWhileShown(ShownHolds::Take take) { return shownHolds_.keep(std::move(take)); }
    // For a screen shown other than by its appearance (a drawer laid on the
    // window): it says itself when it comes into view and when it goes.
    ShownHolds& shownHolds() { return shownHolds_; }

private:
    void appearanceHooksWillRun(bool appearing) final;
    void appearanceHooksDidRun(bool appearing) final;

    ShownHolds shownHolds_;
};

}  // namespace Keelbase
