/*
 * Shows order-book depth as a chart and supplies the small views around it: a legend, an
 * underlined tab button, column titles and a table cell. KLineDepthView is its chart's delegate:
 * the chart asks it for the point count, the items and the axis labels, which it answers from
 * depthDatas and maxAmount, so both must be set before the chart is reloaded. Apart from the cell,
 * which builds everything in its constructor, the views make their children on first access and
 * cache them. Their create functions attach those children, so a view made by its constructor
 * alone lacks them.
 */
#include "tradehall/markets/detail/KLineDepthView.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineDetailChartStyle.hpp"

namespace Tradehall {

using platform::UIColor;

namespace {

// The three column titles of TransactionDepthTV come from here and differ only in key and
// alignment. The text is looked up once, and the callers cache the label, so a later language
// change does not reach it.
std::shared_ptr<platform::UILabel> depthTitleLabel(const std::string& key, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setTextColor(klineColor("kline.labelcolorDark"));
    label->setFont(Keelbase::ThemeFont::MinimumRegular());
    label->setText(Keelbase::localized(key));
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// Subviews are added back to front: the loading label comes last and so covers the chart and the
// line. The delegate is assigned here because the constructor has no shared pointer to its own
// object to hand over.
std::shared_ptr<KLineDepthView> KLineDepthView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<KLineDepthView>(frame);
    view->addSubview(view->depthView());
    view->addSubview(view->hline());
    view->addSubview(view->noDataLabel());
    view->depthView()->delegate = view;
    return view;
}

KLineDepthView::KLineDepthView(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
}

// Builds the style once and returns the same object afterwards, so its colours are those in force
// at the first call, which depthView() makes while creating the chart.
const Swap::COKLineChartStylePtr& KLineDepthView::depthStyle() {
    if (!depthStyle_) {
        auto style = std::make_shared<Swap::COKLineChartStyle>();
        style->labelFont = platform::UIFont::systemFontOfSize(10);
        style->lineColor = UIColor::colorWithWhite(0.7, 1);
        style->backgroundColor = klineColor("kline.viewbg");
        style->textColor = UIColor::colorWithWhite(0.5, 1);
        style->padding = {8, 0, 0, 0};
        style->isInnerYAxis = true;
        style->showYAxisLabel = Swap::COYAxisShowPosition::right;
        style->borderWidth = {0, 0, 0.5, 0};
        style->bidChartOnDirection = Swap::COKDepthChartOnDirection::left;
        style->enableTap = true;
        // Bids take the rise colour and asks the fall colour, the same pairing BuyAndSellView
        // uses, so the legend matches the chart.
        const auto up = klineRiseFall(true);
        const auto down = klineRiseFall(false);
        style->bidColor = {up, up->colorWithAlphaComponent(0.15), 1};
        style->askColor = {down, down->colorWithAlphaComponent(0.15), 1};
        style->options = klineChartOptions();
        depthStyle_ = style;
    }
    return depthStyle_;
}

const std::shared_ptr<Swap::CODepthChartView>& KLineDepthView::depthView() {
    if (!depthView_) {
        depthView_ = Swap::CODepthChartView::create();
        depthView_->setStyle(depthStyle());
        depthView_->yAxis.referenceStyle = Swap::COAxisReferenceStyle::none();
    }
    return depthView_;
}

const std::shared_ptr<platform::UILabel>& KLineDepthView::noDataLabel() {
    if (!noDataLabel_) {
        noDataLabel_ = platform::UILabel::create();
        noDataLabel_->setText(Keelbase::localized("loading"));
        noDataLabel_->setTextColor(klineColor("kline.labelcolorLite"));
        noDataLabel_->setFont(platform::UIFont::systemFontOfSize(15));
        noDataLabel_->setNumberOfLines(0);
        noDataLabel_->setTextAlignment(platform::NSTextAlignment::center);
        // The label has the pane's own background colour and accepts touches, so while it shows,
        // taps land on it and not on the chart below.
        noDataLabel_->setBackgroundColor(klineColor("kline.viewbg"));
        noDataLabel_->setUserInteractionEnabled(true);
    }
    return noDataLabel_;
}

const std::shared_ptr<platform::UIView>& KLineDepthView::hline() {
    if (!hline_) {
        hline_ = platform::UIView::create();
        hline_->setBackgroundColor(klineColor("kline.labelcolorMedium"));
    }
    return hline_;
}

void KLineDepthView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    noDataLabel()->setFrame(bounds());
    depthView()->setFrame({0, 0, size.width, kChartHeight});
    hline()->setFrame({size.width, 0, 1, kChartHeight});
}

// Works out the spacing that incrementValueForYAxisInDepthChart hands to the chart. A fifth of the
// maximum is scaled down by a power of ten, rounded, and scaled back up. For 6000 the fifth is
// 1200, b falls from 120 to 12 to 1.2 while n reaches 3, c is 1000, and round(1.2) * 1000 gives
// 1000.
double KLineDepthView::yAxisStep(float maxAmount) {
    float a = maxAmount / 5;
    float b = a / 10;
    float c = 1;
    // A fifth of 10 or less skips the scaling and is rounded to a whole number: a maximum of 30
    // gives 6. The comparisons are strict, so a fifth of exactly 100 is scaled by 10, not 100, and
    // still comes out as 100.
    if (b > 1) {
        int n = 1;
        while (b / 10 > 1) {
            b /= 10;
            ++n;
        }
        c = std::pow(10.0f, static_cast<float>(n));
        a = a / c;
    }
    return static_cast<double>(std::round(a) * c);
}

int KLineDepthView::numberOfPointsInDepthChart(Swap::CODepthChartView&) {
    return static_cast<int>(depthDatas.size());
}

Swap::COKDepthChartItemPtr KLineDepthView::depthChartValueForPointAtIndex(Swap::CODepthChartView&, int index) {
    // An index outside depthDatas yields a default item. A valid one yields a copy, so changes the
    // chart makes to the item leave depthDatas untouched.
    if (index < 0 || index >= static_cast<int>(depthDatas.size())) return std::make_shared<Swap::COKDepthChartItem>();
    return std::make_shared<Swap::COKDepthChartItem>(depthDatas[static_cast<std::size_t>(index)]);
}

std::string KLineDepthView::depthChartLabelOnYAxisForValue(Swap::CODepthChartView&, double value) {
    // The axis starts at the base value 0, whose label is left blank.
    if (value == 0) return {};
    return platform::NumberText::plainDecimal(platform::NumberText::description(value));
}

std::shared_ptr<BuyAndSellView> BuyAndSellView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<BuyAndSellView>(frame);
    view->addSubview(view->buyView());
    view->addSubview(view->buyLabel());
    view->addSubview(view->sellView());
    view->addSubview(view->sellLabel());
    return view;
}

