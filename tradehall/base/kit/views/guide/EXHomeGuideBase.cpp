/*
 * Builds and lays out a guide bubble: an upward arrow, and under it a card with text, an optional
 * icon and an optional button row. Subviews are made on first access, and build() puts together
 * the ones the settings call for. sizeThatFits() and layoutSubviews() compute from the same
 * constants and the same textHeight(), so the height reported is exactly the height the layout
 * fills. A change to the spacing in one must be made in the other.
 */
#include "tradehall/base/kit/views/guide/EXHomeGuideBase.hpp"

#include <algorithm>
#include <limits>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

using platform::CGFloat;

namespace {

constexpr CGFloat kPadding = 12;
constexpr CGFloat kIconSide = 20;
// Excludes the one-point separator, which both the measuring and the layout add separately.
constexpr CGFloat kButtonRow = 40;

}  // namespace

std::shared_ptr<EXHomeGuideBase> EXHomeGuideBase::create(std::string guideTitleStr, std::string guideIconName,
                                                         bool hasNext, bool isArrowLeft, bool justShowTitle) {
    auto bubble = std::make_shared<EXHomeGuideBase>(std::move(guideTitleStr), std::move(guideIconName), hasNext,
                                                    isArrowLeft, justShowTitle);
    // The constructor only stores the settings; build() reads the icon name and justShowTitle once
    // to choose the subviews. Changing them afterwards alters the measurements but adds or removes
    // no view.
    bubble->build();
    return bubble;
}

EXHomeGuideBase::EXHomeGuideBase(std::string title, std::string iconName, bool next, bool arrowLeft, bool titleOnly)
    : platform::UIView(platform::CGRect{}),
      guideIconName(std::move(iconName)),
      guideTitleStr(std::move(title)),
      hasNext(next),
      isArrowLeft(arrowLeft),
      justShowTitle(titleOnly) {}

const std::shared_ptr<platform::UIView>& EXHomeGuideBase::contentView() {
    if (!contentView_) {
        contentView_ = platform::UIView::create();
        contentView_->setBackgroundColor(Keelbase::ThemeView::bg());
        contentView_->layer()->setCornerRadius(4);
    }
    return contentView_;
}

const std::shared_ptr<platform::UIView>& EXHomeGuideBase::arrow() {
    if (!arrow_) {
        // Drawn with the arrow sizes at first access, which is in build(); later changes to those
        // fields move the frame but do not redraw the triangle.
        arrow_ = platform::UIView::create({0, 0, arrowWidth, arrowheight});
        arrow_->setBackgroundColor(platform::UIColor::clearColor());
        auto triangle = platform::CAShapeLayer::layer();
        auto path = platform::UIBezierPath::create();
        // With the default 10 by 9 size the corners are (5,0), (10,9) and (0,9), so the tip points
        // up and the base rests on the card. The fill matches the card's background, making the
        // two look like one shape.
        path->moveToPoint({arrowWidth / 2, 0});
        path->addLineToPoint({arrowWidth, arrowheight});
        path->addLineToPoint({0, arrowheight});
        path->closePath();
        triangle->setPath(path->cgPath());
        triangle->setFillColor(Keelbase::ThemeView::bg());
        triangle->setFrame({0, 0, arrowWidth, arrowheight});
        arrow_->layer()->addSublayer(triangle);
    }
    return arrow_;
}

const std::shared_ptr<platform::UIImageView>& EXHomeGuideBase::guideIcon() {
    if (!guideIcon_) {
        guideIcon_ = platform::UIImageView::create();
        guideIcon_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    }
    return guideIcon_;
}

