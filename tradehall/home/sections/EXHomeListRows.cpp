/*
 * Draws the home rankings as three tables side by side in a paging scroll view, all served by one
 * cell that is their data source and delegate. For each page, switchArr decides whether its rows
 * are turnover rows ("deal") or ticker rows. A row gets its tag first and its entity second, since
 * the rank may be read from the tag. Ticker rows in the assetCard status also fetch recent bars
 * and draw a mini chart. Taps resolve the entity to a pair and push its detail screen, and a page
 * change is reported through slidingBlock.
 */
#include "tradehall/home/sections/EXHomeListRows.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/home/EXHomeViewModel.hpp"
#include "tradehall/home/sections/EXHomeKlineView.hpp"
#include "tradehall/home/sections/EXHomeRankCells.hpp"
#include "tradehall/home/sections/EXKlineWsVm.hpp"
#include "tradehall/home/sections/EXWebImage.hpp"

namespace Tradehall {

namespace {

double listScreenWidth() { return platform::UIScreen::mainScreen().bounds().size.width; }
// A third of what remains after 81 points: on a 375-point screen (375 - 81) / 3 = 98. Both kinds
// of row use it, so their columns line up.
double listNameWidth() { return (listScreenWidth() - 81) / 3; }

std::shared_ptr<platform::UILabel> listLabel(const Keelbase::FontPtr& font, const Keelbase::ThemeColor& colour,
                                             platform::NSTextAlignment alignment = platform::NSTextAlignment::left) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<platform::UILabel> rankLabelMade() {
    return listLabel(Keelbase::themeHNBoldItalicFont(14), Keelbase::ThemeLabel::colorDark(),
                     platform::NSTextAlignment::center);
}

std::shared_ptr<platform::UIView> separatorMade() {
    auto line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    return line;
}

}  // namespace

// Tags start at 1000 for the first row: 1000 shows "1", and 1002 shows "3" and is the last one in
// the highlight colour. A caller has to set the tag before it gets here.
void showRankFromTag(platform::UILabel& label, int tag) {
    label.setText(std::to_string(tag - 999));
    label.setTextColor(tag - 1000 <= 2 ? Keelbase::ThemekLine::up() : Keelbase::ThemeLabel::colorDark());
}

// Ticker row.

void EXHomeTC::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    rankLabel = rankLabelMade();
    nameLabel = platform::UILabel::create();
    volumeLabel = listLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    priceLabel = listLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    rmbLabel = listLabel(Keelbase::themeHNFont(12), Keelbase::ThemeLabel::colorMedium());
    amplitudeLabel = listLabel(Keelbase::themeHNBoldFont(14), platform::UIColor::whiteColor(),
                               platform::NSTextAlignment::center);
    amplitudeLabel->layer()->setCornerRadius(4);
    // The corner radius shapes the label's background only together with clipping.
    amplitudeLabel->setClipsToBounds(true);
    lineV = separatorMade();
    kLine = EXHomeKlineView::create();
    kLine->setBackgroundColor(Keelbase::ThemeView::bg());
    // The chart starts hidden; the compact variant or a drawing with bars reveals it.
    kLine->setHidden(true);
    wsVm = EXKlineWsVm::create();
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{rankLabel, nameLabel, volumeLabel, priceLabel,
                                                                          rmbLabel, amplitudeLabel, lineV, kLine})
        contentView()->addSubview(view);
    // This comes last because it changes views that must already exist.
    applyLayoutVariant();
}

// The status is read once, when the cell is created, and fixes the arrangement for the cell's
// life. The changes go one way, from the full row to the compact one, and nothing here undoes
// them.
void EXHomeTC::applyLayoutVariant() {
    compact_ = EXHomeViewModel::homeViewStatus() == HomeViewStatus::assetCard;
    if (!compact_) return;
    rankLabel->setHidden(true);
    volumeLabel->setHidden(true);
    lineV->setHidden(true);
    rmbLabel->setHidden(true);
    kLine->setHidden(false);
    amplitudeLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
}

