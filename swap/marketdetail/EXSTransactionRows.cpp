/*
 * Builds the rows under a contract chart: order-book levels with depth bars, recent deals, column
 * titles, the depth chart cell and the header that switches between lists.
 * `EXSContractDepthBook::handleDepth` turns depth points into row texts, running totals and one
 * total per side, in the form `EXSTransactionDepthTC::setCell` takes. That cell divides the
 * running total by the side's total to size its bars. Deals are joined by `exsMergeDeals` and
 * shown one per `EXSTransactionDetailsTC`. The header keeps the selected type and reports a change
 * made by a tap through its callback.
 */
#include "swap/marketdetail/EXSTransactionRows.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/marketdetail/EXSKlineDropMenus.hpp"

namespace Swap {

namespace {

using platform::NSTextAlignment;

// Labels start as "--", so a cell that has not been bound yet shows placeholders instead of
// blanks.
std::shared_ptr<platform::UILabel> rowLabel(const std::shared_ptr<platform::UIColor>& color, NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setText("--");
    return label;
}

std::string depthText(double value, int decimals) {
    // The point's floating value through its shortest text, then cut and padded.
    return Keelbase::DecimalString1(platform::shortestText(value), decimals);
}

}  // namespace

double exsDepthBarWidth(const std::string& length, const std::string& total, double screenWidth) {
    if (total.empty()) return 0;
    // A bar is a length on screen: its share is read in floating point, the
    // same pixels as an 18-decimal division at a fraction of its cost.
    const double whole = platform::NumberText::leadingDouble(total);
    // Dividing by a zero total would give inf or nan, which must not get into a layer's frame.
    if (whole == 0) return 0;
    const double ratio = length.empty() ? 0 : platform::NumberText::leadingDouble(length) / whole;
    return ratio * (screenWidth - 20) * 0.5;
}

EXSTransactionDepthTC::EXSTransactionDepthTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::ThemekLine::viewBg(), platform::UITableViewCellSelectionStyle::none);
    buyNumLabel = rowLabel(Keelbase::ThemekLine::labcolorLite(), NSTextAlignment::natural);
    buyPriceLabel = rowLabel(Keelbase::ThemekLine::up(), NSTextAlignment::right);
    sellPriceLabel = rowLabel(Keelbase::ThemekLine::down(), NSTextAlignment::natural);
    sellNumLabel = rowLabel(Keelbase::ThemekLine::labcolorLite(), NSTextAlignment::right);
    for (const auto& label : {buyNumLabel, buyPriceLabel, sellPriceLabel, sellNumLabel})
        contentView()->addSubview(label);
    const double w = Keelbase::Device_W();
    // Both bars start with no width, one point either side of the centre line, and `setCell`
    // widens them. The height of 30 is written here and in `setCell`, so the two have to change
    // together.
    buyLayer = platform::CALayer::layer();
    buyLayer->setBackgroundColor(Keelbase::ThemekLine::up15());
    buyLayer->setFrame({w / 2 - 1, 0, 0, 30});
    sellLayer = platform::CALayer::layer();
    sellLayer->setBackgroundColor(Keelbase::ThemekLine::down15());
    sellLayer->setFrame({w / 2 + 1, 0, 0, 30});
    layer()->addSublayer(buyLayer);
    layer()->addSublayer(sellLayer);
}

void EXSTransactionDepthTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // The content view joins the cell once it is placed; the bars go back over it.
    if (layer()->sublayers().empty() || layer()->sublayers().back() != sellLayer) {
        // The sell bar goes in last because the test above looks for it at the end; in the other
        // order the test would hold on every layout and the bars would be added each time.
        layer()->addSublayer(buyLayer);
        layer()->addSublayer(sellLayer);
    }
    const auto size = contentView()->bounds().size;
    const double mid = size.width / 2;
    const double y = (size.height - 13) / 2;
    // Amount and price of a side share one frame and are kept apart by their alignment, the
    // amounts at the outer edges and the prices towards the centre. At a width of 375 the bid
    // frame runs from 15 to 182.5 and the ask frame from 192.5 to 360.
    buyNumLabel->setFrame({15, y, mid - 20, 13});
    buyPriceLabel->setFrame({15, y, mid - 20, 13});
    sellPriceLabel->setFrame({mid + 5, y, mid - 20, 13});
    sellNumLabel->setFrame({mid + 5, y, mid - 20, 13});
}

