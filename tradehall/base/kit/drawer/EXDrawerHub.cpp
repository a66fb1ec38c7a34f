/*
 * Builds a side drawer that lists trading pairs by tab, filters them by search text and keeps
 * their prices live. A tab choice ends in selectZone, which rebuilds the rows through reloadRows
 * and candidatePairs, derives the ticker channels from those rows and renews the hold on them.
 * Ticker messages come back through applyTicker, which updates the row object and refills its
 * cell. The tab index ties it together: index 0 is the favourites, and the zones follow in the
 * order zoneNames gives. Setup needs a drawer already owned by a shared_ptr, so make runs it after
 * construction.
 */
#include "tradehall/base/kit/drawer/EXDrawerHub.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "libs/rx/UIBindings.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "libs/segmentedtitle/SegmentedTitleDataSource.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/UserSymbolsVM.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/drawer/EXTransactionDrawerTC.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// Works on its own copy, so the caller's text keeps its case.
std::string drawerLowered(std::string text) {
    // The character passes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Returns null for fiat and contract; setupViews then leaves the heading without a text.
const char* drawerHeadingKey(HubNavType type) {
    switch (type) {
        case HubNavType::trade:
            return "mainTab_text_transaction";
        case HubNavType::lever:
            return "contract_action_lever";
        case HubNavType::quant:
            return "quant_grid_title";
        case HubNavType::fiat:
        case HubNavType::contract:
            break;
    }
    return nullptr;
}

bool drawerHasZones(HubNavType type) {
    return type == HubNavType::trade || type == HubNavType::lever || type == HubNavType::quant;
}

// A std::map iterates in key order, so these names come out sorted: zones stored as "USDT", "BTC"
// and "ETH" give BTC, ETH, USDT.
std::vector<std::string> drawerKeys(const std::map<std::string, CoinMapList, std::less<>>& zones) {
    std::vector<std::string> keys;
    keys.reserve(zones.size());
    for (const auto& [name, pairs] : zones) keys.push_back(name);
    return keys;
}

// A tab shows the coin's display name when a coin carries the zone's name.
std::string drawerZoneTitle(const std::string& zone) {
    // An empty zone would otherwise match a coin with an empty name and take over its display
    // name.
    if (zone.empty()) return zone;
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    // coinList is searched before followCoinList and the first match wins; a zone that matches no
    // coin keeps its raw name.
    for (const auto* list : {&vm.coinList, &vm.followCoinList}) {
        for (const auto& coin : *list) {
            if (coin && coin->name == zone) return coin->showName;
        }
    }
    return zone;
}

}  // namespace

// --- Search bar ---

std::shared_ptr<EXDrawerSearchBar> EXDrawerSearchBar::create() {
    auto bar = std::make_shared<EXDrawerSearchBar>();
    // Added once the bar is shared, so that they know it as their superview.
    bar->addSubview(bar->searchIcon_);
    bar->addSubview(bar->searchField_);
    return bar;
}

// The subviews are made here but attached in create, so a bar built by the constructor alone shows
// neither of them. The radius of 17 is half the 34 points that the drawer gives the bar, which
// makes its ends fully round.
EXDrawerSearchBar::EXDrawerSearchBar() {
    searchIcon_ = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("public_search"));
    searchIcon_->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    searchField_ = platform::UITextField::create();
    setBackgroundColor(Keelbase::UIColorEx().bCard());
    layer()->setCornerRadius(17);
    setClipsToBounds(true);
}

// The icon is centred vertically: at a height of 34 it starts at (34 - 16) / 2 = 9. The field
// starts at 32, 6 points after the icon's right edge at 26, and ends 8 points before the bar's
// edge. A bar narrower than 40 gives the field zero width, not a negative one.
void EXDrawerSearchBar::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    searchIcon_->setFrame({10, (size.height - 16) / 2, 16, 16});
    searchField_->setFrame({32, 0, std::max<platform::CGFloat>(0, size.width - 40), size.height});
}

// --- Drawer ---

EXDrawerHub::EXDrawerHub() = default;

EXDrawerHub::~EXDrawerHub() = default;

