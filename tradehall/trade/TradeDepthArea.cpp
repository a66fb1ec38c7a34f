/*
 * Draws the order book as a table that does not scroll, with the latest price on a row among the
 * levels. Depth frames enter through `updateDepth`, which stores the frame, fills `rowDatas` and
 * then refills the visible cells or reloads the table; the table reads `rowDatas` back through the
 * data source methods. Ticker and net worth go straight to the latest-price cell and are
 * remembered for the next reload. `currentType` decides which rows belong to which side, and
 * `shownType_` records the mode of the last reload, so a reload has to be followed by setting it.
 */
#include "tradehall/trade/TradeDepthArea.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

// The latest price sits above ten bids in buy mode, under ten asks in sell mode, and between five
// asks and five bids by default. `updateDepth` fills rows 1 to 10, 0 to 9, or 0 to 4 and 6 to 10
// to match, so a change here has to be made there and in `configureLevelCell` too.
int pankouLatestPriceRow(TransactionPankouType type) {
    switch (type) {
        case TransactionPankouType::buy:
            return 0;
        case TransactionPankouType::sell:
            return 10;
        case TransactionPankouType::defaultPan:
            break;
    }
    return 5;
}

// Turns the bids round in place and leaves the asks: bids that come as 100, 99, 98 are stored as
// 98, 99, 100, and `depthSides`, which takes bids from the back, hands out 100 first. This expects
// the bids as one run at the end of the list. With no bid, `firstBid` is the end and nothing is
// reversed.
ContractWsDepthModel bookDepthFrame(const platform::Value::Object& frame) {
    auto model = ContractWsDepthModel::fromDictionary(frame);
    auto firstBid = std::find_if(model.depthDatas.begin(), model.depthDatas.end(),
                                 [](const COKDepthChartItem& item) { return item.type == COKDepthChartItemType::bid; });
    std::reverse(firstBid, model.depthDatas.end());
    return model;
}

// A scale outside the pair's steps gives 0 decimals. The negative case is tested before the cast,
// which would turn -1 into a huge unsigned number.
int depthStepDecimals(const CoinMapEntity& pair, int scale) {
    if (scale < 0 || static_cast<std::size_t>(scale) >= pair.depthArray.size()) return 0;
    return pair.depthArray[static_cast<std::size_t>(scale)];
}

// The step has to be in both lists, so a title comes back just for a step that has decimals as
// well.
std::optional<std::string> depthStepTitle(const CoinMapEntity& pair, int scale) {
    if (scale < 0) return std::nullopt;
    const auto index = static_cast<std::size_t>(scale);
    if (index >= pair.depthArray.size() || index >= pair.depthArrayShow.size()) return std::nullopt;
    return pair.depthArrayShow[index];
}

std::string depthCoinDisplayName(const std::string& coin) {
    return EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
}

// The lists hold pointers into `frame.depthDatas`, so the frame has to outlive the result and stay
// unchanged meanwhile. Both lists start with the level that goes next to the latest price. What is
// not an ask counts as a bid. `most` covers the whole frame, including levels beyond the rows
// shown, and both sides share it.
DepthSides depthSides(const ContractWsDepthModel& frame) {
    DepthSides sides;
    const auto& items = frame.depthDatas;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->type != COKDepthChartItemType::ask) sides.bids.push_back(&*it);
    for (const auto& item : items)
        if (item.type == COKDepthChartItemType::ask) sides.asks.push_back(&item);
    for (const auto& item : items) sides.most = std::max(sides.most, item.amount);
    return sides;
}

void configureDepthRow(EXDepthEntity& row, const COKDepthChartItem& level, const platform::UIColorPtr& color,
                       int decimals, const std::vector<std::string>& marks, double most, double width) {
    // The level's own text: through a double a price past about 15 digits
    // came out changed, and a tapped row hands it to the order form.
    const platform::Value price =
        level.valueText.empty() ? platform::Value(level.value) : platform::Value(level.valueText);
    // A level without text falls back to its number. `most` and `width` are the same for each row
    // of a frame, which keeps the rows comparable.
    row.configureMarked(price, platform::Value(level.amount), color, decimals, marks, most, width);
}

