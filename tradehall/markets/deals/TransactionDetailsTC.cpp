/*
 * Draws the recent deals list: a cell with time, price and volume, and a title view with the same
 * three columns. Both make their labels through one helper and place them by hand, measuring the
 * price text first and giving the space left on either side to time and volume. Because the
 * columns hang on that measured width, a new price text needs a new layout pass.
 */
#include "tradehall/markets/deals/TransactionDetailsTC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kDealLabelHeight = 13;
constexpr platform::CGFloat kDealGap = 10;

// Right alignment is set on request only; otherwise the label keeps its default alignment.
std::shared_ptr<platform::UILabel> transactionDetailsLabel(std::shared_ptr<platform::UIColor> colour,
                                                           platform::CGFloat size, const std::string& text,
                                                           bool right) {
    auto label = platform::UILabel::create();
    Keelbase::extSetTextColor(*label, std::move(colour), size);
    label->setText(text);
    if (right) label->setTextAlignment(platform::NSTextAlignment::right);
    return label;
}

}  // namespace

TransactionDetailsTC::TransactionDetailsTC(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::ThemekLine::viewBg(), platform::UITableViewCellSelectionStyle::none);
    // Goes through the accessors, since the label fields are still null here and the first call
    // makes each label.
    contentView()->addSubview(timeLabel());
    contentView()->addSubview(priceLabel());
    contentView()->addSubview(numLabel());
}

const std::shared_ptr<platform::UILabel>& TransactionDetailsTC::timeLabel() {
    // Made on first use with "--" as text, so the accessor never returns null and an unbound row
    // already shows the placeholder.
    if (!timeLabel_) timeLabel_ = transactionDetailsLabel(Keelbase::ThemekLine::labcolorLite(), 12, "--", false);
    return timeLabel_;
}

const std::shared_ptr<platform::UILabel>& TransactionDetailsTC::numLabel() {
    if (!numLabel_) numLabel_ = transactionDetailsLabel(Keelbase::ThemekLine::labcolorLite(), 12, "--", true);
    return numLabel_;
}

const std::shared_ptr<platform::UILabel>& TransactionDetailsTC::priceLabel() {
    if (!priceLabel_) priceLabel_ = transactionDetailsLabel(Keelbase::ThemekLine::labcolorLite(), 12, "--", false);
    return priceLabel_;
}

void TransactionDetailsTC::bind(const std::optional<EXTickDataItem>& deal, int volumePrecision, int pricePrecision) {
    if (!deal) {
        timeLabel()->setText("--");
        numLabel()->setText("--");
        priceLabel()->setText("--");
        // A reused cell may still carry the colour of an earlier deal's side, so the placeholder
        // resets it.
        priceLabel()->setTextColor(Keelbase::ThemekLine::labcolorMedium());
        return;
    }
    timeLabel()->setText(deal->time);
    numLabel()->setText(Keelbase::DecimalString1(deal->vol, volumePrecision));
    priceLabel()->setText(Keelbase::DecimalString1(deal->price, pricePrecision));
    // Only the exact text "BUY" gives the buy colour; any other side, even "buy", gets the
    // opposite one.
    priceLabel()->setTextColor(Keelbase::RiseFallColor::color(deal->side == "BUY"));
    // The new price may be wider or narrower than the last, which moves all three columns.
    setNeedsLayout();
}

void TransactionDetailsTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const platform::CGFloat y = (size.height - kDealLabelHeight) / 2;
    // The price is centred at its natural width and the others follow from it. In a cell 375 wide
    // with a price of 60, the price starts at 157.5, time runs from 15 for 132.5, and volume
    // starts at 227.5, also 132.5 wide.
    const auto priceWidth = priceLabel()->sizeThatFits({size.width, kDealLabelHeight}).width;
    const platform::CGFloat priceX = (size.width - priceWidth) / 2;
    priceLabel()->setFrame({priceX, y, priceWidth, kDealLabelHeight});
    // A long price would make the side widths negative: at 300 wide with a price of 260, priceX is
    // 20 and time would get -5, so it is held at 0.
    timeLabel()->setFrame({15, y, std::max<platform::CGFloat>(0, priceX - kDealGap - 15), kDealLabelHeight});
    const platform::CGFloat numX = priceX + priceWidth + kDealGap;
    numLabel()->setFrame({numX, y, std::max<platform::CGFloat>(0, size.width - 15 - numX), kDealLabelHeight});
}

std::shared_ptr<TransactionDetailsV> TransactionDetailsV::create(const platform::CGRect& frame) {
    return std::make_shared<TransactionDetailsV>(frame);
}

TransactionDetailsV::TransactionDetailsV(const platform::CGRect& frame)
    : platform::UIView(frame),
      timeLabel_(transactionDetailsLabel(Keelbase::ThemekLine::labcolorDark(), 11,
                                         Keelbase::localized("kline_text_dealTime"), false)),
      priceLabel_(transactionDetailsLabel(Keelbase::ThemekLine::labcolorDark(), 11,
                                          Keelbase::localized("contract_text_price"), false)),
      numLabel_(transactionDetailsLabel(Keelbase::ThemekLine::labcolorDark(), 11,
                                        Keelbase::localized("charge_text_volume"), true)) {
    setBackgroundColor(Keelbase::ThemekLine::viewBg());
    addSubview(timeLabel_);
    addSubview(priceLabel_);
    addSubview(numLabel_);
}

void TransactionDetailsV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The titles sit 5 above the bottom edge: in a view 30 high, y is 12.
    const platform::CGFloat y = size.height - 5 - kDealLabelHeight;
    // The price title starts at a fixed 15 left of the middle instead of being centred by its
    // width. At 375 wide that is 172.5, and a title 30 wide puts the volume column at 212.5 with
    // 152.5 left for it.
    const platform::CGFloat priceX = size.width / 2 - 15;
    const auto priceWidth = priceLabel_->sizeThatFits({size.width, kDealLabelHeight}).width;
    priceLabel_->setFrame({priceX, y, priceWidth, kDealLabelHeight});
    timeLabel_->setFrame({10, y, std::max<platform::CGFloat>(0, priceX - kDealGap - 10), kDealLabelHeight});
    const platform::CGFloat numX = priceX + priceWidth + kDealGap;
    numLabel_->setFrame({numX, y, std::max<platform::CGFloat>(0, size.width - 10 - numX), kDealLabelHeight});
}

}  // namespace Tradehall
