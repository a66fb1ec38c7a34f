/*
 * Runs the fiat withdrawal form from the choice of currency and account to the sent request.
 * Replies reach the view through the vm's callbacks: a balance goes through applyBalance into the
 * limits, an account through applyAccount into the fee and the button. entity, bankModel and
 * withDrawEntity hold the shared state, and the fee, arrival text and button are worked out from
 * them after a change. A tap on confirm passes the checks, then the security sheet, then
 * submitWithdraw; success pops the screen. The controller only hosts the view, starts its requests
 * and opens the records.
 */
#include "tradehall/fiat/EXBtoCWithDrawVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/fiat/BtoCwithDrawRecordVC.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListVC.hpp"
#include "tradehall/fiat/EXFiatSecuritySheet.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
}  // namespace

// Building is a separate step because build calls shared_from_this, which works only once a
// shared_ptr owns the view, so not in the constructor.
std::shared_ptr<EXBtoCwithDrawView> EXBtoCwithDrawView::create() {
    auto view = std::make_shared<EXBtoCwithDrawView>();
    view->build();
    return view;
}

EXBtoCwithDrawView::EXBtoCwithDrawView()
    : footView(BtoCAnnouncementsView::create()),
      tableView(platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::grouped)),
      backView(platform::UIView::create()),
      arrivalAmountTitleLabel(fiatLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium())),
      arrivalAmountNumLabel(fiatLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite())),
      confirmBtn(EXButton::create()) {}

void EXBtoCwithDrawView::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // Hidden until a balance reply brings a notice. The footer methods read this flag to decide
    // whether the section has a footer at all.
    footView->setHidden(true);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->estimatedSectionFooterHeight = 0.1;
    tableView->registerCell(EXBtoWithDrawCell::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXBtoWithDrawCell>(id);
    });
    auto self = std::static_pointer_cast<EXBtoCwithDrawView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    backView->setBackgroundColor(Keelbase::ThemeView::bg());
    arrivalAmountTitleLabel->setText(LanguageTools::getString("b2c_Arrive_Time"));
    arrivalAmountNumLabel->setText("--");
    arrivalAmountNumLabel->setTextAlignment(platform::NSTextAlignment::right);
    confirmBtn->layer()->setCornerRadius(1.5);
    confirmBtn->setTitle(LanguageTools::getString("b2c_text_withdraw"), platform::UIControlStateNormal);
    confirmBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // Starts disabled, as there is neither an amount nor an account yet; updateConfirmButton takes
    // over from here.
    confirmBtn->setEnabled(false);
    addSubview(tableView);
    addSubview(backView);
    for (const auto& sub :
         std::initializer_list<platform::UIViewPtr>{arrivalAmountTitleLabel, arrivalAmountNumLabel, confirmBtn})
        backView->addSubview(sub);
    // The bar is 112 high: the title takes 10 to 30 and the button 38 to 82, which leaves 8
    // between them and 30 below. A change to one of these numbers has to fit the others.
    constraints::makeConstraints(backView, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(112);
    });
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // The table ends where the bar begins, so the form's row and its notice do not scroll
        // behind the button.
        make.bottom().equalTo(constraints::of(backView).top());
    });
    constraints::makeConstraints(arrivalAmountTitleLabel, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(10);
        make.height().equalTo(20);
    });
    constraints::makeConstraints(arrivalAmountNumLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.left().equalTo(constraints::of(arrivalAmountTitleLabel).right()).offset(10);
        make.centerY().equalTo(arrivalAmountTitleLabel);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(confirmBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-30);
        make.height().equalTo(44);
    });
    // The view owns the button and the vm, and both keep these callbacks. A strong reference in
    // them would form a cycle and the view would never be freed.
    std::weak_ptr<EXBtoCwithDrawView> weak = self;
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->confirmWithdraw();
        },
        platform::UIControlEventTouchUpInside);
    // Lets the vm ask which currency is on the form at that moment, instead of keeping a copy that
    // a currency change would make stale.
    vm->shownSymbol = [weak] {
        auto view = weak.lock();
        return view ? view->entity.symbol : std::string();
    };
    vm->onBalance = [weak](const EXB2CAccountListModel& reply, bool withTip) {
        if (auto view = weak.lock()) view->applyBalance(reply, withTip);
    };
    vm->onAccount = [weak](const EXBtoCwithDrawAccountListModel& account) {
        if (auto view = weak.lock()) view->applyAccount(account);
    };
    vm->onSubmitChange = [weak] {
        if (auto view = weak.lock()) view->updateConfirmButton();
    };
    vm->onWithdrawn = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Held until the screen has gone: one withdrawal per confirmation.
        self->confirmBtn->setEnabled(false);
        NetworkUI::shared().showSuccess(LanguageTools::getString("b2c_text_withdrawSuccess"));
        if (auto nav = fiatNavigationOf(*self)) nav->popViewControllerAnimated(true);
    };
}