std::shared_ptr<TradeDepthMenu> TradeDepthMenu::create() {
    auto menu = std::make_shared<TradeDepthMenu>();
    menu->build();
    return menu;
}

void TradeDepthMenu::build() {
    auto label = [] {
        auto l = platform::UILabel::create();
        l->setFont(Keelbase::ThemeFont::MinimumRegular());
        l->setTextColor(Keelbase::ThemeLabel::colorMedium());
        return l;
    };
    price = label();
    volume = label();
    // The labels join the menu before their constraints are made, as those refer to the superview.
    addSubview(price);
    addSubview(volume);
    constraints::makeConstraints(price, [](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    constraints::makeConstraints(volume, [](ConstraintMaker& make) {
        // The same 15 points as the layout button in the tool bar, so the two right edges line up.
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview();
    });
}

std::shared_ptr<TradeDepthToolBar> TradeDepthToolBar::create() {
    auto bar = std::make_shared<TradeDepthToolBar>();
    bar->build();
    return bar;
}

void TradeDepthToolBar::build() {
    depthScaleBtn = EXDirectionSelector::create();
    depthScaleBtn->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    depthScaleBtn->titleLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    depthScaleBtn->setInsets({0, 8, 0, 8});
    depthLayoutBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    depthLayoutBtn->layer()->setCornerRadius(4);
    depthLayoutBtn->layer()->setBorderWidth(0.5);
    depthLayoutBtn->layer()->setBorderColor(Keelbase::ThemeView::border());
    // A first picture; `setPankouType` replaces it with the one for the mode and the rise colour.
    depthLayoutBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("coins_handicap"), platform::UIControlStateNormal);
    // Widens the touch area past the 30 by 24 points drawn, without moving anything in the layout.
    Keelbase::setEnlargeEdgeWithTop(*depthLayoutBtn, 10, 0, 10, 10);
    addSubview(depthScaleBtn);
    addSubview(depthLayoutBtn);
    constraints::makeConstraints(depthLayoutBtn, [](ConstraintMaker& make) {
        make.width().equalTo(30);
        make.height().equalTo(24);
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-15);
    });
    // Takes the width that is left, up to 8 points before the layout button, so a long step text
    // has room.
    constraints::makeConstraints(depthScaleBtn, [&](ConstraintMaker& make) {
        make.height().equalTo(24);
        make.centerY().left().equalToSuperview();
        make.right().equalTo(of(depthLayoutBtn).left()).offset(-8);
    });
}

std::shared_ptr<TradeDepthArea> TradeDepthArea::create(CoinMapEntity entity, EXTradeOrderType orderType) {
    auto area = std::make_shared<TradeDepthArea>(std::move(entity), orderType);
    area->onCreate();
    return area;
}

// The base class asks for a layout and a side. The book can show both sides whatever they are, and
// nothing below reads the two values.
TradeDepthArea::TradeDepthArea(CoinMapEntity entity, EXTradeOrderType orderType)
    : EXTradeAreaBase(std::move(entity), orderType, EXTradeHeaderLayout::vertical, EXTradeOrderAction::buy) {
    setBackgroundColor(platform::UIColor::clearColor());
}

// A pair with `etfOpen` "1" gets 14 points more. The value goes into the table's height as well as
// the row's, so a new `entity` has to be followed by `updateEtfLayout`.
platform::CGFloat TradeDepthArea::tickerHeight() const {
    return entity.etfOpen == "1" ? 56 : 42;
}

// Null when the table has no such cell to give, or while `currentType` has changed without a
// reload and the row still holds a level. Callers check for this and leave the rest to
// `configureNowCell` at the next reload.
std::shared_ptr<EXOrderNowCell> TradeDepthArea::orderNowCell() const {
    return std::dynamic_pointer_cast<EXOrderNowCell>(pankouTable_->cellForRowAtIndexPath(
        platform::NSIndexPath::indexPathForRow(pankouLatestPriceRow(currentType), 0)));
}

