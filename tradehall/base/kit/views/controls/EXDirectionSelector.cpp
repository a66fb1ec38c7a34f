/*
 * Three small controls drawn or laid out in code, each made through a static create. The selector
 * needs two steps: create first gives it a shared owner, then builds its label, arrow and
 * constraints, because the layout refers to the view through shared_from_this. The triangle button
 * and the title background need no second step, since their constructors only set styles. Their
 * shapes are painted in draw, which returns early when there is no graphics context. Colours and
 * fonts come from the theme tables.
 */
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

using platform::CGFloat;
using platform::CGPoint;

namespace {
constexpr platform::UIEdgeInsets kSelectorInsets{0, 12, 0, 12};
}

// The build step can't move into the constructor: layoutContent calls shared_from_this, which
// throws until a shared_ptr owns the object. A selector constructed directly has no border and no
// subviews.
std::shared_ptr<EXDirectionSelector> EXDirectionSelector::create(const platform::CGRect& frame) {
    auto selector = std::make_shared<EXDirectionSelector>(frame);
    selector->build();
    return selector;
}

EXDirectionSelector::EXDirectionSelector(const platform::CGRect& frame) : platform::UIControl(frame) {}

// Made on first use and then kept, so build, layoutContent and outside callers all get the same
// label. The reference returned is to the member itself.
const std::shared_ptr<platform::UILabel>& EXDirectionSelector::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIImageView>& EXDirectionSelector::icon() {
    if (!icon_) {
        icon_ = platform::UIImageView::create();
        icon_->setContentMode(platform::UIViewContentMode::scaleAspectFill);
        icon_->setImage(svgIconImage("coins_drop_down", false));
    }
    return icon_;
}

void EXDirectionSelector::build() {
    layer()->setCornerRadius(4);
    setClipsToBounds(true);
    // One physical pixel, whatever the screen: at scale 3 the width is 1/3 of a point.
    layer()->setBorderWidth(1 / platform::UIScreen::mainScreen().scale());
    layer()->setBorderColor(Keelbase::ThemeView::border());
    // Both views must be inside the selector before layoutContent ties their edges to it.
    addSubview(titleLabel());
    addSubview(icon());
    layoutContent(kSelectorInsets);
}

void EXDirectionSelector::setInsets(const platform::UIEdgeInsets& insets) {
    insets_ = insets;
    layoutContent(insets);
}

// Remaking replaces the constraints of the previous call, so this can run again for new insets.
// Only left and right are used, as both views are centred vertically. With insets of 12 in a
// selector 200 wide, the arrow spans 177 to 188 and the title 12 to 177.
void EXDirectionSelector::layoutContent(const platform::UIEdgeInsets& insets) {
    auto self = shared_from_this();
    constraints::remakeConstraints(titleLabel(), [&](constraints::ConstraintMaker& make) {
        make.centerY().equalTo(self);
        make.left().equalTo(self).offset(insets.left);
        make.right().equalTo(constraints::of(icon()).left());
    });
    constraints::remakeConstraints(icon(), [&](constraints::ConstraintMaker& make) {
        make.centerY().equalTo(self);
        // The right inset is negated because a positive offset would push the arrow out past the
        // edge.
        make.right().equalTo(self).offset(-insets.right);
        make.width().equalTo(11);
    });
}

std::shared_ptr<EXTriangleIndicator> EXTriangleIndicator::create(const platform::CGRect& frame) {
    return std::make_shared<EXTriangleIndicator>(frame);
}

EXTriangleIndicator::EXTriangleIndicator(const platform::CGRect& frame)
    : platform::UIButton(frame),
      fillColor(Keelbase::UIColorEx().text2()),
      highlight(Keelbase::ThemeView::highlight()),
      textNormalColor(Keelbase::ThemeLabel::colorMedium()),
      textHighLightColor(Keelbase::ThemeLabel::colorLite()) {
    style();
}

void EXTriangleIndicator::style() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    // The 10 points on the right leave room for the triangle, which is drawn beyond the title and
    // is 6 wide by default.
    setContentEdgeInsets({0, 0, 0, 10});
    // The title colours are handed to the button here, during construction, whereas the two fill
    // colours are read again at each draw.
    setTitleColor(textNormalColor, platform::UIControlStateNormal);
    setTitleColor(textHighLightColor, platform::UIControlStateSelected);
}

// Corners come back as bottom right, top right, bottom left. For a title at x 0, y 5, 40 wide with
// a 12 point font, x is 0 + 40 + 6 = 46 and y is 5 + 12 = 17, giving (46,17), (46,11) and (40,17),
// so the left tip touches the title's edge. Without a label the right angle falls in the bottom
// right corner of the rect.
std::array<CGPoint, 3> EXTriangleIndicator::triangle(const platform::CGRect& rect) const {
    CGFloat x = rect.size.width;
    CGFloat y = rect.size.height;
    if (const auto& label = titleLabel()) {
        const auto title = label->frame();
        x = title.origin.x + title.size.width + triangleWidth;
        // The font's point size, not the label's height, sets the base line, so a taller label
        // doesn't push the triangle down.
        y = title.origin.y + (label->font() ? label->font()->pointSize() : 0);
    }
    return {CGPoint{x, y}, CGPoint{x, y - triangleHeight}, CGPoint{x - triangleWidth, y}};
}

void EXTriangleIndicator::draw(const platform::CGRect& rect) {
    UIButton::draw(rect);
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto corners = triangle(rect);
    context->beginPath();
    context->moveTo(corners[0]);
    context->addLineTo(corners[1]);
    context->addLineTo(corners[2]);
    context->closePath();
    context->setFillColor(isSelected() ? highlight : fillColor);
    context->fillPath();
}

std::shared_ptr<EXActionTitleView> EXActionTitleView::create(const platform::CGRect& frame) {
    return std::make_shared<EXActionTitleView>(frame);
}

EXActionTitleView::EXActionTitleView(const platform::CGRect& frame) : platform::UIView(frame) {
    layer()->setMasksToBounds(true);
    setClipsToBounds(true);
}

void EXActionTitleView::draw(const platform::CGRect& rect) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    // Only the two top corners are rounded, with a radius of 10; the bottom edge stays square. The
    // area outside the path is left unpainted.
    auto path = platform::UIBezierPath::bezierPathWithRoundedRect(
        rect, platform::UIRectCornerTopLeft | platform::UIRectCornerTopRight, {10, 10});
    context->setFillColor(Keelbase::ThemeView::bg());
    path->fill(*context);
}

}  // namespace Tradehall
