/*
 * Shows a strategy's waiting grid orders as paired buy and sell rows, under a header of figures
 * and a price bar. Orders arrive by polling while the screen is visible and the strategy is in
 * status "0" or "1"; prices arrive through the ticker subscription made in viewDidLoad. Both paths
 * pass the orders through filterGrids with the latest price, store the result in buys and sells
 * and reload the table, whose rows read those lists. Loading the view must come first, since it
 * creates the table and finds the pair whose decimals format the prices.
 */
#include "tradehall/quant/EXQuantPendingVC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/layout/EXThreeColumnView.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

namespace {

using Keelbase::ThemeFont;
using Keelbase::ThemeLabel;

// A short name for the language lookup, as nearly every text on this screen goes through it.
std::string pendingText(const char* key) {
    return LanguageTools::getString(key);
}

// The label is added to parent without a frame or text; the owning view places and fills it
// afterwards.
std::shared_ptr<platform::UILabel> pendingLabel(platform::UIView& parent, Keelbase::FontPtr font,
                                                platform::UIColorPtr color, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setTextAlignment(alignment);
    parent.addSubview(label);
    return label;
}

// A stop price shows as set unless it is empty or the text "0".
std::string pendingStop(const std::optional<EXQuantStrategyConfigParamDataModel>& grid,
                        std::string EXQuantStrategyConfigParamDataModel::*field) {
    // The member pointer lets one function serve both the high and the low stop price. The missing
    // grid is tested first because the other tests dereference it. The comparison is on text, so
    // "0.00" would be shown as it is.
    if (!grid || (*grid).*field == "" || (*grid).*field == "0") return pendingText("quant_order_setting_off");
    return (*grid).*field;
}

}  // namespace

// --- Progress bar ---

// Each view adds its parts once it is owned, so that every part knows its superview.
std::shared_ptr<EXQuantProgessView> EXQuantProgessView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXQuantProgessView>(frame);
    view->setupViews();
    return view;
}

// Parts added later draw on top, so the bar covers the track and the mark lies over both. Their
// frames are left to drawProgress.
void EXQuantProgessView::setupViews() {
    track = platform::UIView::create();
    bar = platform::UIView::create();
    mark = platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("gridtrading_mark"));
    setBackgroundColor(Keelbase::ThemeView::bg());
    for (const auto& part : {track, bar}) {
        part->layer()->setCornerRadius(2.5);
        addSubview(part);
    }
    addSubview(mark);
}

// Setting progress does not redraw by itself: the caller has to call this afterwards, as
// updatePrice does. A layout pass also runs it, so a new width keeps the current value.
void EXQuantProgessView::drawProgress() {
    const double f = quant::normalisedProgress(progress);
    const platform::CGFloat width = bounds().size.width - 2 * margin;
    // At zero, the state before the first price, track and bar share a neutral colour and the mark
    // is hidden, so no position is suggested.
    const bool on = f > 0;
    track->setFrame({margin, 14, width, 5});
    track->setBackgroundColor(on ? Keelbase::ThemeState::fail() : Keelbase::ThemeNav::bg());
    bar->setFrame({margin, 14, width * f, 5});
    bar->setBackgroundColor(on ? Keelbase::ThemeState::success() : Keelbase::ThemeNav::bg());
    mark->setHidden(!on);
    // The mark is 8 wide and starts at width * f without the margin, so with a margin of 4 its
    // centre falls on the bar's end. For a view 353 wide and f = 0.5, the bar runs from 4 to 176.5
    // and the mark from 172.5 to 180.5. Changing the margin or the mark's width breaks that match.
    mark->setFrame({width * f, 4, 8, 6});
}

// --- Header of figures ---

std::shared_ptr<EXQuantPendingInfo> EXQuantPendingInfo::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXQuantPendingInfo>(frame);
    view->setupViews();
    return view;
}

