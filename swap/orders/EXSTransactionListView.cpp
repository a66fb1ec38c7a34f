/*
 * Shows the user's orders or closed positions in one table, acting as the table's data source and
 * delegate. The owner sets transactionType, transactionPriceType and the matching row array, and
 * the table methods read them afresh on each call. The two types must agree: the row count and
 * height go by transactionType being profitRecord, while the position cell is chosen by
 * transactionPriceType being position. Taps inside cells come back through closures that either
 * call the owner's cancel callback or open an alert here.
 */
#include "swap/orders/EXSTransactionListView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapLimitTransactionCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "swap/positions/EXSwapPositionHistoryCell.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSNormalAlert.hpp"

namespace Swap {

namespace {

constexpr platform::CGFloat kProfitRowHeight = 181;
constexpr platform::CGFloat kOrderRowHeight = 158;
constexpr platform::CGFloat kSourcedRowHeight = 195;
constexpr double kListAlertOffset = 20;

}  // namespace

EXSTransactionListView::EXSTransactionListView(const platform::CGRect& frame) : platform::UIView(frame) {}

std::shared_ptr<EXSTransactionListView> EXSTransactionListView::create(const platform::CGRect& frame) {
    auto list = std::make_shared<EXSTransactionListView>(frame);
    list->build();
    return list;
}

// Must run after the view is owned by a shared_ptr, as shared_from_this needs one; create sees to
// that.
void EXSTransactionListView::build() {
    contentTableView_ = platform::UITableView::create(bounds(), platform::UITableViewStyle::plain);
    auto self = std::static_pointer_cast<EXSTransactionListView>(shared_from_this());
    contentTableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    contentTableView_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    contentTableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    contentTableView_->setBackgroundColor(Keelbase::ThemeView::card1());
    // As in UIKit, zero switches height estimation off, so the content size rests on the real
    // heights from heightForRowAtIndexPath.
    contentTableView_->estimatedRowHeight = 0;
    contentTableView_->registerClass<EXSwapLimitTransactionCell>(limitCellReUseID);
    contentTableView_->registerClass<EXSwapPlanTransactionCell>(planCellReUseID);
    contentTableView_->registerClass<EXSwapCurrentOrderTableViewCell>(currentOrderCellReUseID);
    // Closed positions in a plain row until their own cell is in.
    contentTableView_->registerCell(profitRecordCellReUseID, [](const std::string& id) -> platform::UITableViewCellPtr {
        return EXBaseTableViewCell::create<EXSwapPositionHistoryCell>(id);
    });
    exEmptyDataSet(*contentTableView_);
    addSubview(contentTableView_);
    // The constraints come after addSubview because the table must already be inside this view
    // before its edges can be tied to it.
    constraints::makeConstraints(contentTableView_,
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(self); });
}

// Positions and orders live in separate arrays, so switching transactionType also switches which
// array is counted.
int EXSTransactionListView::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(transactionType == EXSwapTransactionType::profitRecord ? positionArr.size()
                                                                                   : tableViewRowDatas.size());
}

std::optional<platform::CGFloat> EXSTransactionListView::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (transactionType == EXSwapTransactionType::profitRecord) return kProfitRowHeight;
    // Current limit orders share one height, so their rows are not looked up at all.
    if (transactionType == EXSwapTransactionType::current && transactionPriceType == EXSwapTransactionPriceType::limit)
        return kOrderRowHeight;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end gets the plain height instead of an invalid read, which covers a table
    // asking before it was reloaded.
    if (row >= tableViewRowDatas.size()) return kOrderRowHeight;
    // An order with a source type gets 195 instead of 158, which leaves 37 more for its cell.
    return tableViewRowDatas[row].getSourceType() ? kSourcedRowHeight : kOrderRowHeight;
}

