/*
 * Keeps an order book table in step with the shared public store. A depth frame enters through
 * updateDepthData, which reads both sides, scales them to one largest volume, fills a bid array
 * and an ask array, then merges these into tableViewRowDatas around one middle row. The user's own
 * order prices are marked next, and the table is either rewritten in place or reloaded. The
 * footer's mode decides which sides are merged, and the precision button sets `decimal`, which the
 * price cells, the marks and the tapped price share. The side arrays must be filled before the
 * merge, and the marks set before the rows are shown.
 */
#include "swap/trading/EXSwapMarketPriceView.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSActionSheetView.hpp"
#include "swap/ui/EXSDirectionButton.hpp"

namespace Swap {

namespace {

// An empty row that still knows its side: "1" is a bid and "2" an ask. fillRow leaves `way` alone,
// so the value given here also stays on the rows that receive a level.
EXOrderBookModel placeholder(std::string_view way) {
    EXOrderBookModel model;
    model.way = way;
    return model;
}

// A quantity for the bar scale; one that does not read counts as 0.
double scaleOf(const std::string& qty) {
    return exsStrictDouble(qty).value_or(0);
}

// The shortest text that reads back to the same double, always with a point.
std::string shortestDouble(double value) {
    // The shortest form of a double needs at most 24 characters, so 64 cannot overflow and the
    // error code is not read. 1500 becomes "1500.0", while text that already has a point or an
    // exponent, such as "0.25" or "1e+05", stays as it is, and so do infinity and NaN.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

// Construction has two steps because build() calls shared_from_this(), which works only once a
// shared_ptr owns the view. A view made through the constructor alone has no table in it and no
// footer handlers.
std::shared_ptr<EXSwapMarketPriceView> EXSwapMarketPriceView::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwapMarketPriceView>(frame);
    view->build();
    return view;
}

EXSwapMarketPriceView::EXSwapMarketPriceView(const platform::CGRect& frame) : platform::UIView(frame) {
    // Gives price updates a cell to write to before the table has asked for its middle row;
    // cellForRowAtIndexPath later replaces it with the cell the table shows.
    middleCell =
        std::make_shared<EXSwapMarketPriceMiddleTC>(platform::UITableViewCellStyle::defaultStyle, kMiddleCellId);
}

void EXSwapMarketPriceView::build() {
    addSubview(tableView());
    constraints::makeConstraints(tableView(),
                                 [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    setBackgroundColor(Keelbase::themeColor("bBg1"));
    // The view owns the footer and the footer owns these handlers, so a strong pointer captured
    // here would form a cycle and keep the view alive for good.
    std::weak_ptr<EXSwapMarketPriceView> weak = std::static_pointer_cast<EXSwapMarketPriceView>(shared_from_this());
    footView()->clickPankouBlock = [weak](EXSwapMarketPriceShowType type) {
        if (auto self = weak.lock()) self->changeShowType(type);
    };
    footView()->precisionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickPrecisionBtn();
        },
        platform::UIControlEventTouchUpInside);
    reloadView();
}

const std::shared_ptr<platform::UITableView>& EXSwapMarketPriceView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        tableView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        tableView_->bounces = false;
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->setBackgroundColor(Keelbase::themeColor("bBg1"));
        tableView_->registerClass<EXSwapMarketPriceTC>(kPriceCellId);
        tableView_->registerClass<EXSwapMarketPriceMiddleTC>(kMiddleCellId);
        // The view outlives its table, which holds it weakly.
        std::shared_ptr<EXSwapMarketPriceView> self =
            std::static_pointer_cast<EXSwapMarketPriceView>(shared_from_this());
        // Both pointers share the view's own reference count and merely point at its base parts.
        // Since they come from shared_from_this(), this getter must not be called from the
        // constructor.
        tableView_->setDataSource(std::shared_ptr<platform::UITableViewDataSource>(self, this));
        tableView_->setDelegate(std::shared_ptr<platform::UITableViewDelegate>(self, this));
    }
    return tableView_;
}

const std::shared_ptr<EXSwapMarketPriceHeaderView>& EXSwapMarketPriceView::headView() {
    if (!headView_) {
        headView_ = EXSwapMarketPriceHeaderView::create();
        headView_->setBackgroundColor(Keelbase::themeColor("bBg1"));
    }
    return headView_;
}

