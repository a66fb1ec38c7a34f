/*
 * Shows one pair's latest figures as a block of labels whose frames depend on their own text. The
 * constructor makes the labels, create() attaches the outer ones, update() turns a tick into texts
 * and colours, and layoutSubviews() measures those texts and places them from the right edge
 * inwards. Because widths come from the text, update() ends both of its paths by asking for a new
 * layout.
 */
#include "tradehall/markets/detail/EXKlineTickerHeader.hpp"

#include <algorithm>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"

namespace Tradehall {

using platform::NSTextAlignment;

std::shared_ptr<EXKlineTickerHeader> EXKlineTickerHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXKlineTickerHeader>(frame);
    // Parts join only once the header is owned, so they know their superview.
    for (const auto& v : {header->priceLabel, header->rmbLabel, header->rateLabel}) header->addSubview(v);
    header->addSubview(header->rightBg);
    return header;
}

// Titles and values can join rightBg here because rightBg is already held by a shared pointer. The
// header's own children wait for create(), so a header constructed directly holds its parts but
// displays none of them.
EXKlineTickerHeader::EXKlineTickerHeader(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(klineColor("kline.viewbg"));
    priceLabel = klineLabel(Keelbase::themeHNMediumFont(28), "kline.labelcolorMedium");
    rmbLabel = klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorMedium");
    rateLabel = klineLabel(Keelbase::ThemeFont::MinimumRegular(), "kline.labelcolorMedium");
    rightBg = platform::UIView::create();
    rightBg->setBackgroundColor(klineColor("kline.viewbg"));
    centerGap = platform::UIView::create();
    centerGap->setBackgroundColor(klineColor("kline.viewbg"));
    auto title = [](const char* key) {
        auto label = klineLabel(Keelbase::ThemeFont::MinimumRegular(), "bText2", NSTextAlignment::right);
        label->setText(Keelbase::localized(key));
        return label;
    };
    hTitleLabel = title("kline_text_high");
    lTitleLabel = title("kline_text_low");
    vTitleLabel = title("common_text_dayVolume");
    hLabel = klineLabel(Keelbase::themeHNFont(10), "kline.labelcolorLite", NSTextAlignment::right);
    lLabel = klineLabel(Keelbase::themeHNFont(10), "kline.labelcolorLite", NSTextAlignment::right);
    vLabel = klineLabel(Keelbase::themeHNFont(10), "kline.labelcolorLite", NSTextAlignment::right);
    for (const auto& v : {hTitleLabel, lTitleLabel, vTitleLabel}) rightBg->addSubview(v);
    rightBg->addSubview(centerGap);
    for (const auto& v : {hLabel, lLabel, vLabel}) rightBg->addSubview(v);
}

void EXKlineTickerHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The right block keeps its width first, then the rate, then the fiat text.
    double titleWidth = 0, valueWidth = 0, rowHeight = 0;
    // All three rows share one title width and one value width, the widest of each, so the columns
    // line up. Row height is taken from the titles alone. Titles of 24, 24 and 40 with values up
    // to 62 wide give a block of 40 + 7 + 62 = 109.
    for (const auto& t : {hTitleLabel, lTitleLabel, vTitleLabel}) {
        const auto s = t->intrinsicContentSize();
        titleWidth = std::max(titleWidth, s.width);
        rowHeight = std::max(rowHeight, s.height);
    }
    for (const auto& v : {hLabel, lLabel, vLabel}) valueWidth = std::max(valueWidth, v->intrinsicContentSize().width);
    const double gap = 7, rowGap = 6;
    const double blockWidth = titleWidth + gap + valueWidth;
    const double blockHeight = rowHeight * 3 + rowGap * 2;
    // Centred vertically and kept 15 from the right edge. In a 375 by 76 header with rows 12 high,
    // the block is 48 high and sits at x 251, y 14.
    rightBg->setFrame({size.width - 15 - blockWidth, (size.height - blockHeight) / 2, blockWidth, blockHeight});
    const std::shared_ptr<platform::UILabel> titles[] = {hTitleLabel, lTitleLabel, vTitleLabel};
    const std::shared_ptr<platform::UILabel> values[] = {hLabel, lLabel, vLabel};
    for (int i = 0; i < 3; ++i) {
        const double y = i * (rowHeight + rowGap);
        titles[i]->setFrame({0, y, titleWidth, rowHeight});
        values[i]->setFrame({titleWidth + gap, y, valueWidth, rowHeight});
    }
    centerGap->setFrame({titleWidth, 0, gap, blockHeight});

    const auto block = rightBg->frame();
    // Leaves 5 before the block and 15 at the left edge, 231 in the example above. The floor at
    // zero matters for the default empty frame, where the block's x is negative.
    const double leftWidth = std::max(0.0, block.origin.x - 5 - 15);
    priceLabel->setFrame({15, block.origin.y, leftWidth, 36});
    const auto rateSize = rateLabel->intrinsicContentSize();
    const double rateWidth = std::min(rateSize.width, leftWidth);
    // The fiat text gets what the rate leaves over: with 231 available and a rate 50 wide, it has
    // 173, and the rate runs from 196 to 246.
    const double rmbWidth = std::max(0.0, leftWidth - rateWidth - 8);
    // Aligns the lower line with the bottom of the right block, not with the price label above it.
    const double lineY = block.origin.y + block.size.height - rateSize.height;
    rmbLabel->setFrame({15, lineY, rmbWidth, rateSize.height});
    rateLabel->setFrame({15 + rmbWidth + 8, lineY, rateWidth, rateSize.height});
}

void EXKlineTickerHeader::update(const std::optional<TickItem>& tick, const CoinMapEntity& pair) {
    if (!tick) {
        for (const auto& l : {hLabel, lLabel, vLabel, priceLabel, rmbLabel, rateLabel}) l->setText("--");
        priceLabel->setTextColor(klineColor("kline.labelcolorMedium"));
        rateLabel->setTextColor(klineColor("kline.labelcolorMedium"));
        setNeedsLayout();
        return;
    }
    hLabel->setText(Keelbase::formatAmountUseDecimal(tick->high, pair.price, true, Keelbase::AmountSign::nonNegative));
    lLabel->setText(Keelbase::formatAmountUseDecimal(tick->low, pair.price, true, Keelbase::AmountSign::nonNegative));
    vLabel->setText(Keelbase::formatAmountUseDecimal(tick->vol, pair.volume, true, Keelbase::AmountSign::nonNegative));
    // "--" is the placeholder for an unknown change and must not become "--%". For such a tick the
    // rate label keeps its earlier text and colour.
    if (tick->rose != "--") {
        rateLabel->setText(tick->rose + "%");
        rateLabel->setTextColor(tick->roseTxtColor);
    }
    priceLabel->setText(
        Keelbase::formatAmountUseDecimal(tick->close, pair.price, true, Keelbase::AmountSign::nonNegative));
    priceLabel->setTextColor(tick->roseTxtColor);

    const auto slash = pair.name.find('/');
    // Only a name with exactly one slash yields a quote currency: "BTC/USDT" gives "USDT". With no
    // slash, or two, the fiat label is left untouched, as it is when the figure comes back empty.
    if (slash != std::string::npos && pair.name.find('/', slash + 1) == std::string::npos) {
        const auto quote = pair.name.substr(slash + 1);
        const auto rate = EXAppMarketManager::shared()->rateInfo(quote);
        const auto fiat =
            Keelbase::fiatFigure(tick->close, rate.rate, rate.precision, false, Keelbase::AmountSign::nonNegative);
        if (!fiat.empty()) rmbLabel->setText("≈" + rate.sign + fiat);
    }
    setNeedsLayout();
}

}  // namespace Tradehall