// Positions are worked out once from the frame given to create, so the view must be created at its
// final width.
void EXQuantPendingInfo::setupViews() {
    const platform::CGFloat w = frame().size.width;
    setBackgroundColor(Keelbase::ThemeView::bg());
    infoViewRowA = EXThreeColumnView::create({15, 15, w - 30, 36});
    infoViewRowB = EXThreeColumnView::create({15, 67, w - 30, 36});
    symbolTitle = platform::UILabel::create({15, 129, w - 30, 18});
    symbolTitle->setFont(ThemeFont::BodyMedium());
    symbolTitle->setTextColor(ThemeLabel::colorLite());
    // The bar starts at 11 rather than 15 because the progress view adds its own margin of 4,
    // which lines the track up with the texts above.
    progress = EXQuantProgessView::create(platform::CGRect{11, 147, w - 22, 20});
    for (const auto& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{infoViewRowA, infoViewRowB, symbolTitle, progress})
        addSubview(view);
    // Title and bar stay hidden until updatePrice has a price to show; nothing hides them again.
    symbolTitle->setHidden(true);
    progress->setHidden(true);
}

// This must run before updatePrice, which takes the pair's name and price decimals from the copy
// stored here.
void EXQuantPendingInfo::configure(const EXQuantStrategyListItem& item, const CoinMapEntity& pair) {
    info = item;
    coinMap = pair;
    // Empty amounts become "0" so that they format as numbers. The change is made to this view's
    // copy, not to the caller's item.
    if (info.freezQuoteAmount.empty()) info.freezQuoteAmount = "0";
    if (info.freezBaseAmount.empty()) info.freezBaseAmount = "0";
    const auto& market = *EXAppMarketManager::shared()->marketVm;
    const auto style = ExThreeColumnStyle::makeDefault();
    // The helper builds one column, and all six share the same style object. Row A holds the two
    // frozen amounts, each under its coin's name and cut to that coin's decimals, and the daily
    // count; row B holds the stop prices and the total.
    const auto figure = [&](std::string title, std::string content) {
        auto model = ExThreeColumnDataModel::create(std::move(title), std::move(content));
        model->style = style;
        return model;
    };
    const auto freeze = pendingText("quant_order_pending_freeze");
    infoViewRowA->setItems({figure(freeze + "(" + market.coinDisplayName(pair.marketName) + ")",
                                   quant::decimalString(info.freezQuoteAmount, pair.priceDecimal())),
                            figure(freeze + "(" + market.coinDisplayName(pair.coinName) + ")",
                                   quant::decimalString(info.freezBaseAmount, pair.volDecimal())),
                            figure(pendingText("quant_order_pending_dailycount"),
                                   info.yesterdayProfitTimes.empty() ? "0" : info.yesterdayProfitTimes)},
                           true);
    using Grid = EXQuantStrategyConfigParamDataModel;
    infoViewRowB->setItems(
        {figure(pendingText("quant_stop_high_price"), pendingStop(info.configParamMap, &Grid::stopHighPrice)),
         figure(pendingText("quant_stop_low_price"), pendingStop(info.configParamMap, &Grid::stopLowPrice)),
         figure(pendingText("quant_order_pending_totalcount"),
                info.totalProfitTimes.empty() ? "0" : info.totalProfitTimes)},
        true);
    symbolTitle->setText(pair.showName);
}

void EXQuantPendingInfo::updatePrice(const std::string& close, const std::string& buyPrice,
                                     const std::string& sellPrice) {
    symbolTitle->setHidden(false);
    progress->setHidden(false);
    // The close is cut to the pair's decimals before it is compared, because the caller passes the
    // buy and sell prices cut the same way. Either of those may be empty when its side has no
    // orders.
    const auto c = quant::decimalString(close, coinMap.priceDecimal());
    symbolTitle->setText(coinMap.showName + "=" + c);
    progress->progress = quant::progressValue(c, buyPrice, sellPrice);
    progress->drawProgress();
}

// --- Column header and rows ---

std::shared_ptr<EXQuantPendingHeader> EXQuantPendingHeader::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXQuantPendingHeader>(frame);
    view->setupViews();
    return view;
}

