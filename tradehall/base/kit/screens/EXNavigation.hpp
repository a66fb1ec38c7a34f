#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace platform {
class UIButton;
class UIColor;
class UIScrollView;
}  // namespace platform

namespace Tradehall {

class EXNavigation;
class EXFilterView;

// A screen that carries an `EXNavigation`.
class NavigationPlugin {
public:
    virtual ~NavigationPlugin() = default;
    virtual std::shared_ptr<EXNavigation> navigation() = 0;
    // The bar's new height each time it switches between large and normal.
    virtual void largeTitleValueChanged(platform::CGFloat /*height*/) {}
};

// The bar of screens that derive from the base screen directly: it places
// itself on its screen, follows a scroll view with a large title, offers a
// row of right-hand buttons and handles the back action.
class EXNavigation : public NavCustomView {
public:
    // `presenter` must adopt NavigationPlugin to hear of height changes.
    static std::shared_ptr<EXNavigation> create(const std::string& title, std::shared_ptr<platform::UIColor> titleColor,
                                                platform::CGFloat titleFontSize,
                                                std::shared_ptr<platform::UIScrollView> scroll,
                                                const std::shared_ptr<platform::UIViewController>& presenter,
                                                bool customBack);
    EXNavigation(std::shared_ptr<platform::UIScrollView> scroll, bool customBack);

    const std::shared_ptr<platform::UIScrollView>& scroll() const { return scroll_; }
    std::shared_ptr<platform::UIViewController> presenter() const { return presenter_.lock(); }
    bool customBack() const { return customBack_; }
    platform::CGFloat fullHeight() const { return fullHeight_; }
    const std::vector<std::shared_ptr<platform::UIButton>>& rightItems() const { return rightItems_; }

    std::function<void(int)> rightItemCallback;
    std::function<void()> customBackCallback;
    // A drop-down filter that the back action closes first.
    std::shared_ptr<EXFilterView> filter;

    NavType navtype() const { return navtype_; }
    void setNavtype(NavType type);

    // Buttons from the right edge leftwards, one per string: titles, or image
    // names ("public..." names an icon of the vector set).
    virtual void setRightItems(const std::vector<std::string>& items, bool isImageName,
                               std::shared_ptr<platform::UIColor> titleColor, bool kline);
    void onRightItemClicked(platform::UIButton& sender);
    virtual void onBack();
    // Puts a search bar into the bar in place of the title and back button.
    void embedSearchView(const std::shared_ptr<platform::UIView>& searchView);

private:
    virtual void bindScrollView();
    void tellPresenter(platform::CGFloat height);

    std::shared_ptr<platform::UIScrollView> scroll_;
    std::weak_ptr<platform::UIViewController> presenter_;
    bool customBack_ = false;
    platform::CGFloat fullHeight_ = 0;
    std::vector<std::shared_ptr<platform::UIButton>> rightItems_;
    NavType navtype_ = NavType::normal;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
