#pragma once

#include <memory>

#include "platform/ui/UIView.hpp"

namespace platform {
class UIColor;
}  // namespace platform

namespace Tradehall {

// The guide's page indicator: one ellipse per page in a row, the current one
// in its own colour and size. It only shows the page; it takes no touches.
class GuidePageControl : public platform::UIView {
public:
    static std::shared_ptr<GuidePageControl> create() { return std::make_shared<GuidePageControl>(); }
    GuidePageControl();

    int numberOfPages() const { return pages_; }
    // Negative counts as zero; the current page is kept within the pages.
    void setNumberOfPages(int pages);
    int currentPage() const { return current_; }
    void setCurrentPage(int page);

    const std::shared_ptr<platform::UIColor>& currentPageIndicatorTintColor() const { return currentColor_; }
    void setCurrentPageIndicatorTintColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::UIColor>& pageIndicatorTintColor() const { return color_; }
    void setPageIndicatorTintColor(std::shared_ptr<platform::UIColor> color);
    platform::CGSize currentIndicatorSize() const { return currentSize_; }
    platform::CGSize indicatorSize() const { return size_; }
    void setIndicatorSizes(platform::CGSize current, platform::CGSize other);
    platform::CGFloat spacing() const { return spacing_; }
    void setSpacing(platform::CGFloat spacing);

    // Where a page's indicator is drawn: the row is centred in the bounds.
    platform::CGRect indicatorRect(int page) const;

    platform::CGSize sizeThatFits(platform::CGSize) const override;
    platform::CGSize intrinsicContentSize() const override { return sizeThatFits({}); }
    void draw(const platform::CGRect& rect) override;

private:
    platform::CGSize sizeOf(int page) const { return page == current_ ? currentSize_ : size_; }
    void changed();

    int pages_ = 0;
    int current_ = 0;
    std::shared_ptr<platform::UIColor> currentColor_;
    std::shared_ptr<platform::UIColor> color_;
    platform::CGSize currentSize_{8, 8};
    platform::CGSize size_{8, 8};
    platform::CGFloat spacing_ = 10;
};

}  // namespace Tradehall
