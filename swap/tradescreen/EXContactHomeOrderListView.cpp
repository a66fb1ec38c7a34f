/*
 * Shows positions, limit orders or plan orders of the home view model in one table, with
 * transactionPriceType choosing the page. Events from the view model reach handleEvent, which
 * reloads the visible page and feeds fresh figures to an open close sheet; appearing again reloads
 * everything. Buttons in the cells cancel an order, open the stop screen or open one of two close
 * sheets. The position being closed stays in alertModel_ and its sheet in closeAlert, and
 * confirmed closes go out through EXPositionCloseVm. The view must be owned by a shared pointer,
 * since its callbacks hold it weakly.
 */
#include "swap/tradescreen/EXContactHomeOrderListView.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/orders/EXContractOrderTexts.hpp"
#include "swap/orders/EXStopProfitLossVc.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "swap/positions/EXPositionSheetParts.hpp"
#include "swap/positions/EXSClosePositionSheet.hpp"
#include "swap/positions/EXSPositionShowAllView.hpp"
#include "swap/positions/EXSpeedClosePositionSheet.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/tradescreen/EXPositionCloseVm.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

namespace {

// An unknown side gives an empty text, so a label built from it shows no wording.
std::string positionSideText(BTPositionType side) {
    switch (side) {
        case BTPositionType::openMore:
            return EXLanguageTools::getString("cp_order_text6");
        case BTPositionType::openEmpty:
            return EXLanguageTools::getString("cp_order_text15");
        case BTPositionType::unKnow:
            break;
    }
    return {};
}

}  // namespace

std::shared_ptr<EXContactHomeOrderListView> EXContactHomeOrderListView::create(
    const std::shared_ptr<EXViewModel>& viewModel) {
    return EXSwapView::create<EXContactHomeOrderListView>(viewModel);
}

// A model of another type casts to null. The list then has neither data nor a close helper, which
// is why the methods below test viewModel and closes_ before using them.
EXContactHomeOrderListView::EXContactHomeOrderListView(const std::shared_ptr<EXViewModel>& model)
    : EXTableView(platform::CGRect{}), viewModel(std::dynamic_pointer_cast<EXContractHomeViewModel>(model)) {
    if (viewModel) closes_ = std::make_unique<EXPositionCloseVm>(viewModel);
}

EXContactHomeOrderListView::~EXContactHomeOrderListView() = default;

void EXContactHomeOrderListView::setupView() {
    EXTableView::setupView();
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    const auto& table = tableView();
    // cellForRowAtIndexPath casts the three data cells statically, without a check at run time, so
    // each id must stay tied to the class registered here.
    table->registerCell(cellReUseID, [](const std::string& id) -> platform::UITableViewCellPtr {
        return EXBaseTableViewCell::create<EXSwapPositionCell>(id);
    });
    table->registerClass<EXSwapCurrentOrderTableViewCell>(limitCellReUseID);
    table->registerClass<EXSwapPlanTransactionCell>(planCellReUseID);
    table->registerClass<EXSTransactionEmptyTC>(kEmptyCellReUseID);
}

// The subscription lives in this view's dispose bag and holds the view weakly, so the event stream
// does not keep a discarded list alive.
void EXContactHomeOrderListView::bindViewModel() {
    if (!viewModel) return;
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXContractEvent& event) {
            if (auto self = weak.lock()) self->handleEvent(event);
        })
        .disposed(disposeBag_);
}

void EXContactHomeOrderListView::handleEvent(const EXContractEvent& event) {
    // A hidden page catches up on its next appearance.
    if (!isShowing) return;
    using Kind = EXContractEvent::Kind;
    switch (event.kind) {
        case Kind::positionData: {
            if (transactionPriceType == EXSwapTransactionPriceType::position) {
                // Positions move with every price; none stays none.
                if (viewModel && viewModel->positionDatas.empty())
                    reloadOrders({});
                else
                    reloadAll();
            }
            // This stands outside the page check, so an open close sheet follows its position
            // whichever page is selected. Instrument and side are compared together, because the
            // long and short side of one instrument are separate positions. When no entry matches,
            // the sheet keeps the last figures it was given.
            if (!closeAlert || !alertModel_ || !viewModel) return;
            for (const auto& position : viewModel->positionDatas) {
                if (position.instrument_id == alertModel_->instrument_id && position.side == alertModel_->side) {
                    setAlertModel(position);
                    break;
                }
            }
            return;
        }
        case Kind::currentEntrustmentData:
            if (transactionPriceType == EXSwapTransactionPriceType::limit && viewModel)
                reloadOrders(viewModel->currentEntrustmentData);
            return;
        case Kind::planEntrustmentData:
            if (transactionPriceType == EXSwapTransactionPriceType::plan && viewModel)
                reloadOrders(viewModel->planEntrustmentData);
            return;
        default:
            return;
    }
}