std::optional<platform::CGFloat> EXBtoCwithDrawView::heightForFooterInSection(platform::UITableView& table, int) {
    if (footView->isHidden()) return 0.1;
    // Before the first layout the table may have no width, so 375 stands in. The text is measured
    // at that width less 15 on each side: 375 gives 345, and a notice 40 high then makes a footer
    // of 16 + 16 + 5 + 40 + 10 = 87.
    const auto width = table.bounds().size.width > 0 ? table.bounds().size.width : 375;
    const auto notice = footView->announcementLabel->sizeThatFits({width - 30, 10000});
    return 16 + 16 + 5 + notice.height + 10;
}

platform::UITableViewCellPtr EXBtoCwithDrawView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                       const platform::NSIndexPath&) {
    auto cell = std::static_pointer_cast<EXBtoWithDrawCell>(table.dequeueReusableCell(EXBtoWithDrawCell::kIdentifier));
    std::weak_ptr<EXBtoCwithDrawView> weak = std::static_pointer_cast<EXBtoCwithDrawView>(shared_from_this());
    // The cell may be a reused one, so its callbacks are set again each time. They are weak
    // because the view owns the table and the table its cells.
    cell->chooseCoinView->clickBtoCCellBlock = [weak] {
        if (auto view = weak.lock()) view->openCoinPicker();
    };
    cell->chooseAccountView->clickAccountBlock = [weak] {
        if (auto view = weak.lock()) view->openAccountList();
    };
    cell->withDrawCoinView->withDrawCoinWriteBlock = [weak](const std::string& amount) {
        if (auto view = weak.lock()) view->amountChanged(amount);
    };
    cell->configure(withDrawEntity, entity);
    return cell;
}

void EXBtoCwithDrawView::requestBalance() {
    vm->requestBalance();
}

void EXBtoCwithDrawView::applyBalance(const EXB2CAccountListModel& reply, bool withTip) {
    // A reply without the shown currency leaves the entity as it was, and the limits are then
    // applied from the old values.
    if (const auto* item = reply.itemOf(entity.symbol)) entity = *item;
    // Without withTip the notice stays as it is, rather than being cleared by a reply that was not
    // meant to carry one. The tip is set before applyCoinLimits because the reload there measures
    // the footer again.
    if (withTip) {
        footView->setHidden(reply.withdrawTip.empty());
        footView->announcementLabel->setText(reply.withdrawTip);
    }
    applyCoinLimits();
}

// Copies the currency's limits and balances from entity into the model the cell is configured
// with. Call it after entity changes; the reload at the end is what puts the new values on screen.
void EXBtoCwithDrawView::applyCoinLimits() {
    withDrawEntity.coinSymbol = entity.symbol;
    withDrawEntity.singleMin = entity.withdrawMin;
    withDrawEntity.singleMax = entity.withdrawMax;
    withDrawEntity.canAmount = entity.canWithdrawBalance;
    withDrawEntity.canuseAmount = entity.normalBalance;
    tableView->reloadData();
}

