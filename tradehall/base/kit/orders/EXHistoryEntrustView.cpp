/*
 * Draws one finished order as a history row and instantiates the history list for spot orders. The
 * cell's constructor lays out a head line and five figures below it, and showOrder() later fills
 * them from either order type. Spot orders arrive through bindEntity(), which adds the spot time
 * pattern, while margin orders have their own instantiation of showOrder(). The list view comes
 * from create(), which calls build() once a shared_ptr owns it.
 */
#include "tradehall/base/kit/orders/EXHistoryEntrustView.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/orders/EXHistoryDetailVC.hpp"
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"
#include "tradehall/base/kit/orders/EXOrderListViews.hpp"
#include "tradehall/base/kit/orders/EXOrderListsImpl.hpp"
#include "tradehall/base/kit/orders/EXOrderNames.hpp"

namespace Tradehall {

namespace {

std::shared_ptr<platform::UILabel> historyLabel(const platform::UIFontPtr& font, const Keelbase::ThemeColor& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

}  // namespace

EXHistoryEntrustDetailView::EXHistoryEntrustDetailView()
    : nameLabel(historyLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium())),
      volumLabel(historyLabel(Keelbase::ThemeFont::BodyMedium(), Keelbase::ThemeLabel::colorLite())) {
    // A turnover in eight decimals can be wider than a third of the row: it shrinks a little to stay whole.
    volumLabel->setAdjustsFontSizeToFitWidth(true);
    // With a floor of 0.8, text up to 1.25 times the label's width still fits: about 141 points in
    // a column of 113.3. Longer text is cut off.
    volumLabel->setMinimumScaleFactor(0.8);
}

std::shared_ptr<EXHistoryEntrustDetailView> EXHistoryEntrustDetailView::create() {
    auto view = std::make_shared<EXHistoryEntrustDetailView>();
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->nameLabel);
    view->addSubview(view->volumLabel);
    return view;
}

void EXHistoryEntrustDetailView::setAlignment(platform::NSTextAlignment alignment) {
    nameLabel->setTextAlignment(alignment);
    volumLabel->setTextAlignment(alignment);
}

void EXHistoryEntrustDetailView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double width = bounds().size.width;
    // The title takes 0 to 12 and the value 21 to 35, which fills exactly the 35-point height the
    // cell gives this view. A larger font has to fit these fixed frames or change both places.
    nameLabel->setFrame({{0, 0}, {width, 12}});
    volumLabel->setFrame({{0, 21}, {width, 14}});
}