// Replaces the remembered position first, because closeOrderFor and speedClosePosition read it
// when the user confirms, and then passes it to whichever sheet is open. With no sheet both casts
// give null and the position is just remembered.
void EXContactHomeOrderListView::setAlertModel(std::optional<EXSwapPositionModel> model) {
    alertModel_ = std::move(model);
    if (auto sheet = std::dynamic_pointer_cast<EXSClosePositionSheet>(closeAlert)) {
        sheet->setPositionM(alertModel_);
    } else if (auto speed = std::dynamic_pointer_cast<EXSpeedClosePositionSheet>(closeAlert)) {
        speed->setPositionModel(alertModel_);
    }
}

// The flag is set at once, so events count from here on, while the reload waits for the next turn
// of the main queue. It is a full reload because handleEvent dropped whatever arrived while the
// page was hidden.
void EXContactHomeOrderListView::listWillAppear() {
    isShowing = true;
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    platform::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->reloadAll();
    });
}

// Reloads the table when the orders' raw records differ from those last shown, so an event that
// repeats the same two orders changes nothing on screen. An unset shownOrders_ means unknown and
// forces a reload, unlike an empty list, which means that no orders were shown. The page is not
// part of the comparison: two empty pages compare equal, so a change of transactionPriceType needs
// reloadAll.
void EXContactHomeOrderListView::reloadOrders(const std::vector<EXContractOrderModel>& orders) {
    std::vector<platform::ValueObject> records;
    records.reserve(orders.size());
    for (const auto& order : orders) records.push_back(order.raw);
    if (shownOrders_ && *shownOrders_ == records) return;
    tableView()->reloadData();
    shownOrders_ = std::move(records);
}

// Forgets the remembered records, so the next order event reloads as well instead of being
// compared with a list from before this reload.
void EXContactHomeOrderListView::reloadAll() {
    shownOrders_.reset();
    tableView()->reloadData();
}

void EXContactHomeOrderListView::listDidDisappear() {
    isShowing = false;
}

// Points into the view model's own list, so the result must not be kept past a change of that
// list; null means there is no view model.
const std::vector<EXSwapPositionModel>* EXContactHomeOrderListView::positions() const {
    return viewModel ? &viewModel->positionDatas : nullptr;
}

// Any page other than plan gets the current orders, the position page included, so callers must
// look at the page first, as dataCount does.
const std::vector<EXContractOrderModel>* EXContactHomeOrderListView::orders() const {
    if (!viewModel) return nullptr;
    return transactionPriceType == EXSwapTransactionPriceType::plan ? &viewModel->planEntrustmentData
                                                                    : &viewModel->currentEntrustmentData;
}

std::size_t EXContactHomeOrderListView::dataCount() const {
    if (!viewModel) return 0;
    return transactionPriceType == EXSwapTransactionPriceType::position ? positions()->size() : orders()->size();
}

int EXContactHomeOrderListView::numberOfRowsInSection(platform::UITableView&, int) {
    // An empty page still reports one row, which cellForRowAtIndexPath fills with the empty cell:
    // 0 entries give 1 row, 3 entries give 3.
    return std::max<int>(1, static_cast<int>(dataCount()));
}