const std::shared_ptr<platform::UILabel>& EXHomeGuideBase::guideLabel() {
    if (!guideLabel_) {
        guideLabel_ = std::make_shared<platform::UILabel>(platform::CGRect{});
        // Zero means no line limit, so long text wraps and the measured height grows with it.
        guideLabel_->setNumberOfLines(0);
        guideLabel_->setFont(Keelbase::ThemeFont::BodyRegular());
        guideLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    return guideLabel_;
}

const std::shared_ptr<platform::UIView>& EXHomeGuideBase::seperator() {
    if (!seperator_) {
        seperator_ = platform::UIView::create();
        seperator_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return seperator_;
}

const std::shared_ptr<platform::UIButton>& EXHomeGuideBase::skipBtn() {
    if (!skipBtn_) {
        skipBtn_ = std::make_shared<platform::UIButton>(platform::CGRect{});
        // A first title only; the overlay replaces it with a counted one when it shows the bubble.
        skipBtn_->setTitle(Keelbase::localized("common_guide_skip_hint"), platform::UIControlStateNormal);
        skipBtn_->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
        skipBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
        // Each button fills half the row, so skip aligns left and next aligns right to put the
        // titles at the card's two margins.
        skipBtn_->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    }
    return skipBtn_;
}

const std::shared_ptr<platform::UIButton>& EXHomeGuideBase::nextBtn() {
    if (!nextBtn_) {
        nextBtn_ = std::make_shared<platform::UIButton>(platform::CGRect{});
        nextBtn_->setTitle(Keelbase::localized("common_action_next"), platform::UIControlStateNormal);
        nextBtn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
        nextBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        nextBtn_->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    }
    return nextBtn_;
}

void EXHomeGuideBase::build() {
    setBackgroundColor(platform::UIColor::clearColor());
    addSubview(arrow());
    addSubview(contentView());
    if (!guideIconName.empty()) {
        guideIcon()->setImage(Keelbase::UIImageTheme::themeImageNamed(guideIconName));
        contentView()->addSubview(guideIcon());
    }
    guideLabel()->setText(guideTitleStr);
    contentView()->addSubview(guideLabel());
    if (!justShowTitle) {
        contentView()->addSubview(seperator());
        contentView()->addSubview(skipBtn());
        contentView()->addSubview(nextBtn());
    }
}

CGFloat EXHomeGuideBase::textLeft() const {
    // Without an icon the text starts at 12; with one it starts at 12 + 20 + 8 = 40.
    return guideIconName.empty() ? kPadding : kPadding + kIconSide + 8;
}

CGFloat EXHomeGuideBase::textHeight(CGFloat width) const {
    // Reads the field because the creating getter is not const; before build() there is no label
    // and the height is 0.
    if (!guideLabel_) return 0;
    // At width 220 the text gets 196 points, or 168 beside an icon. Widths too small for the
    // margins are held at 0.
    const CGFloat textWidth = std::max<CGFloat>(0, width - textLeft() - kPadding);
    const CGFloat measured = guideLabel_->sizeThatFits({textWidth, std::numeric_limits<CGFloat>::max()}).height;
    // Beside an icon the text area is at least the icon's 20 points, so a single line cannot make
    // the card cut the icon off.
    return guideIconName.empty() ? measured : std::max(measured, kIconSide);
}

platform::CGSize EXHomeGuideBase::sizeThatFits(platform::CGSize size) const {
    // Only the width of the request counts; zero or less falls back to configWidth, and the
    // requested height is ignored.
    const CGFloat width = size.width > 0 ? size.width : configWidth;
    CGFloat height = arrowheight + kPadding + textHeight(width) + kPadding;
    // For text 17 points high and no icon, the height is 9 + 12 + 17 + 12 = 50, and 91 with the
    // separator and button row.
    if (!justShowTitle) height += 1 + kButtonRow;
    return {width, height};
}

void EXHomeGuideBase::layoutSubviews() {
    const auto b = bounds();
    const CGFloat inset = 16;
    // At width 220 the arrow starts at x 16, or at 220 - 16 - 10 = 194 on the right.
    arrow()->setFrame({isArrowLeft ? inset : b.size.width - inset - arrowWidth, 0, arrowWidth, arrowheight});
    // The card begins where the arrow ends; the frames below, being those of its subviews, are
    // relative to the card and leave the arrow out.
    contentView()->setFrame({0, arrowheight, b.size.width, std::max<CGFloat>(0, b.size.height - arrowheight)});
    const CGFloat text = textHeight(b.size.width);
    // Tests the field, since the getter would create an image view for a bubble without an icon.
    if (guideIcon_) guideIcon_->setFrame({kPadding, kPadding, kIconSide, kIconSide});
    guideLabel()->setFrame({textLeft(), kPadding, std::max<CGFloat>(0, b.size.width - textLeft() - kPadding), text});
    if (justShowTitle) return;
    // For 17-point text the separator lies at 41 and the buttons run from 42 to 82, the full card
    // height of 91 - 9.
    const CGFloat line = kPadding + text + kPadding;
    seperator()->setFrame({kPadding, line, std::max<CGFloat>(0, b.size.width - 2 * kPadding), 1});
    // At width 220 each half is 98: skip covers 12 to 110 and next 110 to 208, leaving 12 points
    // on both sides.
    const CGFloat half = std::max<CGFloat>(0, b.size.width / 2 - kPadding);
    skipBtn()->setFrame({kPadding, line + 1, half, kButtonRow});
    nextBtn()->setFrame({b.size.width / 2, line + 1, half, kButtonRow});
}

}  // namespace Tradehall