// Each side is scaled to its own total, so the deepest filled row of a side with a non-zero total
// has a full bar however the two sides compare. The unnamed int and bool arguments have no effect.
void EXSTransactionDepthTC::setCell(const EXSTransactionDepthEntity& entity, int, const std::string& asksAlllength,
                                    const std::string& buysAlllength, bool) {
    buyNumLabel->setText(entity.buysNum);
    buyPriceLabel->setText(entity.buys);
    sellNumLabel->setText(entity.asksNum);
    sellPriceLabel->setText(entity.asks);
    const double w = Keelbase::Device_W();
    const double bid = exsDepthBarWidth(entity.buyslength, buysAlllength, w);
    const double ask = exsDepthBarWidth(entity.askslength, asksAlllength, w);
    // The bid bar grows to the left: its origin moves back by its width, which keeps its right
    // edge one point short of the centre.
    buyLayer->setFrame({w / 2 - bid - 1, 0, bid, 30});
    sellLayer->setFrame({w / 2 + 1, 0, ask, 30});
}

EXSTransactionDetailsTC::EXSTransactionDetailsTC(platform::UITableViewCellStyle style,
                                                 const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::ThemekLine::viewBg(), platform::UITableViewCellSelectionStyle::none);
    timeLabel = rowLabel(Keelbase::ThemekLine::labcolorLite(), NSTextAlignment::natural);
    numLabel = rowLabel(Keelbase::ThemekLine::labcolorLite(), NSTextAlignment::right);
    priceLabel = rowLabel(Keelbase::ThemekLine::labcolorLite(), NSTextAlignment::natural);
    for (const auto& label : {timeLabel, numLabel, priceLabel}) contentView()->addSubview(label);
}

void EXSTransactionDetailsTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const double y = (size.height - 13) / 2;
    // The price keeps its natural width up to a third of the row and is centred; time and volume
    // share what is left. At a width of 375 with a price 60 wide, the price starts at 157.5, the
    // time runs from 15 to 147.5 and the volume from 227.5 to 360.
    const double priceWidth = std::min(priceLabel->intrinsicContentSize().width, size.width / 3);
    const double priceX = (size.width - priceWidth) / 2;
    priceLabel->setFrame({priceX, y, priceWidth, 13});
    // The lower limit of 0 keeps a cell that has no size yet from getting negative label widths.
    timeLabel->setFrame({15, y, std::max(0.0, priceX - 10 - 15), 13});
    numLabel->setFrame({priceX + priceWidth + 10, y, std::max(0.0, size.width - 15 - priceX - priceWidth - 10), 13});
}

// A null item gives a placeholder row, so a list can show rows before it has deals for them. Any
// side other than exactly "BUY", an empty one included, takes the fall colour.
void EXSTransactionDetailsTC::setCellWithEntity(const EXCOTickDataItem* item, int volDecimal, int priceDecimal, bool) {
    if (!item) {
        setCell("--", "--", "--", Keelbase::ThemekLine::labcolorMedium());
        return;
    }
    setCell(item->time, Keelbase::DecimalString1(item->vol, volDecimal),
            Keelbase::DecimalString1(item->price, priceDecimal),
            item->side == "BUY" ? std::shared_ptr<platform::UIColor>(Keelbase::ThemekLine::up())
                                : std::shared_ptr<platform::UIColor>(Keelbase::ThemekLine::down()));
}