void EXHomeTC::configure(const HomeListEntity& item) {
    // The copy is stored first, since the mini chart takes its symbol and its line colour from it,
    // the latter when the bars arrive.
    entity = item;
    // Serial numbers count from 1, so anything lower means none was given and the rank comes from
    // the row's tag. Given numbers 1 to 3 get the highlight colour and 4 the dark one, the same
    // split as for tags.
    if (item.app_serial_number < 1) {
        showRankFromTag(*rankLabel, tag());
    } else {
        rankLabel->setText(std::to_string(item.app_serial_number));
        rankLabel->setTextColor(item.app_serial_number > 3 ? Keelbase::ThemeLabel::colorDark()
                                                           : Keelbase::ThemekLine::up());
    }
    Keelbase::setCoinMap(*nameLabel, EXHomeLookups::pairShowName(item.name), Keelbase::themeColor("bText1"),
                         Keelbase::themeHNBoldFont(16), Keelbase::themeColor("bText2"), Keelbase::themeHNBoldFont(14), 0);
    volumeLabel->setText(LanguageTools::getString("common_text_dayVolume") + " " + item.vol);
    rmbLabel->setText(item.rmb);
    switch (EXHomeViewModel::homeViewStatus()) {
        case HomeViewStatus::standard:
        case HomeViewStatus::second:
            amplitudeLabel->setBackgroundColor(item.backColor);
            break;
        case HomeViewStatus::assetCard:
            // In this status the colour goes to the text instead of the background, and an entity
            // without a colour leaves the text colour as it is.
            if (item.backColor) amplitudeLabel->setTextColor(item.backColor);
            startMiniKline();
            break;
        case HomeViewStatus::contract:
            break;
    }
    amplitudeLabel->setText(item.rose);
    priceLabel->setText(item.close);
    setNeedsLayout();
}

// Runs on every configuration in the assetCard status, so a reused row switches to its new symbol.
// The symbol is set before the request, and the subscription is in place before connectHistory, so
// an answer can't arrive unheard.
void EXHomeTC::startMiniKline() {
    wsVm->kcandleType = "1min";
    wsVm->entity.symbol = entity.symbol;
    wsVm->resetSockets();
    // Replacing the bag drops the previous subscription; otherwise each reuse would add another
    // one and every answer would be drawn several times.
    historyBag_ = rx::DisposeBag();
    // The cell owns both the bag and wsVm, so a strong capture would keep the cell alive through
    // its own subscription.
    std::weak_ptr<EXHomeTC> weak = std::static_pointer_cast<EXHomeTC>(shared_from_this());
    historyBag_.insert(wsVm->kLineHistroyDatas.subscribe([weak](const std::pair<std::vector<KLineChartItem>, bool>& event) {
        if (auto self = weak.lock()) self->drawMiniKline(event.first);
    }));
    wsVm->connectHistory();
}

void EXHomeTC::drawMiniKline(const std::vector<KLineChartItem>& bars) {
    xdataarr.clear();
    ydataarr.clear();
    // Keeps the newest kMiniBars bars, taken from the end of the list. The comparison comes first
    // because the sizes are unsigned, and subtracting from a shorter list would wrap to a huge
    // index.
    const std::size_t first = bars.size() > kMiniBars ? bars.size() - kMiniBars : 0;
    for (std::size_t i = first; i < bars.size(); ++i) {
        xdataarr.push_back(bars[i].vol);
        ydataarr.push_back(bars[i].close);
    }
    // With no bars the chart is hidden, so a reused row doesn't go on showing the previous
    // symbol's line.
    if (xdataarr.empty() || ydataarr.empty()) {
        kLine->setHidden(true);
        return;
    }
    kLine->setHidden(false);
    kLine->view->drawLine(xdataarr, ydataarr);
    if (entity.backColor) kLine->view->setLineColor(entity.backColor);
}

// The name starts from the left, a 76-point column is held 15 points from the right edge, and the
// price fills the space between. At a width of 375 the full row puts the price at 36 + 98 + 10 =
// 144 with 375 - 101 - 144 = 130 points. Narrow rows clamp that width to zero instead of going
// negative.
void EXHomeTC::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    const double nameW = listNameWidth();
    kLine->setFrame({w - 15 - 76, 15, 76, 20});
    kLine->view->setFrame({0, 0, 76, 20});
    kLine->view->resetLayers();
    // In the compact row the chart, at y 15 to 35, sits above the percentage at 40 to 54 in the
    // same right column. Without a rank the name moves left to 15, so at 375 points the price
    // starts at 123 and is 151 wide.
    if (compact_) {
        nameLabel->setFrame({15, (b.height() - 19) / 2, nameW, 19});
        amplitudeLabel->setFrame({w - 15 - 76, 40, 76, 14});
        const double priceX = 15 + nameW + 10;
        priceLabel->setFrame({priceX, (b.height() - 19) / 2, std::max(0.0, w - 15 - 76 - 10 - priceX), 19});
        return;
    }
    rankLabel->setFrame({15, (b.height() - 17) / 2, 20, 17});
    nameLabel->setFrame({36, 10, nameW, 19});
    volumeLabel->setFrame({36, 31, nameW, 17});
    amplitudeLabel->setFrame({w - 15 - 76, (b.height() - 32) / 2, 76, 32});
    const double priceX = 36 + nameW + 10;
    const double priceW = std::max(0.0, w - 15 - 76 - 10 - priceX);
    priceLabel->setFrame({priceX, 10, priceW, 19});
    rmbLabel->setFrame({priceX, 33, priceW, 14});
    lineV->setFrame({15, b.height() - 0.5, std::max(0.0, w - 15), 0.5});
}

