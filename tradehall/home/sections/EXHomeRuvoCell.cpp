/*
 * Builds a two-column home section, with one banner on the left and, on the right, a second banner
 * above a sliding pager of referral pair cards. The section keeps its lists as optionals and hands
 * them down; the pager copies the coins into its own list, from which its cards are filled on
 * demand. A single live price skips that path: it is written into both lists and then into the
 * card, if there is one. A tap on a card opens a detail screen chosen by the current home mode.
 */
#include "tradehall/home/sections/EXHomeRuvoCell.hpp"

#include <algorithm>

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/home/EXHomeContractRecords.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeBanners.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

// 8% of the screen width, measured on the first call and kept for the life of the process: 30
// points on a 375-point screen. The corner radius and the layout both read it, so the icon stays a
// circle.
double referralIconSide() {
    static const double side = platform::UIScreen::mainScreen().bounds().size.width * 0.08;
    return side;
}

std::shared_ptr<platform::UILabel> cardLabel(double size, platform::UIFontWeight weight, const char* text) {
    auto label = platform::UILabel::create();
    label->setFont(platform::UIFont::systemFontOfSize(size, weight));
    label->setTextColor(Keelbase::themeColor("bText1"));
    label->setText(text);
    return label;
}

}  // namespace

// Digits are cut, not rounded. On a 375-point screen "12345.6789" becomes "12345.67", while
// "1234567.89" is first cut to "1234567." and then loses the trailing point.
std::string homeShortPrice(const std::string& close, double screenWidth) {
    if (screenWidth >= 414 || close.size() <= 8 || close.find('.') == std::string::npos) return close;
    std::string cut = close.substr(0, 8);
    if (cut.back() == '.') cut.pop_back();
    return cut;
}

// Card.

std::shared_ptr<EXReferralCoinPagerViewCell> EXReferralCoinPagerViewCell::create() {
    auto cell = std::make_shared<EXReferralCoinPagerViewCell>();
    cell->build();
    return cell;
}

void EXReferralCoinPagerViewCell::build() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    container = platform::UIView::create();
    imgV = platform::UIImageView::create();
    imgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    imgV->layer()->setCornerRadius(referralIconSide() / 2);
    imgV->setClipsToBounds(true);
    nameL = cardLabel(16, platform::UIFontWeight::bold, "--");
    nameL->setTextAlignment(platform::NSTextAlignment::center);
    titleContainer = platform::UIView::create();
    priceLabel = cardLabel(14, platform::UIFontWeight::medium, "--");
    amplitudeLabel = cardLabel(12, platform::UIFontWeight::bold, "--");
    amplitudeLabel->setTextColor(Keelbase::ThemekLine::up());
    amplitudeLabel->setTextAlignment(platform::NSTextAlignment::right);
    addSubview(container);
    container->addSubview(imgV);
    container->addSubview(nameL);
    container->addSubview(titleContainer);
    titleContainer->addSubview(priceLabel);
    titleContainer->addSubview(amplitudeLabel);
}

// The icon step runs before the test for an empty display name, so a card falling back to dashes
// has its icon updated too. The display name serves just as that test; the title is looked up from
// the pair's name.
void EXReferralCoinPagerViewCell::configure(const EXHomeTicker& model) {
    recommendModel = model;
    loadCoinIcon(model);
    if (model.showName.empty()) {
        nameL->setText("--");
        priceLabel->setText("--");
        amplitudeLabel->setText("--");
        setNeedsLayout();
        return;
    }
    nameL->setText(EXHomeLookups::pairShowName(model.name));
    if (model.backColor) amplitudeLabel->setTextColor(model.backColor);
    amplitudeLabel->setText(model.rose);
    priceLabel->setText(homeShortPrice(model.close, platform::UIScreen::mainScreen().bounds().size.width));
    // The price and change widths are measured from their texts during layout, so new texts need a
    // new pass.
    setNeedsLayout();
}

// Skips the search and the load while the card keeps the same coin, as each price update comes
// through here. The search goes by display name, so the coin found may have another name than the
// one asked for; remembering the searched name covers that case. The null test matters on a new
// card: its remembered name is empty and would match an empty coin name, leaving no coin set.
void EXReferralCoinPagerViewCell::loadCoinIcon(const EXHomeTicker& model) {
    // Also for a coin the store does not hold: its search found nothing before.
    if (coin && (coin->name == model.coinName || searchedCoin_ == model.coinName)) return;
    searchedCoin_ = model.coinName;
    coin = EXHomeLookups::coinShownAs(model.coinName);
    // A blank coin stands in for a failed search, so the icon can be read below and the next call
    // with this name returns early.
    if (!coin) coin = std::make_shared<CoinListEntity>();
    ++iconLoads;
    // A card handed a coin without an icon drops the last coin's picture.
    EXWebImage::load(imgV, coin->icon, nullptr);
}

