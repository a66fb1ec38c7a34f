/*
 * Shows recommended pairs as a horizontal strip of cards above a plain spacer. RecommendedView
 * supplies the collection with one card per entry of rowDatas, and a tap on a card opens that
 * pair's detail page. Each card picks its arrangement once, at construction, from the home status
 * and page style; binding then only changes texts and colours, and layoutSubviews places the
 * labels by hand for that arrangement. The strip reads its item size from the same home status
 * when it is built, so cards and strip both reflect the status at creation.
 */
#include "tradehall/home/sections/RecommendCVC.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

// The colour is a theme key resolved by themeColor, and the text is what the card shows until it
// is first bound.
std::shared_ptr<platform::UILabel> cardLabel(const platform::UIFontPtr& font, const char* colour, const char* text) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(Keelbase::themeColor(colour));
    label->setText(text);
    return label;
}

}  // namespace

RecommendCVC::RecommendCVC(const platform::CGRect& frame)
    : platform::UICollectionViewCell(frame),
      backView(platform::UIView::create()),
      nameLabel(cardLabel(Keelbase::ThemeFont::SecondaryRegular(), "label.colorLite", "")),
      priceLabel(cardLabel(Keelbase::ThemeFont::H3Medium(), "label.colorLite", "--")),
      rmbLabel(cardLabel(Keelbase::ThemeFont::SecondaryRegular(), "label.colorMedium", "--")),
      amplitudeLabel(cardLabel(Keelbase::ThemeFont::SecondaryRegular(), "label.colorMedium", "--")),
      titleContainer(platform::UIView::create()),
      hlineV(platform::UIView::create()) {
    contentView()->setBackgroundColor(Keelbase::themeColor("view.bg"));
    backView->setBackgroundColor(Keelbase::themeColor("view.bg"));
    titleContainer->setBackgroundColor(Keelbase::themeColor("view.bg"));
    amplitudeLabel->setTextAlignment(platform::NSTextAlignment::right);
    hlineV->setBackgroundColor(Keelbase::themeColor("view.seperator"));
    hlineV->setHidden(true);
    contentView()->addSubview(backView);
    // Chosen after the subviews exist, since the setup calls attach them. With Layout::none
    // neither setup runs: the labels can still be bound, but they have no parent and backView
    // stays empty.
    layout_ = chosenLayout();
    if (layout_ == Layout::column) setupColumnLayout();
    if (layout_ == Layout::centred) setupCenteredLayout();
}

// The home status outranks the page style, which is consulted only when the status is neither
// assetCard nor second.
RecommendCVC::Layout RecommendCVC::chosenLayout() {
    switch (EXHomeViewModel::homeViewStatus()) {
        case HomeViewStatus::assetCard:
            return Layout::none;
        case HomeViewStatus::second:
            return Layout::column;
        default:
            return EXHomeViewModel::homePageStyle() == HomePageStyle::second ? Layout::centred : Layout::column;
    }
}

// On screens narrower than 414 points, a price with a decimal point is cut to eight characters,
// without rounding: "12345.6789" becomes "12345.67". If the cut ends on the point, that goes too,
// so "1234567.89" becomes "1234567". Text of eight characters or fewer, or without a point, passes
// unchanged.
std::string RecommendCVC::shownPrice(const std::string& close, double screenWidth) {
    if (screenWidth >= 414 || close.size() <= 8 || close.find('.') == std::string::npos) return close;
    std::string cut = close.substr(0, 8);
    if (cut.back() == '.') cut.pop_back();
    return cut;
}

void RecommendCVC::setupColumnLayout() {
    backView->addSubview(titleContainer);
    titleContainer->addSubview(nameLabel);
    titleContainer->addSubview(amplitudeLabel);
    backView->addSubview(priceLabel);
    backView->addSubview(rmbLabel);
    backView->addSubview(hlineV);
    // Replaces the right alignment set in the constructor, so the change text starts directly
    // after the name instead of at the card's far edge.
    for (const auto& label : {amplitudeLabel, priceLabel, rmbLabel}) label->setTextAlignment(platform::NSTextAlignment::left);
}