// The order matters. The kline flag, background and kind are set first because setupViews reads
// them for colours, heading and tabs. The rows are then filled for currentIdx 0, the favourites,
// until a tab is selected by the first layout or by the host. No ticker channels are held at this
// stage.
std::shared_ptr<EXDrawerHub> EXDrawerHub::make(HubNavType drawerType, const std::string& symbol, bool fromKline) {
    auto drawer = std::make_shared<EXDrawerHub>();
    drawer->fromKline_ = fromKline;
    Keelbase::setFromKline(*drawer, fromKline);
    drawer->setBackgroundColor(fromKline ? std::shared_ptr<platform::UIColor>(Keelbase::ThemekLine::viewBg())
                                         : std::shared_ptr<platform::UIColor>(Keelbase::ThemeView::bg()));
    drawer->drawerType = drawerType;
    drawer->symbol = symbol;
    drawer->setupViews();
    drawer->reloadRows();
    drawer->bindSearch();
    drawer->bindStream();
    return drawer;
}

const std::shared_ptr<platform::UILabel>& EXDrawerHub::titleLabel() {
    if (!titleLabel_) titleLabel_ = platform::UILabel::create();
    return titleLabel_;
}

// Created on first use with the cell class registered at once, so cellForRowAtIndexPath can
// dequeue by that identifier.
const std::shared_ptr<platform::UITableView>& EXDrawerHub::drawerTable() {
    if (!drawerTable_) {
        drawerTable_ = platform::UITableView::create();
        drawerTable_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        drawerTable_->rowHeight = kRowHeight;
        drawerTable_->registerCell(EXTransactionDrawerTC::kReuseIdentifier,
                                   [](const std::string& identifier) -> platform::UITableViewCellPtr {
                                       return std::make_shared<EXTransactionDrawerTC>(identifier);
                                   });
    }
    return drawerTable_;
}

