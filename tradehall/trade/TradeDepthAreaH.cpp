/*
 * Builds and drives the landscape order book: a ticker row, column titles and two fixed five-row
 * tables, bids left and asks right. A depth frame enters through updateDepth, which stores it,
 * refills the row entities, publishes the best prices and then redraws the cells. Ticker data goes
 * a separate way, through updateTicker to the labels and the published latest price. Both tables
 * share one data source and delegate, the area itself, which tells them apart by address. Views
 * exist only after onCreate, so create must run before the update and setter methods are used.
 */
#include "tradehall/trade/TradeDepthAreaH.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionSelector.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Text defaults to empty, so the column titles stay blank until refreshTitles fills them, while
// the ticker's labels pass "--" as their starting text.
std::shared_ptr<platform::UILabel> landscapeBookLabel(const platform::UIFontPtr& font,
                                                      const platform::UIColorPtr& color, const std::string& text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    label->setText(text);
    return label;
}

}  // namespace

// The labels are null until build has run, so a menu made without this factory cannot take titles.
std::shared_ptr<TradeDepthMenuH> TradeDepthMenuH::create() {
    auto menu = std::make_shared<TradeDepthMenuH>();
    menu->build();
    return menu;
}

// Pins the three labels to the left edge, the centre and the right edge, so their positions don't
// depend on each other's text length.
void TradeDepthMenuH::build() {
    const auto& font = Keelbase::ThemeFont::MinimumRegular();
    const auto& color = Keelbase::ThemeLabel::colorMedium();
    volumeBuy = landscapeBookLabel(font, color);
    price = landscapeBookLabel(font, color);
    volumeSell = landscapeBookLabel(font, color);
    addSubview(volumeBuy);
    addSubview(price);
    addSubview(volumeSell);
    constraints::makeConstraints(volumeBuy, [](ConstraintMaker& make) { make.left().centerY().equalToSuperview(); });
    constraints::makeConstraints(price, [](ConstraintMaker& make) { make.center().equalToSuperview(); });
    constraints::makeConstraints(volumeSell, [](ConstraintMaker& make) { make.right().centerY().equalToSuperview(); });
}

std::shared_ptr<TradeDepthTicker> TradeDepthTicker::create() {
    auto ticker = std::make_shared<TradeDepthTicker>();
    ticker->build();
    return ticker;
}

// The net-worth label and its hint button are children of netWorthBg, so hiding that one view
// hides both. The siblings are added before the constraints because several of them are positioned
// against each other.
void TradeDepthTicker::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    price = landscapeBookLabel(Keelbase::themeHNMediumFont(20), Keelbase::ThemeLabel::colorMedium(), "--");
    rmb = landscapeBookLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium(), "--");
    depthScaleBtn = EXDirectionSelector::create();
    depthScaleBtn->titleLabel()->setFont(Keelbase::ThemeFont::MinimumRegular());
    depthScaleBtn->titleLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    depthScaleBtn->setInsets({0, 8, 0, 8});
    netWorth = landscapeBookLabel(Keelbase::themeHNMediumFont(10), Keelbase::ThemeLabel::colorLite(), "--");
    newWorthBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    newWorthBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("public_hint"), platform::UIControlStateNormal);
    Keelbase::setEnlargeEdgeWithTop(*newWorthBtn, 10, 10, 10, 10);
    // The prompt is a free function, so the handler captures nothing and puts no lifetime
    // condition on the ticker.
    newWorthBtn->addTarget([](platform::UIControl&, const platform::UIEvent*) { showEtfNetWorthPrompt(); },
                           platform::UIControlEventTouchUpInside);
    netWorthBg = platform::UIView::create();
    netWorthBg->setBackgroundColor(Keelbase::ThemeView::bg());
    // The band starts hidden and stays so until setEntity decides from the pair's etfOpen.
    netWorthBg->setHidden(true);
    addSubview(price);
    addSubview(rmb);
    addSubview(netWorthBg);
    addSubview(depthScaleBtn);
    netWorthBg->addSubview(netWorth);
    netWorthBg->addSubview(newWorthBtn);
    constraints::makeConstraints(price, [](ConstraintMaker& make) { make.left().centerY().equalToSuperview(); });
    constraints::makeConstraints(rmb, [&](ConstraintMaker& make) {
        // Apart from the price, so the two figures read as two.
        make.left().equalTo(of(price).right()).offset(4);
        make.bottom().equalToSuperview();
    });
    constraints::makeConstraints(depthScaleBtn, [](ConstraintMaker& make) {
        make.width().equalTo(87);
        make.height().equalTo(24);
        make.right().centerY().equalToSuperview();
    });
    // The band has no width of its own: it takes what is left between the fiat label, plus a gap
    // of 8, and the 87-wide selector. A longer fiat text therefore narrows it.
    constraints::makeConstraints(netWorthBg, [&](ConstraintMaker& make) {
        make.height().equalTo(16);
        make.bottom().equalToSuperview();
        make.left().equalTo(of(rmb).right()).offset(8);
        make.right().equalTo(of(depthScaleBtn).left());
    });
    constraints::makeConstraints(netWorth, [](ConstraintMaker& make) { make.left().bottom().equalToSuperview(); });
    constraints::makeConstraints(newWorthBtn, [&](ConstraintMaker& make) {
        make.width().height().equalTo(16);
        make.left().equalTo(of(netWorth).right());
        make.centerY().equalTo(of(netWorth).centerY());
    });
}

