/*
 * Builds a collection cell from code and fills it from one item. The constructor sets the colours,
 * view tree and constraints once, and configure then runs for each item the cell is given. A blank
 * item only hides the picture and the name, so the cell keeps its place in the grid.
 */
#include "tradehall/home/sections/EXHomeFuncCC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

EXHomeFuncCC::EXHomeFuncCC(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      imgBgV(platform::UIView::create()),
      imgV(platform::UIImageView::create()),
      nameLabel(platform::UILabel::create()) {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    // Half of the 48-point side set below, which makes the square a circle; change both together.
    imgBgV->layer()->setCornerRadius(24);
    Keelbase::extSetBorderWidth(*imgBgV, 0, platform::UIColor::clearColor());
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    nameLabel->setTextColor(Keelbase::UIColorEx().named("bText1"));
    nameLabel->setFont(Keelbase::UIFontEx::regular(12));
    nameLabel->setTextAlignment(platform::NSTextAlignment::center);
    nameLabel->setNumberOfLines(1);
    // The views join the tree before the constraints are made, because those refer to superviews
    // and to each other.
    contentView()->addSubview(imgBgV);
    contentView()->addSubview(nameLabel);
    imgBgV->addSubview(imgV);
    constraints::makeConstraints(imgBgV, [](constraints::ConstraintMaker& make) {
        make.width().height().equalTo(48);
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
    });
    constraints::makeConstraints(imgV, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(imgBgV); });
    constraints::makeConstraints(nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(5);
        make.right().equalToSuperview().offset(-5);
        // Down the cell this adds up to 48 + 13 + 16 = 77 points.
        make.top().equalTo(constraints::of(imgBgV).bottom()).offset(13);
        make.height().equalTo(16);
    });
}

void EXHomeFuncCC::configure(const CmsAppDataItem& item) {
    // Both flags are written on every call, so a reused cell that was blank shows its views again.
    // A blank item returns early and leaves the old picture and text in place, hidden.
    const bool blank = item.type.empty();
    imgV->setHidden(blank);
    nameLabel->setHidden(blank);
    if (blank) return;
    Keelbase::loadRemoteImage(*imgV, item.imageUrl, Keelbase::UIImageTheme::themeImageNamed(kPlaceholder));
    platform::NSParagraphStyle style;
    style.alignment = platform::NSTextAlignment::center;
    // Equal minimum and maximum pin the line to 15 points, inside the label's 16.
    style.minimumLineHeight = 15;
    style.maximumLineHeight = 15;
    platform::NSTextAttributes attributes;
    attributes.paragraphStyle = style;
    attributes.foregroundColor = Keelbase::ThemeLabel::colorLite();
    attributes.font = Keelbase::ThemeFont::SecondaryRegular();
    nameLabel->setAttributedText(platform::NSAttributedString::create(item.title, attributes));
}

}  // namespace Tradehall
