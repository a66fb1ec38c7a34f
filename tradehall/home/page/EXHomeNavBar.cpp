/*
 * Builds the home page's top bar and its search field, and sends the avatar and message taps to
 * other screens. Each view creates its children once in onCreate and recomputes their frames from
 * its bounds at every layout. The taps find the navigation controller by walking up the view tree,
 * so they push a screen only while the bar sits under a view controller that has one. The fade of
 * the bottom line is a pure function of the scroll offset, and the bar does not apply it itself.
 */
#include "tradehall/home/page/EXHomeNavBar.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXProfileScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

namespace {

using Keelbase::UIImageTheme;

constexpr double kSide = 20;
constexpr double kGap = 16;
constexpr double kAvatar = 32;
constexpr double kIcon = 24;
constexpr double kSearchHeight = 38;
constexpr double kTouchMargin = 10;

std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view) {
    // The walk starts at the parent and stops at the first ancestor with a view controller. If
    // that controller has no navigation controller the result is null, and callers then skip the
    // push.
    for (auto v = view.superview(); v; v = v->superview()) {
        if (auto controller = v->viewController()) return controller->navigationController();
    }
    return nullptr;
}

std::shared_ptr<platform::UIButton> iconButton(const char* image) {
    auto button = platform::UIButton::create();
    button->setImage(UIImageTheme::themeImageNamed(image), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*button, kTouchMargin, kTouchMargin, kTouchMargin, kTouchMargin);
    return button;
}

}  // namespace

void EXHomeSearchBar::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    searchBarV = platform::UIView::create();
    searchBarV->setBackgroundColor(Keelbase::ThemeSearchPage::searchBarBg());
    addSubview(searchBarV);
    searchBar = platform::UIButton::create();
    // Added after searchBarV, so the button lies on top and takes the taps over the icon and
    // placeholder.
    addSubview(searchBar);
    searchIcon = platform::UIImageView::create();
    searchIcon->setImage(UIImageTheme::themeImageNamed("public_search"));
    searchBarV->addSubview(searchIcon);
    placeholder = platform::UILabel::create();
    placeholder->setFont(Keelbase::ThemeFont::SecondaryMedium());
    placeholder->setTextColor(Keelbase::ThemeLabel::colorDark());
    placeholder->setText(Keelbase::localized("market_search_ex"));
    searchBarV->addSubview(placeholder);
}

void EXHomeSearchBar::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    searchBarV->setFrame(b);
    searchBar->setFrame(b);
    // Fully round at any height.
    searchBarV->layer()->setCornerRadius(b.height() / 2);
    searchIcon->setFrame({16, (b.height() - 20) / 2, 20, 20});
    // The icon's left margin, its width and a gap make 44, so a field 207 wide leaves 163 for the
    // text. The max below stops the width going negative in a narrow field.
    const double left = 16 + 20 + 8;
    placeholder->setFrame({left, 0, std::max(0.0, b.width() - left), b.height()});
}

void EXHomeNavBar::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    searchBar = EXView::create<EXHomeSearchBar>();
    addSubview(searchBar);
    msgBtn = iconButton("home_news");
    addSubview(msgBtn);
    qrBtn = iconButton("home_scancode");
    addSubview(qrBtn);
    userBtn = iconButton("headportrait_new");
    userBtn->setImage(UIImageTheme::themeImageNamed("headportrait_new"), platform::UIControlStateSelected);
    addSubview(userBtn);
    seperator = platform::UIView::create();
    seperator->setBackgroundColor(Keelbase::ThemeView::seperator());
    // Starts invisible, matching separatorAlpha at offset 0.
    seperator->setAlpha(0);
    addSubview(seperator);

    // The bar owns the buttons and the buttons own these closures, so a strong capture would form
    // a cycle and keep the bar alive. Only the avatar and message buttons get a target here; qrBtn
    // and the search button are wired by whoever holds the bar.
    std::weak_ptr<EXHomeNavBar> weak = std::static_pointer_cast<EXHomeNavBar>(shared_from_this());
    userBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickUserBtn();
        },
        platform::UIControlEventTouchUpInside);
    msgBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickMailBtn();
        },
        platform::UIControlEventTouchUpInside);
}

void EXHomeNavBar::layoutSubviews() {
    EXView::layoutSubviews();
    const auto b = bounds();
    // Everything is measured up from 8 above the bottom edge. In a bar 88 high, bottom is 80 and
    // centreY 64, so the avatar spans 48 to 80 and the search field 45 to 83.
    const double bottom = b.height() - 8;
    const double centreY = bottom - kAvatar / 2;
    userBtn->setFrame({kSide, bottom - kAvatar, kAvatar, kAvatar});
    msgBtn->setFrame({b.width() - kSide - kIcon, centreY - kIcon / 2, kIcon, kIcon});
    // Placed from msgBtn's new frame, as the search field below is from qrBtn's, so this order
    // must stay. At width 375 msgBtn starts at 331, qrBtn at 291, and the field runs from 68 to
    // 275.
    qrBtn->setFrame({msgBtn->frame().minX() - kGap - kIcon, centreY - kIcon / 2, kIcon, kIcon});
    const double searchLeft = kSide + kAvatar + kGap;
    searchBar->setFrame({searchLeft, centreY - kSearchHeight / 2,
                         std::max(0.0, qrBtn->frame().minX() - kGap - searchLeft), kSearchHeight});
    seperator->setFrame({0, b.height() - 1, b.width(), 1});
}

void EXHomeNavBar::clickUserBtn() {
    if (auto nav = navigationOf(*this))
        nav->pushViewController(EXProfileScreens::shared().personalCentreScreen(), true);
}

void EXHomeNavBar::clickMailBtn() {
    // Without a saved token the tap ends at the login flow; this method does not go on to the
    // messages afterwards.
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    if (auto nav = navigationOf(*this)) nav->pushViewController(EXProfileScreens::shared().messagesScreen(), true);
}

double EXHomeNavBar::separatorAlpha(double y, double bannerHeight, double navHeight) {
    const double half = bannerHeight / 2;
    const double d = y - half;
    if (d <= 0) return 0;
    // With a banner of 200 and a bar of 64 the fade runs over 36, so offset 118 gives 0.5. With a
    // bar of 120 the difference is negative and the fade runs over 100, so offset 150 gives 0.5.
    const double distance = half - navHeight > 0 ? half - navHeight : half;
    // A banner of height 0 leaves nothing to divide by; any offset above 0 then shows the line
    // fully.
    if (distance <= 0) return 1;
    return std::clamp(d / distance, 0.0, 1.0);
}

}  // namespace Tradehall