// The frame's width is read once here, so the header has to be created at its full width.
void EXQuantPendingHeader::setupViews() {
    const auto frame = this->frame();
    const auto font = ThemeFont::MinimumRegular();
    const auto color = ThemeLabel::colorMedium();
    numberL = pendingLabel(*this, font, color, platform::NSTextAlignment::left);
    numberR = pendingLabel(*this, font, color, platform::NSTextAlignment::right);
    distanceLabel = pendingLabel(*this, font, color, platform::NSTextAlignment::center);
    buyLabel = pendingLabel(*this, font, color, platform::NSTextAlignment::left);
    sellLabel = pendingLabel(*this, font, color, platform::NSTextAlignment::right);
    distanceLabel->setText(pendingText("quant_order_pending_dealDistance"));
    const platform::CGFloat w = frame.size.width;
    // The outer columns take 14.6 % of the width each. At 375 the inset is 54.75: the left number
    // runs from 15 to 54.75, the buy title to 127.5, the distance title to 247.5, the sell title
    // to 320.25 and the right number to 360.
    const platform::CGFloat inset = w * 0.146;
    numberL->setFrame({15, 0, inset - 15, 20});
    numberR->setFrame({w - inset, 0, inset - 15, 20});
    distanceLabel->setFrame({w / 2 - 60, 0, 120, 20});
    buyLabel->setFrame({inset, 0, w / 2 - 60 - inset, 20});
    sellLabel->setFrame({w / 2 + 60, 0, w / 2 - 60 - inset, 20});
}

void EXQuantPendingHeader::setTitles(const std::string& numberLeft, const std::string& buy, const std::string& sell,
                                     const std::string& numberRight) {
    numberL->setText(numberLeft);
    buyLabel->setText(buy);
    sellLabel->setText(sell);
    numberR->setText(numberRight);
}

EXQuantPendingOrderCell::EXQuantPendingOrderCell(platform::UITableViewCellStyle style, const std::string& identifier)
    : platform::UITableViewCell(style, identifier) {
    auto& content = *contentView();
    content.setBackgroundColor(Keelbase::ThemeView::bg());
    const auto font = ThemeFont::SecondaryMedium();
    numberL = pendingLabel(content, font, ThemeLabel::colorLite(), platform::NSTextAlignment::left);
    buyLabel = pendingLabel(content, font, Keelbase::ThemekLine::up(), platform::NSTextAlignment::left);
    distanceBuy = pendingLabel(content, font, Keelbase::ThemekLine::up(), platform::NSTextAlignment::center);
    distanceSell = pendingLabel(content, font, Keelbase::ThemekLine::down(), platform::NSTextAlignment::center);
    sellLabel = pendingLabel(content, font, Keelbase::ThemekLine::down(), platform::NSTextAlignment::right);
    numberR = pendingLabel(content, font, ThemeLabel::colorLite(), platform::NSTextAlignment::right);
}

void EXQuantPendingOrderCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const platform::CGFloat w = bounds().size.width;
    // The inset comes from the screen's width, not the cell's, because the section header is
    // created at screen width and the outer columns should line up with it.
    const platform::CGFloat inset = platform::UIScreen::mainScreen().bounds().size.width * 0.146;
    numberL->setFrame({15, 0, inset - 15, 20});
    numberR->setFrame({w - inset, 0, inset - 15, 20});
    // The two distances lie on either side of the middle with a gap of 18 between them, under the
    // header's single distance title. In a cell 375 wide they cover 118.5 to 178.5 and 196.5 to
    // 256.5.
    distanceBuy->setFrame({w / 2 - 9 - 60, 0, 60, 20});
    distanceSell->setFrame({w / 2 + 9, 0, 60, 20});
    buyLabel->setFrame({inset, 0, w / 2 - 69 - inset, 20});
    sellLabel->setFrame({w / 2 + 69, 0, w / 2 - 69 - inset, 20});
}

// An empty price means that side has no order on this row. Its number and distance are blanked
// too, so a reused cell keeps nothing from its last use.
void EXQuantPendingOrderCell::configure(const std::string& buy, const std::string& sell, const std::string& number,
                                        const std::string& currentPrice) {
    buyLabel->setText(buy);
    numberL->setText(buy.empty() ? "" : number);
    // Without a price a distance says nothing: it is cleared, never left from an earlier row.
    distanceBuy->setText(buy.empty() ? "" : quant::buyDistance(buy, currentPrice).value_or(""));
    sellLabel->setText(sell);
    numberR->setText(sell.empty() ? "" : number);
    distanceSell->setText(sell.empty() ? "" : quant::sellDistance(sell, currentPrice).value_or(""));
}

