/*
 * Fills a grid with one button per configured interval and reports the key of the tapped one. The
 * constructor takes the interval list, and create turns it into buttons whose tags are positions
 * in that list. A tap goes through scaleBtnDidTap, which moves the selection and maps the tag back
 * to a key for scaleDidChage.
 */
#include "tradehall/markets/detail/EXScaleDropView.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"

namespace Tradehall {

using platform::UIControlStateHighlighted;
using platform::UIControlStateNormal;
using platform::UIControlStateSelected;

std::shared_ptr<EXScaleDropView> EXScaleDropView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXScaleDropView>(frame);
    std::weak_ptr<EXScaleDropView> weak = view;
    // Read once, so a scale stored later by other code doesn't move the selection in this view.
    const auto current = EXMenuSelectionModel::currentKlineScale();
    for (std::size_t i = 0; i < view->scales_.size(); ++i) {
        // The time line takes the first slot, whatever the list holds there.
        const std::string key = i == 0 ? std::string("Line") : view->scales_[i];
        auto button = EXTextButton::create();
        button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
        button->supportCheckHighlight = true;
        button->setColor(platform::UIColor::clearColor());
        button->setBackgroundColor(klineColor("kline.viewbgTab"));
        const auto highlight = klineColor("kline.labelcolorHighlight");
        button->highlighTextColor = highlight;
        button->setTitleColor(highlight, UIControlStateHighlighted);
        button->setTitleColor(highlight, UIControlStateSelected);
        button->setTag(static_cast<int>(i));
        button->setTitle(klineIntervalTitle(key), UIControlStateNormal);
        // Column is i % 4 and row is i / 4: button 5 lands in column 1 of row 1, at x 94, y 40.
        button->setFrame({static_cast<double>(i % 4) * kItemWidth, static_cast<double>(i / 4) * kItemHeight, kItemWidth,
                          kItemHeight});
        button->setSelected(key == current);
        // The button owns this handler, so a strong capture of it would keep the button alive.
        std::weak_ptr<platform::UIButton> weakButton = button;
        button->addTarget(
            [weak, weakButton](platform::UIControl&, const platform::UIEvent*) {
                auto self = weak.lock();
                auto sender = weakButton.lock();
                if (self && sender) self->scaleBtnDidTap(*sender);
            },
            platform::UIControlEventTouchUpInside);
        view->addSubview(button);
        view->scaleItems.push_back(button);
    }
    return view;
}

EXScaleDropView::EXScaleDropView(const platform::CGRect& frame)
    : platform::UIView(frame), scales_(configuredKlineScales()) {
    setBackgroundColor(klineColor("kline.viewbgTab"));
}

// Moves the selection before any check, so the grid changes even with no callback set. Tapping the
// selected interval again reports it again.
void EXScaleDropView::scaleBtnDidTap(platform::UIButton& sender) {
    for (const auto& b : scaleItems) b->setSelected(b.get() == &sender);
    // A negative tag turns into a huge unsigned value, so the one range check covers both ends.
    const auto tag = static_cast<std::size_t>(sender.tag());
    if (tag >= scales_.size() || !scaleDidChage) return;
    // Slot 0 must give the same "Line" key that create used for its title and selection.
    scaleDidChage(tag == 0 ? std::string("Line") : scales_[tag]);
}

}  // namespace Tradehall
