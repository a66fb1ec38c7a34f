/*
 * Builds a scrolling row of tab items and keeps their selection and placement in step. setTitles
 * makes one item per title from the current style, selects the first and places them; a tap runs
 * through onTitleBtnAction, which moves the selection and then reports the tab's index. Every
 * layout pass places the tabs again, so a changed gap or start in the style takes effect there,
 * while fonts and colours are read only when the items are made.
 */
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using namespace platform;

// The font and the colours are filled in here and not by the member defaults, so a style
// constructed directly has them null.
std::shared_ptr<EXSelectionBarStyle> EXSelectionBarStyle::create() {
    auto style = std::make_shared<EXSelectionBarStyle>();
    style->titleFont = Keelbase::ThemeFont::HeadBold();
    style->titleColor = Keelbase::ThemeLabel::colorMedium();
    style->titleHighLightColor = Keelbase::ThemeLabel::colorLite();
    return style;
}

std::shared_ptr<EXSelectionTitleBar> EXSelectionTitleBar::create(const CGRect& frame) {
    auto bar = std::make_shared<EXSelectionTitleBar>(frame);
    bar->build();
    return bar;
}

EXSelectionTitleBar::EXSelectionTitleBar(const CGRect& frame) : UIView(frame) {}

void EXSelectionTitleBar::build() {
    baseScroll = UIScrollView::create(bounds());
    baseScroll->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    baseScroll->showsHorizontalScrollIndicator = false;
    addSubview(baseScroll);
    seperator = UIView::create({0, bounds().size.height - 0.5, bounds().size.width, 0.5});
    // The flexible top margin keeps the line on the bottom edge when the bar's height changes; at
    // height 44 it starts at 43.5.
    seperator->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    seperator->setBackgroundColor(Keelbase::ThemeView::seperator());
    addSubview(seperator);
}

void EXSelectionTitleBar::setTitles(const std::vector<std::string>& titles,
                                    const std::vector<std::shared_ptr<UIColor>>& colors) {
    for (auto& item : titleBtns) item->removeFromSuperview();
    titleBtns.clear();
    // The handlers hold the bar weakly because the bar owns the buttons that own them; a strong
    // pointer would keep both alive for good. shared_from_this also means the bar must already be
    // owned by a shared_ptr, as create() gives it.
    std::weak_ptr<EXSelectionTitleBar> weak = std::static_pointer_cast<EXSelectionTitleBar>(shared_from_this());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto item = EXTitleBarItem::create();
        item->indicatorWidth = style->indicatorWidth;
        item->setNeedsLayout();
        auto& button = item->btnItem;
        button->setTag(static_cast<int>(i));
        button->titleLabel()->setFont(style->titleFont);
        button->setTitle(titles[i], UIControlStateNormal);
        button->setTitleColor(style->titleColor, UIControlStateNormal);
        button->setTitleColor(style->titleHighLightColor, UIControlStateSelected);
        // A short list or a null entry leaves the item's own indicator colour in place.
        if (i < colors.size() && colors[i]) item->selectedColor = colors[i];
        button->addTarget(
            [weak](UIControl& sender, const UIEvent*) {
                if (auto self = weak.lock()) self->onTitleBtnAction(static_cast<UIButton&>(sender));
            },
            UIControlEventTouchUpInside);
        baseScroll->addSubview(item);
        titleBtns.push_back(item);
    }
    // This first selection does not run titleBarCallback; only taps do.
    select(titleBtns.empty() ? nullptr : titleBtns.front()->btnItem.get());
    // The tabs are placed now, by their titles, without a layout of the
    // whole screen the bar is on; their insides follow at the next pass.
    placeTabs();
    setNeedsLayout();
}

void EXSelectionTitleBar::select(const UIButton* sender) {
    for (auto& item : titleBtns) {
        bool selected = item->btnItem.get() == sender;
        item->setIsSelected(selected);
    }
}

void EXSelectionTitleBar::onTitleBtnAction(UIButton& sender) {
    // The selection moves before the callback runs, so a listener already finds the tapped tab
    // selected.
    select(&sender);
    if (titleBarCallback) titleBarCallback(sender.tag());
}

void EXSelectionTitleBar::layoutSubviews() {
    UIView::layoutSubviews();
    placeTabs();
}

void EXSelectionTitleBar::placeTabs() {
    // Tabs sit side by side from `startX`, `horizonGap` apart, each as wide as its title.
    auto height = baseScroll->bounds().size.height;
    // With the default style and titles 40 and 60 wide, the tabs start at 15 and 85 and the
    // content is 145 wide. Without tabs the content width is 0.
    CGFloat x = style->startX;
    CGFloat right = 0;
    for (std::size_t i = 0; i < titleBtns.size(); ++i) {
        auto& item = titleBtns[i];
        if (i > 0) x = right + style->horizonGap;
        auto width = item->intrinsicContentSize().width;
        item->setFrame({x, 0, width, height});
        right = x + width;
    }
    baseScroll->setContentSize({right, height});
}

}  // namespace Tradehall