// --- The screen ---

EXQuantPendingVC::EXQuantPendingVC(std::string strategyId, EXQuantStrategyListItem item)
    : sid(std::move(strategyId)), symbol(item.symbol), listItem(std::move(item)), vm_(EXQuantPendingVm::create(sid)) {}

EXQuantPendingVC::~EXQuantPendingVC() {
    timer_.dispose();
}

// Rows and header both format prices here, so the same order reads alike in both places.
std::string EXQuantPendingVC::formatted(const std::string& price) const {
    return quant::decimalString(price, coinMap.priceDecimal());
}

void EXQuantPendingVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    // Only this screen's ticker: the hub's and other screens' stay.
    ticker_ = holdWhileShown([this] {
        const WSRecordItem record("sub", "market_" + coinMap.symbol + "_ticker", "quantTicker_" + coinMap.symbol, "",
                                  "", "", -1, -1);
        return EXMarketService::shared()->holdRecords({record});
    });
    const platform::CGFloat w = platform::UIScreen::mainScreen().bounds().size.width;
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableHeader = EXQuantPendingInfo::create(platform::CGRect{0, 0, w, 183});
    tableView = platform::UITableView::create(view()->bounds(), platform::UITableViewStyle::plain);
    tableView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                   platform::UIViewAutoresizingFlexibleHeight);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->registerClass<EXQuantPendingOrderCell>(EXQuantPendingOrderCell::kIdentifier);
    tableView->setTableHeaderView(tableHeader);
    // This needs the screen to be owned by a shared_ptr already, which create provides;
    // shared_from_this throws otherwise.
    auto self = std::static_pointer_cast<EXQuantPendingVC>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(tableView);
    // The pair is copied, so later changes to the market list do not reach an open screen. An
    // unknown symbol leaves an empty entity.
    const auto* found = symbol.empty() ? nullptr : EXAppMarketManager::shared()->marketVm->pairNamed(symbol);
    coinMap = found && *found ? **found : CoinMapEntity{};
    tableHeader->configure(listItem, coinMap);
    // The subscription holds the screen weakly, so the service does not keep a closed screen
    // alive. The callback carries other events and pairs as well, hence the filter before the
    // frame is parsed.
    std::weak_ptr<EXQuantPendingVC> weak = self;
    bag_.insert(EXMarketService::shared()->onwskLineEventCallback.subscribe([weak](const EXMarketKlineMessage& m) {
        auto screen = weak.lock();
        if (!screen || m.event != EXMarketWsEvent::ticker || m.symbol != screen->coinMap.symbol) return;
        screen->applyTicker(EXKlineTictModel::fromDictionary(m.frame));
    }));
}

void EXQuantPendingVC::viewDidAppear(bool animated) {
    BaseVC::viewDidAppear(animated);
    startOrderListTimer();
}

void EXQuantPendingVC::viewDidDisappear(bool animated) {
    BaseVC::viewDidDisappear(animated);
    stopOrderListTimer();
}

// The screen restarts polling each time it appears. A strategy in another status returns before
// the first load, so this path requests no orders for it.
void EXQuantPendingVC::startOrderListTimer() {
    if (listItem.strategyStatus != "0" && listItem.strategyStatus != "1") return;
    // Any earlier timer is dropped first, so repeated calls never leave two running.
    stopOrderListTimer();
    polling_ = true;
    // The first load is made at once because the interval emits only after its first 5 seconds
    // have passed.
    loadOrderingGridList();
    std::weak_ptr<EXQuantPendingVC> weak = std::static_pointer_cast<EXQuantPendingVC>(shared_from_this());
    timer_ = rx::Observable<int>::interval(kPollInterval).subscribe([weak](const int&) {
        if (auto screen = weak.lock()) screen->loadOrderingGridList();
    });
}

// A request already sent is not cancelled here, so its reply can still arrive and update the list.
// The flag also stops applyTicker from asking for more.
void EXQuantPendingVC::stopOrderListTimer() {
    timer_.dispose();
    polling_ = false;
}