platform::UITableViewCellPtr EXContactHomeOrderListView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                               const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Without a view model this test fails on purpose of its first half, and the page's own cell
    // comes back with no data put into it.
    if (viewModel && dataCount() == 0) return table.dequeueReusableCell(kEmptyCellReUseID, indexPath);
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    switch (transactionPriceType) {
        case EXSwapTransactionPriceType::position: {
            auto cell = std::static_pointer_cast<EXSwapPositionCell>(table.dequeueReusableCell(cellReUseID, indexPath));
            // The list belongs to the view model and can shrink after the table asked for its row
            // count, so the index is tested again before it is used.
            if (viewModel && row < positions()->size()) {
                const auto& position = (*positions())[row];
                cell->updateCell(position);
                const auto* stops = viewModel->stopsOf(position);
                // A position without stops passes two empty texts, so a reused cell does not go on
                // showing the stops of the position it held before.
                cell->showStops(stops ? stops->takeProfit : std::string(), stops ? stops->stopLoss : std::string());
                // The three blocks are set again on each fill and take the position from the cell
                // when it calls, so they do not capture a reference into the view model's list.
                cell->CloseBlock = [weak](const EXSwapPositionModel& model) {
                    if (auto self = weak.lock()) self->normalClosePosition(model);
                };
                cell->SpeedCloseBlock = [weak](const EXSwapPositionModel& model) {
                    if (auto self = weak.lock()) self->seedClosePosition(model);
                };
                cell->StopPLBlock = [weak](const EXSwapPositionModel& model) {
                    if (auto self = weak.lock()) self->openStopProfitLoss(model);
                };
            }
            return cell;
        }
        case EXSwapTransactionPriceType::limit: {
            auto cell = std::static_pointer_cast<EXSwapCurrentOrderTableViewCell>(
                table.dequeueReusableCell(limitCellReUseID, indexPath));
            if (viewModel && row < orders()->size()) {
                cell->updateCell((*orders())[row]);
                cell->cancelOrderCallback = [weak](const EXContractOrderModel& order) {
                    if (auto self = weak.lock()) self->cancelOrder(order, false);
                };
            }
            return cell;
        }
        case EXSwapTransactionPriceType::plan: {
            auto cell =
                std::static_pointer_cast<EXSwapPlanTransactionCell>(table.dequeueReusableCell(planCellReUseID, indexPath));
            if (viewModel && row < orders()->size()) {
                cell->setTransactionType(EXSwapTransactionType::current);
                cell->updateCell((*orders())[row]);
                cell->cancelOrderCallback = [weak](const EXContractOrderModel& order) {
                    if (auto self = weak.lock()) self->cancelOrder(order, true);
                };
            }
            return cell;
        }
    }
    return table.dequeueReusableCell(kEmptyCellReUseID, indexPath);
}

// An empty page is 160 high. The position page also keeps its full 292 when there is no view
// model, because cellForRowAtIndexPath then returns a position cell and not the empty one.
std::optional<platform::CGFloat> EXContactHomeOrderListView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                     const platform::NSIndexPath&) {
    const bool filled = viewModel && dataCount() > 0;
    switch (transactionPriceType) {
        case EXSwapTransactionPriceType::position:
            return filled || !viewModel ? 292 : 160;
        case EXSwapTransactionPriceType::limit:
            return filled ? 158 : 160;
        case EXSwapTransactionPriceType::plan:
            return filled ? 185 : 160;
    }
    return 160;
}

std::optional<platform::CGFloat> EXContactHomeOrderListView::heightForHeaderInSection(platform::UITableView&, int) {
    return transactionPriceType == EXSwapTransactionPriceType::position ? 48 : 0;
}

std::shared_ptr<platform::UIView> EXContactHomeOrderListView::viewForHeaderInSection(platform::UITableView&, int) {
    if (transactionPriceType == EXSwapTransactionPriceType::position) {
        const auto& header = showAllView();
        // Worked out each time the table asks for its header, so a reload after the last position
        // closes also hides the button.
        header->allCloseButton->setHidden(!viewModel || viewModel->positionDatas.empty());
        return header;
    }
    // The order pages have a header height of 0; one blank view is made for them and then reused.
    if (!emptyHeader_) emptyHeader_ = platform::UIView::create();
    return emptyHeader_;
}

// The header is built once and handed out again on later reloads, so whatever state it holds is
// not lost when prices redraw the table. Its callbacks are weak because this view owns the header.
const std::shared_ptr<EXSPositionShowAllView>& EXContactHomeOrderListView::showAllView() {
    if (!showAllView_) {
        showAllView_ = EXSPositionShowAllView::create({0, 0, EXSCREEN_WIDTH(), 46});
        showAllView_->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
        std::weak_ptr<EXContactHomeOrderListView> weak =
            std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
        showAllView_->onlyShowCurrentContract = [weak](bool on) {
            if (auto self = weak.lock()) self->onlyShowCurrentContract(on);
        };
        showAllView_->closeAllPositionCallback = [weak] {
            if (auto self = weak.lock()) self->closeAllPositions();
        };
    }
    return showAllView_;
}