const std::shared_ptr<EXSwapMarketPriceFooterView>& EXSwapMarketPriceView::footView() {
    if (!footView_) {
        footView_ = EXSwapMarketPriceFooterView::create();
        footView_->setBackgroundColor(Keelbase::themeColor("bBg1"));
    }
    return footView_;
}

// The same contract keeps the depth step the user chose and just refreshes the stored model. The
// rows are not touched here: they keep their contents until the next updateDepthData,
// clearDepathData or reloadView.
void EXSwapMarketPriceView::setItemModel(const std::optional<EXSwapItemModel>& model) {
    if (!model) return;
    if (!itemModel_ || itemModel_->instrument_id != model->instrument_id) {
        updatePercisionBtn(model, 0);
        footView()->contractID = model->instrument_id;
    }
    itemModel_ = model;
    if (const auto contract = model->ex_contractInfo()) writeColumnTitles(*contract);
}

void EXSwapMarketPriceView::writeColumnTitles(const EXContractsModel& contract) {
    // Titles are rewritten only when they differ, because updateHeadUnit brings this path up again
    // after each accepted depth frame.
    const auto write = [](platform::UILabel& label, const std::string& title) {
        if (label.text() != title) label.setText(title);
    };
    write(*headView()->priceLabel, EXLanguageTools::getString("cp_overview_text6") + "(" + contract.quote_coin + ")");
    write(*headView()->volumLabel, EXLanguageTools::getString("cp_overview_text8") + "(" + volumeUnit(contract) + ")");
}

std::optional<bool> EXSwapMarketPriceView::isCoin() const {
    // The qualifier is needed: a plain isCoin() here would find this member first and call itself
    // without end.
    return Swap::isCoin();
}

void EXSwapMarketPriceView::updateData(const std::string& fairPx, const std::string& indexPx) {
    // An empty fair price shows kNoValue, and an empty index price passes no index line at all.
    // Without an item model there is no contract to round for, so a price that was given turns
    // into empty text.
    const std::int64_t id = itemModel_ ? itemModel_->instrument_id : 0;
    auto rounded = [&](const std::string& price) { return itemModel_ ? toPricePrecision(price, id) : std::string(); };
    const std::string fair = fairPx.empty() ? std::string(kNoValue) : rounded(fairPx);
    middleCell->markPriceValueLabel->setText(fair);
    middleCell->setAlertFigures(
        EXLanguageTools::labelled(EXLanguageTools::getString("cp_overview_text20"), fair),
        indexPx.empty() ? std::nullopt
                        : std::optional<std::string>(EXLanguageTools::labelled(
                              EXLanguageTools::getString("cp_overview_text21"), rounded(indexPx))));
}

void EXSwapMarketPriceView::updateHeadUnit() {
    // Outside the coin unit the title is a fixed text and needs no contract. In the coin unit it
    // depends on the contract, so the old title stays when none is known.
    if (!Swap::isCoin()) {
        const std::string title = EXLanguageTools::getString("cp_overview_text8") + "(" +
                                  EXLanguageTools::getString("cp_overview_text9") + ")";
        if (headView()->volumLabel->text() != title) headView()->volumLabel->setText(title);
        return;
    }
    if (!itemModel_) return;
    if (const auto contract = itemModel_->ex_contractInfo()) writeColumnTitles(*contract);
}

void EXSwapMarketPriceView::reloadView() {
    middleCell->markPriceValueLabel->setText(std::string(kNoValue));
    middleCell->priceLabel->setText(std::string(kNoValue));
    const int rows = maximumDataCount + 1;
    const int split = depthCount();
    tableViewRowDatas.assign(rows, EXOrderBookModel{});
    for (int i = 0; i < rows; ++i) tableViewRowDatas[i].way = i < split ? "2" : "1";
    buyTableViewRowDatas.assign(rows, EXOrderBookModel{});
    sellTableViewRowDatas.assign(rows, placeholder("2"));
    // Records the shape this reload gives the table, so that the next reloadRows can see that
    // nothing moved and rewrite the visible cells instead of reloading again.
    loadedRows_ = rows;
    loadedMiddle_ = middleTCRow();
    tableView()->reloadData();
}

