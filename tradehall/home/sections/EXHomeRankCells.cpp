/*
 * Draws the home ranking rows and resolves the names, icons and prices they show from the market
 * catalogue and the live ticker stream. Binding a ticker runs through `configure`, which settles
 * the icon first, then stores the model and writes the labels; frames are set separately in
 * `layoutSubviews`. The ranking row is tuned for frequent rebinding: it keeps built names and icon
 * addresses and skips work whose result is already on screen. The turnover row takes its price
 * from the stream when it can and from the rate table otherwise.
 */
#include "tradehall/home/sections/EXHomeRankCells.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/format/EXDecimalHandler.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"
#include "tradehall/home/sections/EXHomeKlineView.hpp"
#include "tradehall/home/sections/EXKlineWsVm.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

double rankRowScreenWidth() {
    return platform::UIScreen::mainScreen().bounds().size.width;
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

// The side follows the screen width, not the row: at 375 points it is 28.125, and a row 58 high
// puts the top at about 14.9. Half the side as corner radius makes the icon round.
void placeIcon(platform::UIImageView& icon, double rowHeight) {
    const double side = 0.075 * rankRowScreenWidth();
    icon.setFrame({20, (rowHeight - side) / 2, side, side});
    icon.layer()->setCornerRadius(side / 2);
}

}  // namespace

// Matches the name exactly, case included, and gives null for an empty or unknown name.
CoinMapPtr EXHomeLookups::pairNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const auto& pair : EXAppMarketManager::shared()->marketVm->marketList) {
        if (pair && pair->name == name) return pair;
    }
    return nullptr;
}