void EXSTransactionDetailsTC::setCell(const std::string& time, const std::string& volume, const std::string& price,
                                      const std::shared_ptr<platform::UIColor>& priceTextColor) {
    timeLabel->setText(time);
    numLabel->setText(volume);
    priceLabel->setText(price);
    priceLabel->setTextColor(priceTextColor);
    // The price column's width is measured from its text during layout, so a reused cell would
    // keep the last price's width without this.
    setNeedsLayout();
}

EXSTransactionTitlesTC::EXSTransactionTitlesTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::ThemekLine::viewBg(), platform::UITableViewCellSelectionStyle::none);
    leftLabel = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::natural);
    middleLabel = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::center);
    rightLabel = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::right);
    for (const auto& label : {leftLabel, middleLabel, rightLabel}) contentView()->addSubview(label);
}

void EXSTransactionTitlesTC::bindNames(const std::string& leftTitle, const std::string& middleTitle,
                                       const std::string& rightTitle) {
    leftLabel->setText(leftTitle);
    middleLabel->setText(middleTitle);
    rightLabel->setText(rightTitle);
}

void EXSTransactionTitlesTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // Three equal columns between margins of 15: at a width of 375 each is 115 wide, and they
    // start at 15, 130 and 245.
    const double third = (size.width - 30) / 3;
    const double y = (size.height - 14) / 2;
    leftLabel->setFrame({15, y, third, 14});
    middleLabel->setFrame({15 + third, y, third, 14});
    rightLabel->setFrame({15 + 2 * third, y, third, 14});
}

EXNEWMarketDetailDepthCell::EXNEWMarketDetailDepthCell(platform::UITableViewCellStyle style,
                                                       const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    contentView()->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    klineDepthView = EXNEWKlineDepthView::create();
    titleBar = platform::UIView::create();
    titleBar->setBackgroundColor(Keelbase::ThemekLine::viewBg());
    leftTitle = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::natural);
    middleTitle = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::center);
    rightTitle = rowLabel(Keelbase::ThemekLine::labcolorMedium(), NSTextAlignment::right);
    for (const auto& label : {leftTitle, middleTitle, rightTitle}) {
        // Replaces the font `rowLabel` has set, as these titles are smaller than those of the list
        // rows.
        label->setFont(Keelbase::ThemeFont::getFont(10, platform::UIFontWeight::regular));
        titleBar->addSubview(label);
    }
    contentView()->addSubview(klineDepthView);
    contentView()->addSubview(titleBar);
    contentView()->setClipsToBounds(true);
}

void EXNEWMarketDetailDepthCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    // The title bar takes its height first and the chart gets the rest. In a cell lower than
    // `kTitleBarHeight` the bar shrinks to the cell and the chart, left with no height, is hidden.
    const double bar = std::min(size.height, kTitleBarHeight);
    titleBar->setFrame({0, 0, size.width, bar});
    const double third = (size.width - 30) / 3;
    const double y = (bar - 12) / 2;
    leftTitle->setFrame({15, y, third, 12});
    middleTitle->setFrame({15 + third, y, third, 12});
    rightTitle->setFrame({15 + 2 * third, y, third, 12});
    const double below = size.height - bar;
    klineDepthView->setFrame({0, bar, size.width, std::max(0.0, below)});
    klineDepthView->setHidden(below < 1);
}

