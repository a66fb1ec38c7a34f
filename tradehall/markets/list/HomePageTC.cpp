/*
 * Draws one row of a market list: name, tag, star and volume on the left, price and converted
 * price beside a coloured change badge on the right. bindName attaches a record and fills what
 * stays fixed, bindTicker fills the figures that move, and both ask for a new layout because
 * column widths depend on the texts. layoutRow then works from the right edge inwards and gives
 * the left side what remains. A long press opens a menu that adds or removes the pair as a
 * favourite, and the star is read back from the stored favourites. The PairRows helpers let a
 * table refresh its visible rows without a reload.
 */
#include "tradehall/markets/list/HomePageTC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kRowLeft = 20;
constexpr platform::CGFloat kBadgeWidth = 72;
constexpr platform::CGFloat kBadgeHeight = 32;
constexpr platform::CGFloat kBadgeRight = 16;
constexpr platform::CGFloat kPriceGap = 28;
constexpr platform::CGFloat kStarSide = 10;

std::shared_ptr<platform::UILabel> rowLabel(std::shared_ptr<platform::UIFont> font, std::string_view colour,
                                            platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(Keelbase::UIColorEx().named(colour));
    label->setTextAlignment(alignment);
    // Labels start with this placeholder, and hasNoQuote looks for the same text, so the two have
    // to stay equal.
    label->setText("--");
    return label;
}

}  // namespace

HomePageTC::HomePageTC(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    // The left-hand labels share a parent view, so layoutRow can position them from 0 and shift
    // them all with one frame.
    leftView_ = platform::UIView::create();
    leftView_->addSubview(nameLabel());
    leftView_->addSubview(starImg());
    leftView_->addSubview(tagView());
    leftView_->addSubview(dealLabel());
    const auto& content = contentView();
    content->addSubview(leftView_);
    content->addSubview(priceLabel());
    content->addSubview(rmbLabel());
    content->addSubview(amplitudeLabel());
    longPressGesture = std::make_shared<platform::UILongPressGestureRecognizer>([this](platform::UIGestureRecognizer&) {
        // The recogniser lives in the row's own content view, so the row outlives it.
        longCell();
    });
    longPressGesture->minimumPressDuration = 0.6;
    content->addGestureRecognizer(longPressGesture);
}

// This getter and the ones below build their view on first use and return the same one afterwards,
// so no caller depends on the order of construction.
const std::shared_ptr<platform::UILabel>& HomePageTC::nameLabel() {
    if (!nameLabel_) nameLabel_ = rowLabel(Keelbase::UIFontEx::bold(16), "bText1", platform::NSTextAlignment::left);
    return nameLabel_;
}

const std::shared_ptr<platform::UIImageView>& HomePageTC::starImg() {
    if (!starImg_) {
        starImg_ = platform::UIImageView::create();
        starImg_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
        starImg_->setImage(svgIconImage("public_favorites", false));
    }
    return starImg_;
}

const std::shared_ptr<EXTagView>& HomePageTC::tagView() {
    if (!tagView_) {
        tagView_ = EXTagView::makeStandard();
        // Hidden until bindName meets a record with a market tag; layoutRow skips a hidden tag.
        tagView_->setHidden(true);
    }
    return tagView_;
}

const std::shared_ptr<platform::UILabel>& HomePageTC::dealLabel() {
    if (!dealLabel_) dealLabel_ = rowLabel(Keelbase::UIFontEx::medium(12), "bText2", platform::NSTextAlignment::left);
    return dealLabel_;
}

const std::shared_ptr<platform::UILabel>& HomePageTC::priceLabel() {
    if (!priceLabel_) {
        priceLabel_ = rowLabel(Keelbase::UIFontEx::bold(16), "bText1", platform::NSTextAlignment::right);
    }
    return priceLabel_;
}

const std::shared_ptr<platform::UILabel>& HomePageTC::rmbLabel() {
    if (!rmbLabel_) rmbLabel_ = rowLabel(Keelbase::UIFontEx::medium(12), "bText2", platform::NSTextAlignment::right);
    return rmbLabel_;
}

const std::shared_ptr<platform::UILabel>& HomePageTC::amplitudeLabel() {
    if (!amplitudeLabel_) {
        amplitudeLabel_ = rowLabel(Keelbase::UIFontEx::medium(14), "bText1", platform::NSTextAlignment::center);
        // White replaces the named colour only until bindTicker picks a text colour for the
        // badge's background.
        amplitudeLabel_->setTextColor(platform::UIColor::whiteColor());
        amplitudeLabel_->layer()->setCornerRadius(4);
        // Without clipping, content could draw past the rounded corners.
        amplitudeLabel_->setClipsToBounds(true);
    }
    return amplitudeLabel_;
}

