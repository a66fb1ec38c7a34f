/*
 * Draws a button whose title is followed by a small filled corner triangle, and keeps a width
 * fitted to its content. The constructor takes the theme colours before config hands the two text
 * colours to the button's states; the triangle's colours are read afresh at each draw. updateFrame
 * stores the measured width in fixedWidth_, and from then on intrinsicContentSize reports it, so
 * updateFrame has to run again when the title, font or image changes.
 */
#include "swap/marketdetail/EXSTriangleIndicator.hpp"

#include <algorithm>
#include <numbers>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

std::shared_ptr<EXSTriangleIndicator> EXSTriangleIndicator::create(const platform::CGRect& frame) {
    return std::make_shared<EXSTriangleIndicator>(frame);
}

EXSTriangleIndicator::EXSTriangleIndicator(const platform::CGRect& frame)
    : platform::UIButton(frame),
      fillColor(Keelbase::ThemeView::bgIcon()),
      highlight(Keelbase::ThemeView::highlight()),
      textNormalColor(Keelbase::ThemeLabel::colorMedium()),
      textHighLightColor(Keelbase::ThemeLabel::colorLite()) {
    config();
}

void EXSTriangleIndicator::config() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel()->setFont(Keelbase::ThemeFont::getFont(12, platform::UIFontWeight::regular));
    // The 10 points on the right make room for the triangle, which with its default width ends 4 +
    // 6 points after the title.
    setContentEdgeInsets({0, 0, 0, 10});
    setTitleColor(textNormalColor, platform::UIControlStateNormal);
    setTitleColor(textHighLightColor, platform::UIControlStateSelected);
}

void EXSTriangleIndicator::draw(const platform::CGRect& rect) {
    platform::UIButton::draw(rect);
    if (noDraw) return;
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    double x = rect.maxX(), y = rect.maxY();
    if (const auto& label = titleLabel(); label && label->font()) {
        // A title ending at 40 puts the triangle's right edge at 50 and its left tip at 44. Its
        // base lies by the font size, not the label's height: a label top of 10 with a 12 point
        // font gives 24.
        x = label->frame().maxX() + triangleWidth + 4;
        y = label->frame().minY() + label->font()->pointSize() + 2;
    }
    context->setFillColor(isSelected() ? highlight : fillColor);
    context->beginPath();
    context->moveTo({x, y});
    context->addLineTo({x, y - triangleHeight});
    context->addLineTo({x - triangleWidth, y});
    context->closePath();
    context->fillPath();
}

// Sets an absolute half turn, so a second call changes nothing; normal returns to the identity
// transform.
void EXSTriangleIndicator::roate() {
    auto image = imageView();
    platform::UIViewAnimation::animate(
        0.1, [image] { image->setTransform(platform::CGAffineTransform::rotation(std::numbers::pi)); });
}

void EXSTriangleIndicator::normal() {
    auto image = imageView();
    platform::UIViewAnimation::animate(0.1, [image] { image->setTransform(platform::CGAffineTransform{}); });
}

double EXSTriangleIndicator::fittedWidth() const {
    return std::max(kMinWidth, titleResizeSize(*this, 4, 2, 5, true).width);
}

void EXSTriangleIndicator::updateFrame() {
    // Cleared first, so that a measurement asking for intrinsicContentSize gets the natural width
    // and not the last fitted one.
    fixedWidth_.reset();
    fixedWidth_ = fittedWidth();
    invalidateIntrinsicContentSize();
    // A strip sized by its buttons takes the new width too, or its last button gives the difference.
    if (auto strip = superview()) strip->invalidateIntrinsicContentSize();
    placeImageRight(3);
}

void EXSTriangleIndicator::placeImageRight(double space) {
    const auto image = currentImage();
    const double imageWidth = image ? image->size().width : 0;
    const double titleWidth = titleLabel()->intrinsicContentSize().width;
    // The button lays the image first; the insets swap the two.
    setTitleEdgeInsets({0, -imageWidth, 0, 0});
    // A 10 point image, a 40 point title and a space of 3 give left insets of -10 for the title
    // and 43 for the image.
    setImageEdgeInsets({0, titleWidth + space, 0, 0});
    setNeedsLayout();
}

platform::CGSize EXSTriangleIndicator::intrinsicContentSize() const {
    auto size = platform::UIButton::intrinsicContentSize();
    if (fixedWidth_) size.width = *fixedWidth_;
    return size;
}

}  // namespace Swap