void EXReferralCoinPagerViewCell::layoutSubviews() {
    platform::PagerViewCell::layoutSubviews();
    const auto b = bounds();
    const double side = referralIconSide();
    const double w = std::max(0.0, b.width() - 10);
    const double priceW = priceLabel->sizeThatFits({w, 20}).width;
    const double roseW = amplitudeLabel->sizeThatFits({w, 20}).width;
    // The price takes its width first and the change gets the rest. With 150 points available, a
    // 50-point price and a 40-point change make a centred row of 94; with 80 available the row is
    // 80 and the change is left 26.
    const double rowW = std::min(w, priceW + 4 + roseW);
    // Icon, gap, name, gap and price row: with a 30-point icon that is 81, matching the row's
    // offset of 63 plus its height of 18. A lower card shrinks the container, while the offsets
    // inside it stay fixed.
    const double h = std::min(std::max(0.0, b.height() - 10), side + 10 + 20 + 3 + 18);
    container->setFrame({(b.width() - w) / 2, (b.height() - h) / 2, w, h});
    imgV->setFrame({(w - side) / 2, 0, side, side});
    nameL->setFrame({0, side + 10, w, 20});
    titleContainer->setFrame({(w - rowW) / 2, side + 33, rowW, 18});
    priceLabel->setFrame({0, 0, std::min(priceW, rowW), 18});
    amplitudeLabel->setFrame({priceLabel->frame().maxX() + 4, 0, std::max(0.0, rowW - priceLabel->frame().maxX() - 4), 18});
}

// Referral pager.

std::shared_ptr<EXReferralCoinPagerView> EXReferralCoinPagerView::create() {
    // Building is a separate step because it calls shared_from_this, which needs a shared pointer
    // to own the view already; a constructor could not do it.
    auto view = std::make_shared<EXReferralCoinPagerView>();
    view->build();
    return view;
}

void EXReferralCoinPagerView::build() {
    banner = platform::PagerView::create();
    banner->setAutomaticSlidingInterval(kInterval);
    banner->isInfinite = true;
    banner->layer()->setCornerRadius(8);
    banner->setBackgroundColor(Keelbase::themeColor("bBg1"));
    banner->registerCell(kCellIdentifier, [] { return EXReferralCoinPagerViewCell::create(); });
    auto self = std::static_pointer_cast<EXReferralCoinPagerView>(shared_from_this());
    banner->dataSource = std::static_pointer_cast<platform::PagerViewDataSource>(self);
    banner->delegate = std::static_pointer_cast<platform::PagerViewDelegate>(self);
    bannerBg = platform::UIImageView::create(
        Keelbase::UIImageTheme::themeImageNamed(EXHomeViewModel::bannerPlaceholderImageName()));
    bannerBg->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    bannerBg->setHidden(true);
    pageControl = platform::UILabel::create();
    pageControl->setFont(Keelbase::ThemeFont::MinimumRegular());
    EXHomePagerRule::styleIndex(*pageControl);
    pageControl->setUserInteractionEnabled(false);
    pageControl->setHidden(true);
    addSubview(banner);
    // The placeholder lies inside the pager, hence its frame is taken from the pager's bounds.
    banner->addSubview(bannerBg);
    addSubview(pageControl);
}

// Pairs count as the same when their names match in number and order; a swapped order takes the
// full reload. The item count test sends an empty list there as well, although two empty lists
// compare equal: that path reveals the placeholder, and the short one would index into an empty
// list.
void EXReferralCoinPagerView::reloadCoins(const std::vector<EXHomeTicker>& coins) {
    const bool samePairs = banner->numberOfItems() > 0 &&
                           std::equal(coins.begin(), coins.end(), bannerModels.begin(), bannerModels.end(),
                                      [](const EXHomeTicker& a, const EXHomeTicker& b) { return a.name == b.name; });
    if (samePairs) {
        // New prices of the same pairs: the shown card is filled again, the slide goes on.
        bannerModels = coins;
        const int shown = banner->currentIndex();
        if (auto card = std::dynamic_pointer_cast<EXReferralCoinPagerViewCell>(banner->cellForItemAt(shown))) {
            card->configure(bannerModels[static_cast<std::size_t>(shown)]);
        }
        return;
    }
    // Stored before the pager is set up again, since the data source methods answer from this
    // list.
    bannerModels = coins;
    bannerBg->setHidden(!bannerModels.empty());
    // Its page label stays hidden: white on the card would not read.
    EXHomePagerRule::apply(*banner, bannerModels.size(), kInterval, nullptr);
}