void TradeDepthArea::onCreate() {
    auto self = std::static_pointer_cast<TradeDepthArea>(shared_from_this());
    std::weak_ptr<TradeDepthArea> weak = self;
    depthMenu_ = TradeDepthMenu::create();
    depthMenu_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    depthToolBar_ = TradeDepthToolBar::create();
    depthToolBar_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    pankouTable_ = platform::UITableView::create();
    Keelbase::extUseAutoLayout(*pankouTable_);
    Keelbase::extSetTableView(*pankouTable_, self, self, Keelbase::ThemeView::bg(),
                              platform::UITableViewCellSeparatorStyle::none);
    // With scrolling off, a row outside the table's height could not be reached, so the height set
    // below has to cover all the rows.
    pankouTable_->setScrollEnabled(false);
    // Both identifiers have to be registered before the first dequeue in `cellForRowAtIndexPath`,
    // which relies on the classes behind them.
    pankouTable_->registerClass<EXTransactionVerticalCell>(EXTransactionVerticalCell::kIdentifier);
    pankouTable_->registerClass<EXOrderNowCell>(EXOrderNowCell::kIdentifier);
    // The buttons belong to this area, so their actions hold it weakly; a strong pointer would
    // keep both alive.
    depthToolBar_->depthLayoutBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto area = weak.lock()) area->layoutBtnDidTapped();
        },
        platform::UIControlEventTouchUpInside);
    depthToolBar_->depthScaleBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto area = weak.lock()) area->scaleBtnDidTapped();
        },
        platform::UIControlEventTouchUpInside);
    addSubview(depthMenu_);
    addSubview(pankouTable_);
    addSubview(depthToolBar_);
    constraints::makeConstraints(depthMenu_, [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(self);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(pankouTable_, [&](ConstraintMaker& make) {
        make.top().equalTo(of(depthMenu_).bottom());
        make.left().width().equalTo(self);
        make.height().equalTo(depthHeight + tickerHeight());
    });
    constraints::makeConstraints(depthToolBar_, [&](ConstraintMaker& make) {
        make.top().equalTo(of(pankouTable_).bottom());
        make.left().width().equalTo(self);
        make.height().equalTo(44);
    });
    // Comes last because it writes to the menu, the tool bar and the table, and because it creates
    // the rows the table counts.
    refreshTitles();
}

// The rows are blanked before the reload, so the levels of a former pair do not stand under the
// new titles.
void TradeDepthArea::refreshTitles() {
    resetRows();
    depthMenu_->price->setText(Keelbase::localized("contract_text_price") + "(" +
                               depthCoinDisplayName(entity.marketName) + ")");
    depthMenu_->volume->setText(Keelbase::localized("charge_text_volume"));
    refreshDepthScaleTitle();
    pankouTable_->reloadData();
    shownType_ = currentType;
}

// New objects rather than cleared ones: `clickDepthBlock` hands out a row's shared pointer, and a
// receiver that keeps it goes on seeing the values that were tapped. The count is `kRows` even for
// a thin book; rows without a level stay as made here.
void TradeDepthArea::resetRows() {
    rowDatas.clear();
    for (int i = 0; i < kRows; ++i) rowDatas.push_back(std::make_shared<EXDepthEntity>());
}

// Without a title for the step the button keeps its former text.
void TradeDepthArea::refreshDepthScaleTitle() {
    if (const auto title = depthStepTitle(entity, depthScale))
        depthToolBar_->depthScaleBtn->titleLabel()->setText(*title);
}

void TradeDepthArea::updateDepth(const ContractWsDepthModel& frame) {
    resetRows();
    // `redrawStoredFrame` passes the stored frame itself, so the addresses are compared and a copy
    // onto itself is skipped. Storing has to come before `depthSides`, because the pointers in
    // `sides` lead into `depthDataModel`.
    if (!depthDataModel || &*depthDataModel != &frame) depthDataModel = frame;
    const auto sides = depthSides(*depthDataModel);
    const int decimals = depthStepDecimals(entity, depthScale);
    const double width = bounds().size.width;
    const auto& up = Keelbase::RiseFallColor::color(true);
    const auto& down = Keelbase::RiseFallColor::color(false);
    const auto& askMarks = askMarks_.marks(orderPrices, decimals);
    const auto& bidMarks = bidMarks_.marks(orderPrices, decimals);
    auto fillAsk = [&](std::size_t i, int row) {
        configureDepthRow(*rowDatas[static_cast<std::size_t>(row)], *sides.asks[i], down, decimals, askMarks,
                          sides.most, width);
    };
    auto fillBid = [&](std::size_t i, int row) {
        configureDepthRow(*rowDatas[static_cast<std::size_t>(row)], *sides.bids[i], up, decimals, bidMarks, sides.most,
                          width);
    };
    // Level 0 of a side lies next to the latest price and the others move away from it. By default
    // asks 0 to 4 go to rows 4 down to 0, and bids 0 to 4 to rows 6 to 10. With three asks, rows
    // 4, 3 and 2 are filled, while rows 1 and 0 stay as `resetRows` made them.
    switch (currentType) {
        case TransactionPankouType::defaultPan:
            for (std::size_t i = 0; i < std::min<std::size_t>(5, sides.asks.size()); ++i) fillAsk(i, 4 - int(i));
            for (std::size_t i = 0; i < std::min<std::size_t>(5, sides.bids.size()); ++i) fillBid(i, 6 + int(i));
            break;
        case TransactionPankouType::buy:
            for (std::size_t i = 0; i < std::min<std::size_t>(10, sides.bids.size()); ++i) fillBid(i, 1 + int(i));
            break;
        case TransactionPankouType::sell:
            for (std::size_t i = 0; i < std::min<std::size_t>(10, sides.asks.size()); ++i) fillAsk(i, 9 - int(i));
            break;
    }
    // Rows 6 and 4 hold the first bid and the first ask in this mode alone; in the others they are
    // deeper levels of a single side, so the last known values stay. A price of "--" is stored as
    // "0".
    if (currentType == TransactionPankouType::defaultPan) {
        auto best = [](const std::string& price) { return price == "--" ? std::string("0") : price; };
        if (!rowDatas[6]->price.empty()) firstBuy = best(rowDatas[6]->price);
        if (!rowDatas[4]->price.empty()) firstSell = best(rowDatas[4]->price);
    }
    // Frames come several times a second: the rows on screen are refilled in
    // place, a reload only when the rows changed their kind.
    if (!refreshShownRows()) {
        pankouTable_->reloadData();
        shownType_ = currentType;
    }
}

// Refills the cells already on screen and reports whether that was possible. The first loop
// gathers the cells before the second changes any, so a missing one gives false with nothing half
// drawn, and the caller reloads. After a mode change it gives up at once, since the latest-price
// row has moved.
bool TradeDepthArea::refreshShownRows() {
    if (shownType_ != currentType) return false;
    const int latest = pankouLatestPriceRow(currentType);
    std::vector<std::shared_ptr<EXTransactionCell>> cells;
    for (int row = 0; row < kRows; ++row) {
        if (row == latest) continue;
        auto cell = std::dynamic_pointer_cast<EXTransactionCell>(
            pankouTable_->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
        if (!cell) return false;
        cells.push_back(std::move(cell));
    }
    // `cells` has no slot for the latest-price row, hence a counter of its own: by default row 4
    // is `cells[4]`, but row 6 is `cells[5]`.
    std::size_t next = 0;
    for (int row = 0; row < kRows; ++row) {
        if (row != latest) configureLevelCell(*cells[next++], row);
    }
    return true;
}

// Shared by the reload and the refill in place, so both draw a level alike.
void TradeDepthArea::configureLevelCell(EXTransactionCell& cell, int row) const {
    cell.type = EXTransactionCellType::vertical;
    if (row >= 0 && static_cast<std::size_t>(row) < rowDatas.size())
        cell.layoutRow(*rowDatas[static_cast<std::size_t>(row)]);
    // The colour follows the row's position, not its data, so a row without a level is coloured
    // too. The 5 is the latest-price row of the default mode and has to move with it.
    const bool ask =
        currentType == TransactionPankouType::sell || (currentType == TransactionPankouType::defaultPan && row < 5);
    cell.setColor(Keelbase::RiseFallColor::color(!ask));
}

void TradeDepthArea::updateNowPrice(const EXKlineTictModel& ticker) {
    // `priceNow` follows each frame and becomes empty without a tick, whereas `nowTicker_` keeps
    // the last ticker that had one.
    priceNow = ticker.tick ? std::optional<std::string>(ticker.tick->close) : std::nullopt;
    // A frame without a tick leaves the row as it was.
    if (!ticker.tick) return;
    nowTicker_ = ticker;
    if (auto cell = orderNowCell()) cell->bindTicker(ticker, entity.name);
}

// Stored even when there is no cell to show it; `configureNowCell` passes it on when one is made.
void TradeDepthArea::setNetWorth(const std::string& price) {
    netWorth_ = price;
    if (auto cell = orderNowCell()) cell->setNetWorth(price);
}

// Brings a latest-price cell back to the remembered state. Without this a reload would lose the
// price until the next ticker came in.
void TradeDepthArea::configureNowCell(EXOrderNowCell& cell) const {
    if (nowTicker_) cell.bindTicker(*nowTicker_, entity.name);
    if (netWorth_) cell.setNetWorth(*netWorth_);
    cell.netWorthBg->setHidden(netWorthHidden_);
}

void TradeDepthArea::setPankouType(int type) {
    // A number outside 0 to 2 keeps the current mode, though the icon and the rows are still
    // redrawn. The range has to follow the enum's values, as the cast checks nothing.
    if (type >= 0 && type <= 2) currentType = static_cast<TransactionPankouType>(type);
    // The icons draw the bids' side in green: which one shows follows the rise colour.
    using Keelbase::RiseFallColor;
    const char* image = "defaultpankou";
    switch (currentType) {
        case TransactionPankouType::defaultPan:
            image = RiseFallColor::pick(true, "defaultpankou", "default_reversepankou");
            break;
        case TransactionPankouType::buy:
            image = RiseFallColor::pick(true, "buy", "sell");
            break;
        case TransactionPankouType::sell:
            image = RiseFallColor::pick(true, "sell", "buy");
            break;
    }
    depthToolBar_->depthLayoutBtn->setImage(Keelbase::UIImageTheme::themeImageNamed(image),
                                            platform::UIControlStateNormal);
    // After a change of mode `shownType_` differs from `currentType`, so this ends in a reload,
    // with or without a stored frame.
    redrawStoredFrame();
}

// Draws the last frame again without waiting for the next one, for changes that leave the levels
// alone: the mode and the own order prices.
void TradeDepthArea::redrawStoredFrame() {
    if (!depthDataModel) {
        // No frame yet: still move the latest-price row to where the mode puts it.
        if (shownType_ != currentType) {
            pankouTable_->reloadData();
            shownType_ = currentType;
        }
        return;
    }
    rowDatas.clear();
    updateDepth(*depthDataModel);
}

void TradeDepthArea::updateEtfLayout() {
    const auto height = tickerHeight();
    auto self = shared_from_this();
    // Remade rather than added to: the height set for the former pair would otherwise remain and
    // contradict the new one.
    constraints::remakeConstraints(pankouTable_, [&](ConstraintMaker& make) {
        make.top().equalTo(of(depthMenu_).bottom());
        make.left().width().equalTo(self);
        make.height().equalTo(depthHeight + height);
    });
    // Set before the reload, because `configureNowCell` reads it while cells are made.
    netWorthHidden_ = entity.etfOpen == "0";
    pankouTable_->reloadData();
    shownType_ = currentType;
    if (auto cell = orderNowCell()) cell->netWorthBg->setHidden(netWorthHidden_);
}

void TradeDepthArea::setEntity(const CoinMapEntity& pair) {
    // The previous pair's latest price and net worth say nothing of this one.
    if (pair.symbol != entity.symbol) {
        nowTicker_.reset();
        netWorth_.reset();
    }
    entity = pair;
    orderPrices.clear();
    depthDataModel.reset();
    firstBuy.reset();
    firstSell.reset();
    // These steps read the new `entity`. With the frame gone the rows stay blank until the next
    // `updateDepth`, and the book returns to the default mode whatever was chosen for the former
    // pair.
    refreshTitles();
    setPankouType(static_cast<int>(TransactionPankouType::defaultPan));
    updateEtfLayout();
}

// Without a stored frame the prices wait and are used when the next one is drawn.
void TradeDepthArea::setOrderPrices(std::vector<std::string> prices) {
    orderPrices = std::move(prices);
    redrawStoredFrame();
}

// The title changes at once; the rows keep their decimals until the next frame or redraw, when
// `updateDepth` reads `depthScale`.
void TradeDepthArea::setDepthScale(int scale) {
    depthScale = scale;
    refreshDepthScaleTitle();
}

// Looks at the cell on screen rather than at `rowDatas`. A missing cell, one of another kind or an
// empty text counts as blank, while "--" has to stand in both labels.
bool TradeDepthArea::isTopRowBlank() const {
    auto cell = std::dynamic_pointer_cast<EXTransactionVerticalCell>(
        pankouTable_->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(0, 0)));
    if (!cell) return true;
    const auto& price = cell->priceLabel()->text();
    const auto& volume = cell->volumLabel()->text();
    if (price.empty() || volume.empty()) return true;
    return price == "--" && volume == "--";
}

// Asks the data instead of the screen, and here a single "--" in price or amount is enough.
bool TradeDepthArea::isFirstEntryBlank() const {
    return rowDatas.empty() || rowDatas.front()->price == "--" || rowDatas.front()->num == "--";
}

void TradeDepthArea::scaleBtnDidTapped() {
    if (onDepthScaleBlock) onDepthScaleBlock();
}

void TradeDepthArea::layoutBtnDidTapped() {
    if (onDepthLayoutBlock) onDepthLayoutBlock();
}

int TradeDepthArea::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(rowDatas.size());
}

