#pragma once

#include <memory>
#include <utility>

#include "platform/ui/UIViewController.hpp"

namespace Swap {

// The root of the contract screens: the theme background, an
// `addConstraint` hook run from `viewDidLoad`, and a status bar that follows
// the night theme.
class EXSBaseVC : public platform::UIViewController {
public:
    template <typename Screen = EXSBaseVC, typename... Args>
    static std::shared_ptr<Screen> create(Args&&... args) {
        return std::make_shared<Screen>(std::forward<Args>(args)...);
    }
    ~EXSBaseVC() override;

    void viewDidLoad() override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override;

    virtual void ModifyLanguage() {}
    virtual void setDatas() {}
    virtual void addConstraint() {}
};

}  // namespace Swap