BuyAndSellView::BuyAndSellView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<platform::UIView>& BuyAndSellView::buyView() {
    if (!buyView_) {
        buyView_ = platform::UIView::create();
        buyView_->setBackgroundColor(klineRiseFall(true));
    }
    return buyView_;
}

const std::shared_ptr<platform::UILabel>& BuyAndSellView::buyLabel() {
    if (!buyLabel_) {
        buyLabel_ = platform::UILabel::create();
        buyLabel_->setText(Keelbase::localized("buy"));
        buyLabel_->setTextColor(klineRiseFall(true));
        buyLabel_->setFont(platform::UIFont::systemFontOfSize(11));
        buyLabel_->setTextAlignment(platform::NSTextAlignment::right);
    }
    return buyLabel_;
}

const std::shared_ptr<platform::UIView>& BuyAndSellView::sellView() {
    if (!sellView_) {
        sellView_ = platform::UIView::create();
        sellView_->setBackgroundColor(klineRiseFall(false));
    }
    return sellView_;
}

const std::shared_ptr<platform::UILabel>& BuyAndSellView::sellLabel() {
    if (!sellLabel_) {
        sellLabel_ = platform::UILabel::create();
        sellLabel_->setText(Keelbase::localized("sell"));
        sellLabel_->setTextColor(klineRiseFall(false));
        sellLabel_->setFont(platform::UIFont::systemFontOfSize(11));
    }
    return sellLabel_;
}

void BuyAndSellView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // Both halves are laid out from the centre with 5 points free on either side. In a view 200
    // wide with buy text 20 wide, the buy label spans 75 to 95 and its square 55 to 65; the sell
    // square spans 105 to 115 and its label starts at 125.
    const double centreX = size.width / 2;
    const double centreY = size.height / 2;
    const double buyWidth = buyLabel()->intrinsicContentSize().width;
    buyLabel()->setFrame({centreX - 5 - buyWidth, centreY - 6, buyWidth, 12});
    buyView()->setFrame({centreX - 5 - buyWidth - 10 - 10, centreY - 5, 10, 10});
    sellView()->setFrame({centreX + 5, centreY - 5, 10, 10});
    sellLabel()->setFrame({centreX + 5 + 10 + 10, centreY - 6, sellLabel()->intrinsicContentSize().width, 12});
}

std::shared_ptr<EXDealBtn> EXDealBtn::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXDealBtn>(frame);
    button->addSubview(button->lineV());
    return button;
}

EXDealBtn::EXDealBtn(const platform::CGRect& frame) : platform::UIButton(frame) {}

