/*
 * Builds the styled pieces from which the order cells are put together: card background, labels,
 * tags, title rows, the source marker and the colour of a side. The functions keep no state; each
 * builder returns a new view that the caller adds to its cell and constrains.
 */
#include "swap/orders/EXSwapOrderCellParts.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"

namespace Swap {

void orderCellCard(platform::UITableViewCell& cell) {
    cell.setBackgroundColor(Keelbase::ThemeView::card1());
    cell.contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    cell.selectionStyle = platform::UITableViewCellSelectionStyle::none;
}

// A null colour leaves the label's default in place. The cells pass null for the side label, whose
// colour is set later through orderWayColor.
std::shared_ptr<platform::UILabel> orderCellLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color,
                                                  platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    if (color) label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<platform::UILabel> orderCellTag(const std::string& text) {
    auto tag = orderCellLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight(),
                              platform::NSTextAlignment::center);
    tag->setText(text);
    tag->setBackgroundColor(Keelbase::UIColorEx().named("main3"));
    tag->layer()->setCornerRadius(2);
    // The corner radius alone does not cut off the label's background; clipping makes the rounding
    // visible.
    tag->setClipsToBounds(true);
    return tag;
}

std::shared_ptr<SLSwapHorDetailView> orderDetailRow(const std::string& title) {
    auto row = SLSwapHorDetailView::create();
    row->leftLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    row->leftLabel()->setText(title);
    return row;
}

// The marker knows nothing of the order: the cell sets the text, hides or shows the icon and
// attaches the tap handler.
std::shared_ptr<platform::UIControl> orderSourceMarker() {
    using constraints::ConstraintMaker;
    auto marker = platform::UIControl::create();
    auto label = orderCellLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    label->setText("--");
    auto icon = platform::UIImageView::create(svg_themeImageNamed("public_instructions"));
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    // The order of these two calls matters, because the limit order cell reaches the label as the
    // first subview and the icon as the last.
    marker->addSubview(label);
    marker->addSubview(icon);
    // Label, gap and icon form an unbroken chain from the left to the right edge, so the marker's
    // width follows its content. The cell only has to fix its left edge, top and height.
    constraints::of(label).makeConstraints([&](ConstraintMaker& make) {
        make.left().top().bottom().equalTo(marker);
    });
    constraints::of(icon).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(label).right()).offset(5);
        make.centerY().equalTo(marker);
        make.right().equalTo(marker);
    });
    return marker;
}

// Only the two listed selling ways give false. Any other value, including one added to the enum
// later, gets the rise colour.
platform::UIColorPtr orderWayColor(BTContractOrderWay way) {
    return Keelbase::RiseFallColor::color(way != BTContractOrderWay::sell_CloseLong &&
                                          way != BTContractOrderWay::sell_OpenShort);
}

}  // namespace Swap
