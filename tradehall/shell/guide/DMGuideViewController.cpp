/*
 * Shows the introduction as a row of full-screen pages swiped sideways, with page dots, a skip
 * button and a next button. viewDidLoad adds the lazily made controls, builds a GuideView for each
 * entry of kPages, then places everything from the screen and root bounds. When a swipe settles,
 * scrollViewDidEndDecelerating works out the page and swaps the dots for the next button on the
 * last one. Both buttons post the same notification; the controller doesn't dismiss itself.
 */
#include "tradehall/shell/guide/DMGuideViewController.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/shell/guide/GuidePageControl.hpp"
#include "tradehall/shell/guide/GuideView.hpp"

namespace Tradehall {

namespace g = Keelbase;

namespace {

struct Page {
    const char* image;
    const char* title;
    const char* subtitle;
};

// Page count and order come from this table: the content width, the number of dots and the
// last-page test all follow guides, which is filled from it.
constexpr Page kPages[] = {
    {"guide_market", "行情洞察", "更多数据支持 洞察主力意图"},
    {"guide_safe", "资产保障", "多重风险管控 交易更安全"},
    {"guide_follow", "一击必中", "一键跟单、超级杠杆、一站式平台"},
};

void postGoHome() {
    platform::NotificationCenter::defaultCenter().post(AppNotification::goHomeViewController);
}

}  // namespace

DMGuideViewController::~DMGuideViewController() = default;

const std::shared_ptr<platform::UIScrollView>& DMGuideViewController::mScrollView() {
    if (!scrollView_) {
        scrollView_ = platform::UIScrollView::create();
        scrollView_->showsVerticalScrollIndicator = false;
    }
    return scrollView_;
}

const std::shared_ptr<platform::UIButton>& DMGuideViewController::mNextButton() {
    if (!nextButton_) {
        nextButton_ = platform::UIButton::create();
        nextButton_->setBackgroundColor(Keelbase::ThemekLine::up());
        // Half of the 60-point side set in viewDidLoad, which makes the button a circle; change
        // both together.
        nextButton_->layer()->setCornerRadius(30);
        nextButton_->setClipsToBounds(true);
        nextButton_->setImage(platform::UIImage::imageNamed("icon_arrow_right_guide_dark"),
                              platform::UIControlStateNormal);
        // The insets run top, left, bottom, right, so -3 and 3 move the arrow three points to the
        // left without changing its size.
        nextButton_->setImageEdgeInsets({0, -3, 0, 3});
        // The button belongs to this controller, so its action holds the controller weakly to
        // avoid a cycle.
        std::weak_ptr<DMGuideViewController> weak = std::static_pointer_cast<DMGuideViewController>(shared_from_this());
        nextButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->didNextButtonClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return nextButton_;
}

const std::shared_ptr<platform::UIButton>& DMGuideViewController::mCancleButton() {
    if (!cancleButton_) {
        cancleButton_ = platform::UIButton::create();
        cancleButton_->setTitle("跳过", platform::UIControlStateNormal);
        cancleButton_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        cancleButton_->titleLabel()->setFont(platform::UIFont::boldSystemFontOfSize(14));
        cancleButton_->setBackgroundColor(platform::UIColor::clearColor());
        cancleButton_->layer()->setBorderWidth(1);
        cancleButton_->layer()->setBorderColor(Keelbase::ThemekLine::labcolorLite());
        // Half of the 28-point height given in viewDidLoad, for fully rounded ends.
        cancleButton_->layer()->setCornerRadius(14);
        cancleButton_->setClipsToBounds(true);
        std::weak_ptr<DMGuideViewController> weak = std::static_pointer_cast<DMGuideViewController>(shared_from_this());
        cancleButton_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->didCancleButtonClick();
            },
            platform::UIControlEventTouchUpInside);
    }
    return cancleButton_;
}