const std::shared_ptr<platform::UIView>& EXDrawerHub::lineV() {
    if (!lineV_) {
        lineV_ = platform::UIView::create();
        lineV_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return lineV_;
}

const std::shared_ptr<EXDrawerSearchBar>& EXDrawerHub::drawerSearchBar() {
    if (!drawerSearchBar_) drawerSearchBar_ = EXDrawerSearchBar::create();
    return drawerSearchBar_;
}

// Trade follows the order of marketSort, while lever and quant follow the sorted map keys.
// setupViews builds the tab titles from this list and reloadRows turns a tab index back into a
// zone with it, so both have to use the same order.
std::vector<std::string> EXDrawerHub::zoneNames() const {
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    switch (drawerType) {
        case HubNavType::trade:
            return vm.marketModel.marketSort;
        case HubNavType::lever:
            return drawerKeys(vm.leverMarket);
        case HubNavType::quant:
            return drawerKeys(vm.quantMarket);
        case HubNavType::fiat:
        case HubNavType::contract:
            break;
    }
    return {};
}

void EXDrawerHub::setupViews() {
    const bool kline = fromKline_;
    titleLabel()->setFont(Keelbase::ThemeFont::H2Medium());
    titleLabel()->setTextColor(kline ? Keelbase::ThemekLine::labcolorLite() : Keelbase::ThemeLabel::colorLite());
    if (const char* key = drawerHeadingKey(drawerType)) titleLabel()->setText(Keelbase::localized(key));

    // The titles are display names, while reloadRows looks zones up by raw name. The two lists
    // match by position, so a title left out or moved here would make a tab show another zone's
    // pairs.
    titleNames = {Keelbase::localized("market_text_customZone")};
    for (const auto& zone : zoneNames()) titleNames.push_back(drawerZoneTitle(zone));

    auto titles = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    titles->titles = titleNames;
    titles->titleNormalColor = Keelbase::UIColorEx().bText1();
    titles->titleSelectedColor = Keelbase::UIColorEx().bText1();
    titles->titleNormalFont = Keelbase::ThemeFont::BodyRegular();
    titles->titleSelectedFont = Keelbase::ThemeFont::BodyRegular();
    titles->isItemSpacingAverageEnabled = false;
    titles->itemSpacing = 0;
    titles->itemWidthIncrement = 30;
    auto indicator = segmentedtitle::SegmentedIndicatorLineView::make<segmentedtitle::SegmentedIndicatorLineView>();
    indicator->indicatorWidth = 20;
    indicator->indicatorHeight = 4;
    indicator->indicatorColor = Keelbase::UIColorEx().named("bText1");
    pageTitleView_ = segmentedtitle::SegmentedTitleView::create();
    pageTitleView_->setBackgroundColor(backgroundColor());
    pageTitleView_->setDataSource(titles);
    pageTitleView_->setIndicators({indicator});
    // initialZoneIndex reads the size of titleNames, so the titles have to be filled before this
    // point.
    pageTitleView_->defaultSelectedIndex = initialZoneIndex();
    // The cast goes down to the drawer first, because the view base and the delegate interface are
    // unrelated types and a static cast needs the class that inherits both.
    pageTitleView_->delegate = std::static_pointer_cast<segmentedtitle::SegmentedTitleViewDelegate>(
        std::static_pointer_cast<EXDrawerHub>(shared_from_this()));
    pageTitleView_->reloadData();
    tabSeparator_ = platform::UIView::create();
    tabSeparator_->setBackgroundColor(Keelbase::ThemeView::seperator());
    pageTitleView_->addSubview(tabSeparator_);

    const auto& field = drawerSearchBar()->searchField();
    field->setTintColor(kline ? Keelbase::ThemekLine::labcolorMedium() : Keelbase::ThemeLabel::colorMedium());
    field->setAttributedPlaceholder(platform::NSAttributedString::create(
        Keelbase::localized("assets_action_search"),
        {.font = Keelbase::ThemeFont::getFont(14, platform::UIFontWeight::regular),
         .foregroundColor = kline ? Keelbase::ThemekLine::labcolorDark() : Keelbase::ThemeLabel::colorDark()}));
    field->setTextColor(kline ? Keelbase::ThemekLine::labcolorMedium() : Keelbase::ThemeLabel::colorMedium());
    field->setFont(Keelbase::ThemeFont::BodyRegular());
    field->setClearButtonMode(platform::UITextFieldViewMode::whileEditing);

    auto self = std::static_pointer_cast<EXDrawerHub>(shared_from_this());
    const auto& table = drawerTable();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    Keelbase::setFromKline(*table, kline);
    table->setBackgroundColor(backgroundColor());
    emptydata::setEmptyDataSetSource(*table, std::static_pointer_cast<emptydata::EmptyDataSetSource>(self));
    emptydata::setEmptyDataSetDelegate(*table, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(self));

    addSubview(titleLabel());
    addSubview(drawerSearchBar());
    addSubview(pageTitleView_);
    addSubview(lineV());
    addSubview(table);
}

// Stacks the parts from top to bottom. With a status bar of height S and the default menuBarHeight
// of 40, the heading starts at S, the search bar at S + 56, the tabs at S + 96, the line at S +
// 136 and the table at S + 136.5. The table takes the height that remains, at least zero.
void EXDrawerHub::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    platform::CGFloat y = STATUS_BAR_HEIGHT();
    titleLabel()->setFrame({15, y, std::max<platform::CGFloat>(0, size.width - 30), 30});
    y += 30 + 26;
    drawerSearchBar()->setFrame({16, y, std::max<platform::CGFloat>(0, size.width - 32), 34});
    y += 34 + 6;
    pageTitleView_->setFrame({0, y, size.width, menuBarHeight});
    // The separator is a child of the tab bar, so its position is relative to that bar: 39.5 for a
    // height of 40, along the bottom edge.
    tabSeparator_->setFrame({0, menuBarHeight - 0.5, size.width, 0.5});
    y += menuBarHeight;
    lineV()->setFrame({0, y, size.width, 0.5});
    y += 0.5;
    drawerTable()->setFrame({0, y, size.width, std::max<platform::CGFloat>(0, size.height - y)});
    // The tab bar reports its initial tab once it has been laid out.
    if (!reportedInitialZone_ && size.width > 0) {
        // Set before the call so that a layout pass started by the switch can't run the initial
        // selection again.
        reportedInitialZone_ = true;
        selectZone(pageTitleView_->selectedIndex());
    }
}

