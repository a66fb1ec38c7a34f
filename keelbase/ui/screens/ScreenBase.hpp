#pragma once

#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

// The root of every screen of the program and the framework: the theme
// background, a status bar that follows the night theme, and the hooks a
// screen fills in. Each side's base adds its own on top.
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
};

}  // namespace Keelbase