// Picks the cell class from the two types, and the order of the checks matters: positions first,
// then plan orders of whichever transactionType, then limit orders that are not current, and last
// the current ones. Each branch sets the cell's type before updateCell, so that it is in place
// when the cell is filled.
platform::UITableViewCellPtr EXSTransactionListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    std::weak_ptr<EXSTransactionListView> weak = std::static_pointer_cast<EXSTransactionListView>(shared_from_this());
    // The cells keep these closures and belong to the table this view owns, so a strong capture
    // would form a cycle. The price type is read when the user cancels, not when the cell is made.
    const auto cancel = [weak](const EXContractOrderModel& order) {
        auto self = weak.lock();
        if (self && self->cancelTransactionCallback) self->cancelTransactionCallback(order, self->transactionPriceType);
    };
    const auto notice = [weak](const EXContractOrderModel& order, const EXSwapMarketOrderType& type) {
        if (auto self = weak.lock()) self->showForceDetailAlert(order, type);
    };
    // Handled before an order is fetched, because tableViewRowDatas need not have a matching row
    // while positions are shown.
    if (transactionPriceType == EXSwapTransactionPriceType::position) {
        auto cell = std::dynamic_pointer_cast<EXSwapPositionHistoryCell>(
            table.dequeueReusableCell(profitRecordCellReUseID, indexPath));
        cell->type = EXSwapTransactionType::profitRecord;
        if (row < positionArr.size()) cell->updateCell(positionArr[row]);
        return cell;
    }
    // at throws for a row past the end, so the table has to be reloaded whenever tableViewRowDatas
    // is replaced by a shorter list.
    const auto& order = tableViewRowDatas.at(row);
    if (transactionPriceType == EXSwapTransactionPriceType::plan) {
        auto cell = std::dynamic_pointer_cast<EXSwapPlanTransactionCell>(table.dequeueReusableCell(planCellReUseID, indexPath));
        cell->setTransactionType(transactionType);
        cell->updateCell(order);
        cell->cancelOrderCallback = cancel;
        return cell;
    }
    // Orders that are no longer current get a cell without a cancel callback; only the detail
    // notice is wired.
    if (transactionType != EXSwapTransactionType::current) {
        auto cell =
            std::dynamic_pointer_cast<EXSwapLimitTransactionCell>(table.dequeueReusableCell(limitCellReUseID, indexPath));
        cell->setTransactionType(transactionType);
        cell->updateCell(order);
        cell->showDetailCallback = notice;
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<EXSwapCurrentOrderTableViewCell>(
        table.dequeueReusableCell(currentOrderCellReUseID, indexPath));
    cell->transactionType = transactionType;
    // A reused cell keeps the state of its former row, so the button is shown explicitly each
    // time, before updateCell runs.
    cell->cancelButton->setHidden(false);
    cell->updateCell(order);
    cell->cancelOrderCallback = cancel;
    cell->showDetailCallback = notice;
    return cell;
}

// Only rows of the limit order history react to a tap; for other lists, or without a callback,
// nothing happens. The row is checked against the array before the order is handed on.
void EXSTransactionListView::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (transactionType != EXSwapTransactionType::history ||
        transactionPriceType != EXSwapTransactionPriceType::limit || !selectHistoryTransactionCallback)
        return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < tableViewRowDatas.size()) selectHistoryTransactionCallback(tableViewRowDatas[row]);
}

// The title key doubles as the filter: only forced reductions and position merges have one, and
// other order types return without an alert. The alert's message comes from the order itself.
void EXSTransactionListView::showForceDetailAlert(const EXContractOrderModel& model, const EXSwapMarketOrderType& type) {
    const char* title = nullptr;
    if (type.kind == EXSwapMarketOrderType::Kind::forceReducePosition) title = "cp_extra_text80";
    if (type.kind == EXSwapMarketOrderType::Kind::positionMerge) title = "cp_extra_text7";
    if (!title) return;
    auto alert = EXSNormalAlert::create();
    alert->configSigleAlert(EXLanguageTools::getString(title), model.getNewliqPositionMsg(),
                            EXLanguageTools::getString("cp_extra_text28"), std::nullopt);
    EXAlert::showAlert(alert, kListAlertOffset, false);
}

}  // namespace Swap