// With no favourites and the titles {favourites, USDT} this gives 1. With the favourites tab alone
// it stays 0, since index 1 would lie past the end.
int EXDrawerHub::initialZoneIndex() const {
    return XUserDefault::getCollectionCoinMap().empty() && titleNames.size() > 1 ? 1 : 0;
}

// Takes the raw zone name, or the localized favourites title for tab 0, and returns the pairs
// before the visibility and search filters of reloadRows. Fiat and contract give an empty list
// even for the favourites.
CoinMapList EXDrawerHub::candidatePairs(const std::string& zone) const {
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    const std::string favouritesTitle = Keelbase::localized("market_text_customZone");
    auto favourites = [&] {
        CoinMapList pairs;
        // The result keeps the order in which the favourites were stored. Symbols are compared
        // without regard to case, and a favourite that has no named pair in marketList is left
        // out.
        for (const auto& stored : XUserDefault::getCollectionCoinMap()) {
            const std::string wanted = drawerLowered(stored);
            for (const auto& pair : vm.marketList) {
                if (pair && !pair->name.empty() && drawerLowered(pair->symbol) == wanted) {
                    pairs.push_back(pair);
                    // The first matching pair is enough; without the break, a symbol listed twice
                    // in marketList would give two rows for one favourite.
                    break;
                }
            }
        }
        return pairs;
    };
    auto fromZones = [&](const std::map<std::string, CoinMapList, std::less<>>& zones) {
        // An unknown zone gives an empty list. The maps are const here, so find is used, as
        // operator[] would have to insert the missing key.
        const auto it = zones.find(zone);
        return it == zones.end() ? CoinMapList{} : it->second;
    };
    CoinMapList pairs;
    switch (drawerType) {
        case HubNavType::trade:
            // The ETF zone has a list of its own and is not looked up in vm.market. The name is
            // compared in lower case, so "ETF" and "etf" both match.
            if (drawerLowered(zone) == "etf") return vm.etfMarketList;
            if (zone == favouritesTitle) return favourites();
            return fromZones(vm.market);
        case HubNavType::lever:
        case HubNavType::quant: {
            const bool lever = drawerType == HubNavType::lever;
            if (zone != favouritesTitle) return fromZones(lever ? vm.leverMarket : vm.quantMarket);
            // The favourites come from the whole market list, so they are narrowed to the pairs
            // open for this kind: isOpenLever for lever, is_grid_open for quant.
            for (const auto& pair : favourites()) {
                if ((lever ? pair->isOpenLever : pair->is_grid_open) == "1") pairs.push_back(pair);
            }
            return pairs;
        }
        case HubNavType::fiat:
        case HubNavType::contract:
            break;
    }
    return pairs;
}

// Rebuilds the rows of currentIdx from the catalogue; an index outside the zone list gives no
// rows. The row objects are new on each run and take over just name, symbol and precision, so
// earlier ticks are not carried along.
void EXDrawerHub::reloadRows() {
    std::vector<std::string> zones{Keelbase::localized("market_text_customZone")};
    if (drawerHasZones(drawerType)) {
        for (auto& zone : zoneNames()) zones.push_back(std::move(zone));
    }
    rowDatas.clear();
    if (currentIdx >= 0 && static_cast<std::size_t>(currentIdx) < zones.size()) {
        for (const auto& pair : candidatePairs(zones[static_cast<std::size_t>(currentIdx)])) {
            // Pairs whose isShow is anything but "1" are dropped before the search is applied, so
            // a search can't bring them up.
            if (!pair || pair->isShow != "1") continue;
            if (!searchKey.empty() && pair->symbol.find(searchKey) == std::string::npos) continue;
            auto row = CoinDetailsEntity::create();
            row->name = pair->name;
            row->symbol = pair->symbol;
            row->precision = pair->priceDecimal();
            rowDatas.push_back(std::move(row));
        }
    }
    // The pairs come from the catalogue, the favourites from the account's
    // list too: an empty zone says "No records" only once both were answered
    // in this run (the pairs kept from before may be no longer all).
    const EXMarketCatalogueVm catalogue;
    // A list with rows never counts as lost. The account's list matters for tab 0 alone: if just
    // that list was lost, an empty tab 2 still counts as answered.
    const bool lost = rowDatas.empty() && (catalogue.lost() || catalogue.latestLoadFailed() ||
                                           (currentIdx == 0 && UserSymbolsVM::serverListLost()));
    // The load state is set before reloadData so that the reload already finds it. The retry asks
    // for both sources, whichever of them was lost.
    Keelbase::setListLoad(*drawerTable(), lost ? Keelbase::EXListLoad::failed : Keelbase::EXListLoad::answered, [] {
        EXMarketCatalogueVm().reload();
        UserSymbolsVM::userSymbolsVm()->fetchFavorites();
    });
    drawerTable()->reloadData();
}

