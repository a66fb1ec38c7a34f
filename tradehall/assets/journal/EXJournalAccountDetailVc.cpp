/*
 * Shows one fund journal record as label/value rows and lets a waiting withdrawal be cancelled.
 * The scene key picks the row keys once at load, and a row's text is worked out from financeItem
 * when its cell is asked for. The cancel path runs from the button through a confirmation alert to
 * the view model, whose callbacks come back to disable the button, swap in a re-read record or
 * leave the screen. financeItem and sceneKey must be set before the view loads, because loading
 * builds the view model from copies of them.
 */
#include "tradehall/assets/journal/EXJournalAccountDetailVc.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/assets/journal/EXJournalViews.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The number of decimals comes from the market manager by coin, so the title, amount row and fee
// row of one record agree. What differs between them is keepZeros: true for the fee, false for the
// other two.
std::string coinAmount(const std::string& coin, const std::string& amount, bool keepZeros) {
    return formatCoinAmount(coin, keepZeros, false, EXAppMarketManager::shared()->coinShowPrecision(coin), false,
                            amount, Keelbase::AmountSign::signedValue);
}

}  // namespace

// Puts time and type first, then status, the scene's own rows, and the amount last. A "withdraw"
// record gets 3 + 5 + 1 = 9 rows, a "deposit" 3 + 4 + 1 = 8, an "inner_withdraw" 3 + 3 + 1 = 7. An
// unknown scene falls through to the 4 common rows, and "otc_transfer" stops at time and type.
std::vector<std::string> EXJournalAccountDetailVc::rowsFor(const std::string& scene) {
    std::vector<std::string> rows{financeRowTime, financeRowType};
    const bool otc = scene == "otc_transfer";
    if (!otc) rows.push_back(financeRowStatus);
    if (scene == "withdraw") {
        rows.insert(rows.end(),
                    {financeRowAddress, financeRowRemark, financeRowFee, financeRowTXID, financeRowProcessTime});
    } else if (scene == "deposit") {
        rows.insert(rows.end(),
                    {financeRowConfirmNumber, financeRowDepositAddress, financeRowTXID, financeRowProcessTime});
    } else if (scene == "inner_withdraw") {
        rows.insert(rows.end(), {financeRowInternalTransferAccount, financeRowAmountStatus, financeRowFee});
    }
    if (!otc) rows.push_back(financeRowAmount);
    return rows;
}

// Reads financeItem afresh on each call, so replacing the record and reloading the table is enough
// to update the rows. A key with no branch here yields an empty row that does not copy.
EXJournalAccountDetailVc::RowContent EXJournalAccountDetailVc::contentFor(const std::string& row) const {
    const auto& item = financeItem;
    const bool otc = sceneKey == "otc_transfer";
    auto L = [](const char* key) { return Keelbase::localized(key); };
    if (row == financeRowType) return {L("contract_text_type"), otc ? item.status_text : item.transactionScene};
    if (row == financeRowTime) return {L("charge_text_date"), item.createdAtTime};
    if (row == financeRowAmount) return {L("charge_text_volume"), coinAmount(item.coinSymbol, item.amount, false)};
    if (row == financeRowStatus) return {L("charge_text_state"), otc ? L("otc_text_orderComplete") : item.status_text};
    if (row == financeRowConfirmNumber) return {L("withdraw_text_txConfirmCount"), item.confirmDesc};
    // A record without a hash shows "--" and is not copyable, so a tap does not copy the
    // placeholder.
    if (row == financeRowTXID) return {"TXID", item.txid.empty() ? "--" : item.txid, !item.txid.empty()};
    if (row == financeRowAddress) return {L("withdraw_text_address"), item.addressTo, true};
    if (row == financeRowDepositAddress) return {L("charge_text_chargeAddress"), item.addressTo, true};
    if (row == financeRowRemark) return {L("address_text_remark"), item.label};
    if (row == financeRowFee) return {L("withdraw_text_fee"), coinAmount(item.coinSymbol, item.fee, true)};
    if (row == financeRowProcessTime) return {L("common_text_walletProcessTime"), item.walletTime};
    if (row == financeRowInternalTransferAccount) return {L("internalTransfer_text_address"), item.addressTo};
    // The unit sits in the title, so a BTC record reads as the volume label followed by "(BTC)",
    // and the amount is shown as received, without going through coinAmount.
    if (row == financeRowAmountStatus) return {L("charge_text_volume") + "(" + item.coinSymbol + ")", item.amount};
    return {};
}

std::string EXJournalAccountDetailVc::largeTitle() const {
    return coinAmount(financeItem.coinSymbol, financeItem.amount, false) + " " +
           coinDisplayName(financeItem.coinSymbol);
}

// Creates the bar once and returns the same one afterwards. It is handed journalTable at creation,
// so buildViews has to run before the first call.
std::shared_ptr<EXNavigation> EXJournalAccountDetailVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, journalTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXJournalAccountDetailVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXJournalAccountDetailVc::buildViews() {
    auto root = view();
    root->setBackgroundColor(Keelbase::ThemeView::bg());
    journalTable = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    journalTable->setBackgroundColor(Keelbase::ThemeView::bg());
    journalTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    journalTable->estimatedRowHeight = 48;
    journalTable->rowHeight = platform::UITableViewAutomaticDimension;
    footerView = platform::UIView::create();
    footerTitle = platform::UILabel::create();
    confirmBtn = EXButton::create();
    footerView->addSubview(footerTitle);
    footerView->addSubview(confirmBtn);
    root->addSubview(journalTable);
    root->addSubview(footerView);
    constraints::makeConstraints(footerView, [&](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        // 68 is the button's 12 above, 44 height and 12 below; the safe area inset is added under
        // that. With an inset of 34 the footer is 102 high.
        make.height().equalTo(68 + EXAppUIDefines::bottomSafeAreaInset());
    });
    constraints::makeConstraints(confirmBtn, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(journalTable, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footerView).top());
    });
    // The top edge is made on its own so that front() is the one constraint largeTitleValueChanged
    // moves later. The other edges stay fixed.
    topConstraint_ = constraints::makeConstraints(journalTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 96);
                     }).front();
}

void EXJournalAccountDetailVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // Has to come first: the next step creates the view model, whose callbacks use footerView,
    // confirmBtn and journalTable without null checks, and navigation() needs the table.
    buildViews();
    // The cancel of a withdrawal still waiting to be processed.
    const bool cancellable = detailVm().cancellable();
    footerView->setHidden(!cancellable);
    if (cancellable) {
        footerTitle->setHidden(true);
        confirmBtn->setTitle(Keelbase::localized("common_action_orderCancel"), platform::UIControlStateNormal);
        std::weak_ptr<EXJournalAccountDetailVc> weak =
            std::static_pointer_cast<EXJournalAccountDetailVc>(shared_from_this());
        confirmBtn->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->cancelTapped();
            },
            platform::UIControlEventTouchUpInside);
        // Held by an earlier cancel of this withdrawal whose outcome is unknown.
        confirmBtn->setEnabled(!detailVm().sending());
    }
    auto bar = navigation();
    bar->setNavtype(NavType::listtitle);
    bar->middleTitle()->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    view()->addSubview(bar);
    // The bar sizes itself by its kind as the list scrolls.
    bar->setNavtype(NavType::listtitle);
    EXBaseCell::registerIn<EXJournalDetailCell>(*journalTable);
    // The row keys depend on the scene alone, so a re-read record does not change them. They must
    // be in place before the reload below asks for cells.
    rowDatas = rowsFor(sceneKey);
    bar->middleTitle()->setText(largeTitle());
    auto self = std::static_pointer_cast<EXJournalAccountDetailVc>(shared_from_this());
    journalTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    journalTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    journalTable->reloadData();
}

platform::UITableViewCellPtr EXJournalAccountDetailVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                             const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXJournalDetailCell>(
        table.dequeueReusableCell(EXJournalDetailCell::kIdentifier, indexPath));
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < rowDatas.size()) {
        const auto row = contentFor(rowDatas[static_cast<std::size_t>(indexPath.row)]);
        cell->configure(row.title, row.content, row.copyable);
    }
    return cell;
}

void EXJournalAccountDetailVc::didSelectRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) {
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= rowDatas.size()) return;
    // Whether a row copies is decided in contentFor: both address rows do, the hash does when
    // there is one.
    if (!contentFor(rowDatas[static_cast<std::size_t>(indexPath.row)]).copyable) return;
    if (auto cell = std::dynamic_pointer_cast<EXJournalDetailCell>(table.cellForRowAtIndexPath(indexPath)))
        cell->copyed();
}

// Two separate guards stand before the alert. The view model's hold covers a cancel already sent,
// while cancelling_ covers the time the question is open, so a double tap shows one alert.
void EXJournalAccountDetailVc::cancelTapped() {
    // Held by a cancel whose outcome is unknown: says so again.
    if (detailVm().refuseWhileHeld()) return;
    if (cancelling_) return;
    cancelling_ = true;
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(
        Keelbase::localized("common_text_tip"), Keelbase::localized("withdraw_tip_confirmCancelWithdraw"),
        Keelbase::localized("common_text_btnCancel"), Keelbase::localized("common_text_btnConfirm"));
    std::weak_ptr<EXJournalAccountDetailVc> weak =
        std::static_pointer_cast<EXJournalAccountDetailVc>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared for either answer, so declining lets the user ask again, and before sendCancel,
        // after which the view model's own hold takes over.
        self->cancelling_ = false;
        if (index == 0) self->sendCancel();
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Wires the callbacks once, when the view model is created. It takes a copy of financeItem, so a
// record set later would not reach it. The callbacks hold the controller weakly because the
// controller owns the view model.
EXJournalAccountDetailVm& EXJournalAccountDetailVc::detailVm() {
    if (!detailVm_) {
        detailVm_ = EXJournalAccountDetailVm::create(financeItem, sceneKey);
        std::weak_ptr<EXJournalAccountDetailVc> weak =
            std::static_pointer_cast<EXJournalAccountDetailVc>(shared_from_this());
        detailVm_->onSending = [weak](bool sending) {
            // Disabled just while the request is in flight. Once it is back the button works again
            // even if the outcome is unknown, so a tap can reach refuseWhileHeld and be told why.
            if (auto self = weak.lock()) self->confirmBtn->setEnabled(!sending);
        };
        detailVm_->onRecord = [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The rows read financeItem, not the view model's copy, so the fresh record must be
            // copied over before the reload.
            self->financeItem = self->detailVm_->item;
            // A withdrawal no longer waiting has nothing left to cancel.
            self->footerView->setHidden(!self->detailVm_->cancellable());
            self->journalTable->reloadData();
        };
        detailVm_->onCancelled = [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->onCancelSuccessCallback) self->onCancelSuccessCallback();
            if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
        };
    }
    return *detailVm_;
}

void EXJournalAccountDetailVc::sendCancel() { (void)detailVm().cancel(); }

}  // namespace Tradehall