void EXSwapMarketPriceView::updateDepthData(std::optional<std::int64_t> instrument_id) {
    // The store is shared, so a frame is taken only when its id equals that of the contract on
    // show; a missing id or a missing item model drops it too.
    if (!itemModel_ || !instrument_id || itemModel_->instrument_id != *instrument_id) return;
    auto& store = EXSwapPublicInfo::shared();
    // A negative row count has to become 0 before the cast, or it would wrap round to a huge
    // unsigned size.
    const auto n = static_cast<std::size_t>(std::max(0, maximumDataCount));
    // Each side read once a frame: reading checks every level it hands over.
    const auto bids = store.getBidOrderBooks(n).value_or(std::vector<EXOrderBookModel>{});
    const auto asks = store.getAskOrderBooks(n).value_or(std::vector<EXOrderBookModel>{});
    const std::string max = maxVolumeOf(bids, asks);
    setBuy(bids, max);
    setSell(asks, max);
    // The title counts in the unit the rows were just written in, which a
    // login's start or end may have changed since it was last written.
    updateHeadUnit();
    setTableViewRowDatas();
}

void EXSwapMarketPriceView::clearDepathData() {
    auto& store = EXSwapPublicInfo::shared();
    store.clearOrderBooks();
    // With no levels, setBuy and setSell return before they read `max`, so both sides end up as
    // placeholders whatever this value is.
    const std::string max = findMaxVolFromDepthData();
    setBuy({}, max);
    setSell({}, max);
    setTableViewRowDatas();
}

std::string EXSwapMarketPriceView::findMaxVolFromDepthData() {
    auto& store = EXSwapPublicInfo::shared();
    const auto n = static_cast<std::size_t>(std::max(0, maximumDataCount));
    return maxVolumeOf(store.getBidOrderBooks(n).value_or(std::vector<EXOrderBookModel>{}),
                       store.getAskOrderBooks(n).value_or(std::vector<EXOrderBookModel>{}));
}

std::string EXSwapMarketPriceView::maxVolumeOf(const std::vector<EXOrderBookModel>& bids,
                                               const std::vector<EXOrderBookModel>& asks) const {
    const auto n = static_cast<std::size_t>(std::max(0, maximumDataCount));
    double bid = 0, ask = 0;
    // The bound is inclusive to match the maximumDataCount + 1 rows that a side array holds: with
    // 16, up to 17 levels count toward the scale. The size checks let the two sides differ in
    // length, and two empty sides give "0.0".
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < bids.size()) bid = std::max(bid, scaleOf(bids[i].qty));
        if (i < asks.size()) ask = std::max(ask, scaleOf(asks[i].qty));
    }
    return shortestDouble(std::max(bid, ask));
}

namespace {

// What every row of a side shares: the unit, the contract and the bar scale.
struct SideUnit {
    bool coin = false;
    std::optional<EXContractsModel> contract;
    std::string maxVolume;
};

// The scale must be in the same unit as the quantities fillRow writes. Outside the coin unit the
// contract count is used as it stands; in the coin unit it is multiplied by the face value, so a
// largest volume of 1500 with a face value of 0.01 gives 15. Without a contract the scale is "0".
SideUnit sideUnit(const std::optional<EXSwapItemModel>& item, const std::string& max) {
    SideUnit unit;
    unit.coin = Swap::isCoin();
    if (!unit.coin) {
        unit.maxVolume = max;
        return unit;
    }
    if (item) unit.contract = item->ex_contractInfo();
    if (!unit.contract)
        unit.maxVolume = "0";
    else if (lessThan(max, "0"))
        unit.maxVolume = std::string(BTZERO);
    else
        unit.maxVolume = bigMul(max, unit.contract->face_value, 12, false);
    return unit;
}

// One level as a row of the side, in the unit on show.
void fillRow(EXOrderBookModel& row, const EXOrderBookModel& level, const SideUnit& unit) {
    // Only price, scale and quantity are taken from the level. `way` and the order mark stay as
    // the placeholder had them, since the mark is worked out later on the merged rows.
    row.px = level.px;
    row.max_volume = unit.maxVolume;
    if (!unit.coin)
        row.qty = exs_decimalString(level.qty, 0);
    else
        row.qty = EXFormula::ticket(level.qty, "", unit.contract ? &*unit.contract : nullptr, true);
}

}  // namespace