void EXSContractDepthBook::handleDepth(const std::vector<COKDepthChartItem>& points, float largest, int priceDecimals,
                                       int volumeDecimals) {
    max = largest;
    // These pointers reach into `points` and hold for this call alone; what the next call compares
    // with is copied by value into the bound lists.
    std::vector<const COKDepthChartItem*> bids;
    std::vector<const COKDepthChartItem*> asks;
    // The frame lists each side best first, as the trading screen's book reads it: the
    // rows take both in that order, so the best bid stands beside the best ask.
    for (const auto& point : points) {
        if (point.type == COKDepthChartItemType::bid) bids.push_back(&point);
        if (point.type == COKDepthChartItemType::ask) asks.push_back(&point);
    }
    // Compared before the stored decimals are overwritten. A change in either count makes every
    // kept text stale, so all levels are then formatted again.
    const bool sameDecimals = priceDecimals == boundPriceDecimals_ && volumeDecimals == boundVolumeDecimals_;
    boundPriceDecimals_ = priceDecimals;
    boundVolumeDecimals_ = volumeDecimals;
    // A row keeps its texts while its level is the one it shows, and its
    // running total while no level above it changed either.
    const auto bindSide = [&](const std::vector<const COKDepthChartItem*>& levels, std::vector<BoundLevel>& bound,
                              std::string EXSTransactionDepthEntity::*price,
                              std::string EXSTransactionDepthEntity::*amount,
                              std::string EXSTransactionDepthEntity::*length, std::string& total) {
        const std::size_t shown = std::min(levels.size(), kRows);
        total = "0";
        bool totalsHeld = sameDecimals;
        for (std::size_t i = 0; i < kRows; ++i) {
            auto& row = rows[i];
            // A row past this side's last level goes back to its placeholders, or it would keep
            // showing a level that has left the book. The other side may still fill the same row.
            if (i >= shown) {
                static const EXSTransactionDepthEntity kEmpty;
                row.*price = kEmpty.*price;
                row.*amount = kEmpty.*amount;
                row.*length = kEmpty.*length;
                continue;
            }
            const BoundLevel level{levels[i]->value, levels[i]->amount};
            // The size check matters when a side grows: a row that had no level last time holds
            // "--" and has to be formatted.
            const bool held = sameDecimals && i < bound.size() && bound[i] == level;
            if (!held) {
                row.*price = depthText(level.value, priceDecimals);
                row.*amount = depthText(level.amount, volumeDecimals);
            }
            // Once one level differs, all totals below it are added up again, even where the
            // level's own texts are kept. With amounts 2, 3, 5 the totals are 2, 5, 10; if the
            // second becomes 4, the first row keeps 2 and the others become 6 and 11.
            totalsHeld = totalsHeld && held;
            if (totalsHeld) {
                total = row.*length;
            } else {
                // Adds the amount as the row shows it, not the raw value, so the totals agree with
                // the numbers on screen. After the last row `total` is the whole side's sum, or
                // "0" for an empty side, which gives bars of no width.
                total = Keelbase::stringByAdding(total, row.*amount, volumeDecimals);
                row.*length = total;
            }
        }
        // Replaced after the loop, since the loop still compares with the levels of the previous
        // call.
        bound.clear();
        for (std::size_t i = 0; i < shown; ++i) bound.push_back({levels[i]->value, levels[i]->amount});
    };
    bindSide(asks, boundAsks_, &EXSTransactionDepthEntity::asks, &EXSTransactionDepthEntity::asksNum,
             &EXSTransactionDepthEntity::askslength, asksAlllength);
    bindSide(bids, boundBids_, &EXSTransactionDepthEntity::buys, &EXSTransactionDepthEntity::buysNum,
             &EXSTransactionDepthEntity::buyslength, buysAlllength);
}

// Puts the fresh deals in front of the held ones and stops at 20, keeping the order within each
// list. With 3 fresh and 20 held, the first 17 held ones stay; with 25 fresh, the first 20 of them
// fill the result. Equal deals are not merged.
std::vector<EXCOTickDataItem> exsMergeDeals(const std::vector<EXCOTickDataItem>& fresh,
                                            const std::vector<EXCOTickDataItem>& held) {
    std::vector<EXCOTickDataItem> out;
    out.reserve(20);
    for (const auto* list : {&fresh, &held})
        for (const auto& deal : *list) {
            if (out.size() == 20) return out;
            out.push_back(deal);
        }
    return out;
}

std::shared_ptr<EXSContractMarketDetailSectionHeader> EXSContractMarketDetailSectionHeader::create(
    const platform::CGRect& frame) {
    auto header = std::make_shared<EXSContractMarketDetailSectionHeader>(frame);
    // The buttons are built in a second step because `shared_from_this` needs an owning shared
    // pointer, which does not exist while the constructor runs. A header made without `create` has
    // no buttons until `onCreate` is called.
    header->onCreate();
    return header;
}