CoinListPtr EXHomeLookups::coinShownAs(const std::string& showName) {
    // Compared in place: a re-sort looks up every row's coin among them all.
    const auto sameIgnoringCase = [&showName](const std::string& other) {
        // Lengths are compared first, which rejects most coins cheaply and keeps `std::equal` from
        // reading past the shorter text. The unsigned parameters matter because `std::tolower` is
        // undefined for negative values.
        return other.size() == showName.size() &&
               std::equal(other.begin(), other.end(), showName.begin(),
                          [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    // The main list is searched first, so its coin wins when both lists hold the same shown name.
    for (const auto* list : {&vm.coinList, &vm.followCoinList}) {
        for (const auto& coin : *list) {
            if (coin && sameIgnoringCase(coin->showName)) return coin;
        }
    }
    return nullptr;
}

// Turns "BTC" into "btcusdt", but returns it only if the catalogue has that pair. An empty result
// therefore means there is no pair to price the coin by.
std::string EXHomeLookups::pricingPairOf(const std::string& coin) {
    if (coin.empty()) return {};
    std::string symbol;
    symbol.reserve(coin.size() + 4);
    for (const unsigned char c : coin) symbol.push_back(static_cast<char>(std::tolower(c)));
    symbol += "usdt";
    return EXAppMarketManager::shared()->marketVm->namedPairWithSymbol(symbol) ? symbol : std::string();
}

// Unlike `coinShownAs`, this compares the internal name and is case sensitive.
CoinListPtr EXHomeLookups::coinNamed(const std::string& name) {
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    for (const auto* list : {&vm.coinList, &vm.followCoinList}) {
        for (const auto& coin : *list) {
            if (coin && coin->name == name) return coin;
        }
    }
    return nullptr;
}

// Falls back to the given name, so callers get something to display for a pair the catalogue does
// not know.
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
    // Hidden until a ticker with a tag is bound; `layoutSubviews` reads this flag to decide
    // whether the name stands alone.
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

void EXHomeRankNewCell::configure(const EXHomeTicker& item, EXHomeRowLookups* lookups) {
    // Must precede any change to `itemModel`, because the icon check compares the new name with
    // the one bound before.
    loadIcon(item);
    // A live update binds the same pair again with new figures: its name and
    // tag stay as they are drawn, only the figures are taken.
    const bool samePair = bound_ && item.symbol == itemModel.symbol && item.showName == itemModel.showName &&
                          item.marketTag == itemModel.marketTag;
    // Copies the figures alone, so neither the name is rebuilt nor a layout pass requested for a
    // plain price tick.
    if (samePair) {
        itemModel.rose = item.rose;
        itemModel.rose1 = item.rose1;
        itemModel.close = item.close;
        itemModel.rmb = item.rmb;
        itemModel.backColor = item.backColor;
    } else {
        // The row's frames follow from its tag alone: a pair dealt here by a
        // re-sort with the same tag leaves them where they are.
        const bool placed = bound_ && item.marketTag == itemModel.marketTag;
        bound_ = true;
        itemModel.showFrom(item);
        showName(item.showName, lookups);
        if (!placed) {
            tagBg->setHidden(item.marketTag.empty());
            if (!item.marketTag.empty()) {
                tagView->setText(item.marketTag);
                tagView->adjustBaseline(1, 4);
            }
            // Showing or hiding the tag moves the name up or down, so the frames have to be
            // computed again.
            setNeedsLayout();
        }
    }
    // Mostly the same rise or fall colour as before.
    if (amplitudeLabel->backgroundColor() != item.backColor) {
        // The text colour is derived from the background, so the two change together or not at
        // all.
        amplitudeLabel->setBackgroundColor(item.backColor);
        amplitudeLabel->setTextColor(Keelbase::titleColorOn(item.backColor));
    }
    amplitudeLabel->setText(item.rose);
    priceLabel->setText(item.close);
    rmbLabel->setText(item.rmb);
    // The ticker is remembered by address without being owned, along with its generation at this
    // bind.
    shownRow_ = &item;
    shownGeneration_ = item.shownGeneration();
}

// Without shared lookups the colours come from the global theme. They are part of the cache key,
// so after a theme change the old entries no longer match and the name is built in the new
// colours.
void EXHomeRankNewCell::showName(const std::string& name, EXHomeRowLookups* lookups) {
    const auto& left = lookups ? lookups->themeColor("bText1") : Keelbase::themeColor("bText1");
    const auto& right = lookups ? lookups->themeColor("bText2") : Keelbase::themeColor("bText2");
    // A re-sort deals the page's few pairs out to the rows again: the names
    // are built once per pair and theme.
    for (const auto& kept : names_) {
        if (kept.name == name && kept.left == left && kept.right == right) {
            // Skips the assignment when the label already holds this very text.
            if (nameLabel->attributedText() != kept.text) nameLabel->setAttributedText(kept.text);
            return;
        }
    }
    Keelbase::setCoinMap(*nameLabel, name, left, platform::UIFont::systemFontOfSize(16, platform::UIFontWeight::medium),
                         right, platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium), 2);
    // Makes room by dropping the entry added first, which keeps the list within `kKeptNames`.
    if (names_.size() >= kKeptNames) names_.erase(names_.begin());
    // The finished text is read back from the label, so this has to follow `setCoinMap`.
    names_.push_back({name, left, right, nameLabel->attributedText()});
}

void EXHomeRankNewCell::loadIcon(const EXHomeTicker& item) {
    // The load count guards the first bind: a new row's model may have the same name as the ticker
    // although no icon was ever requested.
    if (item.name == itemModel.name && iconLoads > 0) return;
    const std::string& address = iconAddress(item.name);
    // A re-sort deals pairs to other rows; one whose icon is the same keeps it.
    if (iconLoads > 0 && EXWebImage::addressOf(*iconImgV) == address) return;
    ++iconLoads;
    EXWebImage::load(iconImgV, address, nullptr);
}

// The returned reference points into `icons_` and holds only until the next call that adds or
// drops an entry, so use it at once.
const std::string& EXHomeRankNewCell::iconAddress(const std::string& name) {
    // A re-sort deals the page's few pairs out to the rows again: each pair's
    // icon is looked up in the catalogue once, until the catalogue changes.
    const auto generation = EXAppMarketManager::shared()->marketVm->indexGeneration();
    for (const auto& kept : icons_) {
        if (kept.generation == generation && kept.name == name) return kept.address;
    }
    // The coin is the part of the shown name before the slash: "BTC/USDT" looks up "BTC". A name
    // without a slash finds no coin and gives an empty address.
    const auto shown = EXHomeLookups::pairShowName(name);
    const auto slash = shown.find('/');
    // A recycled row without a coin drops the last pair's icon.
    const auto coin = slash == std::string::npos ? nullptr : EXHomeLookups::coinShownAs(shown.substr(0, slash));
    if (icons_.size() >= kKeptNames) icons_.erase(icons_.begin());
    // The generation is stored with the address, so an entry from an older catalogue no longer
    // matches and is simply pushed out in time.
    icons_.push_back({name, generation, coin ? coin->icon : std::string()});
    return icons_.back().address;
}

void EXHomeRankNewCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    placeIcon(*iconImgV, b.height());
    const double nameX = iconImgV->frame().maxX() + 8;
    // At 375 points this is floor(327 * 0.3) = 98, while the name starts at 20 + 28.125 + 8 =
    // 56.125.
    const double nameWidth = std::floor((rankRowScreenWidth() - 48) * 0.3);
    const double tagHeight = tagBg->isHidden() ? 0 : 14;
    // Centres name and tag as one block. In a row 58 high the name starts at (58 - 20) / 2 = 19
    // alone, or at (58 - 20 - 16) / 2 = 11 with a tag, which then sits at 33.
    const double stackTop = (b.height() - 20 - (tagHeight > 0 ? tagHeight + 2 : 0)) / 2;
    nameLabel->setFrame({nameX, stackTop, nameWidth, 20});
    if (!tagBg->isHidden()) {
        tagBg->setFrame({nameX, stackTop + 22, nameWidth, tagHeight});
        const auto size = tagView->frame().size;
        tagView->setFrame({0, 0, std::min(size.width, nameWidth), tagHeight});
    }
    amplitudeLabel->setFrame({w - 20 - 72, (b.height() - 32) / 2, 72, 32});
    const double priceX = nameX + nameWidth + 8;
    // The price fills what is left between the name and the change badge, so the badge must be
    // placed first. At 375 points that is 283 - 28 - 162.125 = 92.875; the clamp stops narrow rows
    // from getting a negative width.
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

namespace {

// The latest close the stream brought for a pair; none before its first ticker.
std::optional<std::string> latestClose(const std::string& pair) {
    if (pair.empty()) return std::nullopt;
    // The snapshot is held in a local while the pointers below reach into it. Each lookup passes a
    // null on, so a missing pair or field ends as no close.
    const auto review = EXMarketReqVm::shared()->rx_wsReviewData.value();
    const auto* tick = review ? review->find(pair) : nullptr;
    const auto* fields = tick ? tick->object() : nullptr;
    const auto* close = fields ? fields->find("close") : nullptr;
    if (!close) return std::nullopt;
    auto text = close->toText();
    // A close of zero or less counts as absent, which sends `fiatPrice` on to the rate table.
    if (text.empty() || !Swap::greaterThan(text, "0")) return std::nullopt;
    return text;
}

}  // namespace

// Tries the live close of the coin's USDT pair, converted to fiat, and then the catalogue's rate.
// An empty symbol gives dashes; no value at all means that neither source produced a text.
std::optional<std::string> EXHomeDealCell::fiatPrice(const std::string& symbol) {
    if (symbol.empty()) return std::string("--");
    if (const auto close = latestClose(EXHomeLookups::pricingPairOf(symbol))) {
        auto text = EXDecimalHandler::fiatValueText("USDT", false, false, *close);
        // A conversion that comes out as zero is not shown; the rate table gets its turn instead.
        if (!text.empty() && Swap::greaterThan(text, "0")) return text;
    }
    const auto manager = EXAppMarketManager::shared();
    const auto info = manager->rateInfo(symbol);
    auto text = Keelbase::DecimalString1(info.rate.empty() ? "0" : info.rate, info.precision);
    // Coins worth less than a unit of the fiat precision still show digits.
    if (!text.empty() && Swap::lessThanOrEqual(text, "0")) {
        // A rate of 0.0042 at precision 2 would read as 0.00, so it is formatted again with the
        // coin's own precision; at 4 digits it shows 0.0042.
        text = Keelbase::DecimalString1(info.rate.empty() ? "0" : info.rate, manager->coinShowPrecision(symbol));
    }
    if (text.empty()) return std::nullopt;
    return text;
}

void EXHomeDealCell::configure(const EXHomeTicker& item) {
    // Comes before the model is replaced, since the icon check needs the previously bound symbol.
    loadIcon(item);
    itemModel = item;
    // In this row the ticker's symbol is treated as a coin name and shown under the coin's display
    // name, or unchanged if the coin is unknown.
    std::string name = item.symbol;
    if (!name.empty()) {
        if (const auto coin = EXHomeLookups::coinNamed(name)) name = coin->showName;
    }
    nameLabel->setText(name);
    if (const auto price = fiatPrice(item.symbol)) priceLabel->setText(*price);
    turnoverLabel->setText(item.volume);
}

// Prices the bound coin again without a full bind. The label is written only when the text
// differs, and a price that cannot be worked out leaves the old one standing.
void EXHomeDealCell::refreshPrice() {
    const auto price = fiatPrice(itemModel.symbol);
    if (price && *price != priceLabel->text()) priceLabel->setText(*price);
}

void EXHomeDealCell::loadIcon(const EXHomeTicker& item) {
    // The same coin keeps its icon, but the first bind goes through even if both symbols are
    // equal.
    if (item.symbol == itemModel.symbol && iconLoads > 0) return;
    ++iconLoads;
    std::string shown = item.symbol;
    // Two steps: the internal name is first translated to the shown one, which is then searched
    // without regard to case. An unknown name is searched as it stands.
    if (const auto coin = EXHomeLookups::coinNamed(shown); coin && !shown.empty()) shown = coin->showName;
    const auto coin = EXHomeLookups::coinShownAs(shown);
    // A coin that is not found loads an empty address, rather than leaving the request out for a
    // reused row.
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
    // The price ends 116 points before the right edge and the turnover starts 4 further on. At 375
    // points the price runs from 164.125 to 259 and the turnover from 263 to 355.
    priceLabel->setFrame({priceX, y, std::max(0.0, b.width() - 116 - priceX), 17});
    const double turnX = priceLabel->frame().maxX() + 4;
    turnoverLabel->setFrame({turnX, y, std::max(0.0, b.width() - 20 - turnX), 17});
}

// Compact row with a mini K-line.

void EXJapanRankCell::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    wsVm = EXKlineWsVm::create();
    kLine = EXHomeKlineView::create();
    kLine->setBackgroundColor(Keelbase::ThemeView::bg());
    // Stays hidden from creation, though `layoutSubviews` places it regardless.
    kLine->setHidden(true);
    nameLabel = platform::UILabel::create();
    priceLabel = rowLabel(16, platform::UIFontWeight::medium, "label.colorLite", platform::NSTextAlignment::left);
    amplitudeLabel = platform::UILabel::create();
    amplitudeLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    amplitudeLabel->setTextColor(platform::UIColor::whiteColor());
    amplitudeLabel->setTextAlignment(platform::NSTextAlignment::center);
    amplitudeLabel->layer()->setCornerRadius(4);
    amplitudeLabel->setClipsToBounds(true);
    contentView()->addSubview(nameLabel);
    contentView()->addSubview(priceLabel);
    contentView()->addSubview(amplitudeLabel);
    contentView()->addSubview(kLine);
}

void EXJapanRankCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    // At 375 points the name gets (375 - 81) / 3 = 98, so the price starts at 15 + 98 + 10 = 123.
    const double nameWidth = (rankRowScreenWidth() - 81) / 3;
    nameLabel->setFrame({15, (b.height() - 19) / 2, nameWidth, 19});
    kLine->setFrame({w - 15 - 76, 15, 76, 20});
    kLine->view->setFrame({0, 0, 76, 20});
    // Follows the new frame of the inner view, so the layers are reset against the size they are
    // to fill.
    kLine->view->resetLayers();
    // Shares the chart's column: the chart covers 15 to 35 and the badge 40 to 54.
    amplitudeLabel->setFrame({w - 15 - 76, 15 + 20 + 5, 76, 14});
    const double priceX = 15 + nameWidth + 10;
    // Whatever remains up to 10 points before the chart column goes to the price, 151 points on a
    // 375 point row, and never less than zero.
    priceLabel->setFrame({priceX, (b.height() - 19) / 2, std::max(0.0, w - 15 - 76 - 10 - priceX), 19});
}

}  // namespace Tradehall