// When latestPriceTexts gives nothing, the labels keep what they showed before. The fiat text is
// optional on its own, so a new price can appear beside the earlier fiat value.
void TradeDepthTicker::update(const EXKlineTictModel& ticker, const std::string& pairName) {
    const auto texts = latestPriceTexts(ticker, pairName, true);
    if (!texts) return;
    price->setText(texts->price);
    price->setTextColor(texts->color);
    if (texts->fiat) rmb->setText(*texts->fiat);
}

void TradeDepthTicker::setNetWorth(const std::string& text) {
    netWorth->setText(netWorthText(text));
}

void TradeDepthTicker::clickNetWorth() {
    showEtfNetWorthPrompt();
}

// onCreate calls shared_from_this, which needs a shared_ptr that already owns the object. That is
// why it runs here, after make_shared, and not in the constructor.
std::shared_ptr<TradeDepthAreaH> TradeDepthAreaH::create(CoinMapEntity entity, EXTradeOrderType orderType) {
    auto area = std::make_shared<TradeDepthAreaH>(std::move(entity), orderType);
    area->onCreate();
    return area;
}

// Rows are filled already here, so the tables have five placeholder rows to lay out before a first
// frame arrives.
TradeDepthAreaH::TradeDepthAreaH(CoinMapEntity entity, EXTradeOrderType orderType)
    : EXTradeAreaBase(std::move(entity), orderType, EXTradeHeaderLayout::horizontal, EXTradeOrderAction::buy) {
    resetRows();
}

void TradeDepthAreaH::onCreate() {
    auto self = std::static_pointer_cast<TradeDepthAreaH>(shared_from_this());
    // The selector's handler holds the area weakly. The area owns the ticker row, which owns the
    // selector and its handler, so a strong capture would close a cycle and keep the area alive.
    std::weak_ptr<TradeDepthAreaH> weak = self;
    tickerMenu_ = TradeDepthTicker::create();
    depthMenu_ = TradeDepthMenuH::create();
    depthMenu_->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView1_ = platform::UITableView::create();
    tableView2_ = platform::UITableView::create();
    for (const auto& table : {tableView1_, tableView2_}) {
        Keelbase::extUseAutoLayout(*table);
        Keelbase::extSetTableView(*table, self, self, Keelbase::ThemeView::bg(),
                                  platform::UITableViewCellSeparatorStyle::none);
        table->setScrollEnabled(false);
    }
    // Each table knows just its own cell class and identifier; cellForRowAtIndexPath must ask each
    // table for the matching one.
    tableView1_->registerClass<EXTransactionHorizontalbuyCell>(EXTransactionHorizontalbuyCell::kIdentifier);
    tableView2_->registerClass<EXTransactionHorizontalsellCell>(EXTransactionHorizontalsellCell::kIdentifier);
    Keelbase::addSubViews(*this, {tickerMenu_, tableView1_, tableView2_, depthMenu_});
    refreshTitles();
    tickerMenu_->depthScaleBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto area = weak.lock()) area->scaleBtnDidTapped();
        },
        platform::UIControlEventTouchUpInside);
    // The heights add up to kHeight: 24 for this row, 28 for the titles and 5 * 26 = 130 for the
    // tables, 182 in all. The tables hang from the bottom and the titles sit on them, so changing
    // one height without kHeight opens a gap or an overlap under the ticker row.
    constraints::makeConstraints(tickerMenu_, [&](ConstraintMaker& make) {
        make.top().equalTo(self);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(24);
    });
    constraints::makeConstraints(tableView1_, [&](ConstraintMaker& make) {
        make.height().equalTo(kRows * kRowHeight);
        make.bottom().left().equalTo(self);
        make.right().equalTo(of(self).centerX());
    });
    constraints::makeConstraints(tableView2_, [&](ConstraintMaker& make) {
        make.height().equalTo(kRows * kRowHeight);
        make.bottom().right().equalTo(self);
        make.left().equalTo(of(self).centerX());
    });
    constraints::makeConstraints(depthMenu_, [&](ConstraintMaker& make) {
        make.bottom().equalTo(of(tableView1_).top());
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(28);
    });
}

