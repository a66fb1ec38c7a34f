/*
 * Shows the ticker figures of one contract and swaps in placeholders when there is no ticker. The
 * constructor makes the labels and boxes with their titles, and create then lays them out,
 * measuring one of those titles for the column width. After that, setCoinEntity renews the volume
 * title and updateSwapTicker writes the values; the two are independent, as the ticker update uses
 * the entity it is given and not the stored one.
 */
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"

#include <algorithm>

#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

namespace {

using Keelbase::UIColorEx;

std::shared_ptr<platform::UILabel> detailTickerLabel(const platform::UIFontPtr& font) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(UIColorEx(UIColorEx::kLine).named("text2"));
    label->setTextAlignment(platform::NSTextAlignment::left);
    return label;
}

// The value starts as "--", so a box has something to show before the first ticker comes.
std::shared_ptr<SLSwapVerDetailView> detailTickerBox(const std::string& title) {
    auto box = SLSwapVerDetailView::create();
    const UIColorEx kline(UIColorEx::kLine);
    box->topLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    box->topLabel()->setTextColor(kline.named("text2"));
    box->bottomLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    box->bottomLabel()->setTextColor(kline.named("text1"));
    box->setContentAlignment(platform::NSTextAlignment::left);
    box->setTopText(title);
    box->setBottomText("--");
    return box;
}

}  // namespace

// The layout is a separate step because it needs shared_from_this, which throws until make_shared
// has returned.
std::shared_ptr<EXCOKlineTickerHeader> EXCOKlineTickerHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXCOKlineTickerHeader>(frame);
    header->layoutTickers();
    return header;
}

EXCOKlineTickerHeader::EXCOKlineTickerHeader(const platform::CGRect& frame) : platform::UIView(frame) {
    priceLabel = detailTickerLabel(Keelbase::themeHNMediumFont(28));
    rmbLabel = detailTickerLabel(Keelbase::ThemeFont::SecondaryRegular());
    rateLabel = detailTickerLabel(Keelbase::ThemeFont::SecondaryRegular());
    high = detailTickerBox(EXLanguageTools::getString("cp_extra_text111"));
    low = detailTickerBox(EXLanguageTools::getString("cp_extra_text112"));
    // The brackets stay empty until setCoinEntity puts the contract's name in them.
    volCoin = detailTickerBox(EXLanguageTools::getString("cp_24vol_label") + "()");
    volUSDT = detailTickerBox(EXLanguageTools::getString("cp_24amount_label") + " (USDT)");
    for (const auto& l : {priceLabel, rmbLabel, rateLabel}) l->setText("--");
}

// Text 40 wide gives 56 and text 90 wide gives 90. Empty text returns the minimum without being
// measured, and the screen width is the limit for the measurement.
double EXCOKlineTickerHeader::getWidth(const platform::UILabel& label) {
    if (label.text().empty()) return kMinBoxWidth;
    const auto size = Keelbase::textSizeWithFont(label.text(), label.font(), Keelbase::Device_W(), 0);
    return std::max(kMinBoxWidth, size.width);
}

void EXCOKlineTickerHeader::setCoinEntity(const EXSCoinMapEntity& entity) {
    coinEntity_ = entity;
    volCoin->setTopText(EXLanguageTools::getString("cp_24vol_label") + "(" + entity.showName + ")");
}

