/*
 * Builds a navigation bar that adds itself to its presenter's view and reports its height as it
 * switches between a large and a normal form. A bar comes from create(), which sets the title and
 * the presenter and then binds the scroll view; the binding relies on that order. Each change of
 * form passes through setNavtype(), which pins the height, lays out the title and tells the
 * presenter. Taps on the right-hand buttons reach the owner as an index through rightItemCallback,
 * while the back action either calls the owner or pops the presenter's navigation stack.
 */
#include "tradehall/base/kit/screens/EXNavigation.hpp"

#include <limits>

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIScrollBindings.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

using platform::CGFloat;

// The steps after make_shared can't move into the constructor: bindScrollView() calls
// shared_from_this(), which works only once a shared_ptr owns the bar. presenter_ has to be set
// before it too, because the binding looks up the screen to attach to.
std::shared_ptr<EXNavigation> EXNavigation::create(const std::string& title,
                                                   std::shared_ptr<platform::UIColor> titleColor, CGFloat titleFontSize,
                                                   std::shared_ptr<platform::UIScrollView> scroll,
                                                   const std::shared_ptr<platform::UIViewController>& presenter,
                                                   bool customBack) {
    auto bar = std::make_shared<EXNavigation>(std::move(scroll), customBack);
    bar->buildBar();
    bar->middleTitle()->setText(title);
    bar->middleTitle()->setTextColor(std::move(titleColor));
    bar->middleTitle()->setFont(Keelbase::ThemeFont::getFont(titleFontSize, platform::UIFontWeight::medium));
    bar->presenter_ = presenter;
    bar->bindScrollView();
    return bar;
}

// The full height is the top bar plus 62 for the large title, so a top bar of 88 gives 150.
EXNavigation::EXNavigation(std::shared_ptr<platform::UIScrollView> scroll, bool customBack)
    : NavCustomView(platform::CGRect{}),
      scroll_(std::move(scroll)),
      customBack_(customBack),
      fullHeight_(navigationTopBarHeight() + 62) {}

void EXNavigation::bindScrollView() {
    // The block is stored on the bar itself, so a strong capture would be a cycle that keeps the
    // bar alive for good.
    std::weak_ptr<EXNavigation> weak = std::static_pointer_cast<EXNavigation>(shared_from_this());
    clickPopBtnBlock = [weak] {
        if (auto bar = weak.lock()) bar->onBack();
    };
    Keelbase::followLargeTitle(scroll_, disposeBag_, weak);
    // The bar joins the screen before setNavtype() runs, since that pins the height only when
    // there is a superview. Without a living presenter the bar stays unattached and unpinned.
    if (auto screen = presenter()) screen->view()->addSubview(shared_from_this());
    setNavtype(NavType::listtitle);
}

// A presenter that doesn't adopt NavigationPlugin, or is already gone, is skipped silently.
void EXNavigation::tellPresenter(CGFloat height) {
    if (auto plugin = std::dynamic_pointer_cast<NavigationPlugin>(presenter())) plugin->largeTitleValueChanged(height);
}

// The two list types differ in height: list is the large form, listtitle the normal one. Any other
// type changes only the title layout, leaves the pinned height as it was and sends no report to
// the presenter.
void EXNavigation::setNavtype(NavType type) {
    navtype_ = type;
    if (type == NavType::list || type == NavType::listtitle) {
        const bool large = type == NavType::list;
        if (auto container = superview()) pinBar(container, large ? fullHeight_ : navigationTopBarHeight());
    }
    // This bar's title stands on the strip's centre line, as wide as the standing title.
    applyTitleLayout(type, 33, 33, 33, 100, true);
    // These heights must match the ones pinned above, or the presenter would lay out its content
    // for a bar of another size.
    if (type == NavType::list || type == NavType::listtitle)
        tellPresenter(type == NavType::list ? navigationTopBarHeight() + 62 : navigationTopBarHeight());
}

// Replaces the whole row. Each button is chained to the left edge of the one before it, so three
// image buttons of width 38 have their right edges 0, 38 and 76 points in from the bar's right
// edge.
void EXNavigation::setRightItems(const std::vector<std::string>& items, bool isImageName,
                                 std::shared_ptr<platform::UIColor> titleColor, bool kline) {
    for (const auto& button : rightItems_) button->removeFromSuperview();
    rightItems_.clear();
    auto self = std::static_pointer_cast<EXNavigation>(shared_from_this());
    std::weak_ptr<EXNavigation> weak = self;
    std::shared_ptr<platform::UIButton> previous;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& text = items[i];
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        CGFloat width = 38;
        if (!isImageName) {
            const auto font = Keelbase::ThemeFont::BodyMedium();
            button->setTitle(text, platform::UIControlStateNormal);
            button->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
            button->titleLabel()->setFont(font);
            button->setTitleColor(titleColor, platform::UIControlStateNormal);
            platform::NSTextAttributes attributes;
            attributes.font = font;
            // A title button is as wide as its measured text plus 5, so a text of 40 points gives
            // 45; image buttons keep the fixed 38.
            width = platform::sizeWithAttributes(text, attributes).width + 5;
        } else {
            // kline matters only for theme images; names that start with "public" ignore it.
            auto image = text.starts_with("public") ? svgIconImage(text, true)
                                                    : Keelbase::UIImageTheme::themeImageNamed(text, kline);
            button->setImage(image, platform::UIControlStateNormal);
            button->setImage(image, platform::UIControlStateHighlighted);
            button->setImageEdgeInsets(platform::UIEdgeInsets{0, 0, 0, 5});
        }
        // The tag carries the item's position in the list, which is the value rightItemCallback
        // receives.
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                auto bar = weak.lock();
                auto* tapped = dynamic_cast<platform::UIButton*>(&sender);
                if (bar && tapped) bar->onRightItemClicked(*tapped);
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        rightItems_.push_back(button);
        constraints::makeConstraints(button, [&](constraints::ConstraintMaker& make) {
            make.height().equalTo(38);
            make.width().equalTo(width);
            if (!previous) {
                make.centerY().equalTo(popBtn());
                make.right().equalTo(self).offset(isImageName ? 0 : -12);
            } else {
                make.centerY().equalTo(previous);
                make.right().equalTo(constraints::of(previous).left());
            }
        });
        previous = button;
    }
}

void EXNavigation::onRightItemClicked(platform::UIButton& sender) {
    if (rightItemCallback) rightItemCallback(sender.tag());
}

// An open filter is dismissed in both modes. With customBack_ set, the rest is left to the
// callback and the bar stays in place.
void EXNavigation::onBack() {
    if (filter) filter->dismiss();
    if (customBack_) {
        if (customBackCallback) customBackCallback();
        return;
    }
    // Removing the bar from its superview may release the last outside reference to it, so this
    // one keeps the object alive until the method returns.
    auto keep = shared_from_this();
    auto screen = presenter();
    removeFromSuperview();
    if (!screen) return;
    // Nothing is popped when the screen has no navigation controller or is itself the one
    // returned.
    if (auto nav = screen->navigationController(); nav && nav.get() != screen.get())
        nav->popViewControllerAnimated(true);
}

// The nopopback type doesn't touch the pinned height, so the search view fills backView() at
// whatever height the bar already has.
void EXNavigation::embedSearchView(const std::shared_ptr<platform::UIView>& searchView) {
    setBackgroundColor(searchView->backgroundColor());
    setNavtype(NavType::nopopback);
    middleTitle()->setText("");
    backView()->addSubview(searchView);
    constraints::makeConstraints(searchView,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(backView()); });
}

}  // namespace Tradehall
