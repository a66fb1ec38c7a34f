#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/base/kit/views/buttons/EXTitleBarItem.hpp"

namespace Tradehall {

// The look of a title bar.
class EXSelectionBarStyle {
public:
    static std::shared_ptr<EXSelectionBarStyle> create();

    std::shared_ptr<platform::UIFont> titleFont;
    std::shared_ptr<platform::UIColor> titleColor;
    std::shared_ptr<platform::UIColor> titleHighLightColor;
    platform::CGFloat indicatorWidth = 15;
    platform::CGFloat indicatorHeight = 3;
    platform::CGFloat horizonGap = 30;
    platform::CGFloat startX = 15;
};

// A horizontally scrolling row of text tabs with an indicator under the
// selected one; every tap reports the tab's index, also a repeated one.
class EXSelectionTitleBar : public platform::UIView {
public:
    static std::shared_ptr<EXSelectionTitleBar> create(const platform::CGRect& frame = {0, 0, 375, 44});
    explicit EXSelectionTitleBar(const platform::CGRect& frame);

    std::shared_ptr<platform::UIScrollView> baseScroll;
    std::vector<std::shared_ptr<EXTitleBarItem>> titleBtns;
    std::shared_ptr<platform::UIView> seperator;
    std::function<void(int)> titleBarCallback;
    std::shared_ptr<EXSelectionBarStyle> style = EXSelectionBarStyle::create();

    // Replaces the tabs and selects the first; `colors[i]` is tab i's indicator colour when given.
    void setTitles(const std::vector<std::string>& titles,
                   const std::vector<std::shared_ptr<platform::UIColor>>& colors);
    void onTitleBtnAction(platform::UIButton& sender);
    void layoutSubviews() override;

private:
    void build();
    void placeTabs();
    void select(const platform::UIButton* sender);
};

}  // namespace Tradehall
