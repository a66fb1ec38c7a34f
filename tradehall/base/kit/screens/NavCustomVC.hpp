#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace platform {
class UIColor;
class UIFont;
class UIScrollView;
}  // namespace platform

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

class NavCustomView;
class EmptyPageView;

// How a screen's own bar is laid out.
enum class NavType : std::uint8_t { normal = 0, list = 1, listtitle = 2, notitle = 3, nopopback = 4 };

// A screen that draws its own navigation bar above a content area, with an
// empty page over the content and an optional large title that follows a
// scroll view. Subclasses build the bar in `setNavCustomV`.
class NavCustomVC : public BaseVC, public platform::UIGestureShouldBegin {
public:
    static std::shared_ptr<NavCustomVC> create() { return std::make_shared<NavCustomVC>(); }
    NavCustomVC();
    ~NavCustomVC() override;

    bool lastVC() const { return lastVC_; }
    // Whatever the value, the bar takes the theme background.
    void setLastVC(bool value);
    NavType navtype() const { return navtype_; }
    // Lays the bar out again, also for the current value.
    void setNavtype(NavType type);
    const std::shared_ptr<platform::UIScrollView>& xscrollView() const { return xscrollView_; }
    // Starts the large title and has the bar follow this scroll view.
    void setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView);

    const std::shared_ptr<NavCustomView>& navCustomView();
    const std::shared_ptr<platform::UIView>& contentView();
    const std::shared_ptr<EmptyPageView>& voidView();

    virtual void setNavLeft();
    // The back-swipe rule: never on the root of a stack.
    bool gestureRecognizerShouldBegin() override;
    virtual void tobecomeFirstResponder();
    virtual void forbidMoveFromScreenLeft();
    virtual void rightSliderScreen() {}
    virtual void setEndEditing();
    // Hook for subclasses: builds the bar.
    virtual void setNavCustomV() {}
    virtual void setVoidViewHidden(bool hidden);
    // Only the text is applied: the title keeps its theme colour and font.
    virtual void setTitle(const std::string& title, std::shared_ptr<platform::UIColor> color,
                          std::shared_ptr<platform::UIFont> font);
    using BaseVC::setTitle;
    virtual void showNavBar(bool show);
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items);
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack);
    virtual void reloadNavbackgroundColor();
    virtual void contentViewBottom(platform::CGFloat distance);
    virtual void navBack();

    void addConstraint() override;
    void viewDidLoad() override;
    // Takes the shared loading overlay away with the screen.
    void viewDidDisappear(bool animated) override;

private:
    void layoutForNavtype();

    bool lastVC_ = false;
    NavType navtype_ = NavType::normal;
    std::shared_ptr<platform::UIScrollView> xscrollView_;
    std::shared_ptr<NavCustomView> navCustomView_;
    std::shared_ptr<platform::UIView> contentView_;
    std::shared_ptr<EmptyPageView> voidView_;
    std::shared_ptr<constraints::Constraint> contentBottom_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
