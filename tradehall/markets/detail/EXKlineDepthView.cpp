/*
 * Draws the depth chart with a buy and a sell legend at the top and a price at the bottom.
 * reloadDepth stores the pair and the points, then reloads, and the chart reads them back through
 * the delegate methods. The legend labels paint their own colour square and count its room in
 * their size, which layoutSubviews relies on to place them.
 */
#include "tradehall/markets/detail/EXKlineDepthView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailChartStyle.hpp"

namespace Tradehall {

// Paints the square at the left edge, centred in height, and then lets the label draw its text.
// Without a fillcolor there is no square, though the text keeps its inset.
void DepthViewTitleLabel::draw(const platform::CGRect& rect) {
    if (fillcolor) {
        fillcolor->setFill();
        platform::UIBezierPath::bezierPathWithRect(
            {0, (bounds().size.height - squareWidth) / 2, squareWidth, squareWidth})
            ->fill();
    }
    platform::UILabel::draw(rect);
}

// Moves the text right by leftInset, clear of the edge where the square is drawn, and narrows it
// by the same amount.
void DepthViewTitleLabel::drawTextInRect(const platform::CGRect& rect) {
    platform::UILabel::drawTextInRect(
        {rect.origin.x + leftInset, rect.origin.y, rect.size.width - leftInset, rect.size.height});
}

// Adds the insets to the text's own size. Without them layoutSubviews would make the frame too
// narrow for the shifted text.
platform::CGSize DepthViewTitleLabel::intrinsicContentSize() const {
    const auto size = platform::UILabel::intrinsicContentSize();
    return {size.width + leftInset + rightInset, size.height + topInset + bottomInset};
}

std::shared_ptr<EXKlineDepthView> EXKlineDepthView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXKlineDepthView>(frame);
    // The chart is added first so that the three labels lie on top of it.
    for (const auto& part : std::vector<std::shared_ptr<platform::UIView>>{view->depthView, view->leftLabel,
                                                                           view->rightLabel, view->priceLabel})
        view->addSubview(part);
    view->depthView->delegate = view;
    return view;
}

EXKlineDepthView::EXKlineDepthView(const platform::CGRect& frame)
    : platform::UIView(frame), depthView(Swap::CODepthChartView::create({0, 0, frame.size.width, frame.size.height})) {
    setBackgroundColor(klineColor("kline.viewbg"));
    depthView->setStyle(klineDepthChartStyle());
    auto legend = [](const char* key, bool rises) {
        auto label = DepthViewTitleLabel::create();
        label->setFont(Keelbase::ThemeFont::MinimumRegular());
        label->setTextColor(klineColor("kline.labelcolorMedium"));
        label->setText(Keelbase::localized(key));
        label->fillcolor = klineRiseFall(rises);
        label->setTextAlignment(platform::NSTextAlignment::right);
        return label;
    };
    leftLabel = legend("contract_text_buyMarket", true);
    rightLabel = legend("contract_text_sellMarket", false);
    priceLabel =
        klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorMedium", platform::NSTextAlignment::center);
}

void EXKlineDepthView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    depthView->setFrame(bounds());
    const auto l = leftLabel->intrinsicContentSize();
    const auto r = rightLabel->intrinsicContentSize();
    // The legends keep 10 points each side of the middle: at a width of 375 the left one ends at
    // 177.5 and the right one starts at 197.5.
    leftLabel->setFrame({size.width / 2 - 10 - l.width, 8, l.width, l.height});
    rightLabel->setFrame({size.width / 2 + 10, 8, r.width, r.height});
    const auto p = priceLabel->intrinsicContentSize();
    // The price is 18 high and ends 4 above the bottom, so at a height of 200 it spans 178 to 196.
    priceLabel->setFrame({(size.width - p.width) / 2, size.height - 4 - 18, p.width, 18});
}

void EXKlineDepthView::reloadDepth(std::vector<Swap::COKDepthChartItem> items, const std::string& price,
                                   const CoinMapEntity& pair, float) {
    // The pair must be stored before the price is formatted, because depthChartOfDecimal reads the
    // precision from entity; otherwise the previous pair's places would be used.
    entity = pair;
    depthDatas = std::move(items);
    // The placeholder "--" is shown as it is, since it is not a number to format.
    priceLabel->setText(price == "--" ? price : Keelbase::DecimalString1(price, depthChartOfDecimal(*depthView)));
    // The price label's width follows its text, so a new price needs a new layout.
    setNeedsLayout();
    depthView->reloadData();
}

int EXKlineDepthView::numberOfPointsInDepthChart(Swap::CODepthChartView&) {
    return static_cast<int>(depthDatas.size());
}

Swap::COKDepthChartItemPtr EXKlineDepthView::depthChartValueForPointAtIndex(Swap::CODepthChartView&, int index) {
    if (index < 0 || index >= static_cast<int>(depthDatas.size())) return std::make_shared<Swap::COKDepthChartItem>();
    // Hands out a copy, so changes made to the returned item do not reach depthDatas.
    return std::make_shared<Swap::COKDepthChartItem>(depthDatas[static_cast<std::size_t>(index)]);
}

std::string EXKlineDepthView::depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double value) {
    // Zero gets an empty label on the axis.
    if (value == 0) return "";
    return Keelbase::NumberHandler::dealVolumFormate(platform::shortestText(value));
}

// Four places stand in when the pair gives no precision, as with an entity not yet set by
// reloadDepth.
int EXKlineDepthView::depthChartOfDecimal(Swap::CODepthChartView&) {
    return entity.pricePrecision().value_or(4);
}

}  // namespace Tradehall