// Has to run before anything that reads `entity`, such as layout, the star or the menu. The record
// must not be null, as it is dereferenced right away.
void HomePageTC::bindName(const std::shared_ptr<CoinDetailsEntity>& record) {
    // Set first, because updateStar looks the star up by this record's symbol.
    entity = record;
    updateStar();
    std::string shown = record->name;
    if (!record->name.empty()) {
        const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(record->name);
        // The display name is used only when the lookup gives a real pair with a name; otherwise
        // the row falls back to the record's own name.
        if (pair && *pair && !(*pair)->name.empty()) shown = (*pair)->showName;
    }
    Keelbase::setCoinMap(*nameLabel(), shown, Keelbase::UIColorEx().bText1(), Keelbase::UIFontEx::medium(16),
                         Keelbase::UIColorEx().bText2(), Keelbase::UIFontEx::medium(12), 2);
    // Both branches set the hidden state, since a reused cell may still show the tag of the record
    // it held before.
    if (!record->marketTag.empty()) {
        tagView()->setHidden(false);
        tagView()->setText(record->marketTag);
        tagView()->adjustBaseline(1, 4);
    } else {
        tagView()->setHidden(true);
    }
    setNeedsLayout();
}

// Copies ready-made texts from the record and does not touch `entity`, so it can run for each
// ticker without redoing the name, tag or star.
void HomePageTC::bindTicker(const CoinDetailsEntity& record) {
    dealLabel()->setText(Keelbase::localized("common_text_dayVolume") + " " + record.vol);
    rmbLabel()->setText(record.rmb);
    priceLabel()->setText(record.close);
    amplitudeLabel()->setText(record.rose);
    // The text colour is worked out from the background, so it needs a new value only when the
    // background changes.
    if (amplitudeLabel()->backgroundColor() != record.backColor) {
        amplitudeLabel()->setBackgroundColor(record.backColor);
        amplitudeLabel()->setTextColor(Keelbase::titleColorOn(record.backColor));
    }
    // The price column is as wide as its longest figure: a longer one needs the row laid out again.
    setNeedsLayout();
}

void HomePageTC::updateStar() {
    const auto favourites = XUserDefault::getCollectionCoinMap();
    const bool starred = std::find(favourites.begin(), favourites.end(), entity->symbol) != favourites.end();
    starImg()->setHidden(!starred);
    // The star's visibility moves the volume label, so hiding or showing it needs a new layout
    // too.
    setNeedsLayout();
}

// The title names what the tap will do, so it depends on whether the pair is stored as a favourite
// at this moment.
PopMenuItem HomePageTC::favoriteMenuItem() {
    const auto favourites = XUserDefault::getCollectionCoinMap();
    const bool starred = std::find(favourites.begin(), favourites.end(), entity->symbol) != favourites.end();
    return PopMenuItem{Keelbase::localized(starred ? "market_str_1" : "market_str_2"),
                       Keelbase::ThemeFont::BodyMedium(), PopMenuType::add};
}

void HomePageTC::longCell() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::card2());
    const auto item = favoriteMenuItem();
    // The current state is read back from the item's title, so the two localized titles must
    // differ; if they were equal, each press would count as a removal.
    const bool starred = item.name == Keelbase::localized("market_str_1");
    const auto& menu = EXPopMenuView::memuView();
    std::weak_ptr<HomePageTC> weak = std::static_pointer_cast<HomePageTC>(shared_from_this());
    // `starred` is fixed when the menu opens, so the choice does what the title said even if the
    // favourites change meanwhile.
    menu->pop(shared_from_this(), {item}, [weak, starred](const PopMenuItem&) {
        if (auto self = weak.lock()) self->toggleFavorite(starred);
    });
    // Undoes the highlight set at the start of the press once the menu has ended.
    menu->dismissend = [weak] {
        if (auto self = weak.lock()) self->contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    };
}

// `isFavorite` is the state before the change: true removes the pair, false adds it.
void HomePageTC::toggleFavorite(bool isFavorite) {
    CoinMapEntity pair;
    pair.symbol = entity->symbol;
    std::weak_ptr<HomePageTC> weak = std::static_pointer_cast<HomePageTC>(shared_from_this());
    vm->updateFavorites(isFavorite ? UserSymbolsAction::remove : UserSymbolsAction::add, {pair}, [weak](bool ok) {
        // On failure the star stays as it was. On success updateStar reads the stored favourites
        // for the record the cell holds by then, so a cell reused during the request still shows
        // its own star.
        if (!ok) return;
        if (auto self = weak.lock()) self->updateStar();
    });
}

FavoriteTC::FavoriteTC(const std::string& reuseIdentifier) : HomePageTC(reuseIdentifier) {
    starImg()->setHidden(true);
}