void EXSwapMarketPriceView::setBuy(const std::vector<EXOrderBookModel>& levels, const std::string& max) {
    const int rows = maximumDataCount + 1;
    // Bids are stored from the front: levels[0] goes to index 0 and a short book leaves its blanks
    // at the end. Levels beyond the row count are dropped.
    buyTableViewRowDatas.assign(std::max(0, rows), placeholder("1"));
    const int count = std::min<int>(static_cast<int>(levels.size()), rows);
    if (count == 0) return;
    const auto unit = sideUnit(itemModel_, max);
    for (int i = 0; i < count; ++i) fillRow(buyTableViewRowDatas[i], levels[i], unit);
}

void EXSwapMarketPriceView::setSell(const std::vector<EXOrderBookModel>& levels, const std::string& max) {
    const int rows = maximumDataCount + 1;
    sellTableViewRowDatas.assign(std::max(0, rows), placeholder("2"));
    const int count = std::min<int>(static_cast<int>(levels.size()), rows);
    if (count == 0) return;
    const auto unit = sideUnit(itemModel_, max);
    // Asks are stored back to front, so that levels[0] lands nearest the middle row. With 16 rows
    // levels[0] goes to index 16 and levels[1] to 15, and a short book leaves its blanks at the
    // low indices, which are the top of the list.
    for (int i = 0; i < count; ++i) fillRow(sellTableViewRowDatas[maximumDataCount - i], levels[i], unit);
}

void EXSwapMarketPriceView::updateMiddleTCRowData() {
    // Once a mode has been applied, the middle row and depth count are stored numbers that no
    // longer follow maximumDataCount, so this must run again after that count changes.
    changeRowsFor(footView()->type);
}

void EXSwapMarketPriceView::changeRowsFor(EXSwapMarketPriceShowType type) {
    // With 16 price rows the middle row is 8 when both sides show (8 rows each), 0 for bids alone
    // and 16 for asks alone (16 rows each).
    const int m = maximumDataCount;
    switch (type) {
        case EXSwapMarketPriceShowType::defaultPan:
            depthCount_ = m / 2;
            middleTCRow_ = m / 2;
            break;
        case EXSwapMarketPriceShowType::buy:
            depthCount_ = m;
            middleTCRow_ = 0;
            break;
        case EXSwapMarketPriceShowType::sell:
            depthCount_ = m;
            middleTCRow_ = m;
            break;
    }
}

void EXSwapMarketPriceView::changeShowType(EXSwapMarketPriceShowType type) {
    // This uses `type`, but setTableViewRowDatas below reads the footer's own type, so the two
    // must already agree when this is called. The middle row also has to move before the rows are
    // merged and shown.
    changeRowsFor(type);
    // The icons draw the bids' side in green: which one shows follows the rise colour.
    using Keelbase::RiseFallColor;
    const char* image = "public_icon_buyandsell";
    switch (type) {
        case EXSwapMarketPriceShowType::defaultPan:
            image = RiseFallColor::pick(true, "public_icon_buyandsell", "public_icon_buyandsell_1");
            break;
        case EXSwapMarketPriceShowType::buy:
            image = RiseFallColor::pick(true, "public_icon_buy", "public_icon_sell");
            break;
        case EXSwapMarketPriceShowType::sell:
            image = RiseFallColor::pick(true, "public_icon_sell", "public_icon_buy");
            break;
    }
    footView()->dishBtn->setImage(exs_themeImageNamed(image, false), platform::UIControlStateNormal);
    setTableViewRowDatas();
}