EXSContractMarketDetailSectionHeader::EXSContractMarketDetailSectionHeader(const platform::CGRect& frame)
    : platform::UIView(frame) {}

void EXSContractMarketDetailSectionHeader::onCreate() {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    // The header owns the buttons and they own their handlers, so a strong pointer captured here
    // would keep the header alive for good.
    std::weak_ptr<EXSContractMarketDetailSectionHeader> weak =
        std::static_pointer_cast<EXSContractMarketDetailSectionHeader>(shared_from_this());
    int index = 0;
    // A button's place in this list is its index: 0 stands for depth and 1 for deal in
    // `didSelectedItemAt`, `restyle` and `layoutSubviews`, so a new order has to be carried into
    // all three.
    for (const char* key : {"cp_extra_text157", "cp_extra_text158"}) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(EXLanguageTools::getString(key), platform::UIControlStateNormal);
        button->addTarget(
            [weak, index](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->didSelectedItemAt(index);
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        titleButtons.push_back(button);
        ++index;
    }
    indicatorLineView = platform::UIView::create();
    indicatorLineView->setBackgroundColor(Keelbase::ThemekLine::labcolorHighlight());
    addSubview(indicatorLineView);
    separator = platform::UIView::create();
    separator->setBackgroundColor(Keelbase::UIColorEx().named("fill4"));
    addSubview(separator);
    restyle();
}

void EXSContractMarketDetailSectionHeader::restyle() {
    const int selected = type_ == EXSTransactionDetailsType::deal ? 1 : 0;
    for (std::size_t i = 0; i < titleButtons.size(); ++i) {
        const bool on = static_cast<int>(i) == selected;
        titleButtons[i]->titleLabel()->setFont(on ? Keelbase::ThemeFont::BodyMedium()
                                                  : Keelbase::ThemeFont::BodyRegular());
        titleButtons[i]->setTitleColor(on ? Keelbase::ThemekLine::labcolorLite() : Keelbase::ThemekLine::labcolorMedium(),
                                       platform::UIControlStateNormal);
    }
    // The selected title changes font and with it its width, so the buttons and the indicator have
    // to be placed again.
    setNeedsLayout();
}

// Changes the selection without calling `headerActionCallback`, so an owner can set the type from
// code without being called back.
void EXSContractMarketDetailSectionHeader::setType(EXSTransactionDetailsType type) {
    type_ = type;
    restyle();
}

void EXSContractMarketDetailSectionHeader::didSelectedItemAt(int index) {
    const auto type = index == 1   ? EXSTransactionDetailsType::deal
                      : index == 2 ? EXSTransactionDetailsType::introduce
                                   : EXSTransactionDetailsType::depth;
    // A tap on the selected title ends here, so the callback hears of changes only. The type is
    // stored before the callback runs, which lets the callback read the new selection from the
    // header.
    if (type == type_) return;
    setType(type);
    if (headerActionCallback) headerActionCallback(type);
}

void EXSContractMarketDetailSectionHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double barHeight = 44;
    double x = 15;
    const int selected = type_ == EXSTransactionDetailsType::deal ? 1 : 0;
    for (std::size_t i = 0; i < titleButtons.size(); ++i) {
        const double width = titleButtons[i]->titleLabel()->intrinsicContentSize().width + 4;
        titleButtons[i]->setFrame({x, 0, width, barHeight - 4});
        // The 22-point indicator is centred under the selected title. For a first title 50 wide
        // the button is 54 wide, the indicator starts at 15 + 16 = 31 and the next button at 89.
        // Its lower edge is at 43, where the separator begins.
        if (static_cast<int>(i) == selected) indicatorLineView->setFrame({x + (width - 22) / 2, barHeight - 5, 22, 4});
        x += width + 20;
    }
    separator->setFrame({0, barHeight - 1, Keelbase::Device_W(), 1});
}

}  // namespace Swap
