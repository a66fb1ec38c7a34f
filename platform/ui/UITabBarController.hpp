#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UITabBarController;
class UIView;

class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(UITabBarController&, UIViewController&) { return true; }
    virtual void didSelectViewController(UITabBarController&, UIViewController&) {}
};

// Screens side by side, one shown at a time, switched by the tab bar.
class UITabBarController : public UIViewController {
public:
    static std::shared_ptr<UITabBarController> create() { return std::make_shared<UITabBarController>(); }

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated = false);

    std::size_t selectedIndex() const { return selected_; }
    // Switching tabs in code skips the delegate, as on the platform.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    // Rotation follows the selected screen.
    unsigned supportedInterfaceOrientations() const override;
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);
    // A tap on a tab: asks the delegate, switches, then tells it.
    void userSelectTab(std::size_t index);

    const std::shared_ptr<UIView>& tabBar();
    static constexpr CGFloat kTabBarHeight = 49;

    std::weak_ptr<UITabBarControllerDelegate> delegate;

    void loadView() override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearanceForwarding() const override;

private:
    void show(std::size_t index);

    std::vector<std::shared_ptr<UIViewController>> tabs_;
    std::size_t selected_ = 0;
    bool switching_ = false;
    std::shared_ptr<UIView> tabBar_;
};

}  // namespace platform