// Makes new entities instead of clearing the old ones, so a row already handed to clickDepthBlock
// keeps its values when the next frame arrives. Both lists always come out with kRows entries,
// which numberOfRowsInSection relies on.
void TradeDepthAreaH::resetRows() {
    tableViewRowDatas1.clear();
    tableViewRowDatas2.clear();
    for (int i = 0; i < kRows; ++i) {
        tableViewRowDatas1.push_back(std::make_shared<EXDepthEntity>());
        tableViewRowDatas2.push_back(std::make_shared<EXDepthEntity>());
    }
}

// Prices are titled in the market coin and both volume columns in the traded coin. It reads entity
// and writes to the built views, so entity must be set and the views made first.
void TradeDepthAreaH::refreshTitles() {
    depthMenu_->price->setText(Keelbase::localized("contract_text_price") + "(" +
                               depthCoinDisplayName(entity.marketName) + ")");
    const auto volume = Keelbase::localized("charge_text_volume") + "(" + depthCoinDisplayName(entity.coinName) + ")";
    depthMenu_->volumeBuy->setText(volume);
    depthMenu_->volumeSell->setText(volume);
    refreshDepthScaleTitle();
}

// When the pair has no title for the current step, the selector keeps its earlier text.
void TradeDepthAreaH::refreshDepthScaleTitle() {
    if (const auto title = depthStepTitle(entity, depthScale))
        tickerMenu_->depthScaleBtn->titleLabel()->setText(*title);
}

// Runs in a fixed order: blank rows, stored frame, filled rows, published best prices, redrawn
// cells. Starting from blank rows means a frame with 3 bids leaves bid rows 3 and 4 as
// placeholders instead of showing levels of the previous frame.
void TradeDepthAreaH::updateDepth(const ContractWsDepthModel& frame) {
    resetRows();
    // setOrderPrices passes the stored frame itself, and the address check spares copying it onto
    // itself. The sides are then taken from the stored copy because they hold pointers into the
    // frame; they must not outlive this call or a replacement of depthDataModel.
    if (!depthDataModel || &*depthDataModel != &frame) depthDataModel = frame;
    const auto sides = depthSides(*depthDataModel);
    const int decimals = depthStepDecimals(entity, depthScale);
    const auto& up = Keelbase::RiseFallColor::color(true);
    const auto& down = Keelbase::RiseFallColor::color(false);
    // The landscape rows mark open orders at the step's decimals, either side.
    const auto& marks = marks_.marks(orderPrices, decimals);
    // Levels come best first, so row 0 of each table holds the best price and deeper levels past
    // kRows are dropped.
    for (std::size_t i = 0; i < std::min<std::size_t>(kRows, sides.bids.size()); ++i)
        configureDepthRow(*tableViewRowDatas1[i], *sides.bids[i], up, decimals, marks, sides.most, 0);
    for (std::size_t i = 0; i < std::min<std::size_t>(kRows, sides.asks.size()); ++i)
        configureDepthRow(*tableViewRowDatas2[i], *sides.asks[i], down, decimals, marks, sides.most, 0);
    // An empty first price gives nullopt, and the value published earlier stays. A first row
    // showing "--" publishes "0" instead, so the forms get a number and not the dash text.
    auto best = [](const std::vector<std::shared_ptr<EXDepthEntity>>& rows) -> std::optional<std::string> {
        if (rows.empty() || rows.front()->price.empty()) return std::nullopt;
        return rows.front()->price == "--" ? "0" : rows.front()->price;
    };
    if (auto buy = best(tableViewRowDatas1)) firstBuy = buy;
    if (auto sell = best(tableViewRowDatas2)) firstSell = sell;
    // The rows on screen are refilled in place; a table without them reloads.
    for (const auto& table : {tableView1_, tableView2_}) {
        // Cells are gathered before one is touched: if the table yields 3 of 5, the loop stops and
        // the whole table reloads, so it is never half refilled. The reload reaches the same
        // configureRowCell through cellForRowAtIndexPath.
        std::vector<std::shared_ptr<EXTransactionCell>> cells;
        for (int row = 0; row < kRows; ++row) {
            auto cell = std::dynamic_pointer_cast<EXTransactionCell>(
                table->cellForRowAtIndexPath(platform::NSIndexPath::indexPathForRow(row, 0)));
            if (!cell) break;
            cells.push_back(std::move(cell));
        }
        if (cells.size() != static_cast<std::size_t>(kRows)) {
            table->reloadData();
            continue;
        }
        for (int row = 0; row < kRows; ++row) configureRowCell(*table, *cells[static_cast<std::size_t>(row)], row);
    }
}

