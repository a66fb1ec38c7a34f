#pragma once

#include <memory>

#include "platform/ui/UIControl.hpp"

namespace platform {

// A row of dots, one per page, the current one highlighted. A tap right of
// the current dot moves one page on, left of it one page back, and sends
// valueChanged; setting the page in code sends nothing.
class UIPageControl : public UIControl {
public:
    static constexpr CGFloat kDotSide = 7;
    static constexpr CGFloat kDotSpacing = 9;

    static std::shared_ptr<UIPageControl> create(const CGRect& frame = CGRect{});
    explicit UIPageControl(const CGRect& frame = CGRect{});

    int numberOfPages() const { return pages_; }
    // Negative counts as zero; the current page is kept within the pages.
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);

    const std::shared_ptr<UIColor>& pageIndicatorTintColor() const { return dotColor_; }
    void setPageIndicatorTintColor(std::shared_ptr<UIColor> color);
    const std::shared_ptr<UIColor>& currentPageIndicatorTintColor() const { return currentDotColor_; }
    void setCurrentPageIndicatorTintColor(std::shared_ptr<UIColor> color);

    // The size the dots of `pages` pages need.
    CGSize sizeForNumberOfPages(int pages) const;
    // Where a page's dot is drawn in the bounds.
    CGRect dotRect(int page) const;

    void endTracking(const UITouch* touch, const UIEvent* event) override;
    CGSize intrinsicContentSize() const override { return sizeForNumberOfPages(pages_); }
    CGSize sizeThatFits(CGSize) const override { return intrinsicContentSize(); }
    void draw(const CGRect& rect) override;

private:
    void updateVisibility();

    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
    std::shared_ptr<UIColor> dotColor_;
    std::shared_ptr<UIColor> currentDotColor_;
};

}  // namespace platform
