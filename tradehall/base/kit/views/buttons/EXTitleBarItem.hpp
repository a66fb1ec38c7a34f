#pragma once

#include <memory>

#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"

namespace Tradehall {

// One tab of a title bar: a see-through button over a small indicator bar
// painted in `selectedColor` while the tab is selected. The bar that owns
// the tabs styles the button and drives the selection.
class EXTitleBarItem : public NibBaseView {
public:
    static std::shared_ptr<EXTitleBarItem> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<EXFlatBtn> btnItem;
    std::shared_ptr<platform::UIView> indicator;
    // The indicator's size, centred on the bottom edge under the button.
    platform::CGFloat indicatorHeight = 3;
    platform::CGFloat indicatorWidth = 15;

    std::shared_ptr<platform::UIColor> selectedColor = defaultSelectedColor();
    std::shared_ptr<platform::UIColor> normalColor = platform::UIColor::clearColor();

    bool isSelected() const { return isSelected_; }
    // Selects the button and paints the indicator.
    void setIsSelected(bool selected);

    // As wide as the title or the indicator, as high as both together.
    platform::CGSize intrinsicContentSize() const override;
    // The button fills the tab above the indicator: plain arithmetic, placed
    // here rather than by a solver each new tab would join.
    void layoutSubviews() override;

private:
    static std::shared_ptr<platform::UIColor> defaultSelectedColor();
    void build();

    std::shared_ptr<platform::UIView> content_;
    bool isSelected_ = false;
};

}  // namespace Tradehall
