/*
 * Builds the pair row and keeps its widths in step with its texts. The constructor styles the
 * buttons; create then calls setupViews, which needs the view to have a shared owner, to place
 * them under constraints. Both public title setters go through setTitle, which resizes the pair
 * button, then show or hide the rate and the tag and have the left stack measured again. The two
 * free width functions share titleWidth, so both treat a missing label, text or font as nothing to
 * measure.
 */
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

using platform::CGFloat;
using platform::UIButton;

namespace {

// The title's one-line width in the title font; nothing without text or font.
std::optional<CGFloat> titleWidth(const UIButton& button) {
    const auto& label = button.titleLabel();
    if (!label || label->text().empty() || !label->font()) return std::nullopt;
    return Keelbase::textSizeWithFont(label->text(), label->font(),
                                      platform::UIScreen::mainScreen().bounds().size.width,
                                      platform::NSStringDrawingUsesLineFragmentOrigin)
        .width;
}

// An icon button of a fixed size: the size a row of stacked buttons keeps,
// whatever the image's.
class FixedSizeButton : public UIButton {
public:
    // The size serves twice: as the starting frame and as the intrinsic size, which is what a
    // stack view asks for when it arranges the button.
    explicit FixedSizeButton(platform::CGSize size) : UIButton({{0, 0}, size}), size_(size) {}
    platform::CGSize intrinsicContentSize() const override { return size_; }

private:
    platform::CGSize size_;
};

constexpr platform::CGSize kIconButtonSize{32, 32};
constexpr CGFloat kPairRowHeight = 44;

// Centre alignment lets each button keep its own height: a 32-point icon button in the 44-point
// right row has 6 points above and below it.
std::shared_ptr<platform::UIStackView> row(CGFloat spacing) {
    auto stack = platform::UIStackView::create();
    stack->setAxis(platform::UILayoutConstraintAxis::horizontal);
    stack->setAlignment(platform::UIStackViewAlignment::center);
    stack->setSpacing(spacing);
    return stack;
}

}  // namespace

// Changes the button's existing width constraint instead of adding a second one that would
// conflict with it; for the pair button that is the width made in setupViews.
void updateWidthToTitle(const std::shared_ptr<UIButton>& button, CGFloat extra1, CGFloat extra2) {
    if (!button) return;
    const auto width = titleWidth(*button);
    if (!width) return;
    constraints::updateConstraints(
        button, [&](constraints::ConstraintMaker& make) { make.width().equalTo(*width + extra1 + extra2 + 5); });
}

// Only returns a number and touches no constraint. An image 20 wide, a title 60 wide and an extra
// of 8 give 20 + 60 + 8 + 5 = 93. The image part is read from the image view's frame as it stands
// at the call.
CGFloat contentFitWidth(const UIButton& button, CGFloat extra) {
    const auto width = titleWidth(button);
    if (!width) return 0;
    const auto& image = button.imageView();
    const CGFloat imageWidth = image ? image->frame().size.width : 0;
    return imageWidth + *width + extra + 5;
}

// setupViews has to wait until make_shared is done: it calls shared_from_this, and inside the
// constructor no shared pointer owns the view yet. Code that uses the constructor directly must
// call setupViews itself.
std::shared_ptr<EXTradeHeaderView> EXTradeHeaderView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXTradeHeaderView>(frame);
    view->setupViews();
    return view;
}

EXTradeHeaderView::EXTradeHeaderView(const platform::CGRect& frame)
    : platform::UIView(frame),
      marketBtn_(UIButton::buttonWithType(platform::UIButtonType::custom)),
      rateBtn_(UIButton::buttonWithType(platform::UIButtonType::custom)),
      tagBtn_(UIButton::buttonWithType(platform::UIButtonType::custom)),
      moreBtn_(std::make_shared<FixedSizeButton>(kIconButtonSize)),
      exchangeBtn_(std::make_shared<FixedSizeButton>(kIconButtonSize)),
      detailBtn_(std::make_shared<FixedSizeButton>(kIconButtonSize)),
      leftContainer_(row(4)),
      rightContainer_(row(3)) {
    const unsigned normal = platform::UIControlStateNormal;
    marketBtn_->titleLabel()->setFont(Keelbase::ThemeFont::H3Bold());
    marketBtn_->setTitleColor(Keelbase::ThemeLabel::colorLite(), normal);
    // Left +4 with right -4 shifts the title 4 points away from the icon without narrowing it; the
    // content inset below adds 4 points on the right to make room for the shift.
    marketBtn_->setTitleEdgeInsets({0, 4, 0, -4});
    marketBtn_->setContentEdgeInsets({0, 0, 0, 4});
    marketBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("trade_icon_switchcurrency"), normal);

    rateBtn_->titleLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
    rateBtn_->layer()->setCornerRadius(2);
    rateBtn_->setContentEdgeInsets({0, 4, 0, 4});

    tagBtn_->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryMedium());
    tagBtn_->setTitleColor(Keelbase::ThemeView::highlight(), normal);
    tagBtn_->setBackgroundColor(Keelbase::ThemeView::highlight15());
    tagBtn_->layer()->setCornerRadius(2);
    tagBtn_->setContentEdgeInsets({0, 4, 0, 4});

    moreBtn_->setImage(svgIconImage("coins_more", true), normal);
    exchangeBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_switch"), normal);
    detailBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_quotes"), normal);
    // The same image is set for the highlighted state, so a press shows it as it is and not in the
    // dimmed form a button makes by default.
    detailBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_quotes"), platform::UIControlStateHighlighted);
}

