#include "tradehall/shell/guide/GuidePageControl.hpp"

#include <algorithm>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Tradehall {

GuidePageControl::GuidePageControl()
    : currentColor_(platform::UIColor::whiteColor()), color_(platform::UIColor::colorWithWhite(1, 0.3)) {
    setOpaque(false);
    setUserInteractionEnabled(false);
}

void GuidePageControl::setNumberOfPages(int pages) {
    pages_ = std::max(0, pages);
    current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
    changed();
}

void GuidePageControl::setCurrentPage(int page) {
    current_ = std::clamp(page, 0, std::max(0, pages_ - 1));
    setNeedsDisplay();
}

void GuidePageControl::setCurrentPageIndicatorTintColor(std::shared_ptr<platform::UIColor> color) {
    currentColor_ = std::move(color);
    setNeedsDisplay();
}

void GuidePageControl::setPageIndicatorTintColor(std::shared_ptr<platform::UIColor> color) {
    color_ = std::move(color);
    setNeedsDisplay();
}

void GuidePageControl::setIndicatorSizes(platform::CGSize current, platform::CGSize other) {
    currentSize_ = current;
    size_ = other;
    changed();
}

void GuidePageControl::setSpacing(platform::CGFloat spacing) {
    spacing_ = spacing;
    changed();
}

void GuidePageControl::changed() {
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

platform::CGSize GuidePageControl::sizeThatFits(platform::CGSize) const {
    platform::CGSize size;
    for (int i = 0; i < pages_; ++i) {
        size.width += sizeOf(i).width;
        size.height = std::max(size.height, sizeOf(i).height);
    }
    if (pages_ > 1) size.width += (pages_ - 1) * spacing_;
    return size;
}

platform::CGRect GuidePageControl::indicatorRect(int page) const {
    const auto b = bounds();
    platform::CGFloat x = b.origin.x + (b.size.width - sizeThatFits({}).width) / 2;
    for (int i = 0; i < page; ++i) x += sizeOf(i).width + spacing_;
    const auto size = sizeOf(page);
    return {x, b.origin.y + (b.size.height - size.height) / 2, size.width, size.height};
}

void GuidePageControl::draw(const platform::CGRect&) {
    auto ctx = platform::UIGraphicsGetCurrentContext();
    if (!ctx) return;
    for (int i = 0; i < pages_; ++i) {
        ctx->setFillColor(i == current_ ? currentColor_ : color_);
        ctx->fillEllipse(indicatorRect(i));
    }
}

}  // namespace Tradehall