void EXBtoCwithDrawView::requestAccount() {
    vm->requestAccount(bankModel.id);
}

// Takes a whole account, or an empty one to clear the choice. With an empty id the account text
// goes blank and the button is disabled. bankModel must be set before the fee and the button are
// worked out, as both read it.
void EXBtoCwithDrawView::applyAccount(const EXBtoCwithDrawAccountListModel& account) {
    bankModel = account;
    withDrawEntity.account = account.id.empty() ? std::string() : account.displayText();
    updateFee();
    updateConfirmButton();
    tableView->reloadData();
}

// Works out the fee from account and amount, then the arrival text, which needs that fee. It has
// to run after a change of account, amount or currency, since confirmWithdraw checks the stored
// poundage and does not compute it again.
void EXBtoCwithDrawView::updateFee() {
    const int precision = fiatPrecision(entity.showPrecision);
    withDrawEntity.poundage = fiatWithdrawFee(bankModel, withDrawEntity.withdrawalAmount, precision);
    arrivalAmountNumLabel->setText(
        fiatArrivalText(withDrawEntity.withdrawalAmount, withDrawEntity.poundage, precision, entity.symbol));
    // The fee is written straight into the visible row, so typing an amount does not reload the
    // table under the field. If the row is not there, the fee stays in withDrawEntity and the next
    // configure receives it.
    if (auto cell = std::dynamic_pointer_cast<EXBtoWithDrawCell>(tableView->cellForRowAtIndexPath({0, 0})))
        cell->poundageView->setFee(withDrawEntity.poundage, withDrawEntity.coinSymbol);
}

// Asks only for an amount, an account and no withdrawal on its way. Limits are left to
// confirmWithdraw, so that a tap can tell the user why an amount is refused.
void EXBtoCwithDrawView::updateConfirmButton() {
    confirmBtn->setEnabled(!withDrawEntity.withdrawalAmount.empty() && !bankModel.id.empty() &&
                           !vm->sending());
}

void EXBtoCwithDrawView::amountChanged(const std::string& amount) {
    withDrawEntity.withdrawalAmount = amount;
    updateFee();
    updateConfirmButton();
}

// The order matters: entity is replaced first, so that shownSymbol and the fee already use the new
// currency. The old account is then dropped in the vm and on the form, which disables the button,
// and the balance is asked for last.
void EXBtoCwithDrawView::changeCurrency(const B2CCoinMapItem& coin) {
    entity = coin;
    vm->dropAccount();
    applyAccount({});
    requestBalance();
}

void EXBtoCwithDrawView::openCoinPicker() {
    auto nav = fiatNavigationOf(*this);
    if (!nav) return;
    EXCoinSearchStart start;
    start.subsetCoinAccountType = EXAccountType::b2c;
    start.sourceType = RADovuVearchSourceType::sourceForWithdraw;
    start.needPush = true;
    std::weak_ptr<EXBtoCwithDrawView> weak = std::static_pointer_cast<EXBtoCwithDrawView>(shared_from_this());
    // The picker may outlive this view, so the choice is dropped if the view has gone.
    start.b2cOnEntityCallback = [weak](const B2CCoinMapItem& coin) {
        if (auto view = weak.lock()) view->changeCurrency(coin);
    };
    nav->pushViewController(EXAssetScreens::shared().coinSearchScreen(start), true);
}