EXHistoryEntrustTC::EXHistoryEntrustTC(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier),
      buytypeLabel(historyLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemekLine::up())),
      nameLabel(historyLabel(Keelbase::themeHNBoldFont(16), Keelbase::ThemeLabel::colorLite())),
      typeLabel(historyLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      timeLabel(historyLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium())),
      volumView(EXHistoryEntrustDetailView::create()),
      priceView(EXHistoryEntrustDetailView::create()),
      dealTotalAmountView(EXHistoryEntrustDetailView::create()),
      dealView(EXHistoryEntrustDetailView::create()),
      averageView(EXHistoryEntrustDetailView::create()),
      lineV(std::make_shared<platform::UIView>()) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    // Zero means no limit on lines, so a long status text wraps within the width left to it.
    typeLabel->setNumberOfLines(0);
    typeLabel->setTextAlignment(platform::NSTextAlignment::right);
    dealTotalAmountView->setAlignment(platform::NSTextAlignment::right);
    averageView->setAlignment(platform::NSTextAlignment::left);
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    const auto& content = contentView();
    Keelbase::addSubViews(*content, {buytypeLabel, nameLabel, timeLabel, typeLabel, volumView, priceView,
                                     dealTotalAmountView, dealView, averageView, lineV});
    // The head line hangs on this label: the name, time and status labels are centered on it, and
    // the first row of figures is placed below it.
    constraints::makeConstraints(buytypeLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(content).offset(22);
        make.left().equalTo(content).offset(15);
    });
    constraints::makeConstraints(nameLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(buytypeLabel).right()).offset(5);
        make.centerY().equalTo(constraints::of(buytypeLabel).centerY());
    });
    constraints::makeConstraints(timeLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(nameLabel).right()).offset(10);
        make.centerY().equalTo(constraints::of(buytypeLabel).centerY());
    });
    // Pinned on both sides, this label gets whatever width the side, name and time leave over.
    constraints::makeConstraints(typeLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(timeLabel).right()).offset(10);
        make.right().equalTo(content).offset(-15);
        make.centerY().equalTo(constraints::of(buytypeLabel).centerY());
    });
    // Labels resist compression at 750 by default, so at 250 this one gives way first when the
    // head line is too long, and the name and time stay whole.
    typeLabel->setContentCompressionResistancePriority(250, platform::UILayoutConstraintAxis::horizontal);
    // The 50 points are two margins of 15 and two gaps of 10. On a 390-point screen a column is
    // about 113.3 wide, so the columns start at 15, 138.3 and 261.7, and the last ends at 375, 15
    // short of the edge.
    const double column = (platform::UIScreen::mainScreen().bounds().size.width - 50) / 3;
    // Puts a figure in column index, counted from 0, with its top gap points below the view above.
    const auto place = [&](const std::shared_ptr<EXHistoryEntrustDetailView>& item,
                           const std::shared_ptr<platform::UIView>& above, double gap, int index) {
        constraints::makeConstraints(item, [&](constraints::ConstraintMaker& make) {
            make.top().equalTo(constraints::of(above).bottom()).offset(gap);
            make.left().equalTo(content).offset(15 + index * (column + 10));
            make.width().equalTo(column);
            make.height().equalTo(35);
        });
    };
    place(volumView, buytypeLabel, 16, 0);
    place(priceView, buytypeLabel, 16, 1);
    place(dealTotalAmountView, buytypeLabel, 16, 2);
    // The second row hangs below volumView and leaves its third column empty. The row needs 22 +
    // 16 + 35 + 19 + 35 = 127 points plus the height of the side label, so the list's row height
    // has to allow for that.
    place(dealView, volumView, 19, 0);
    place(averageView, volumView, 19, 1);
    // The line starts at the left margin but runs to the right edge of the cell.
    constraints::makeConstraints(lineV, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.right().bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// Works for any order type with these member names. Each label is written on every call, because a
// reused cell still carries the previous order's texts.
template <typename Order>
void EXHistoryEntrustTC::showOrder(const Order& order, const char* timePattern) {
    // The pair is found from the order's two coins and gives the decimals for prices and amounts.
    const CoinMapEntity& pair = orderPairOf(order.baseCoin, order.countCoin);
    const bool buy = order.side == "BUY";
    buytypeLabel->setText(Keelbase::localized(buy ? "otc_text_tradeObjectBuy" : "otc_text_tradeObjectSell"));
    buytypeLabel->setTextColor(Keelbase::RiseFallColor::color(buy));
    nameLabel->setText(order.getShowName());
    // The label named for a type shows the order's status text.
    typeLabel->setText(order.status_text);
    timeLabel->setText(Keelbase::DateTools::strToTimeString(order.time_long, timePattern));
    const auto figure = [](EXHistoryEntrustDetailView& view, const char* key, const std::string& coin,
                           const std::string& value) {
        view.nameLabel->setText(orderFigureTitle(key, coin));
        view.volumLabel->setText(value);
    };
    figure(*volumView, "charge_text_volume", order.baseCoin,
           Keelbase::formatAmountUseDecimal(order.volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    // An order of type "2" shows the localized market-price text in place of a number. Other
    // types, such as "1", show order.price with the pair's price decimals.
    figure(*priceView, "contract_text_price", order.countCoin,
           order.type == "2"
               ? Keelbase::localized("contract_action_marketPrice")
               : Keelbase::formatAmountUseDecimal(order.price, pair.price, true, Keelbase::AmountSign::nonNegative));
    // Turnover is neither a price nor an amount of the pair, so it gets a fixed eight decimals.
    figure(*dealTotalAmountView, "noun_order_GMV", order.countCoin,
           Keelbase::formatAmountUseDecimal(order.deal_money, "8", true, Keelbase::AmountSign::nonNegative));
    figure(*dealView, "contract_text_dealDone", order.baseCoin,
           Keelbase::formatAmountUseDecimal(order.deal_volume, pair.volume, true, Keelbase::AmountSign::nonNegative));
    figure(*averageView, "contract_text_dealAverage", order.countCoin,
           Keelbase::formatAmountUseDecimal(order.avg_price, pair.price, true, Keelbase::AmountSign::nonNegative));
}

// The template body is in this source file, so other files can link just to the instantiations
// listed here. A further order type needs its own line.
template void EXHistoryEntrustTC::showOrder(const EXCurrentEntrustEntity&, const char*);
template void EXHistoryEntrustTC::showOrder(const EXLeverageHistoryDetailModel&, const char*);

void EXHistoryEntrustTC::bindEntity(const EXCurrentEntrustEntity& order) {
    showOrder(order, EXSpotOrderKind::kTimePattern);
}

// Generates the members of the spot history list in this file, which includes the list
// implementation and the detail page.
template class EXOrderHistoryList<EXSpotOrderKind>;

std::shared_ptr<EXHistoryEntrustView> EXHistoryEntrustView::create() {
    auto view = std::make_shared<EXHistoryEntrustView>();
    // Runs after make_shared, so build() can rely on a shared_ptr owning the view.
    view->build();
    return view;
}

}  // namespace Tradehall