void EXCOKlineTickerHeader::layoutTickers() {
    // All views are added before the first constraint, as several of them are placed relative to
    // one another.
    auto self = shared_from_this();
    for (const auto& v : {priceLabel, rmbLabel, rateLabel}) addSubview(v);
    for (const auto& v : {high, low, volCoin, volUSDT}) addSubview(v);
    using constraints::ConstraintMaker;
    using constraints::of;
    constraints::makeConstraints(priceLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(self).offset(6);
        make.left().equalTo(self).offset(15);
        make.height().equalTo(36);
    });
    constraints::makeConstraints(rmbLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(of(priceLabel).bottom()).offset(4);
        make.left().equalTo(priceLabel);
    });
    constraints::makeConstraints(rateLabel, [&](ConstraintMaker& make) {
        make.top().equalTo(of(priceLabel).bottom()).offset(4);
        make.left().equalTo(of(rmbLabel).right()).offset(8);
    });
    // The traded value title sets the width of the whole right column. It is read once here, so
    // the title must already be in place, and a later change of title does not widen the column.
    const double w = getWidth(*volUSDT->topLabel());
    constraints::makeConstraints(volCoin, [&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(28);
        make.width().equalTo(w);
        make.top().equalTo(priceLabel);
    });
    // The rows are 28 high with 4 between them: the first runs from 6 to 34 and the second from 38
    // to 66, inside the 76 points of kHeight.
    constraints::makeConstraints(volUSDT, [&](ConstraintMaker& make) {
        make.right().equalTo(self).offset(-16);
        make.height().equalTo(28);
        make.width().equalTo(w);
        make.top().equalTo(of(volCoin).bottom()).offset(4);
    });
    // The left column ends where the right one starts. With a header 375 wide and w at 90, the
    // volume box spans 269 to 359 and this one 213 to 269.
    constraints::makeConstraints(high, [&](ConstraintMaker& make) {
        make.right().equalTo(of(volCoin).left());
        make.height().equalTo(28);
        make.width().equalTo(kMinBoxWidth);
        make.top().equalTo(volCoin);
    });
    constraints::makeConstraints(low, [&](ConstraintMaker& make) {
        make.right().equalTo(of(high).right());
        make.height().equalTo(28);
        make.width().equalTo(kMinBoxWidth);
        make.top().equalTo(of(high).bottom()).offset(4);
    });
}

// Without a ticker every value becomes "--", and the price and change return to the neutral text
// colour, so no rise or fall colour is left beside an empty figure.
void EXCOKlineTickerHeader::updateSwapTicker(const std::optional<EXSTickItem>& ticker, const EXSCoinMapEntity& entity) {
    const auto text2 = Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("text2");
    if (!ticker) {
        for (const auto& box : {high, low, volCoin, volUSDT}) box->setBottomText("--");
        for (const auto& l : {priceLabel, rmbLabel, rateLabel}) l->setText("--");
        priceLabel->setTextColor(text2);
        rateLabel->setTextColor(text2);
        return;
    }
    // The entity's price field serves as the number of decimals for high, low and last price.
    // Volume, traded value and the fiat value are written just as the ticker holds them.
    const std::string& p = entity.price;
    high->setBottomText(Keelbase::formatAmountUseDecimal(ticker->high, p, true, Keelbase::AmountSign::nonNegative));
    low->setBottomText(Keelbase::formatAmountUseDecimal(ticker->low, p, true, Keelbase::AmountSign::nonNegative));
    volCoin->setBottomText(ticker->vol);
    volUSDT->setBottomText(ticker->amount);
    // The check keeps the placeholder from turning into "--%".
    if (ticker->rose != "--") {
        rateLabel->setText(ticker->rose + "%");
        rateLabel->setTextColor(ticker->roseTxtColor);
        // With the fiat label hidden, the change is drawn as a tinted tag with rounded corners;
        // the clipping makes the label's background follow them. Nothing in this class hides that
        // label, so the choice lies with its owner and must be made before the update.
        if (rmbLabel->isHidden()) {
            rateLabel->setBackgroundColor(ticker->roseTxt15Color);
            rateLabel->setClipsToBounds(true);
            rateLabel->layer()->setCornerRadius(3);
        }
    }
    priceLabel->setText(Keelbase::formatAmountUseDecimal(ticker->close, p, true, Keelbase::AmountSign::nonNegative));
    // The price takes the same colour as the change, so both show the direction together.
    priceLabel->setTextColor(ticker->roseTxtColor);
    rmbLabel->setText(ticker->rmb);
}

}  // namespace Swap