const std::shared_ptr<GuidePageControl>& DMGuideViewController::pageControl() {
    if (!pageControl_) {
        pageControl_ = GuidePageControl::create();
        pageControl_->setCurrentPageIndicatorTintColor(Keelbase::ThemekLine::up());
        pageControl_->setPageIndicatorTintColor(platform::UIColor::hex(0x151C27));
        // Current and other dots have the same size, so only the tint tells them apart.
        pageControl_->setIndicatorSizes({40, 3}, {40, 3});
        pageControl_->setSpacing(10);
    }
    return pageControl_;
}

void DMGuideViewController::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto root = view();
    root->addSubview(mScrollView());
    root->addSubview(mNextButton());
    root->addSubview(mCancleButton());
    root->addSubview(pageControl());
    mNextButton()->setHidden(true);

    for (const auto& page : kPages)
        guides.push_back(GuideView::create(page.title, page.subtitle, platform::UIImage::imageNamed(page.image)));

    const auto screen = platform::UIScreen::mainScreen().bounds();
    const platform::CGFloat w = screen.size.width;

    auto& scroll = *mScrollView();
    scroll.setFrame(screen);
    // Three pages on a 390-point screen give a content width of 1170; the zero height leaves
    // nothing to scroll vertically.
    scroll.setContentSize({w * static_cast<platform::CGFloat>(guides.size()), 0});
    scroll.bounces = false;
    scroll.setPagingEnabled(true);
    scroll.showsHorizontalScrollIndicator = false;
    scroll.setDelegate(std::static_pointer_cast<DMGuideViewController>(shared_from_this()));

    for (std::size_t i = 0; i < guides.size(); ++i) {
        auto& page = *guides[i];
        // The page takes its size from the scroll view, whose frame must therefore be set before
        // this loop; the frame change below replaces only the origin.
        page.setBounds(scroll.bounds());
        auto frame = page.frame();
        // On a 390-point screen the page of index 2 starts at 780; the -50 lifts each page above
        // the scroll view's top.
        frame.origin = {w * static_cast<platform::CGFloat>(i), -50};
        page.setFrame(frame);
        scroll.addSubview(guides[i]);
    }

    auto& skip = *mCancleButton();
    g::setSize(skip, {70, 28});
    // At a root width of 390 this gives 305, so the right edge lands at 375, 15 from the side.
    g::setX(skip, g::width(*root) - 15 - 70);
    g::setY(skip, EXAppUIDefines::topSafeAreaInset());

    auto& next = *mNextButton();
    g::setSize(next, {60, 60});
    g::setCenterX(next, g::width(*root) / 2);
    // Keeps 30 points free above the bottom inset: with a height of 844 and an inset of 34 the
    // button spans 720 to 780.
    g::setY(next, g::height(*root) - EXAppUIDefines::bottomSafeAreaInset() - 30 - 60);

    auto& dots = *pageControl();
    dots.setNumberOfPages(static_cast<int>(guides.size()));
    g::setSize(dots, dots.sizeThatFits({}));
    // The dots share the button's centre, so the button must be placed first; the two can overlap
    // because one is hidden whenever the other shows.
    dots.setCenter(next.center());
}

void DMGuideViewController::didNextButtonClick() {
    postGoHome();
}

void DMGuideViewController::didCancleButtonClick() {
    postGoHome();
}

void DMGuideViewController::scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) {
    // The cast drops the fraction: on a 390-point screen an offset of 780 gives page 2, the last
    // of three, and 700 would give 1.
    const int page =
        static_cast<int>(scrollView.contentOffset().x / platform::UIScreen::mainScreen().bounds().size.width);
    auto& dots = *pageControl();
    dots.setCurrentPage(page);
    const bool last = page == static_cast<int>(guides.size()) - 1;
    // Set on every settle and not just at the end, so swiping back from the last page hides the
    // button and brings the dots back.
    mNextButton()->setHidden(!last);
    dots.setHidden(last);
}

}  // namespace Tradehall
