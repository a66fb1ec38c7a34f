/*
 * Shows one fiat deposit or withdrawal as rows of a label and a value, and lets the user cancel it
 * while its status is "0". The page gives the entry to its view model, builds the rows from it,
 * and rebuilds them in showEntry when the model reports a newer one. A cancel runs from the button
 * through a prompt to the view model, whose callbacks then switch the button, report success and
 * close the page.
 */
#include "tradehall/fiat/EXBTwoCJournalDetailVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// An empty amount stays empty instead of going through the formatter, so a missing value is not
// shown as a number. The precision is looked up by currency.
std::string fiatJournalAmount(const std::string& coin, const std::string& amount) {
    if (amount.empty()) return amount;
    return formatCoinAmount(coin, true, false, EXAppMarketManager::shared()->coinShowPrecision(coin), false, amount,
                            Keelbase::AmountSign::signedValue);
}

// Used for the times only; an empty state or payee stays blank.
std::string dashedIfEmpty(const std::string& text) {
    return text.empty() ? "--" : text;
}

}  // namespace

EXBTwoCJournalDetailCell::EXBTwoCJournalDetailCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      lineView(fiatLine()),
      leftLab(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      rightBtn(platform::UIButton::create()) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setBackgroundColor(Keelbase::ThemeView::bg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    // The selected state serves as the mark of a value that can be tapped: configure sets it from
    // isNeedAction, and the highlight colour shows it.
    rightBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    rightBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
    rightBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    rightBtn->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
    for (const auto& sub : std::initializer_list<platform::UIViewPtr>{leftLab, rightBtn, lineView})
        contentView()->addSubview(sub);
    constraints::makeConstraints(leftLab, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    // The button fills the space from the label to the right margin with its title aligned right,
    // so the whole stretch takes the tap and not just the words.
    constraints::makeConstraints(rightBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.left().equalTo(constraints::of(leftLab).right()).offset(10);
        make.centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    constraints::makeConstraints(lineView, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
    // No shared pointer to the cell exists yet during construction, so the closure keeps the plain
    // this. That relies on the button not outliving its cell.
    rightBtn->addTarget([this](platform::UIControl&, const platform::UIEvent*) { rightBtnClick(); },
                        platform::UIControlEventTouchUpInside);
}

// Sets everything on each call because cells are reused: a row that showed the voucher link must
// lose its selected state when it next shows plain text. The title is set for both states, so it
// reads the same whichever one applies.
void EXBTwoCJournalDetailCell::configure(const EXCellDataModel& row) {
    model = row;
    rightBtn->setSelected(row.isNeedAction);
    leftLab->setText(row.leftStr);
    rightBtn->setTitle(row.rightStr, platform::UIControlStateNormal);
    rightBtn->setTitle(row.rightStr, platform::UIControlStateSelected);
}

// The button stays enabled on plain rows too, so this check is what makes their taps do nothing.
void EXBTwoCJournalDetailCell::rightBtnClick() {
    if (rightBtn->isSelected() && cellBlock) cellBlock();
}

// Any sceneKey other than "withdraw" gives the deposit rows. Both kinds have eight rows, and a
// transfer voucher adds a ninth. An entry with an empty updateTime shows "--" in its deal time
// row.
std::vector<EXCellDataModel> EXBTwoCJournalDetailVc::rowsFor(const FinanceItem& item, const std::string& sceneKey) {
    auto L = [](const char* key) { return LanguageTools::getString(key); };
    const auto row = [](std::string left, std::string right) {
        EXCellDataModel r;
        r.leftStr = std::move(left);
        r.rightStr = std::move(right);
        return r;
    };
    const auto& coin = item.coinSymbol;
    std::vector<EXCellDataModel> rows;
    if (sceneKey == "withdraw") {
        const auto shown = EXAppMarketManager::shared()->marketVm->coinDisplayName(coin);
        // The display name may be missing; the plain symbol then stands in, so the row is not left
        // blank.
        rows = {row(L("b2c_Withdrawal_Time"), dashedIfEmpty(item.createdAtTime)),
                row(L("common_text_coinsymbol"), shown.empty() ? coin : shown),
                row(L("b2c_Arrive_Time"), fiatJournalAmount(coin, item.amount)),
                row(L("withdraw_text_fee"), fiatJournalAmount(coin, item.fee)),
                row(L("charge_text_state"), item.status_text),
                row(L("b2c_Deal_Time"), dashedIfEmpty(item.updateTime)),
                row(L("noun_order_paymentTerm"), L("otc_text_bankCard")),
                row(L("otc_text_payee"), item.userName)};
    } else {
        rows = {row(L("b2c_Recharge_Time"), dashedIfEmpty(item.createdAtTime)),
                row(L("common_text_coinsymbol"), coin),
                row(L("b2c_Application_Amount"), fiatJournalAmount(coin, item.amount)),
                row(L("withdraw_text_moneyWithoutFee"), fiatJournalAmount(coin, item.settledAmount)),
                row(L("charge_text_state"), item.status_text),
                row(L("b2c_Deal_Time"), dashedIfEmpty(item.updateTime)),
                row(L("noun_order_paymentTerm"), L("otc_text_bankCard")),
                row(L("otc_text_payee"), item.userName)};
    }
    // The only row with isNeedAction set. For this reason cellBlock needs no row argument: a tap
    // that gets through can only mean the voucher.
    if (!item.transferVoucher.empty()) {
        rows.push_back(row(L("b2c_Transfer_Vouchers"), L("otc_text_adLook")));
        rows.back().isNeedAction = true;
    }
    return rows;
}

std::shared_ptr<EXNavigation> EXBTwoCJournalDetailVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

// Moves the table's top edge along with the bar's height. A call that comes before viewDidLoad has
// made the constraint is ignored.
void EXBTwoCJournalDetailVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topCon_) topCon_->updateOffset(height);
}

void EXBTwoCJournalDetailVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    // Must come before the footer is built, because the cancel button takes its first enabled
    // state from vm->sending() for this entry.
    vm->open(financeItem, isWithdraw());
    bindVm();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = plainListTable();
    tableView->registerCell(EXBTwoCJournalDetailCell::kIdentifier,
                            [](const std::string& id) -> platform::UITableViewCellPtr {
                                return std::make_shared<EXBTwoCJournalDetailCell>(id);
                            });
    dataArr = rowsFor(financeItem, sceneKey);
    // Only status "0" gets the cancel footer. For any other status cancelBtn is left unset, which
    // is why the view model's handler tests it before use.
    if (financeItem.status == "0") {
        const auto width = platform::UIScreen::mainScreen().bounds().size.width;
        // The button starts at 30 and is 44 high, and 30 below it makes the 104. On a screen 375
        // wide it is 345 wide, with 15 on either side.
        auto footer = platform::UIView::create({0, 0, width, 104});
        footer->setBackgroundColor(Keelbase::ThemeView::bg());
        cancelBtn = EXButton::create({15, 30, width - 30, 44});
        cancelBtn->setTitle(LanguageTools::getString("common_action_orderCancel"), platform::UIControlStateNormal);
        cancelBtn->titleLabel()->setFont(platform::UIFont::systemFontOfSize(16));
        std::weak_ptr<EXBTwoCJournalDetailVc> weak =
            std::static_pointer_cast<EXBTwoCJournalDetailVc>(shared_from_this());
        cancelBtn->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) self->handleWithdrawRevocation();
            },
            platform::UIControlEventTouchUpInside);
        // Held by an earlier cancel of this entry whose outcome is unknown.
        cancelBtn->setEnabled(!vm->sending());
        footer->addSubview(cancelBtn);
        tableView->setTableFooterView(footer);
    }
    view()->addSubview(tableView);
    // The bar is handed the table, so this has to come after tableView is created.
    auto bar = navigation();
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
    bar->middleTitle()->setText(LanguageTools::getString("journalAccount_text_detail"));
    // The top constraint is made apart from the other three and kept, since largeTitleValueChanged
    // later moves that one alone.
    topCon_ = constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
                  make.top().equalToSuperview().offset(bar->fullHeight());
              }).front();
    constraints::makeConstraints(tableView,
                                 [](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    auto self = std::static_pointer_cast<EXBTwoCJournalDetailVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    tableView->reloadData();
}

platform::UITableViewCellPtr EXBTwoCJournalDetailVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBTwoCJournalDetailCell>(
        table.dequeueReusableCell(EXBTwoCJournalDetailCell::kIdentifier));
    std::weak_ptr<EXBTwoCJournalDetailVc> weak = std::static_pointer_cast<EXBTwoCJournalDetailVc>(shared_from_this());
    // The table holds the cell and the page holds the table, so the block keeps only a weak
    // pointer to the page.
    cell->cellBlock = [weak] {
        if (auto self = weak.lock()) self->openVoucher();
    };
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < dataArr.size())
        cell->configure(dataArr[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

// The address comes with the entry, so it has to pass the check before the photo browser loads it.
// If it does not pass, the tap has no effect.
void EXBTwoCJournalDetailVc::openVoucher() {
    if (fiatVoucherAddressAllowed(financeItem.transferVoucher))
        Keelbase::KeelbaseAlert::showPhotoBrowser({financeItem.transferVoucher});
}

void EXBTwoCJournalDetailVc::handleWithdrawRevocation() {
    // Held by a cancel whose outcome is unknown: says so again.
    if (vm->refuseWhileBusy()) return;
    // Set from the moment the prompt opens until it is answered, so a second tap on the button
    // does not put another prompt on top.
    if (cancelling_) return;
    cancelling_ = true;
    auto alert = EXNormalAlert::create();
    // The question names what is cancelled.
    alert->configTwoButtons(LanguageTools::getString("common_text_tip"),
                            LanguageTools::getString(isWithdraw() ? "withdraw_tip_confirmCancelWithdraw"
                                                                  : "deposit_tip_confirmCancelDeposit"),
                            LanguageTools::getString("common_text_btnCancel"),
                            LanguageTools::getString("common_text_btnConfirm"));
    std::weak_ptr<EXBTwoCJournalDetailVc> weak = std::static_pointer_cast<EXBTwoCJournalDetailVc>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared for both answers, so a user who declines can try again later. Once a cancel is
        // sent, refuseWhileBusy takes over the guarding of further taps.
        self->cancelling_ = false;
        // Index 0 is the confirming answer, as in the other two-button prompts; any other leaves
        // the entry as it is.
        if (index == 0) self->sendCancel();
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Sets the handlers once, however often it is called. Each holds the page weakly, since the page
// owns the model that stores them.
void EXBTwoCJournalDetailVc::bindVm() {
    if (bound_) return;
    bound_ = true;
    std::weak_ptr<EXBTwoCJournalDetailVc> weak = std::static_pointer_cast<EXBTwoCJournalDetailVc>(shared_from_this());
    // The button is off only while a cancel is in flight; any other state turns it on again. It
    // may not exist yet, as binding happens before the footer is built and some entries have none.
    vm->onCancelChange = [weak](Keelbase::MoneyAction::State state) {
        auto self = weak.lock();
        if (self && self->cancelBtn) self->cancelBtn->setEnabled(state != Keelbase::MoneyAction::State::inFlight);
    };
    vm->onCancelled = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The opener hears of the cancel before the page closes, so it can update its own list
        // before the user sees it again.
        if (self->onCancelSuccessCallback) self->onCancelSuccessCallback();
        NetworkUI::shared().showSuccess(LanguageTools::getString(
            self->isWithdraw() ? "withdraw_tip_didCancelWithdraw" : "deposit_tip_didCancelDeposit"));
        if (auto nav = self->navigationController()) nav->popViewControllerAnimated(true);
    };
    vm->onEntry = [weak](const FinanceItem& item) {
        if (auto self = weak.lock()) self->showEntry(item);
    };
}

// The result can be dropped because the outcome arrives through the handlers set in bindVm.
void EXBTwoCJournalDetailVc::sendCancel() {
    (void)vm->cancel();
}

// Replaces financeItem as well as the rows, so that openVoucher uses the voucher of the entry now
// shown. The number of rows may change with the voucher, hence the full reload.
void EXBTwoCJournalDetailVc::showEntry(const FinanceItem& item) {
    financeItem = item;
    dataArr = rowsFor(item, sceneKey);
    // An entry no longer waiting has nothing left to cancel.
    if (item.status != "0") tableView->setTableFooterView(nullptr);
    tableView->reloadData();
}

}  // namespace Tradehall