void RecommendCVC::setupCenteredLayout() {
    // The casts give the list a single element type, because labels and the plain line view are
    // different pointer types. titleContainer is not used here, so all five views share backView's
    // coordinates.
    for (const auto& view : {std::static_pointer_cast<platform::UIView>(nameLabel), std::static_pointer_cast<platform::UIView>(priceLabel),
                             std::static_pointer_cast<platform::UIView>(rmbLabel),
                             std::static_pointer_cast<platform::UIView>(amplitudeLabel), hlineV})
        backView->addSubview(view);
    for (const auto& label : {nameLabel, priceLabel, rmbLabel, amplitudeLabel})
        label->setTextAlignment(platform::NSTextAlignment::center);
    nameLabel->setTextColor(Keelbase::themeColor("label.colorLite"));
    // Only this arrangement reveals the divider; the column one positions it but leaves it hidden.
    hlineV->setHidden(false);
}

void RecommendCVC::showDashes() {
    for (const auto& label : {nameLabel, priceLabel, rmbLabel, amplitudeLabel}) label->setText("--");
}

// Binds a ticker that already carries its display name; an empty name turns the whole card to
// dashes. A null backColor leaves the label colours as they are.
void RecommendCVC::configure(const EXHomeTicker& ticker) {
    if (ticker.showName.empty()) {
        showDashes();
        return;
    }
    nameLabel->setText(ticker.showName);
    rmbLabel->setText(ticker.rmb);
    amplitudeLabel->setText(ticker.rose);
    if (ticker.backColor) {
        amplitudeLabel->setTextColor(ticker.backColor);
        priceLabel->setTextColor(ticker.backColor);
    }
    priceLabel->setText(shownPrice(ticker.close, platform::UIScreen::mainScreen().bounds().size.width));
    // The change label starts where the name ends, so new text needs a new layout pass.
    setNeedsLayout();
}

// Unlike configure, this looks the display name up from the pair name, shows the close price
// uncut, and tints the price only under the second page style; the change text is tinted whenever
// a colour is given.
void RecommendCVC::configureEntity(const HomeRecommendedEntity& entity) {
    const std::string shown = EXHomeLookups::pairShowName(entity.name);
    if (shown.empty()) {
        showDashes();
        return;
    }
    nameLabel->setText(shown);
    rmbLabel->setText(entity.rmb);
    amplitudeLabel->setText(entity.rose);
    if (entity.backColor) amplitudeLabel->setTextColor(entity.backColor);
    if (entity.backColor && EXHomeViewModel::homePageStyle() == HomePageStyle::second)
        priceLabel->setTextColor(entity.backColor);
    priceLabel->setText(entity.close);
    setNeedsLayout();
}

void RecommendCVC::layoutSubviews() {
    platform::UICollectionViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    if (layout_ == Layout::column) {
        backView->setFrame(b);
        // Capped at the card width so a long name cannot push the change label outside. On a
        // 160-point card, a 60-point name leaves 100 points for the change; a name that fills the
        // card leaves it zero.
        const double nameW = std::min(nameLabel->sizeThatFits({w, 16}).width, w);
        titleContainer->setFrame({0, 0, w, 28});
        nameLabel->setFrame({0, 12, nameW, 16});
        amplitudeLabel->setFrame({nameW, 12, std::max(0.0, w - nameW), 16});
        priceLabel->setFrame({0, 32, std::max(0.0, w - 20), 22});
        rmbLabel->setFrame({0, 56, std::max(0.0, w - 20), 14});
        hlineV->setFrame({w - 0.5, (b.height() - 79) / 2, 0.5, 79});
    } else if (layout_ == Layout::centred) {
        // The content is a 107-point block centred vertically in the card, and the frames below
        // are relative to that block. The 79-point divider therefore starts at (107 - 79) / 2 =
        // 14.
        backView->setFrame({0, (b.height() - 107) / 2, w, 107});
        const double nameW = std::min(nameLabel->sizeThatFits({w, 14}).width, w);
        nameLabel->setFrame({0, 15, nameW, 14});
        priceLabel->setFrame({0, 34, w, 19});
        amplitudeLabel->setFrame({nameW, 58, std::max(0.0, w - nameW), 14});
        rmbLabel->setFrame({0, 77, w, 14});
        hlineV->setFrame({w - 0.5, (107 - 79) / 2.0, 0.5, 79});
    } else {
        backView->setFrame(b);
    }
}

