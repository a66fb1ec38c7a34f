#include "tradehall/homesections/EXHomeRankCells.hpp"

#include <algorithm>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/homesections/EXWebImage.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/views/controls/EXTagView.hpp"

namespace Tradehall {

namespace {

double rankRowScreenWidth() { return platform::UIScreen::mainScreen().bounds().size.width; }

std::string rankLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::shared_ptr<platform::UILabel> rowLabel(double size, platform::UIFontWeight weight, const char* colour,
                                            platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(platform::UIFont::systemFontOfSize(size, weight));
    label->setTextColor(Keelbase::themeColor(colour));
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<platform::UIImageView> iconView() {
    auto icon = platform::UIImageView::create();
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    icon->setClipsToBounds(true);
    return icon;
}

void placeIcon(platform::UIImageView& icon, double rowHeight) {
    const double side = 0.075 * rankRowScreenWidth();
    icon.setFrame({20, (rowHeight - side) / 2, side, side});
    icon.layer()->setCornerRadius(side / 2);
}

}  // namespace

CoinMapPtr EXHomeLookups::pairNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        if (pair && pair->name == name) return pair;
    }
    return nullptr;
}

CoinListPtr EXHomeLookups::coinShownAs(const std::string& showName) {
    const auto wanted = rankLower(showName);
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    for (const auto* list : {&vm.coinList, &vm.followCoinList}) {
        for (const auto& coin : *list) {
            if (coin && rankLower(coin->showName) == wanted) return coin;
        }
    }
    return nullptr;
}

CoinListPtr EXHomeLookups::coinNamed(const std::string& name) {
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    for (const auto* list : {&vm.coinList, &vm.followCoinList}) {
        for (const auto& coin : *list) {
            if (coin && coin->name == name) return coin;
        }
    }
    return nullptr;
}

std::string EXHomeLookups::pairShowName(const std::string& name) {
    const auto pair = pairNamed(name);
    return pair && !pair->name.empty() ? pair->showName : name;
}

// Ranking row.

void EXHomeRankNewCell::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    iconImgV = iconView();
    nameLabel = platform::UILabel::create();
    tagBg = platform::UIView::create();
    tagBg->setHidden(true);
    tagView = EXTagView::makeStandard();
    priceLabel = rowLabel(16, platform::UIFontWeight::bold, "bText1", platform::NSTextAlignment::right);
    rmbLabel = rowLabel(12, platform::UIFontWeight::medium, "bText2", platform::NSTextAlignment::right);
    rmbLabel->setText("--");
    amplitudeLabel = rowLabel(14, platform::UIFontWeight::medium, "bText1", platform::NSTextAlignment::center);
    amplitudeLabel->setTextColor(platform::UIColor::whiteColor());
    amplitudeLabel->layer()->setCornerRadius(4);
    amplitudeLabel->setClipsToBounds(true);
    contentView()->addSubview(iconImgV);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(tagBg);
    tagBg->addSubview(tagView);
    contentView()->addSubview(priceLabel);
    contentView()->addSubview(rmbLabel);
    contentView()->addSubview(amplitudeLabel);
}

void EXHomeRankNewCell::configure(const EXHomeTicker& item) {
    loadIcon(item);
    itemModel = item;
    Keelbase::setCoinMap(*nameLabel, item.showName, Keelbase::themeColor("bText1"),
                         platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::medium),
                         Keelbase::themeColor("bText2"),
                         platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium), 2);
    amplitudeLabel->setBackgroundColor(item.backColor);
    amplitudeLabel->setText(item.rose);
    priceLabel->setText(item.close);
    rmbLabel->setText(item.rmb);
    tagBg->setHidden(item.marketTag.empty());
    if (!item.marketTag.empty()) {
        tagView->setText(item.marketTag);
        tagView->adjustBaseline(1, 4);
    }
    setNeedsLayout();
}

void EXHomeRankNewCell::loadIcon(const EXHomeTicker& item) {
    if (item.name == itemModel.name && iconLoads > 0) return;
    ++iconLoads;
    const auto shown = EXHomeLookups::pairShowName(item.name);
    const auto slash = shown.find('/');
    // A recycled row without a coin drops the last pair's icon.
    const auto coin = slash == std::string::npos ? nullptr : EXHomeLookups::coinShownAs(shown.substr(0, slash));
    EXWebImage::load(iconImgV, coin ? coin->icon : std::string(), nullptr);
}

void EXHomeRankNewCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    placeIcon(*iconImgV, b.height());
    const double nameX = iconImgV->frame().maxX() + 8;
    const double nameWidth = std::floor((rankRowScreenWidth() - 48) * 0.3);
    const double tagHeight = tagBg->isHidden() ? 0 : 14;
    const double stackTop = (b.height() - 20 - (tagHeight > 0 ? tagHeight + 2 : 0)) / 2;
    nameLabel->setFrame({nameX, stackTop, nameWidth, 20});
    if (!tagBg->isHidden()) {
        tagBg->setFrame({nameX, stackTop + 22, nameWidth, tagHeight});
        const auto size = tagView->frame().size;
        tagView->setFrame({0, 0, std::min(size.width, nameWidth), tagHeight});
    }
    amplitudeLabel->setFrame({w - 20 - 72, (b.height() - 32) / 2, 72, 32});
    const double priceX = nameX + nameWidth + 8;
    const double priceW = std::max(0.0, amplitudeLabel->frame().minX() - 28 - priceX);
    priceLabel->setFrame({priceX, 10, priceW, 20});
    rmbLabel->setFrame({priceX, 30, priceW, std::max(0.0, b.height() - 10 - 30)});
}

// Turnover row.

void EXHomeDealCell::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    iconImgV = iconView();
    nameLabel = rowLabel(16, platform::UIFontWeight::bold, "bText1", platform::NSTextAlignment::left);
    priceLabel = rowLabel(16, platform::UIFontWeight::bold, "bText1", platform::NSTextAlignment::right);
    turnoverLabel = rowLabel(16, platform::UIFontWeight::bold, "bText1", platform::NSTextAlignment::right);
    turnoverLabel->layer()->setCornerRadius(4);
    contentView()->addSubview(iconImgV);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(priceLabel);
    contentView()->addSubview(turnoverLabel);
}

std::optional<std::string> EXHomeDealCell::fiatPrice(const std::string& symbol) {
    if (symbol.empty()) return std::string("--");
    const auto manager = EXAppMarketManager::shared();
    const auto info = manager->rateInfo(symbol);
    auto text = Keelbase::DecimalString1(info.rate.empty() ? "0" : info.rate, info.precision);
    // Coins worth less than a unit of the fiat precision still show digits.
    if (!text.empty() && Swap::lessThanOrEqual(text, "0")) {
        text = Keelbase::DecimalString1(info.rate.empty() ? "0" : info.rate, manager->coinShowPrecision(symbol));
    }
    if (text.empty()) return std::nullopt;
    return text;
}

void EXHomeDealCell::configure(const EXHomeTicker& item) {
    loadIcon(item);
    itemModel = item;
    std::string name = item.symbol;
    if (!name.empty()) {
        if (const auto coin = EXHomeLookups::coinNamed(name)) name = coin->showName;
    }
    nameLabel->setText(name);
    if (const auto price = fiatPrice(item.symbol)) priceLabel->setText(*price);
    turnoverLabel->setText(item.volume);
}

void EXHomeDealCell::loadIcon(const EXHomeTicker& item) {
    if (item.symbol == itemModel.symbol && iconLoads > 0) return;
    ++iconLoads;
    std::string shown = item.symbol;
    if (const auto coin = EXHomeLookups::coinNamed(shown); coin && !shown.empty()) shown = coin->showName;
    const auto coin = EXHomeLookups::coinShownAs(shown);
    EXWebImage::load(iconImgV, coin ? coin->icon : std::string(), nullptr);
}

void EXHomeDealCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    placeIcon(*iconImgV, b.height());
    const double nameX = iconImgV->frame().maxX() + 8;
    const double nameWidth = std::floor((rankRowScreenWidth() - 48) * 0.3);
    const double y = (b.height() - 17) / 2;
    nameLabel->setFrame({nameX, y, nameWidth, 17});
    const double priceX = nameX + nameWidth + 10;
    priceLabel->setFrame({priceX, y, std::max(0.0, b.width() - 116 - priceX), 17});
    const double turnX = priceLabel->frame().maxX() + 4;
    turnoverLabel->setFrame({turnX, y, std::max(0.0, b.width() - 20 - turnX), 17});
}

}  // namespace Tradehall
