#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "keelbase/ui/screens/NavBarView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UINavigationController.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Keelbase {

class ScreenBase;

// What sets one side's screens with their own bar apart from the other's look.
struct NavScreenLook {
    // The bar's height in the standard layout; the large title adds 62.
    std::function<platform::CGFloat()> barHeight;
    std::function<platform::UIColorPtr()> contentBackground;
};

// The part of a screen that draws its own bar above a content area, shared by
// the program's and the framework's screens, which stand on it through
// `NavBarScreenOn`. Derived screens set their bar up in `setNavCustomV` and
// put their views into `contentView`.
class NavBarScreen : public platform::UIGestureShouldBegin {
public:
    explicit NavBarScreen(NavScreenLook look);
    ~NavBarScreen() override;

    NavBarLayout navtype() const { return navtype_; }
    // Lays the bar out again, also for the current value; hidden title and
    // back button stay hidden. Asked before the bar is on the screen, it is
    // kept for when the bar is placed.
    void setNavtype(NavBarLayout layout);
    const std::shared_ptr<platform::UIScrollView>& xscrollView() const { return xscrollView_; }
    // Starts the large title and has the bar follow this scroll view: pulling
    // past the top opens it, scrolling up collapses it. A screen that wants
    // the large title without one asks `setNavtype` for it.
    void setXscrollView(std::shared_ptr<platform::UIScrollView> scrollView);
    const std::shared_ptr<platform::UIView>& contentView();

    virtual void setNavLeft();
    // The back-swipe rule: never on the root of a stack (the stack asks only
    // while its swipe is on).
    bool gestureRecognizerShouldBegin() override;
    virtual void tobecomeFirstResponder();
    virtual void forbidMoveFromScreenLeft();
    virtual void rightSliderScreen() {}
    virtual void setEndEditing();
    // Where derived screens set up their bar; runs once the bar and the
    // content area are in place.
    virtual void setNavCustomV() {}
    virtual void showNavBar(bool show);
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items);
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack);
    virtual void reloadNavbackgroundColor();
    virtual void contentViewBottom(platform::CGFloat distance);
    virtual void navBack();

protected:
    // The screen this part belongs to, and its bar (made on first use).
    virtual ScreenBase& navScreen() = 0;
    virtual NavBarView& navBar() = 0;
    // Wires the bar's buttons to `navBack`; the side's bar accessor calls it
    // once on the bar it made.
    void adoptBar(NavBarView& bar);
    // Puts the content area and the bar on the root view.
    void placeNavScreen();
    // The set-up after the screen's own: the bar, the content's colour, the swipe.
    void navScreenDidLoad();

private:
    std::shared_ptr<NavBarScreen> sharedSelf();
    platform::CGFloat barHeightFor(NavBarLayout layout) const;

    NavScreenLook look_;
    NavBarLayout navtype_ = NavBarLayout::normal;
    std::shared_ptr<platform::UIScrollView> xscrollView_;
    std::shared_ptr<platform::UIView> contentView_;
    std::shared_ptr<constraints::Constraint> contentBottom_;
    rx::DisposeBag disposeBag_;
};

// A side's screen with its own bar: the side's screen base `Base` (a
// `ScreenBase`) under the bar screen, and the side's bar `Bar`, made on first
// use. The side gives only its look and its own parts.
template <typename Base, typename Bar>
class NavBarScreenOn : public Base, public NavBarScreen {
public:
    explicit NavBarScreenOn(NavScreenLook look) : NavBarScreen(std::move(look)) {}

    const std::shared_ptr<Bar>& navCustomView() {
        if (!bar_) {
            bar_ = Bar::create();
            adoptBar(*bar_);
        }
        return bar_;
    }

    void viewDidLoad() override {
        Base::viewDidLoad();
        navScreenDidLoad();
    }
    // Puts the content area and the bar on the root view.
    void addConstraint() override { placeNavScreen(); }

protected:
    ScreenBase& navScreen() override { return *this; }
    NavBarView& navBar() override { return *navCustomView(); }

private:
    std::shared_ptr<Bar> bar_;
};

}  // namespace Keelbase