void EXBtoCwithDrawView::openAccountList() {
    auto nav = fiatNavigationOf(*this);
    if (!nav) return;
    auto list = EXBtoCwithDrawAccountListVC::create();
    // The list gets its currency before it is pushed, so it is set by the time the list appears.
    list->mainView()->entity = entity;
    std::weak_ptr<EXBtoCwithDrawView> weak = std::static_pointer_cast<EXBtoCwithDrawView>(shared_from_this());
    list->mainView()->clickCellBlock = [weak](const EXBtoCwithDrawAccountListModel& picked) {
        auto view = weak.lock();
        if (!view) return;
        // Only the id is taken from the picked row. requestAccount looks the account up by it, and
        // applyAccount fills in the rest.
        view->bankModel.id = picked.id;
        view->requestAccount();
    };
    nav->pushViewController(list, true);
}

// The checks run in a fixed order and the first that fails ends the tap: a withdrawal already
// held, then the amount against limits and fee, then the Google check. The codes are asked for
// only when the request could be sent.
void EXBtoCwithDrawView::confirmWithdraw() {
    if (vm->refuseWhileBusy()) return;
    if (auto refusal = fiatWithdrawRefusal(entity, withDrawEntity.withdrawalAmount, withDrawEntity.poundage)) {
        NetworkUI::shared().showFail(*refusal);
        return;
    }
    auto owner = fiatOwningController(*this);
    if (!owner) return;
    if (!EXOTCSafetyCheckVm::shared().checkGoogleForWithdraw(owner)) return;
    showSecuritySheet();
}

void EXBtoCwithDrawView::showSecuritySheet() {
    std::weak_ptr<EXBtoCwithDrawView> weak = std::static_pointer_cast<EXBtoCwithDrawView>(shared_from_this());
    EXFiatSecuritySheet::show("32", [weak](const EXFiatSecuritySheet::Codes& codes) {
        if (auto view = weak.lock()) view->submitWithdraw(codes.sms, codes.google);
    });
}

// Currency, account and amount are read now, not when the sheet was opened. The result is not
// needed: the button is refreshed from vm->sending() whether or not the request went out.
void EXBtoCwithDrawView::submitWithdraw(const std::string& smsCode, const std::string& googleCode) {
    (void)vm->withdraw(entity.symbol, bankModel.id, withDrawEntity.withdrawalAmount, smsCode, googleCode);
    updateConfirmButton();
}

// Sets the currency without loading anything, so call it before the view loads; viewDidLoad then
// asks for the balance.
void EXBtoCWithDrawVC::setEntity(const B2CCoinMapItem& entity) {
    entity_ = entity;
    mainView()->entity = entity;
}

// Built at the first call, so setEntity, setNavCustomV and viewDidLoad can come in different
// orders and still share one view.
const std::shared_ptr<EXBtoCwithDrawView>& EXBtoCWithDrawVC::mainView() {
    if (!mainView_) mainView_ = EXBtoCwithDrawView::create();
    return mainView_;
}

void EXBtoCWithDrawVC::setNavCustomV() {
    setNavtype(NavType::list);
    setXscrollView(mainView()->tableView);
    setTitle(LanguageTools::getString("b2c_text_withdraw"), nullptr, nullptr);
    std::weak_ptr<EXBtoCWithDrawVC> weak = std::static_pointer_cast<EXBtoCWithDrawVC>(shared_from_this());
    addFiatBarButton(*this, LanguageTools::getString("b2c_text_withdrawRecord"), [weak] {
        if (auto self = weak.lock()) self->openRecords();
    });
}

void EXBtoCWithDrawVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // The balance is asked for once per screen here, while viewWillAppear asks for the account at
    // each appearance, so a return from the account list picks up changes made there.
    mainView()->requestBalance();
}

void EXBtoCWithDrawVC::viewWillAppear(bool animated) {
    NavCustomVC::viewWillAppear(animated);
    mainView()->requestAccount();
}

void EXBtoCWithDrawVC::openRecords() {
    auto records = BtoCwithDrawRecordVC::create();
    records->setType("1");
    records->setSymbol(entity_.symbol);
    if (auto nav = navigationController()) nav->pushViewController(records, true);
}

}  // namespace Tradehall