// Hands the pressed record to the owner instead of opening the menu; with no block set the press
// does nothing.
void FavoriteTC::longCell() {
    if (longCellBlock) longCellBlock(entity);
}

// True when either text is empty or when both are still the placeholder. A price of "--" beside a
// change of "0.00%" gives false, since one real figure is enough.
bool HomePageTC::hasNoQuote() {
    const auto& price = priceLabel()->text();
    const auto& change = amplitudeLabel()->text();
    if (price.empty() || change.empty()) return true;
    if (price != "--") return false;
    return change == "--";
}

void HomePageTC::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    // Runs after the base class, so the content view's bounds read in layoutRow are current.
    layoutRow();
}

// Works from the right edge inwards. In a row 375 wide the badge starts at 375 - 16 - 72 = 287 and
// the price column ends at 259; with figures 80 wide, the left side gets 259 - 80 - 4 - 20 = 155.
void HomePageTC::layoutRow() {
    const auto bounds = contentView()->bounds();
    const platform::CGFloat midY = bounds.size.height / 2;
    const platform::CGFloat badgeX = bounds.size.width - kBadgeRight - kBadgeWidth;
    amplitudeLabel()->setFrame({badgeX, midY - kBadgeHeight / 2, kBadgeWidth, kBadgeHeight});

    const platform::CGFloat top = midY - 19;
    const platform::CGFloat priceRight = badgeX - kPriceGap;
    const auto priceSize = priceLabel()->sizeThatFits({priceRight, 20});
    const auto rmbSize = rmbLabel()->sizeThatFits({priceRight, 16});
    // Both figures get the width of the wider one, so the shorter is not cut and both end at the
    // same right edge.
    const platform::CGFloat priceWidth = std::max(priceSize.width, rmbSize.width);
    priceLabel()->setFrame({priceRight - priceWidth, top, priceWidth, 20});
    rmbLabel()->setFrame({priceRight - priceWidth, top + 20, priceWidth, 16});

    // Very wide figures or a narrow row could make this negative, so it stops at 0.
    const platform::CGFloat leftWidth = std::max<platform::CGFloat>(0, priceRight - priceWidth - 4 - kRowLeft);
    leftView_->setFrame({kRowLeft, top, leftWidth, 38});
    // The name gets at least the record's nameWidth but never more than the left side has. A
    // nameWidth of 60 over a fitted 48 gives 60, or 50 if only 50 is left.
    const platform::CGFloat nameWidth =
        std::min(leftWidth, std::max(entity->nameWidth, nameLabel()->sizeThatFits({leftWidth, 20}).width));
    nameLabel()->setFrame({0, 0, nameWidth, 20});
    if (!tagView()->isHidden()) {
        const auto tag = tagView()->frame().size;
        // Centred on the 20 high name line: a tag 14 high starts at 10 - 7 = 3.
        tagView()->setFrame({nameWidth + 4, 10 - tag.height / 2, tag.width, tag.height});
    }
    // Centred on the 16 high volume line, which starts at 20: 20 + (16 - 10) / 2 = 23.
    starImg()->setFrame({0, 20 + (16 - kStarSide) / 2, kStarSide, kStarSide});
    // A visible star takes 10 and leaves a gap of 5 before the volume; a hidden one gives its
    // space back.
    const platform::CGFloat dealX = starImg()->isHidden() ? 0 : 15;
    dealLabel()->setFrame({dealX, 20, std::max<platform::CGFloat>(0, leftWidth - dealX), 16});
}

namespace PairRows {

// Keeps only section 0, the section rebind looks its rows up in.
std::vector<int> visibleRows(platform::UITableView& table) {
    std::vector<int> rows;
    for (const auto& path : table.indexPathsForVisibleRows()) {
        if (path.section == 0) rows.push_back(path.row);
    }
    return rows;
}

void rebind(platform::UITableView& table, int row, const std::shared_ptr<CoinDetailsEntity>& record) {
    auto cell = std::dynamic_pointer_cast<HomePageTC>(
        table.cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
    // A row scrolled off screen has no cell, and a cell of another class fails the cast. Both are
    // skipped, since a row is bound anew when it comes back.
    if (!cell) return;
    // A ticker changes figures only: a cell that shows the record keeps its name, star and tag.
    if (cell->entity != record) cell->bindName(record);
    cell->bindTicker(*record);
}

// Fills a record from the latest review data, looked up by symbol. The record stays unchanged when
// no review has arrived or when the review lacks its symbol.
void fillFromReview(CoinDetailsEntity& record) {
    const auto review = EXMarketReqVm::shared()->rx_wsReviewData.value();
    if (!review) return;
    if (const auto* tick = review->find(record.symbol)) {
        record.updateModelWithTicker(EXTickerModel::fromDictionary(*tick));
    }
}

}  // namespace PairRows

}  // namespace Tradehall