void EXContactHomeOrderListView::onlyShowCurrentContract(bool on) {
    if (!viewModel) return;
    // The choice is written before the refresh, so the refresh starts with the new value in place.
    viewModel->onlyCurrentContarct = on;
    viewModel->refreshData(true);
}

void EXContactHomeOrderListView::closeAllPositions() {
    if (viewModel) viewModel->oneKeyAllClose();
}

// The flag tells the view model which kind of order this is: the plan page passes true and the
// limit page false.
void EXContactHomeOrderListView::cancelOrder(const EXContractOrderModel& order, bool isConditionOrder) {
    if (viewModel) viewModel->handleCancelOrder(order, isConditionOrder);
}

namespace {

// The side's text on its colour, as both close sheets show it.
void styleSideLabel(platform::UILabel& label, BTPositionType side) {
    // Any side but openMore takes the other colour pair, an unknown one included, though its text
    // is empty.
    const bool more = side == BTPositionType::openMore;
    label.setText(positionSideText(side));
    label.setTextColor(Keelbase::RiseFallColor::color(more));
    // The theme's tint of the side: on the sheets' grey a 15% tint leaves the text at 4.4:1.
    label.setBackgroundColor(Keelbase::RiseFallColor::light(more));
    titleResizeSize(label, 1, 4);
}

}  // namespace

void EXContactHomeOrderListView::normalClosePosition(const EXSwapPositionModel& model) {
    // Assigned directly, since setAlertModel would also push this position into a sheet that
    // closeAlert may still hold from before.
    alertModel_ = model;
    auto sheet = EXSClosePositionSheet::create();
    closeAlert = sheet;
    styleSideLabel(*sheet->dealTypeLabel, model.side);
    // The contract may be missing, so each use has a fallback: an empty name, a dash for the coin,
    // and a price unit of 0.00000001, from which getDecimal gives 8 places.
    const EXContractsModel* contract = model.ex_contractInfo();
    sheet->nameLabel->setText(contract ? contract->showName() : std::string());
    sheet->contractTypeLabel->setText(positionModeAndLeverage(model));
    titleResizeSize(*sheet->contractTypeLabel, 1, 4);
    sheet->priceInput->decimal = std::to_string(getDecimal(contract ? contract->px_unit : "0.00000001"));
    std::string price = model.priceModel.priceModel.lastPrice.empty()
                            ? std::string()
                            : toPricePrecision(model.priceModel.priceModel.lastPrice, model.instrument_id);
    // The field starts with the last price. The index price steps in when that price is missing
    // and also when rounding it gave an empty text.
    if (price.empty()) price = toPricePrecision(model.index_px, model.instrument_id);
    sheet->priceInput->input->setText(price);
    sheet->priceInput->unitLabel->setText(contract ? contract->quote_coin : "-");
    sheet->setPositionM(model);
    sheet->subscribeBtnEnable();
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    // The sheet calls this with what was typed. The list is held weakly, and the sheet itself is
    // not captured, because a sheet holding a callback that holds the sheet would never be
    // released.
    sheet->closePositionCallback = [weak](const std::string& price, EXSwapMarketOrderPriceType type,
                                          const std::string& volume, const std::optional<EXSwapPositionModel>& p) {
        auto self = weak.lock();
        if (!self) return;
        // A refused close keeps the sheet and what was typed in it.
        if (self->handleCloseOrder(price, type, volume, p)) self->closeSheet();
    };
    sheet->dissmiss = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->viewModel) self->viewModel->updateUserConfig(nullptr, nullptr, true);
        self->closeSheet();
    };
    sheet->show();
}