void EXSwapMarketPriceView::setTableViewRowDatas() {
    const int m = maximumDataCount;
    const int h = m / 2;
    // Starting from blank models clears the old order marks and leaves the middle row empty,
    // because no copy below writes to it.
    tableViewRowDatas.assign(std::max(0, m + 1), EXOrderBookModel{});
    // The sides may be shorter than the rows after the row count changed
    // without a refresh; missing levels stay placeholders.
    auto copy = [this](int row, const std::vector<EXOrderBookModel>& side, int index) {
        if (row < 0 || row >= static_cast<int>(tableViewRowDatas.size())) return;
        if (index < 0 || index >= static_cast<int>(side.size())) return;
        tableViewRowDatas[row] = side[index];
    };
    switch (footView()->type) {
        case EXSwapMarketPriceShowType::defaultPan:
            // With 16 rows h is 8: rows 0 to 7 take asks 9 to 16, so the first ask level sits in
            // row 7, just above middle row 8. Rows 9 to 16 then take bids 0 to 7.
            for (int i = 0; i < h; ++i) copy(i, sellTableViewRowDatas, h + 1 + i);
            for (int j = 0; j < h; ++j) copy(h + 1 + j, buyTableViewRowDatas, j);
            break;
        case EXSwapMarketPriceShowType::buy:
            // The middle row is row 0 here, so bids 0 to 15 move down by one into rows 1 to 16.
            for (int j = 0; j < m; ++j) copy(1 + j, buyTableViewRowDatas, j);
            break;
        case EXSwapMarketPriceShowType::sell:
            // The middle row is the last one here. Rows 0 to 15 take asks 1 to 16, which leaves
            // out index 0, the farthest level, and keeps the first ask level next to the middle
            // row.
            for (int i = 0; i < m; ++i) copy(i, sellTableViewRowDatas, 1 + i);
            break;
    }
    setTableViewRowDatasTip();
    reloadRows();
}

void EXSwapMarketPriceView::reloadRows() {
    auto& table = *tableView();
    const int rows = maximumDataCount + 1;
    const int middle = middleTCRow();
    const auto shown = table.indexPathsForVisibleRows();
    // A depth frame changes texts only: the rows on screen are rewritten
    // rather than the whole table rebuilt on every frame.
    if (loadedRows_ == rows && loadedMiddle_ == middle && !shown.empty()) {
        // The middle row is skipped because its labels are written directly through middleCell.
        // Rows off the screen need nothing now: they read tableViewRowDatas when the table asks
        // for their cells.
        for (const auto& path : shown) {
            if (path.row == middle || path.row >= static_cast<int>(tableViewRowDatas.size())) continue;
            if (auto cell = std::dynamic_pointer_cast<EXSwapMarketPriceTC>(table.cellForRowAtIndexPath(path)))
                cell->setCell(tableViewRowDatas[path.row], decimal);
        }
        return;
    }
    loadedRows_ = rows;
    loadedMiddle_ = middle;
    table.reloadData();
}

void EXSwapMarketPriceView::setTableViewRowDatasTip() {
    // Marks are only ever added here, never removed, so the rows must have been rebuilt first, as
    // setTableViewRowDatas does.
    if (tableViewRowDatas.empty() || !itemModel_ || itemModel_->instrument_id < 1) return;
    const auto& orders = EXSwapPersonInfo::shared().swapOrderDict;
    const auto found = orders.find(itemModel_->instrument_id);
    if (found == orders.end() || found->second.empty()) return;
    // Each order's price at the book's decimals, rounded toward the side it
    // rests on; compared as exact decimals so near prices never meet.
    const auto& records = found->second;
    // The cached prices hold for one precision, one revision of the orders and one contract; a
    // change in any of them rebuilds the list. markedContract_ starts at -1, which no id that
    // passed the check above can equal, so the first pass always builds it.
    if (markedDecimal_ != decimal || markedRevision_ != orders.revision() ||
        markedContract_ != itemModel_->instrument_id) {
        marked_.clear();
        for (const platform::ValueObject& order : records) {
            const auto px = exsTextView(order, "price");
            const bool buy = exsTextView(order, "side") == "BUY";
            if (px.empty()) continue;
            const std::string rounded = Keelbase::newDecimalString(px, decimal, buy, true);
            if (exsStrictDouble(rounded)) marked_.push_back(decimalOf(rounded));
        }
        // The binary search below gives right answers only on a sorted list.
        std::sort(marked_.begin(), marked_.end());
        markedDecimal_ = decimal;
        markedRevision_ = orders.revision();
        markedContract_ = itemModel_->instrument_id;
    }
    const auto& marked = marked_;
    for (auto& row : tableViewRowDatas) {
        // Blank rows and prices that do not read as numbers are passed over before they reach
        // decimalOf.
        if (row.px.empty() || !exsStrictDouble(row.px)) continue;
        if (std::binary_search(marked.begin(), marked.end(), decimalOf(row.px))) row.shouldTip = true;
    }
}