// Shared by the in-place refill and the data source, so both paths draw a row alike. A table other
// than tableView1_ counts as the ask side. A row outside the list skips the layout but still gets
// its side's colour.
void TradeDepthAreaH::configureRowCell(platform::UITableView& table, EXTransactionCell& cell, int row) const {
    const bool buys = &table == tableView1_.get();
    const auto& rows = buys ? tableViewRowDatas1 : tableViewRowDatas2;
    cell.type = buys ? EXTransactionCellType::horizontalbuy : EXTransactionCellType::horizontalsell;
    if (row >= 0 && static_cast<std::size_t>(row) < rows.size()) cell.layoutRow(*rows[static_cast<std::size_t>(row)]);
    cell.setColor(Keelbase::RiseFallColor::color(buys));
}

// The labels and priceNow follow separate conditions: a ticker without a tick clears priceNow,
// while the labels change only if latestPriceTexts returns texts.
void TradeDepthAreaH::updateTicker(const EXKlineTictModel& ticker) {
    tickerMenu_->update(ticker, entity.name);
    priceNow = ticker.tick ? std::optional<std::string>(ticker.tick->close) : std::nullopt;
}

// The entity changes first because the titles and the net-worth band are read from it. The rows
// are reset before the reloads, which read them back through the data source; in the other order
// the old pair's levels would be drawn again.
void TradeDepthAreaH::setEntity(const CoinMapEntity& pair) {
    entity = pair;
    orderPrices.clear();
    depthDataModel.reset();
    firstBuy.reset();
    firstSell.reset();
    resetRows();
    tableView1_->reloadData();
    tableView2_->reloadData();
    refreshTitles();
    tickerMenu_->netWorthBg->setHidden(entity.etfOpen == "0");
}

// Without a stored frame the prices just wait, and the next updateDepth marks them.
void TradeDepthAreaH::setOrderPrices(std::vector<std::string> prices) {
    orderPrices = std::move(prices);
    if (depthDataModel) updateDepth(*depthDataModel);
}

// The rows on screen are not redrawn here; the new step's decimals apply from the next
// updateDepth.
void TradeDepthAreaH::setDepthScale(int scale) {
    depthScale = scale;
    refreshDepthScaleTitle();
}

void TradeDepthAreaH::scaleBtnDidTapped() {
    if (onDepthScaleBlock) onDepthScaleBlock();
}

// One count serves both tables, which holds because resetRows fills the two lists to the same
// length.
int TradeDepthAreaH::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(tableViewRowDatas1.size());
}

platform::UITableViewCellPtr TradeDepthAreaH::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    const bool buys = &table == tableView1_.get();
    // The static cast relies on the classes registered in onCreate: both identifiers must stay
    // tied to types derived from EXTransactionCell.
    auto cell = std::static_pointer_cast<EXTransactionCell>(table.dequeueReusableCell(
        buys ? EXTransactionHorizontalbuyCell::kIdentifier : EXTransactionHorizontalsellCell::kIdentifier, indexPath));
    configureRowCell(table, *cell, indexPath.row);
    return cell;
}

void TradeDepthAreaH::didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    const auto& rows = &table == tableView1_.get() ? tableViewRowDatas1 : tableViewRowDatas2;
    // A negative row turns into a huge unsigned value, so the single upper bound check below
    // rejects it too.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= rows.size()) return;
    // A level not filled yet has no price to hand to the forms.
    if (rows[row]->isPlaceholder()) return;
    if (clickDepthBlock) clickDepthBlock(rows[row]);
}

}  // namespace Tradehall