// Turnover row.

void EXHomeDealListTC::onCreate() {
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    contentView()->setBackgroundColor(Keelbase::themeColor("bBg1"));
    compact_ = EXHomeViewModel::homeViewStatus() == HomeViewStatus::assetCard;
    rankLabel = rankLabelMade();
    rankLabel->setHidden(compact_);
    nameLabel = listLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    priceLabel = listLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    turnoverLabel = listLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorHighlight(),
                              platform::NSTextAlignment::center);
    turnoverLabel->setBackgroundColor(Keelbase::ThemeTab::bg());
    turnoverLabel->layer()->setCornerRadius(4);
    turnoverLabel->setClipsToBounds(true);
    lineV = separatorMade();
    for (const auto& view :
         std::vector<std::shared_ptr<platform::UIView>>{rankLabel, nameLabel, priceLabel, turnoverLabel, lineV})
        contentView()->addSubview(view);
}

void EXHomeDealListTC::configure(const HomeListEntity& item) {
    // The raw symbol is the fallback name when the lookup finds no coin.
    std::string name = item.symbol;
    if (!name.empty()) {
        if (const auto coin = EXHomeLookups::coinNamed(name)) name = coin->showName;
    }
    nameLabel->setText(name);
    if (item.symbol.empty()) {
        priceLabel->setText("--");
    } else {
        const auto info = EXAppMarketManager::shared()->rateInfo(item.symbol);
        // An empty rate is formatted as zero with the rate's own precision, while "--" is kept for
        // an entity that has no symbol.
        priceLabel->setText(Keelbase::DecimalString1(info.rate.empty() ? "0" : info.rate, info.precision));
    }
    turnoverLabel->setText(item.volume);
    // The rank here comes from the tag alone; app_serial_number is not consulted.
    showRankFromTag(*rankLabel, tag());
}

void EXHomeDealListTC::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const auto b = contentView()->bounds();
    const double w = b.width();
    // Without the rank label the name starts at the margin, and the price moves left with it.
    const double nameX = compact_ ? 15 : 36;
    const double nameW = listNameWidth();
    rankLabel->setFrame({15, (b.height() - 17) / 2, 20, 17});
    nameLabel->setFrame({nameX, (b.height() - 17) / 2, nameW, 17});
    turnoverLabel->setFrame({w - 15 - 76, (b.height() - 32) / 2, 76, 32});
    const double priceX = nameX + nameW + 10;
    priceLabel->setFrame({priceX, (b.height() - 17) / 2, std::max(0.0, w - 15 - 76 - 10 - priceX), 17});
    lineV->setFrame({15, b.height() - 0.5, std::max(0.0, w - 15), 0.5});
}

// The three-page list.

void EXHomeListTC::onCreate() {
    const double w = listScreenWidth();
    setBackgroundColor(Keelbase::ThemeView::bg());
    scrollView = platform::UIScrollView::create();
    scrollView->setFrame({0, 0, w, kPageHeight});
    scrollView->setContentSize({3 * w, kPageHeight});
    scrollView->setPagingEnabled(true);
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->setBackgroundColor(Keelbase::ThemeView::bg());
    scrollView->bounces = false;
    contentView()->addSubview(scrollView);
    // The casts below need a shared_ptr to this cell, so the wiring happens here and not in a
    // constructor.
    auto self = std::static_pointer_cast<EXHomeListTC>(shared_from_this());
    scrollView->setDelegate(std::static_pointer_cast<platform::UIScrollViewDelegate>(
        std::static_pointer_cast<platform::UITableViewDelegate>(self)));
    int k = 0;
    // Page k sits at k times the screen width, at 0, 375 and 750 on a 375-point screen, which is
    // what currentPage relies on.
    for (auto* slot : {&tableView1, &tableView2, &tableView3}) {
        auto table = platform::UITableView::create({k * w, 0, w, kPageHeight});
        // Each table registers both kinds of cell, because switchArr is read per row and may give
        // a page either kind.
        EXBaseCell::registerIn<EXHomeTC>(*table);
        EXBaseCell::registerIn<EXHomeDealListTC>(*table);
        table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
        table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
        table->setBackgroundColor(Keelbase::ThemeView::bg());
        table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        // The tables don't scroll by themselves, so the rows shown have to fit into kPageHeight.
        table->setScrollEnabled(false);
        scrollView->addSubview(table);
        *slot = table;
        ++k;
    }
}