// The button's text and `decimal` come from two lists at the same index, so the index must fit
// both. If it does not, or the contract is unknown, neither value changes and they stay in step. A
// depth entry that does not read as an integer counts as 0 decimals.
void EXSwapMarketPriceView::updatePercisionBtn(const std::optional<EXSwapItemModel>& item, int idx) {
    if (!item) return;
    const auto contract = item->ex_contractInfo();
    if (!contract) return;
    const auto choices = contract->depthPrecisions();
    if (choices.empty() || idx < 0 || idx >= static_cast<int>(choices.size()) ||
        idx >= static_cast<int>(contract->coinResultVo.depth.size()))
        return;
    footView()->precisionBtn->text(choices[idx]);
    decimal = static_cast<int>(exsStrictInt(contract->coinResultVo.depth[idx]).value_or(0));
}

void EXSwapMarketPriceView::clickPrecisionBtn() {
    auto sheet = EXSActionSheetView::create();
    std::vector<std::string> choices;
    if (itemModel_)
        if (const auto contract = itemModel_->ex_contractInfo()) choices = contract->depthPrecisions();
    // The chosen index is not stored, so it is found again by comparing the button's text with the
    // choices; when none matches, the first one is marked.
    int marked = 0;
    const std::string current = footView()->precisionBtn->titleLabel->text();
    for (int i = 0; i < static_cast<int>(choices.size()); ++i)
        if (choices[i] == current) marked = i;
    sheet->configButtonTitles(std::nullopt, choices, marked);
    std::weak_ptr<EXSwapMarketPriceView> weak = std::static_pointer_cast<EXSwapMarketPriceView>(shared_from_this());
    sheet->actionIdxCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        // `decimal` is updated before the owner's handler runs, so the handler already sees the
        // new precision. The rows are not rewritten here.
        self->updatePercisionBtn(self->itemModel_, index);
        if (self->clickDepthBtnBlock) self->clickDepthBtnBlock(index);
    };
    EXAlert::showSheet(sheet, true, true, false);
}

platform::UITableViewCellPtr EXSwapMarketPriceView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                          const platform::NSIndexPath& indexPath) {
    if (indexPath.row == middleTCRow()) {
        auto cell =
            std::dynamic_pointer_cast<EXSwapMarketPriceMiddleTC>(table.dequeueReusableCell(kMiddleCellId, indexPath));
        // Later price updates write through middleCell, so it must point at the cell the table is
        // about to show.
        if (cell) middleCell = cell;
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<EXSwapMarketPriceTC>(table.dequeueReusableCell(kPriceCellId, indexPath));
    if (cell) {
        const int row = indexPath.row;
        // The table's row count comes from maximumDataCount, which can change before the rows are
        // merged again; a row without data is drawn from a blank model.
        cell->setCell(
            row >= 0 && row < static_cast<int>(tableViewRowDatas.size()) ? tableViewRowDatas[row] : EXOrderBookModel{},
            decimal);
    }
    return cell;
}

std::optional<platform::CGFloat> EXSwapMarketPriceView::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // With 16 price rows the table takes 16 * 20 + 54, plus 20 for the header and 30 for the
    // footer: 424 points, within the 434 from getViewHeight(16). A change to these heights has to
    // be carried over to that formula.
    return indexPath.row == middleTCRow() ? 54 : 20;
}

void EXSwapMarketPriceView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    selectRow(indexPath.row);
}

void EXSwapMarketPriceView::selectRow(int row) {
    // Leaves before the haptic, so the middle row gives no feedback here. A blank price row does
    // give the tap feedback, but is not handed to the owner.
    if (row == middleTCRow()) return;
    platform::UIImpactFeedbackGenerator haptic(platform::UIImpactFeedbackGenerator::Style::Light);
    haptic.prepare();
    haptic.impactOccurred();
    if (row < 0 || row >= static_cast<int>(tableViewRowDatas.size())) return;
    // This is a reference, so the price formatted below also replaces the one in tableViewRowDatas
    // until the next merge, and the owner receives it at the current precision.
    auto& model = tableViewRowDatas[row];
    if (model.px.empty() || model.px == kNoValue) return;
    model.px = exs_decimalString(model.px, decimal);
    if (clickRightBlock) clickRightBlock(model);
}

}  // namespace Swap