void EXQuantPendingVC::loadOrderingGridList() {
    // The handler is installed once, on first use, since shared_from_this cannot be called in the
    // constructor. It holds the screen weakly because the screen owns vm_, and a strong reference
    // would keep both alive.
    if (!vm_->onGrids) {
        std::weak_ptr<EXQuantPendingVC> weak = std::static_pointer_cast<EXQuantPendingVC>(shared_from_this());
        vm_->onGrids = [weak](const EXOrderingGridListModel& model) {
            if (auto screen = weak.lock()) screen->handleOrderingGridList(model);
        };
    }
    vm_->load();
}

void EXQuantPendingVC::handleOrderingGridList(const EXOrderingGridListModel& model) {
    std::vector<std::string> allBuys, allSells;
    for (const auto& p : model.BUY) allBuys.push_back(EXOrderingGridListModel::priceText(p));
    for (const auto& p : model.SELL) allSells.push_back(EXOrderingGridListModel::priceText(p));
    // A running grid always has an order waiting: none at all means it has stopped, and is polled no more.
    if (allBuys.empty() && allSells.empty()) stopOrderListTimer();
    // The test for a stopped grid above uses the full reply, so orders removed by this filter do
    // not end the polling.
    auto sides = quant::filterGrids(allBuys, allSells, currentPrice);
    buys = std::move(sides.buys);
    sells = std::move(sides.sells);
    // The count covers both sides after filtering: 3 buys and 2 sells report "5", though the table
    // shows only 3 rows.
    if (orderCountChange) orderCountChange(std::to_string(buys.size() + sells.size()));
    tableView->reloadData();
}

// The lists already on screen are filtered again, so between replies they can only shrink. An
// order dropped here returns only with a later reply from the server.
void EXQuantPendingVC::applyTicker(const EXKlineTictModel& model) {
    if (!model.tick) return;
    currentPrice = model.tick->close;
    auto sides = quant::filterGrids(buys, sells, currentPrice);
    buys = std::move(sides.buys);
    sells = std::move(sides.sells);
    if (buys.empty() && sells.empty()) {
        // The price crossed everything shown: the rows go and the server says what waits now.
        tableView->reloadData();
        // Without the flag, a strategy that is no longer polled would send a request on every
        // ticker.
        if (polling_) loadOrderingGridList();
        return;
    }
    // The first entry of each side bounds the progress bar, and a side without orders passes an
    // empty text.
    tableHeader->updatePrice(currentPrice, buys.empty() ? "" : formatted(buys.front()),
                             sells.empty() ? "" : formatted(sells.front()));
    tableView->reloadData();
}

// The longer side sets the number of rows: 3 buys and 1 sell give 3 rows, the last two with a
// blank sell side.
int EXQuantPendingVC::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(std::max(buys.size(), sells.size()));
}

platform::UITableViewCellPtr EXQuantPendingVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXQuantPendingOrderCell>(
        table.dequeueReusableCell(EXQuantPendingOrderCell::kIdentifier, indexPath));
    // A negative row is raised to 0 before the cast, since as an unsigned value it would become
    // huge. The bounds checks that follow turn a missing order into an empty text.
    const auto row = static_cast<std::size_t>(std::max(0, indexPath.row));
    cell->configure(row < buys.size() ? formatted(buys[row]) : "", row < sells.size() ? formatted(sells[row]) : "",
                    std::to_string(row + 1), currentPrice);
    return cell;
}

// With no orders the height is 0 and viewForHeaderInSection returns null; the two conditions must
// stay the same.
std::optional<platform::CGFloat> EXQuantPendingVC::heightForHeaderInSection(platform::UITableView&, int) {
    return buys.empty() && sells.empty() ? 0 : 26;
}

std::shared_ptr<platform::UIView> EXQuantPendingVC::viewForHeaderInSection(platform::UITableView&, int) {
    if (buys.empty() && sells.empty()) return nullptr;
    // The header is built anew on each request, as tall as the 26 points reported above and as
    // wide as the screen, the width the rows use for their inset.
    auto header =
        EXQuantPendingHeader::create(platform::CGRect{0, 0, platform::UIScreen::mainScreen().bounds().size.width, 26});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    header->setTitles(pendingText("contract_text_buyMarket"), pendingText("quant_title_buyPrice"),
                      pendingText("quant_title_sellPrice"), pendingText("contract_text_sellMarket"));
    return header;
}

}  // namespace Tradehall