void EXTradeHeaderView::setupViews() {
    auto self = shared_from_this();
    addSubview(marketBtn_);
    addSubview(leftContainer_);
    addSubview(rightContainer_);
    constraints::makeConstraints(marketBtn_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self).offset(15);
        make.centerY().equalTo(self);
        make.height().equalTo(kPairRowHeight);
        // A starting width only: the first title with text replaces it through updateWidthToTitle.
        make.width().equalTo(105);
    });
    // Tied to the pair button's right edge, so the rate and tag move along when a new title
    // changes that button's width. The stack has no width constraint here; its width comes from
    // the buttons it shows.
    constraints::makeConstraints(leftContainer_, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(marketBtn_).right()).offset(8);
        make.centerY().equalTo(self);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(rightContainer_, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(self).offset(-9);
        make.centerY().equalTo(self);
        make.height().equalTo(kPairRowHeight);
    });
    leftContainer_->addArrangedSubview(rateBtn_);
    leftContainer_->addArrangedSubview(tagBtn_);
    rightContainer_->addArrangedSubview(detailBtn_);
    rightContainer_->addArrangedSubview(moreBtn_);
}

void EXTradeHeaderView::setTitle(const std::string& title) {
    marketBtn_->setTitle(title, platform::UIControlStateNormal);
    // The extras and the fixed 5 add 29 points to the text: a title measuring 90 makes the button
    // 90 + 20 + 4 + 5 = 119 wide.
    updateWidthToTitle(marketBtn_, 20, 4);
}

void EXTradeHeaderView::setTicker(const std::string& title, const std::string& tag,
                                  const std::optional<TickItem>& ticker) {
    setTitle(title);
    // "--" stands in for a missing change and has to be caught before the percent sign is added,
    // or the row would read "--%".
    if (!ticker || ticker->rose == "--") {
        rateBtn_->setHidden(true);
    } else {
        rateBtn_->setHidden(false);
        rateBtn_->setTitle(ticker->rose + "%", platform::UIControlStateNormal);
        // Only a riseorfail of exactly 1 selects the rise colour; every other value gets the fall
        // colour.
        rateBtn_->setTitleColor(Keelbase::RiseFallColor::color(ticker->riseorfail == 1),
                                platform::UIControlStateNormal);
    }
    // A stack view gives a hidden button no room, so hiding is enough to close the gap. The old
    // text stays in the hidden button until a new tag is set.
    tagBtn_->setHidden(tag.empty());
    if (!tag.empty()) tagBtn_->setTitle(tag, platform::UIControlStateNormal);
    fitLeftContainer();
}

void EXTradeHeaderView::setTitleAndRate(const std::string& title, const std::optional<std::string>& tag,
                                        const std::optional<std::string>& change, platform::UIColorPtr changeColor) {
    setTitle(title);
    // Presence decides here, not content: an empty string that is present still shows its button,
    // whereas setTicker hides an empty tag. The change text is shown as given, with no percent
    // sign added and no check for "--", and the colour is used only when there is a change.
    rateBtn_->setHidden(!change);
    if (change) {
        rateBtn_->setTitle(*change, platform::UIControlStateNormal);
        rateBtn_->setTitleColor(std::move(changeColor), platform::UIControlStateNormal);
    }
    tagBtn_->setHidden(!tag);
    if (tag) tagBtn_->setTitle(*tag, platform::UIControlStateNormal);
    fitLeftContainer();
}

void EXTradeHeaderView::fitLeftContainer() {
    // The row is as wide as its buttons were when last measured; a longer
    // change must widen it, or its text is cut short.
    leftContainer_->invalidateIntrinsicContentSize();
    leftContainer_->setNeedsLayout();
}

platform::CGSize EXTradeHeaderView::intrinsicContentSize() const {
    return {platform::UIViewNoIntrinsicMetric, kPairRowHeight};
}

void EXTradeHeaderView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    Keelbase::roundCorners(*this, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, 15);
}

}  // namespace Tradehall
