/*
 * Builds three labels that differ only in alignment and places them side by side between equal
 * side insets. The constructor makes the labels and create attaches them, so views should come
 * from create. Changing texts or collapsing the middle only requests a layout; the frames are
 * worked out in layoutSubviews from the current bounds and the collapsed flag.
 */
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"

namespace Swap {

std::shared_ptr<EXCOhorizontalThreeLabelView> EXCOhorizontalThreeLabelView::create(Style style,
                                                                                   const platform::CGRect& frame) {
    // The constructor alone leaves the labels without a parent; the addSubview calls below are
    // what make them visible.
    auto view = std::make_shared<EXCOhorizontalThreeLabelView>(style, frame);
    view->addSubview(view->leftLabel_);
    view->addSubview(view->middleLabel_);
    view->addSubview(view->rightLabel_);
    return view;
}

EXCOhorizontalThreeLabelView::EXCOhorizontalThreeLabelView(Style style, const platform::CGRect& frame)
    : platform::UIView(frame), style_(style) {
    const auto font =
        style == Style::cell ? Keelbase::ThemeFont::BodyRegular() : Keelbase::ThemeFont::SecondaryRegular();
    const platform::NSTextAlignment alignments[] = {platform::NSTextAlignment::left, platform::NSTextAlignment::center,
                                                    platform::NSTextAlignment::right};
    // Pointers to the members let one loop fill all three; the order must match the alignments
    // above.
    std::shared_ptr<platform::UILabel>* labels[] = {&leftLabel_, &middleLabel_, &rightLabel_};
    for (int i = 0; i < 3; ++i) {
        auto label = platform::UILabel::create();
        label->setFont(font);
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
        label->setTextAlignment(alignments[i]);
        *labels[i] = label;
    }
}

void EXCOhorizontalThreeLabelView::setData(const std::string& left, const std::string& middle,
                                           const std::string& right) {
    leftLabel_->setText(left);
    middleLabel_->setText(middle);
    rightLabel_->setText(right);
    setNeedsLayout();
}

void EXCOhorizontalThreeLabelView::setHighlight(std::array<bool, 3> highlight) {
    // Flags pair with labels by position: left, middle, right.
    highlightLabels({leftLabel_.get(), middleLabel_.get(), rightLabel_.get()}, highlight);
}

void EXCOhorizontalThreeLabelView::collapseMiddle() {
    // The flag drives the frames and hiding drives the drawing, so both are set. Nothing in this
    // class undoes a collapse.
    middleCollapsed_ = true;
    middleLabel_->setHidden(true);
    setNeedsLayout();
}

void EXCOhorizontalThreeLabelView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto b = bounds();
    // Clamped so that a view narrower than both insets, as with the default empty frame, gets zero
    // widths rather than negative ones.
    const double inner = std::max(0.0, b.width() - 2 * kSideInset);
    if (middleCollapsed_) {
        // One point is set aside for the spacer. At width 343 the inner width is 311 and each half
        // 155: left starts at 16, the spacer at 171, right at 172, ending at 327.
        const double half = std::max(0.0, (inner - 1) / 2);
        leftLabel_->setFrame({kSideInset, 0, half, b.height()});
        middleLabel_->setFrame({kSideInset + half, 0, 1, b.height()});
        rightLabel_->setFrame({kSideInset + half + 1, 0, half, b.height()});
    } else {
        // At width 332 the inner width is 300, so the labels start at 16, 116 and 216, each 100
        // wide.
        const double third = inner / 3;
        leftLabel_->setFrame({kSideInset, 0, third, b.height()});
        middleLabel_->setFrame({kSideInset + third, 0, third, b.height()});
        rightLabel_->setFrame({kSideInset + 2 * third, 0, third, b.height()});
    }
}

}  // namespace Swap
