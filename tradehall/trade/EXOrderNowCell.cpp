/*
 * Turns a ticker frame into the price, colour and fiat texts of the latest-price displays, and
 * builds the table row that shows them in the order book. latestPriceTexts does the conversion
 * with the pair's precision and the fiat rate held by the shared market manager, and
 * EXOrderNowCell::bindTicker writes the result into the labels. The net-worth band below the price
 * is filled separately and starts hidden. Its button and clickNetWorth open the same prompt.
 */
#include "tradehall/trade/EXOrderNowCell.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// The pair's price decimals when its precision text is a whole number.
std::optional<long long> latestPriceDecimals(const std::string& text) {
    // Accepts an optional sign followed by one to nine digits and nothing else: "8" gives 8 and
    // "-2" gives -2, while "", "+" and "1.5" give nothing.
    if (text.empty()) return std::nullopt;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // The limit of nine digits keeps stoll below within range, so it cannot throw.
    if (i >= text.size() || text.size() - i > 9) return std::nullopt;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
    return std::stoll(text);
}

// Takes the part between the first slash and the next one: "BTC/USDT" gives "USDT" and "A/B/C"
// gives "B". A name without a slash is returned whole.
std::string latestPriceQuote(const std::string& pairName) {
    const auto slash = pairName.find('/');
    if (slash == std::string::npos) return pairName;
    const auto rest = pairName.substr(slash + 1);
    return rest.substr(0, rest.find('/'));
}

}  // namespace

std::optional<EXLatestPriceTexts> latestPriceTexts(const EXKlineTictModel& ticker, const std::string& pairName,
                                                   bool passPlaceholder) {
    if (!ticker.tick) return std::nullopt;
    const std::string& close = ticker.tick->close;
    const auto& vm = EXAppMarketManager::shared()->marketVm;
    // The lookup yields a pointer to a shared pointer, and either may be null, so both are tested.
    // An unknown pair leaves the precision empty, which leads to the figureAsRead branch below
    // instead of an error.
    const auto* found = pairName.empty() ? nullptr : vm->pairNamed(pairName);
    const std::string precision = found && *found ? (*found)->price : std::string{};
    EXLatestPriceTexts texts;
    constexpr auto kPrice = Keelbase::AmountSign::nonNegative;
    // Only callers that pass the flag get an empty or "--" close back untouched; for the others it
    // goes through the same formatting as a number.
    if (passPlaceholder && (close.empty() || close == "--")) {
        texts.price = close;
    } else if (const auto decimals = latestPriceDecimals(precision)) {
        texts.price = Keelbase::figureText(close, *decimals, true, kPrice);
    } else {
        texts.price = Keelbase::figureAsRead(close, kPrice);
    }
    texts.color = ticker.tick->roseTxtColor;
    // The close is a price in the quote coin, so the fiat value needs that coin's rate: for
    // "BTC/USDT" the one of USDT.
    const auto rate = EXAppMarketManager::shared()->rateInfo(latestPriceQuote(pairName));
    // An empty close is counted as "0" here. If the product comes back empty, fiat stays unset, so
    // that no lone "≈" and currency sign are shown.
    auto product = Keelbase::fiatFigure(close.empty() ? "0" : close, rate.rate, rate.precision, false, kPrice);
    if (!product.empty()) texts.fiat = "≈" + rate.sign + product;
    return texts;
}

std::string netWorthText(const std::string& value) {
    return Keelbase::joinedText(Keelbase::localized("etf_text_networth") + ":", value);
}

void showEtfNetWorthPrompt() {
    auto alert = EXNormalAlert::create();
    alert->configAlert(std::string{}, Keelbase::localized("etf_text_networthPrompt"),
                       Keelbase::localized("alert_common_iknow"), 2);
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Everything the row shows is built once here, with "--" in the labels until bindTicker or
// setNetWorth writes to them. The table reuses cells, so those two methods run many times on the
// same views.
EXOrderNowCell::EXOrderNowCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    auto label = [](platform::CGFloat size, const platform::UIColorPtr& color) {
        auto l = platform::UILabel::create();
        l->setFont(Keelbase::themeHNMediumFont(size));
        l->setTextColor(color);
        l->setText("--");
        return l;
    };
    priceNow = label(16, Keelbase::ThemeLabel::colorMedium());
    rmb = label(10, Keelbase::ThemeLabel::colorDark());
    // The book's column is narrow: a long price shrinks rather than lose digits.
    for (const auto& figure : {priceNow, rmb}) {
        figure->setAdjustsFontSizeToFitWidth(true);
        // Half size is the floor: the price may go from 16 points down to 8 and the fiat line from
        // 10 down to 5.
        figure->setMinimumScaleFactor(0.5);
    }
    netWorth = label(10, Keelbase::ThemeLabel::colorLite());
    newWorthBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    newWorthBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_hint"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*newWorthBtn, 10, 10, 10, 10);
    // The handler captures nothing, so the button holds no reference back to the cell.
    newWorthBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { showEtfNetWorthPrompt(); },
                           platform::UIControlEventTouchUpInside);
    netWorthBg = platform::UIView::create();
    netWorthBg->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    // A stack view leaves hidden rows out of its layout, so an ordinary pair shows price and fiat
    // with no gap beneath. setNetWorth writes only the text; the band has to be unhidden through
    // netWorthBg.
    netWorthBg->setHidden(true);
    netWorthBg->addSubview(netWorth);
    netWorthBg->addSubview(newWorthBtn);
    container = platform::UIStackView::create({priceNow, rmb, netWorthBg});
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    contentView()->addSubview(container);
    // No height is given: the stack takes it from its visible rows and stays vertically centred in
    // the cell, whether the band is shown or not.
    constraints::makeConstraints(container,
                                 [&](ConstraintMaker& make) { make.centerY().left().width().equalToSuperview(); });
    constraints::makeConstraints(netWorthBg, [&](ConstraintMaker& make) {
        make.width().equalTo(container);
        make.height().equalTo(14);
    });
    constraints::makeConstraints(netWorth, [&](ConstraintMaker& make) { make.left().centerY().equalToSuperview(); });
    constraints::makeConstraints(newWorthBtn, [&](ConstraintMaker& make) {
        // Tied to the end of the text and not to the edge of the band, so the button follows the
        // figure as it gets longer or shorter.
        make.left().equalTo(of(netWorth).right());
        make.centerY().equalTo(of(netWorth).centerY());
        make.width().height().equalTo(12);
    });
}

void EXOrderNowCell::bindTicker(const EXKlineTictModel& ticker, const std::string& pairName) {
    const auto texts = latestPriceTexts(ticker, pairName, false);
    // A frame without a tick changes nothing, so the row keeps the last price instead of going
    // blank.
    if (!texts) return;
    priceNow->setText(texts->price);
    priceNow->setTextColor(texts->color);
    // Price and colour are replaced with each tick, but the fiat label is written only when there
    // is a value for it.
    if (texts->fiat) rmb->setText(*texts->fiat);
}

void EXOrderNowCell::setNetWorth(const std::string& text) {
    netWorth->setText(netWorthText(text));
}

void EXOrderNowCell::clickNetWorth() {
    showEtfNetWorthPrompt();
}

}  // namespace Tradehall
