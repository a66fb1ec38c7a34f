/*
 * Draws one row of the advert manager: side and coin with the status on top, four title and value
 * lines, then payment icons beside a button. `onCreate` builds the views once, `configure` fills
 * them for each advert, and `layoutSubviews` places them by hand from the widths of the current
 * texts. Because a cell is reused, `configure` rewrites everything that depends on the advert and
 * marks the lines for a new layout. The button hands back the advert last configured.
 */
#include "tradehall/otc/EXOTCManagerTC.hpp"

#include <charconv>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/CALayer.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {

// Starting value in `fiatAmount`, replaced only when the currency is found and its precision reads
// as a whole number.
constexpr int kUnknownFiatPrecision = 4;

std::shared_ptr<platform::UILabel> managerLabel(const platform::UIFontPtr& font,
                                                const std::shared_ptr<platform::UIColor>& colour) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

// Gives the name to display for a coin, or the code itself when the market does not know the coin,
// so the row never loses its label.
std::string ownAdvertCoinName(const std::string& coin) {
    if (coin.empty()) return coin;
    const auto* entry = EXAppMarketManager::shared()->marketVm->coinNamed(coin);
    return entry && entry->coin ? entry->coin->showName : coin;
}

}  // namespace

std::shared_ptr<EXOTCManagerDetailView> EXOTCManagerDetailView::create() {
    return std::make_shared<EXOTCManagerDetailView>();
}

EXOTCManagerDetailView::EXOTCManagerDetailView() {
    leftLabel = managerLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rightLabel = managerLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    rightLabel->setTextAlignment(platform::NSTextAlignment::right);
    addSubview(leftLabel);
    addSubview(rightLabel);
}

void EXOTCManagerDetailView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double valueWidth = std::min(rightLabel->sizeThatFits(size).width, std::max(0.0, size.width - 30));
    rightLabel->setFrame({size.width - 15 - valueWidth, (size.height - 14) / 2, valueWidth, 14});
    leftLabel->setFrame({15, (size.height - 12) / 2, std::max(0.0, size.width - 30 - valueWidth - 5), 12});
}

std::shared_ptr<EXOTCManagerIconView> EXOTCManagerIconView::create() {
    return std::make_shared<EXOTCManagerIconView>();
}

EXOTCManagerIconView::EXOTCManagerIconView() {
    // Slots start hidden, so a row shows no icons before `showIcons` has run.
    for (auto* slot : {&oneImgV, &twoImgV, &threeImgV}) {
        *slot = platform::UIImageView::create();
        (*slot)->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        (*slot)->setHidden(true);
        addSubview(*slot);
    }
}

void EXOTCManagerIconView::showIcons(const std::vector<EXOTCManagerPaymentEntity>& payments) {
    const std::shared_ptr<platform::UIImageView> views[] = {oneImgV, twoImgV, threeImgV};
    // The loop runs over the three slots, not over the payments. With two methods the third slot
    // is hidden and loaded with an empty address; a fourth method is not shown.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& view = views[i];
        view->setHidden(i >= payments.size());
        // Cleared first: a bad address must not leave the previous advert's icon.
        Keelbase::loadRemoteImage(*view, i < payments.size() ? payments[i].icon : std::string(), nullptr);
    }
}

void EXOTCManagerIconView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double y = (bounds().size.height - 16) / 2;
    // Icons stand at 15, 41 and 67: each is 16 wide with a gap of 10. A hidden slot keeps its
    // place, which leaves no holes because slots fill from the left.
    double x = 15;
    for (const auto& view : {oneImgV, twoImgV, threeImgV}) {
        view->setFrame({x, y, 16, 16});
        x += 16 + 10;
    }
}

// Looks the currency up in the market's rate tables on every call, mapping each table to a record
// until one matches. At a precision of 2, "12.5" becomes "12.50"; for an unknown currency it
// becomes "12.5000".
std::string EXOTCManagerTC::fiatAmount(const std::string& payCoin, const std::string& amount) {
    if (amount.empty()) return amount;
    int precision = kUnknownFiatPrecision;
    for (const auto& [key, table] : EXAppMarketManager::shared()->marketVm->appCoinRate) {
        const auto model = makeRecord<EXCurrencyModel>(table);
        if (!model || model->lang_coin != payCoin) continue;
        const auto& text = model->coin_fiat_precision;
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Text with anything after the digits, such as "2a", is refused, and the default of 4
        // stays.
        if (!text.empty() && ec == std::errc{} && end == text.data() + text.size()) precision = value;
        // The first table for the currency settles it, even when its precision could not be read.
        break;
    }
    return Keelbase::DecimalString1(amount, precision);
}