std::optional<platform::CGFloat> TradeDepthArea::heightForRowAtIndexPath(platform::UITableView&,
                                                                         const platform::NSIndexPath& indexPath) {
    // The same `tickerHeight` is part of the table's height, so the two have to change together.
    return indexPath.row == pankouLatestPriceRow(currentType) ? tickerHeight() : kLevelRowHeight;
}

platform::UITableViewCellPtr TradeDepthArea::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    const int row = indexPath.row;
    if (row == pankouLatestPriceRow(currentType)) {
        auto cell = table.dequeueReusableCell(EXOrderNowCell::kIdentifier, indexPath);
        if (auto now = std::dynamic_pointer_cast<EXOrderNowCell>(cell)) configureNowCell(*now);
        return cell;
    }
    // The static cast rests on `onCreate` having registered this identifier with this class.
    auto cell = std::static_pointer_cast<EXTransactionVerticalCell>(
        table.dequeueReusableCell(EXTransactionVerticalCell::kIdentifier, indexPath));
    configureLevelCell(*cell, row);
    return cell;
}

void TradeDepthArea::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const int row = indexPath.row;
    // `updateDepth` fills no level into this row's slot in `rowDatas`, so there is nothing to hand
    // out.
    if (row == pankouLatestPriceRow(currentType)) return;
    if (row < 0 || static_cast<std::size_t>(row) >= rowDatas.size()) return;
    // This `entity` is the tapped row and hides the pair of the same name.
    const auto& entity = rowDatas[static_cast<std::size_t>(row)];
    // A level not filled yet has no price to hand to the form.
    if (entity->isPlaceholder()) return;
    if (clickDepthBlock) clickDepthBlock(entity);
}

}  // namespace Tradehall