// Opens the quick close, which asks for no price or volume here: its callback carries no
// arguments, and speedClosePosition works from alertModel_. Since handleEvent keeps that up to
// date, the close uses the latest position and not the one first tapped.
void EXContactHomeOrderListView::seedClosePosition(const EXSwapPositionModel& model) {
    alertModel_ = model;
    auto sheet = EXSpeedClosePositionSheet::create();
    closeAlert = sheet;
    styleSideLabel(*sheet->dealTypeLabel, model.side);
    sheet->setPositionModel(model);
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    sheet->closePositionCallback = [weak] {
        auto self = weak.lock();
        // A false result leaves the sheet open, as with the normal close.
        if (self && self->speedClosePosition()) self->closeSheet();
    };
    sheet->dissmiss = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->closeSheet();
        if (self->viewModel) self->viewModel->queryUserConfig();
    };
    sheet->show();
}

// Does nothing when the list is not inside a navigation controller. The position is set before the
// push, so the new screen has it before it is shown.
void EXContactHomeOrderListView::openStopProfitLoss(const EXSwapPositionModel& model) {
    auto controller = ex_viewController(*this);
    auto navigation = controller ? controller->navigationController() : nullptr;
    if (!navigation) return;
    auto screen = EXSBaseVC::create<EXStopProfitLossVc>();
    screen->setPositionModel(model);
    navigation->pushViewController(screen, true);
}

// Counts the characters after a single dot, trailing zeros included: 0.001 gives 3 and 0.50 gives
// 2. A unit with no dot, such as 1, or with two dots, such as 1.2.3, gives 0.
int EXContactHomeOrderListView::getDecimal(const std::string& unit) {
    const auto dot = unit.find('.');
    if (dot == std::string::npos || unit.find('.', dot + 1) != std::string::npos) return 0;
    return static_cast<int>(unit.size() - dot - 1);
}

// Builds the order from the remembered position, which events may have refreshed since the sheet
// opened; with none remembered there is no order.
std::optional<EXContractOrderModel> EXContactHomeOrderListView::closeOrderFor(const std::string& price,
                                                                              EXSwapMarketOrderPriceType priceType,
                                                                              const std::string& volume) const {
    if (!alertModel_) return std::nullopt;
    return EXPositionCloseVm::closeOrder(*alertModel_, price, priceType, volume);
}

// Returns true when the sheet may close, which is not the same as the order having been sent: with
// confirmation on, the dialog still has to be answered. The position handed over by the sheet is
// left unnamed and unused, as closeOrderFor takes alertModel_. A refused input shows its reason
// and returns false before an order is built.
bool EXContactHomeOrderListView::handleCloseOrder(const std::string& price, EXSwapMarketOrderPriceType priceType,
                                                  const std::string& volume,
                                                  const std::optional<EXSwapPositionModel>&) {
    if (const auto refused = EXPositionCloseVm::refusal(price, priceType, volume)) {
        EXAlert::showFail(*refused);
        return false;
    }
    const auto order = closeOrderFor(price, priceType, volume);
    if (!order) return false;
    // With confirmation switched off in the settings, the order goes out straight away.
    if (!EXStoreData::getOnComfirmSwapAlert()) {
        submit(*order);
        return true;
    }
    auto dialog = EXSwapDoubleComfirmAlertView::create();
    dialog->config(*order);
    std::weak_ptr<EXContactHomeOrderListView> weak =
        std::static_pointer_cast<EXContactHomeOrderListView>(shared_from_this());
    // The order is copied into the callback, so what is sent is what the dialog was configured
    // with, even if an event changes alertModel_ while the dialog is open.
    dialog->confimModelCallBack = [weak, sent = *order] {
        if (auto self = weak.lock()) self->submit(sent);
    };
    EXAlert::showAlert(dialog, 20, false);
    return true;
}

// Both the direct and the confirmed path end here; without a close helper nothing is sent.
void EXContactHomeOrderListView::submit(const EXContractOrderModel& orderModel) {
    if (closes_) closes_->close(orderModel);
}

// False means that nothing was handed on, because no position is remembered or there is no close
// helper.
bool EXContactHomeOrderListView::speedClosePosition() {
    if (!alertModel_ || !closes_) return false;
    closes_->speedClose(*alertModel_);
    return true;
}

void EXContactHomeOrderListView::closeSheet() {
    removeFromWindow();
    // With closeAlert empty, handleEvent stops updating the remembered position. alertModel_ keeps
    // its last value until a sheet is opened for another one.
    closeAlert.reset();
}

}  // namespace Swap