// Joins the channels with commas and skips pairs the host already covers. Rows btcusdt and ethusdt
// with the host on btcusdt give "market_ethusdt_ticker". Once symbolsAry is filled it replaces
// symbol in this test, so symbol then has to be in that list to be skipped.
std::string EXDrawerHub::tickerChannels() const {
    std::string channels;
    for (const auto& row : rowDatas) {
        const bool hostOwn = symbolsAry.empty()
                                 ? row->symbol == symbol
                                 : std::find(symbolsAry.begin(), symbolsAry.end(), row->symbol) != symbolsAry.end();
        if (hostOwn) continue;
        if (!channels.empty()) channels += ",";
        channels += "market_" + row->symbol + "_ticker";
    }
    return channels;
}

EXMarketSubscription EXDrawerHub::holdTickers() const {
    // With no channels, an empty subscription is returned and no batch is requested; this happens
    // when the tab has no rows or the host covers them all.
    if (subscribedChannels_.empty()) return {};
    return EXMarketService::shared()->holdRecords(
        {WSRecordItem("sub_batch", subscribedChannels_, kSubBatchCbid, "", "", "", std::nullopt, std::nullopt)});
}

// Each step feeds the next: reloadRows reads currentIdx, tickerChannels reads the new rows, and
// holdTickers reads subscribedChannels_ when the hold is renewed. Renewing earlier would hold the
// last tab's channels.
void EXDrawerHub::selectZone(int index) {
    currentIdx = index;
    reloadRows();
    subscribedChannels_ = tickerChannels();
    tickers_.renew();
}

void EXDrawerHub::resetZoneSelection(int index) {
    // The host's choice stands in for the initial report, so a later first layout doesn't select a
    // tab on its own.
    reportedInitialZone_ = true;
    if (pageTitleView_->selectedIndex() == index) {
        // When the index differs, the switch is left to the tab bar, which reports back through
        // didSelectedItemAt. An index that is already selected is no change for the bar, so the
        // rows and channels are renewed directly.
        selectZone(index);
    } else {
        pageTitleView_->selectItemAt(index);
    }
}

void EXDrawerHub::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    reportedInitialZone_ = true;
    selectZone(index);
}

// Typing rebuilds the rows but leaves the held channels as they were at the last tab choice, so a
// keystroke starts no new subscription. The weak pointer keeps the subscription in disposeBag_
// from owning the drawer that owns the bag.
void EXDrawerHub::bindSearch() {
    std::weak_ptr<EXDrawerHub> weak = std::static_pointer_cast<EXDrawerHub>(shared_from_this());
    rx::ui::text(drawerSearchBar()->searchField())
        .subscribe([weak](const std::string& text) {
            auto self = weak.lock();
            if (!self) return;
            self->searchKey = drawerLowered(text);
            self->reloadRows();
        })
        .disposed(disposeBag_);
}

// The market service is shared and sends other events here too, so anything but a ticker is
// dropped. The subscription lasts as long as the drawer's bag, whether or not the drawer is open.
void EXDrawerHub::bindStream() {
    std::weak_ptr<EXDrawerHub> weak = std::static_pointer_cast<EXDrawerHub>(shared_from_this());
    EXMarketService::shared()
        ->onwskLineEventCallback
        .subscribe([weak](const EXMarketKlineMessage& message) {
            if (message.event != EXMarketWsEvent::ticker) return;
            if (auto self = weak.lock()) self->applyTicker(message.symbol, message.frame);
        })
        .disposed(disposeBag_);
}