std::shared_ptr<RecommendedView> RecommendedView::create(const platform::CGRect& frame) {
    // build() calls shared_from_this(), which needs an owning shared_ptr to exist already, so it
    // cannot run inside the constructor.
    auto view = std::make_shared<RecommendedView>(frame);
    view->build();
    return view;
}

// Gives both the size of one card and the height of the strip. The zero size for assetCard
// collapses the collection, leaving the spacer at the top.
platform::CGSize RecommendedView::collectionCCSize() {
    switch (EXHomeViewModel::homeViewStatus()) {
        case HomeViewStatus::second: return {129, 146};
        case HomeViewStatus::assetCard: return {0, 0};
        default: return {160, 80};
    }
}

void RecommendedView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    const auto size = collectionCCSize();
    auto layout = std::make_shared<platform::UICollectionViewFlowLayout>();
    layout->scrollDirection = platform::UICollectionViewScrollDirection::horizontal;
    layout->minimumLineSpacing = 0;
    layout->itemSize = size;
    collectionV = platform::UICollectionView::create(
        {0, 0, platform::UIScreen::mainScreen().bounds().size.width, size.height}, layout);
    collectionV->showsHorizontalScrollIndicator = false;
    collectionV->setBackgroundColor(Keelbase::ThemeView::bg());
    collectionV->registerClass<RecommendCVC>(RecommendCVC::kIdentifier);
    auto self = std::static_pointer_cast<RecommendedView>(shared_from_this());
    collectionV->setDataSource(std::static_pointer_cast<platform::UICollectionViewDataSource>(self));
    collectionV->setDelegate(std::static_pointer_cast<platform::UICollectionViewDelegate>(self));
    bottomV = platform::UIView::create();
    bottomV->setBackgroundColor(Keelbase::ThemeNav::bg());
    addSubview(collectionV);
    addSubview(bottomV);
}

void RecommendedView::layoutSubviews() {
    // The collection keeps the height build() gave it, and the spacer follows directly below: at
    // 146 for the second status, at 80 by default.
    const double top = collectionV->frame().size.height;
    bottomV->setFrame({0, top, bounds().width(), kSpacerHeight});
}

int RecommendedView::numberOfItemsInSection(platform::UICollectionView&, int) {
    return static_cast<int>(rowDatas.size());
}

std::shared_ptr<platform::UICollectionViewCell> RecommendedView::cellForItemAtIndexPath(
    platform::UICollectionView& collection, const platform::NSIndexPath& indexPath) {
    auto card = std::dynamic_pointer_cast<RecommendCVC>(collection.dequeueReusableCell(RecommendCVC::kIdentifier, indexPath));
    // A negative item wraps to a huge unsigned value, so the single upper bound check rejects it
    // as well. A card outside the data is returned without being bound.
    const auto i = static_cast<std::size_t>(indexPath.item());
    if (card && i < rowDatas.size()) card->configureEntity(rowDatas[i]);
    return card;
}

void RecommendedView::didSelectItemAtIndexPath(platform::UICollectionView&, const platform::NSIndexPath& indexPath) {
    const auto i = static_cast<std::size_t>(indexPath.item());
    if (i >= rowDatas.size()) return;
    // The view holds no controller of its own; the nearest one up the superview chain supplies the
    // navigation stack. Without either, the tap does nothing.
    const auto host = hostController(*this);
    const auto nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    auto pair = EXHomeLookups::pairNamed(rowDatas[i].name);
    // A name with no known pair still opens the page, with a default-constructed entity.
    EXScreenNavigator::shared().pushPairDetail(nav, pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

}  // namespace Tradehall