// A reused card may still show another pair, so it is filled on each request. An index past the
// list throws instead of reading beyond it.
std::shared_ptr<platform::PagerViewCell> EXReferralCoinPagerView::cellForItemAt(platform::PagerView& pager, int index) {
    auto cell = pager.dequeueReusableCell(kCellIdentifier, index);
    if (auto card = std::dynamic_pointer_cast<EXReferralCoinPagerViewCell>(cell)) {
        card->configure(bannerModels.at(static_cast<std::size_t>(index)));
    }
    return cell;
}

void EXReferralCoinPagerView::willDisplay(platform::PagerView&, platform::PagerViewCell&, int index) {
    pageControl->setText(EXHomePagerRule::pageText(index, bannerModels.size()));
    setNeedsLayout();
}

// Does nothing for an index outside the list or without a navigation controller. In contract mode
// the ticker itself is mapped for the swap chart; otherwise the pair is looked up by name, and a
// blank pair is passed when the catalogue has none.
void EXReferralCoinPagerView::openDetail(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= bannerModels.size()) return;
    const auto& entry = bannerModels[static_cast<std::size_t>(index)];
    const auto host = hostController(*this);
    const auto nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    if (EXHomeViewModel::homeViewStatus() == HomeViewStatus::contract) {
        auto detail = Swap::EXSwapKLineDetailVC::create();
        detail->setItemModel(mapToBtItemModel(entry));
        nav->pushViewController(detail, true);
        return;
    }
    auto pair = EXHomeLookups::pairNamed(entry.name);
    EXScreenNavigator::shared().pushPairDetail(nav, pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

void EXReferralCoinPagerView::layoutSubviews() {
    banner->setFrame(bounds());
    bannerBg->setFrame(banner->bounds());
    pageControl->setFrame(EXHomePagerRule::indexFrame(*pageControl, bounds()));
}

// Section.

void EXHomeRuvoCell::onCreate() {
    setBackgroundColor(Keelbase::ThemeNav::bg());
    contentView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    bannerV = EXBannerView::create();
    bplanV = EXCoinPlanView::create();
    rV = EXReferralCoinPagerView::create();
    for (const auto& panel : std::vector<std::shared_ptr<platform::UIView>>{bannerV, bplanV, rV}) {
        panel->layer()->setCornerRadius(8);
        panel->setClipsToBounds(true);
        addSubview(panel);
    }
}

void EXHomeRuvoCell::updateCoinPlanBanner() {
    // Unset differs from empty: an unset list leaves the banner as it is, an empty one is still
    // passed on.
    if (!subBanner) return;
    bplanV->reloadBanners(*subBanner);
}

void EXHomeRuvoCell::configureReferralCoins() {
    if (!referralCoins) return;
    rV->reloadCoins(*referralCoins);
}

// Updates the section's list and the pager's copy, so that neither a later card fill nor another
// hand-over brings back the old price. The two sizes are checked separately because the pager may
// not have received the section's list yet.
void EXHomeRuvoCell::refreshReferralCoin(std::size_t index, const EXHomeTicker& entry) {
    if (!referralCoins || index >= referralCoins->size()) return;
    (*referralCoins)[index] = entry;
    if (index < rV->bannerModels.size()) rV->bannerModels[index] = entry;
    if (auto card = std::dynamic_pointer_cast<EXReferralCoinPagerViewCell>(rV->banner->cellForItemAt(int(index)))) {
        card->configure(entry);
    }
}

void EXHomeRuvoCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = bounds();
    // The 50 points are two outer margins of 20 and a gap of 10. A 375-point cell gives columns of
    // 162.5, the right one running from 192.5 to 355. At a height of 170 the right panels are 80
    // high, the lower starting at 90. The clamps keep sizes from going negative while the cell is
    // still too small.
    const double w = std::max(0.0, (b.width() - 50) / 2);
    const double half = std::max(0.0, (b.height() - 10) / 2);
    bannerV->setFrame({20, 0, w, b.height()});
    bplanV->setFrame({30 + w, 0, w, half});
    rV->setFrame({30 + w, half + 10, w, half});
}

}  // namespace Tradehall