void EXOTCManagerTC::onCreate() {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    dealLabel = managerLabel(Keelbase::ThemeFont::HeadMedium(), Keelbase::ThemekLine::down());
    nameLabel = managerLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    statusLabel = managerLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    statusLabel->setTextAlignment(platform::NSTextAlignment::right);
    pricingView = EXOTCManagerDetailView::create();
    pricingView->leftLabel->setText(LanguageTools::getString("otc_setPrice_method"));
    priceView = EXOTCManagerDetailView::create();
    numView = EXOTCManagerDetailView::create();
    limitView = EXOTCManagerDetailView::create();
    iconView = EXOTCManagerIconView::create();
    checkBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    checkBtn->setTitle(LanguageTools::getString("otc_text_adLook"), platform::UIControlStateNormal);
    checkBtn->setTitleColor(Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()), platform::UIControlStateNormal);
    checkBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    checkBtn->setBackgroundColor(Keelbase::ThemeBtn::highlight());
    checkBtn->layer()->setCornerRadius(1.5);
    // The cell owns the button and the button owns this closure, so a strong pointer would keep
    // the cell alive for good. `shared_from_this` also needs a cell already held by a shared
    // pointer, which rules out doing this in a constructor.
    std::weak_ptr<EXOTCManagerTC> weak = std::static_pointer_cast<EXOTCManagerTC>(shared_from_this());
    checkBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto cell = weak.lock()) cell->clickCheckBtn();
        },
        platform::UIControlEventTouchUpInside);
    lineV = platform::UIView::create();
    lineV->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealLabel, nameLabel, statusLabel, pricingView, priceView, numView, limitView, iconView, checkBtn, lineV})
        contentView()->addSubview(part);
}

void EXOTCManagerTC::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto size = contentView()->bounds().size;
    const double w = size.width;
    const double dealWidth = dealLabel->sizeThatFits({w, 16}).width;
    dealLabel->setFrame({15, 16, dealWidth, 16});
    // Capped at half the row, so a long status cannot push out the side and coin; the name then
    // takes what remains between them and may shrink to nothing.
    const double statusWidth = std::min(statusLabel->sizeThatFits({w, 14}).width, w / 2);
    statusLabel->setFrame({w - 15 - statusWidth, 17, statusWidth, 14});
    const double nameX = 15 + dealWidth + 5;
    nameLabel->setFrame({nameX, 16, std::max(0.0, w - 15 - statusWidth - 5 - nameX), 16});
    // The four lines start at 47, 73, 99 and 125, each 16 high with a gap of 10.
    double y = 16 + 16 + 15;
    for (const auto& row : {pricingView, priceView, numView, limitView}) {
        row->setFrame({0, y, w, 16});
        y += 16 + 10;
    }
    // After the loop `y` is 151, one gap past the last line. Taking the gap back and adding 18
    // puts the button at 159, so it ends at 191 within the row height of 208. Changing a line's
    // height or the number of lines means changing `kHeight` too.
    const double buttonY = y - 10 + 18;
    checkBtn->setFrame({w - 15 - 72, buttonY, 72, 32});
    // Eight points down centres the 16 point icons on the 32 point button, and the width stops 5
    // short of it.
    iconView->setFrame({0, buttonY + 8, std::max(0.0, w - 15 - 72 - 5), 16});
    lineV->setFrame({15, size.height - 0.5, std::max(0.0, w - 15), 0.5});
}

void EXOTCManagerTC::configure(const EXOTCManagerAdListEntity& record) {
    // A copy is kept because the tap comes later, when the caller's record may be gone.
    entity = record;
    // Only the exact text "BUY" counts as buying; another value, empty included, is shown as
    // selling.
    const bool buying = record.side == "BUY";
    dealLabel->setText(LanguageTools::getString(buying ? "otc_text_tradeObjectBuy" : "otc_text_tradeObjectSell"));
    dealLabel->setTextColor(buying ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
    const std::string coinName = ownAdvertCoinName(record.coin);
    nameLabel->setText(coinName);
    statusLabel->setText(record.status_str);
    // "0" alone means a price set by hand; any other type reads as the market price.
    pricingView->rightLabel->setText(
        LanguageTools::getString(record.priceRateType == "0" ? "otc_custom_price" : "otc_text_marketPrice"));
    priceView->leftLabel->setText(LanguageTools::getString("otc_text_price") + "(" + record.payCoin + ")");
    priceView->rightLabel->setText(fiatAmount(record.payCoin, record.price));
    numView->leftLabel->setText(LanguageTools::getString("otc_text_remainingNum") + "(" + coinName + ")");
    numView->rightLabel->setText(record.fmsResidue());
    limitView->leftLabel->setText(LanguageTools::getString("otc_text_tradingLimits") + "(" + record.payCoin + ")");
    // Each limit is formatted separately and an empty one stays empty: with only a maximum of 500
    // at precision 2 the text is "-500.00".
    limitView->rightLabel->setText(fiatAmount(record.payCoin, record.minTrade) + "-" +
                                   fiatAmount(record.payCoin, record.maxTrade));
    iconView->showIcons(record.payments);
    setNeedsLayout();
    // A reused line often keeps its frame, so laying out the cell alone would not resize its
    // labels for the new texts. The icon view is left out since its slots have fixed places.
    for (const auto& row : {pricingView, priceView, numView, limitView}) row->setNeedsLayout();
}

void EXOTCManagerTC::clickCheckBtn() {
    if (clickCheckBtnBlock) clickCheckBtnBlock(entity);
}

}  // namespace Tradehall
