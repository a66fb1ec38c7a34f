#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {
class UIScrollView;
}  // namespace platform

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Keelbase {

// How a screen's own bar lays out its title.
enum class NavBarLayout { normal = 0, list = 1, listtitle = 2, notitle = 3, nopopback = 4 };

// What sets one side's bar apart from the other's.
struct NavBarLook {
    // The status bar's height over the 44-point strip.
    std::function<platform::CGFloat()> statusHeight;
    // The width the title limits are taken from.
    std::function<platform::CGFloat()> screenWidth;
    std::function<platform::UIColorPtr()> background;
    std::function<std::string()> cancelTitle;
    // The back button: its side, and whether it sits on the strip's bottom
    // (the title's line follows it) rather than on its centre line.
    platform::CGFloat backSize = 20;
    bool backOnBottom = false;
    // The title starts 10 points after the back button rather than centred.
    bool titleBesideBack = false;
    // A long title shrinks to the room it has, down to 60%.
    bool titleShrinks = false;
    // The back and cancel buttons let a touch through only once a second.
    bool guardRepeats = false;
    // The large title may run this close to the screen's edges (sum of both).
    platform::CGFloat largeTitleMargin = 100;
};

// The bar both sides' screens draw themselves: a 44-point strip under the
// status bar with the title, the back button and a hidden cancel button, and
// rows of views at either end. Make with `make<Bar>(…)`, which builds it once
// it is shared.
class NavBarView : public platform::UIView {
public:
    template <typename Bar, typename... Args>
    static std::shared_ptr<Bar> make(Args&&... args) {
        auto bar = std::make_shared<Bar>(std::forward<Args>(args)...);
        static_cast<NavBarView&>(*bar).buildBar();
        return bar;
    }
    NavBarView(NavBarLook look, const platform::CGRect& frame);

    // Run by the cancel button, and by the back button unless a side says otherwise.
    std::function<void()> clickPopBtnBlock;

    const NavBarLook& look() const { return look_; }
    // The 44-point strip below the status bar holding the title and buttons.
    const std::shared_ptr<platform::UIView>& backView() const { return backView_; }
    const std::shared_ptr<platform::UILabel>& middleTitle() const { return middleTitle_; }
    const std::shared_ptr<platform::UIButton>& popBtn() const { return popBtn_; }
    const std::shared_ptr<platform::UIButton>& cancelBtn() const { return cancelBtn_; }

    virtual void clickPopBtn();
    // Views of (width, height) from the right edge leftwards, 10 points
    // apart, on the title's line or the back button's top; three or more
    // keep the title 25 points a view from the right.
    virtual void setRightModule(const std::vector<std::shared_ptr<platform::UIView>>& items, platform::CGFloat width,
                                platform::CGFloat height, bool alignToBack = false);
    // Views from the left edge, after 20 points for the back button when it
    // stays; two or more keep the title 25 points a view from the left.
    virtual void setLeftModule(const std::vector<std::shared_ptr<platform::UIView>>& items, bool keepBack,
                               platform::CGFloat width, platform::CGFloat height);

    // The title's place and font in a layout, of `listHeight` when large,
    // `collapsedHeight` when collapsed and `noBackHeight` beside no back
    // button. Hidden parts stay hidden.
    void applyTitleLayout(NavBarLayout layout, platform::CGFloat listHeight, platform::CGFloat collapsedHeight,
                          platform::CGFloat noBackHeight);
    // The same for a bar of its own rules: the large title `margin` from the
    // edges, and the collapsed title on the strip's centre line when
    // `onStrip` rather than on the back button's.
    void applyTitleLayout(NavBarLayout layout, platform::CGFloat listHeight, platform::CGFloat collapsedHeight,
                          platform::CGFloat noBackHeight, platform::CGFloat margin, bool onStrip);
    // The bar on top of `container`, full width, `height` tall.
    void pinBar(const std::shared_ptr<platform::UIView>& container, platform::CGFloat height);

protected:
    // Puts the parts in place; `make` runs it once the bar is shared.
    void buildBar();
    // A side's own parts, added once the shared ones are in place.
    virtual void barBuilt() {}
    // What the back button does.
    virtual void backTapped() { clickPopBtn(); }
    void placeBackButton();

private:
    void placeTitle();

    NavBarLook look_;
    std::shared_ptr<platform::UIView> backView_;
    std::shared_ptr<platform::UILabel> middleTitle_;
    std::shared_ptr<platform::UIButton> popBtn_;
    std::shared_ptr<platform::UIButton> cancelBtn_;
    // The title's first horizontal rule (beside the back button or centred),
    // and the insets the modules set.
    std::shared_ptr<constraints::Constraint> titleAnchor_;
    std::shared_ptr<constraints::Constraint> titleLeft_;
    std::shared_ptr<constraints::Constraint> titleRight_;
};

// Pulling `scroll` past its top opens the large title, scrolling up collapses
// it: `layout` reads the current one and `apply` sets another, as long as the
// subscription in `bag` lives. Only a change of case is applied.
void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::function<std::optional<NavBarLayout>()> layout, std::function<void(NavBarLayout)> apply);
// The same for a bar or screen with `navtype()` and `setNavtype()`, held weakly.
template <typename Owner>
void followLargeTitle(const std::shared_ptr<platform::UIScrollView>& scroll, rx::DisposeBag& bag,
                      std::weak_ptr<Owner> owner) {
    followLargeTitle(
        scroll, bag,
        [owner]() -> std::optional<NavBarLayout> {
            if (auto self = owner.lock()) return self->navtype();
            return std::nullopt;
        },
        [owner](NavBarLayout layout) {
            if (auto self = owner.lock()) self->setNavtype(layout);
        });
}

}  // namespace Keelbase