// Tables are told apart by address; -1 stands for one that isn't among the three, and callers must
// handle it before indexing.
int EXHomeListTC::tableIndex(const platform::UITableView& table) const {
    if (&table == tableView1.get()) return 0;
    if (&table == tableView2.get()) return 1;
    if (&table == tableView3.get()) return 2;
    return -1;
}

// Returns a pointer into this cell's own lists, not a copy, so it shouldn't be kept; an unknown
// table gives null.
const std::vector<std::shared_ptr<HomeListEntity>>* EXHomeListTC::rowsOf(const platform::UITableView& table) const {
    switch (tableIndex(table)) {
        case 0: return &tableViewRowData1;
        case 1: return &tableViewRowData2;
        case 2: return &tableViewRowData3;
        default: return nullptr;
    }
}

int EXHomeListTC::numberOfRowsInSection(platform::UITableView& table, int) {
    const auto* rows = rowsOf(table);
    // Rows past kMaxRows stay in the list but are never shown.
    return rows ? std::min(static_cast<int>(rows->size()), kMaxRows) : 0;
}

platform::UITableViewCellPtr EXHomeListTC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                 const platform::NSIndexPath& indexPath) {
    const auto* rows = rowsOf(table);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The clamp turns an unknown table's -1 into 0; cast to an unsigned index, it would otherwise
    // be far out of range.
    const bool deal = switchArr[static_cast<std::size_t>(std::max(0, tableIndex(table)))] == "deal";
    if (deal) {
        auto cell = std::static_pointer_cast<EXHomeDealListTC>(
            table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeDealListTC>::reuseIdentifier(), indexPath));
        // The tag goes in before configure, which turns it into the rank: row 0 gets 1000 and
        // shows "1".
        cell->setTag(1000 + indexPath.row);
        if (rows && row < rows->size() && (*rows)[row]) cell->configure(*(*rows)[row]);
        return cell;
    }
    auto cell = std::static_pointer_cast<EXHomeTC>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXHomeTC>::reuseIdentifier(), indexPath));
    cell->setTag(1000 + indexPath.row);
    // A null or missing entry still yields a cell, as the table needs one, but it isn't
    // configured.
    if (rows && row < rows->size() && (*rows)[row]) cell->configure(*(*rows)[row]);
    return cell;
}

// The division is truncated, so the page changes only once its left edge is reached: at 375 points
// an offset of 374 is still page 0, and 750 is page 2. A zero width gives page 0 instead of a
// division by zero.
int EXHomeListTC::currentPage() const {
    const double w = listScreenWidth();
    return w > 0 ? static_cast<int>(scrollView->contentOffset().x / w) : 0;
}

void EXHomeListTC::pageCameToRest() {
    if (slidingBlock) slidingBlock(currentPage());
}

// The row comes from the tapped table, but the kind of page comes from the scroll position, so
// both are checked against their ranges before use.
void EXHomeListTC::didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    const auto* rows = rowsOf(table);
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (!rows || row >= rows->size() || !(*rows)[row]) return;
    const int page = currentPage();
    if (page < 0 || page >= static_cast<int>(switchArr.size())) return;
    const auto& entry = *(*rows)[row];
    // On a "deal" page the entry's name is looked up as a coin, on the others as a pair.
    CoinMapPtr pair = switchArr[static_cast<std::size_t>(page)] == "deal"
                          ? EXAppMarketManager::shared()->pairForCoin(entry.name)
                          : EXHomeLookups::pairNamed(entry.name);
    const auto host = hostController(*this);
    const auto nav = host ? host->navigationController() : nullptr;
    // A cell outside a navigation stack ignores the tap. A pair that isn't found doesn't stop the
    // push; the screen then gets a default CoinMapEntity.
    if (!nav) return;
    EXScreenNavigator::shared().pushPairDetail(nav, pair ? *pair : CoinMapEntity{}, KLineAccountType::coin);
}

}  // namespace Tradehall
