/*
 * Draws a centred row of page dots and turns a tap beside the current dot into a step of one page.
 * The setters hold the page count and current page in range and ask for a redraw. Drawing and hit
 * testing both take their positions from dotRect, so a tap is judged against the dot as drawn.
 */
#include "platform/ui/UIPageControl.hpp"

#include <algorithm>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

namespace {
constexpr CGFloat kHeight = 26;
}

std::shared_ptr<UIPageControl> UIPageControl::create(const CGRect& frame) {
    return std::make_shared<UIPageControl>(frame);
}

UIPageControl::UIPageControl(const CGRect& frame)
    : UIControl(frame), dotColor_(UIColor::colorWithWhite(1, 0.3)), currentDotColor_(UIColor::whiteColor()) {
    setOpaque(false);
}

void UIPageControl::setNumberOfPages(int pages) {
    pages_ = std::max(0, pages);
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined
    // when its upper bound lies below the lower one.
    current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
    updateVisibility();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIPageControl::setCurrentPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    setNeedsDisplay();
}

void UIPageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    updateVisibility();
}

void UIPageControl::updateVisibility() {
    if (hidesForSinglePage_) setHidden(pages_ <= 1);
}

void UIPageControl::setPageIndicatorTintColor(std::shared_ptr<UIColor> color) {
    dotColor_ = std::move(color);
    setNeedsDisplay();
}

void UIPageControl::setCurrentPageIndicatorTintColor(std::shared_ptr<UIColor> color) {
    currentDotColor_ = std::move(color);
    setNeedsDisplay();
}

CGSize UIPageControl::sizeForNumberOfPages(int pages) const {
    if (pages <= 0) return {0, 0};
    return {pages * kDotSide + (pages - 1) * kDotSpacing, kHeight};
}

CGRect UIPageControl::dotRect(int page) const {
    const CGRect b = bounds();
    const CGFloat width = sizeForNumberOfPages(pages_).width;
    // Three dots are 3 * 7 + 2 * 9 = 39 wide, so in bounds 100 wide they start at 30.5, 46.5 and
    // 62.5.
    const CGFloat x0 = b.origin.x + (b.size.width - width) / 2;
    return {x0 + page * (kDotSide + kDotSpacing), b.origin.y + (b.size.height - kDotSide) / 2, kDotSide, kDotSide};
}

void UIPageControl::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (!touch || !isTouchInside() || pages_ <= 1) return;
    const CGFloat x = touch->locationInView(this).x;
    const CGRect dot = dotRect(current_);
    int page = current_;
    if (x > dot.origin.x + dot.size.width)
        page = std::min(current_ + 1, pages_ - 1);
    else if (x < dot.origin.x)
        page = std::max(current_ - 1, 0);
    // A tap on the dot itself, or past either end of the pages, changes nothing and sends no
    // event.
    if (page == current_) return;
    setCurrentPage(page);
    sendActionsForControlEvents(UIControlEventValueChanged, event);
}

void UIPageControl::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    for (int i = 0; i < pages_; ++i) {
        ctx->setFillColor(i == current_ ? currentDotColor_ : dotColor_);
        ctx->fillEllipse(dotRect(i));
    }
}

}  // namespace platform