void EXDrawerHub::applyTicker(const std::string& pairSymbol, const platform::ValueObject& frame) {
    const auto model = EXMarketWsModel::fromDictionary(frame);
    if (!model.hasTick) return;
    const auto it =
        std::find_if(rowDatas.begin(), rowDatas.end(), [&](const auto& row) { return row->symbol == pairSymbol; });
    // Tickers for pairs outside the current rows end here, for example those filtered out by the
    // search.
    if (it == rowDatas.end()) return;
    (*it)->updateModelWithTicker(model.tick);
    const auto row = static_cast<int>(it - rowDatas.begin());
    // The row object is updated even if no cell shows it, so it has the latest price when it is
    // scrolled into view. Refilling one cell avoids a reload of the whole table for each tick.
    if (auto cell = drawerTable()->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0))) {
        fillRow(*cell, *it);
    }
}

void EXDrawerHub::fillRow(platform::UITableViewCell& cell, const std::shared_ptr<CoinDetailsEntity>& row) {
    auto* drawerRow = dynamic_cast<EXTransactionDrawerTC*>(&cell);
    if (!drawerRow) return;
    // The stored favourites are read anew on each fill, which is why a plain reloadData is enough
    // to refresh the stars after a change.
    const auto favourites = XUserDefault::getCollectionCoinMap();
    const bool favourite = std::find(favourites.begin(), favourites.end(), row->symbol) != favourites.end();
    drawerRow->configure(row, favourite, drawerType == HubNavType::lever);
    drawerRow->setBackgroundColor(backgroundColor());
    drawerRow->contentView()->setBackgroundColor(platform::UIColor::clearColor());
    const bool kline = fromKline_;
    // The name is read back from the label and styled in two fonts and colours, so this has to
    // follow configure.
    Keelbase::setCoinMap(*drawerRow->nameLabel(), drawerRow->nameLabel()->text(),
                         kline ? Keelbase::ThemekLine::labcolorLite() : Keelbase::ThemeLabel::colorLite(),
                         Keelbase::UIFontEx::medium(16), Keelbase::UIColorEx().bText2(), Keelbase::UIFontEx::medium(14),
                         0);
    drawerRow->lineV()->setBackgroundColor(kline ? Keelbase::ThemekLine::viewSeperator()
                                                 : Keelbase::ThemeView::seperator());
}

int EXDrawerHub::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(rowDatas.size());
}

platform::UITableViewCellPtr EXDrawerHub::cellForRowAtIndexPath(platform::UITableView& table,
                                                                const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(EXTransactionDrawerTC::kReuseIdentifier, indexPath);
    // An index outside the rows returns the dequeued cell unfilled, as the table still needs a
    // cell.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rowDatas.size()) return cell;
    const auto& row = rowDatas[static_cast<std::size_t>(indexPath.row)];
    if (row->close == "--") {
        // No ticker yet: the review may already know the pair.
        const auto review = EXMarketReqVm::shared()->rx_wsReviewData.value();
        if (review) {
            if (const auto* tick = review->find(row->symbol)) {
                row->updateModelWithTicker(EXTickerModel::fromDictionary(*tick));
            }
        }
    }
    fillRow(*cell, row);
    if (auto* drawerRow = dynamic_cast<EXTransactionDrawerTC*>(cell.get())) {
        std::weak_ptr<EXDrawerHub> weak = std::static_pointer_cast<EXDrawerHub>(shared_from_this());
        // The block keeps the row itself, not its index, so a tap reports the pair the cell was
        // filled with even if rowDatas has been rebuilt. The drawer is held weakly because it owns
        // the table and, through it, the cells.
        drawerRow->clickFavorityBlock = [weak, row] {
            auto self = weak.lock();
            if (self && self->clickCellFavorityBlock) self->clickCellFavorityBlock(row);
        };
    }
    return cell;
}

void EXDrawerHub::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // The index is checked against the current rows, which a search or tab change may have
    // shortened.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rowDatas.size()) return;
    if (clickCellBlock) clickCellBlock(rowDatas[static_cast<std::size_t>(indexPath.row)]);
}

}  // namespace Tradehall