const std::shared_ptr<platform::UIView>& EXDealBtn::lineV() {
    if (!lineV_) {
        lineV_ = platform::UIView::create();
        lineV_->layer()->setCornerRadius(1);
    }
    return lineV_;
}

void EXDealBtn::layoutSubviews() {
    platform::UIButton::layoutSubviews();
    const auto size = bounds().size;
    // The bar is centred and straddles the bottom edge: in a button 80 by 30 it starts at x 27.5
    // and covers y 29 to 31, so clipping to the bounds would cut off its lower half.
    lineV()->setFrame({(size.width - 25) / 2, size.height - 1, 25, 2});
}

std::shared_ptr<TransactionDepthTV> TransactionDepthTV::create(const platform::CGRect& frame) {
    auto view = std::make_shared<TransactionDepthTV>(frame);
    view->addSubview(view->buyNumLabel());
    view->addSubview(view->priceLabel());
    view->addSubview(view->sellNumLabel());
    return view;
}

TransactionDepthTV::TransactionDepthTV(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
}

const std::shared_ptr<platform::UILabel>& TransactionDepthTV::buyNumLabel() {
    if (!buyNumLabel_) buyNumLabel_ = depthTitleLabel("charge_text_volume", platform::NSTextAlignment::left);
    return buyNumLabel_;
}

const std::shared_ptr<platform::UILabel>& TransactionDepthTV::priceLabel() {
    if (!priceLabel_) priceLabel_ = depthTitleLabel("contract_text_price", platform::NSTextAlignment::center);
    return priceLabel_;
}

const std::shared_ptr<platform::UILabel>& TransactionDepthTV::sellNumLabel() {
    if (!sellNumLabel_) sellNumLabel_ = depthTitleLabel("charge_text_volume", platform::NSTextAlignment::right);
    return sellNumLabel_;
}

void TransactionDepthTV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double y = (size.height - 13) / 2;
    // Each title is as wide as its text, so a longer translation grows inwards from the 15 point
    // side margins, and the price title grows evenly about the centre.
    const double buyWidth = buyNumLabel()->intrinsicContentSize().width;
    const double priceWidth = priceLabel()->intrinsicContentSize().width;
    const double sellWidth = sellNumLabel()->intrinsicContentSize().width;
    buyNumLabel()->setFrame({15, y, buyWidth, 13});
    priceLabel()->setFrame({(size.width - priceWidth) / 2, y, priceWidth, 13});
    sellNumLabel()->setFrame({size.width - 15 - sellWidth, y, sellWidth, 13});
}

EXMarketDetailDepthCell::EXMarketDetailDepthCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    titleBar = platform::UIView::create();
    leftTitle = platform::UILabel::create();
    middleTitle = platform::UILabel::create();
    rightTitle = platform::UILabel::create();
    for (const auto& label : {leftTitle, middleTitle, rightTitle}) {
        label->setFont(Keelbase::ThemeFont::MinimumRegular());
        label->setTextColor(klineColor("kline.labelcolorDark"));
        titleBar->addSubview(label);
    }
    middleTitle->setTextAlignment(platform::NSTextAlignment::center);
    rightTitle->setTextAlignment(platform::NSTextAlignment::right);
    klineDepthView = EXKlineDepthView::create();
    contentView()->addSubview(titleBar);
    contentView()->addSubview(klineDepthView);
    // Must come last: awakeFromNib() uses the title bar and the labels, and would dereference null
    // pointers if it ran before they were created.
    awakeFromNib();
}

void EXMarketDetailDepthCell::awakeFromNib() {
    const auto background = klineColor("kline.viewbg");
    setBackgroundColor(background);
    contentView()->setBackgroundColor(background);
    titleBar->setBackgroundColor(background);
    leftTitle->setText(Keelbase::localized("charge_text_volume"));
    rightTitle->setText(Keelbase::localized("charge_text_volume"));
    middleTitle->setText(Keelbase::localized("contract_text_price"));
}

void EXMarketDetailDepthCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    titleBar->setFrame({0, 0, size.width, kTitleHeight});
    // The columns are thirds of the width, with the outer two cut by 15 at the edges: at 375 wide
    // they cover 15 to 125, 125 to 250 and 250 to 360.
    leftTitle->setFrame({15, 0, size.width / 3 - 15, kTitleHeight});
    middleTitle->setFrame({size.width / 3, 0, size.width / 3, kTitleHeight});
    rightTitle->setFrame({size.width * 2 / 3, 0, size.width / 3 - 15, kTitleHeight});
    // The chart takes what is left under the title bar; a cell lower than the bar gives it height
    // 0, not a negative one.
    klineDepthView->setFrame({0, kTitleHeight, size.width, std::max(0.0, size.height - kTitleHeight)});
}

}  // namespace Tradehall
