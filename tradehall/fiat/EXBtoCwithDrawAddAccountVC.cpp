/*
 * Runs the form that adds, edits or deletes a withdrawal account. The view keeps the account in
 * model and derives six display rows from it; typing, a picked bank and server replies change
 * model first, then the rows are rebuilt and the table reloaded. Saving goes from the button
 * through the second factor check and the security code sheet to the view model, whose callbacks
 * bring the result back. The opener sets symbol, id and type before setupRows and loadData. After
 * a save or delete, needContentBlock tells the opener to refresh, and then the form is popped.
 */
#include "tradehall/fiat/EXBtoCwithDrawAddAccountVC.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/fiat/EXBtoCBankListVC.hpp"
#include "tradehall/fiat/EXFiatSecuritySheet.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// How long the form stays after a delete, so that the success message can be read. A save does not
// wait; see saved().
constexpr double kFiatPopAfterDelete = 2;

std::string upperCased(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char may hold. It works byte by byte, so "usd" becomes "USD".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Both fields of a cell get this same frame; they can overlap because updateWithModel shows at
// most one of them.
void layAccountField(const std::shared_ptr<platform::UIView>& field) {
    constraints::makeConstraints(field, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(20);
        make.bottom().equalToSuperview();
    });
}

}  // namespace

// Each row is title, text, placeholder, whether it can be edited, and the state that picks the
// field: "0" for a text field, "1" for the bank selector. The order is fixed: kBranchRow,
// kCardRow, the index 5 in typedAccount and the count of 6 in fiatAccountRowsFilled all rely on
// it.
std::vector<EXBtoCwithDrawAddAccountModel> fiatAccountRows(const std::string& symbol,
                                                           const EXBtoCwithDrawUserBankModel& model,
                                                           const std::string& realName) {
    auto L = [](const char* key) { return LanguageTools::getString(key); };
    return {{L("b2c_text_fiatCoin"), upperCased(symbol), "", false, "0"},
            {L("noun_order_paymentTerm"), L("otc_text_bankCard"), "", false, "0"},
            {L("b2c_text_bank"), model.bankName, "", true, "1"},
            {L("otc_text_bankBranchName"), model.bankSub, L("otc_tip_pleaseInputBankbranchName"), true, "0"},
            {L("otc_text_bankCardNumber"), model.cardNo, L("b2c_text_inputBankNo"), true, "0"},
            {L("otc_text_payee"), realName, "", false, "0"}};
}

// The size test matters because all_of is true for an empty list, which would enable the button
// before setupRows has run. The locked rows count too: with an empty realName the payee row is
// empty and the form is not complete.
bool fiatAccountRowsFilled(const std::vector<EXBtoCwithDrawAddAccountModel>& rows) {
    return rows.size() == 6 &&
           std::all_of(rows.begin(), rows.end(), [](const EXBtoCwithDrawAddAccountModel& r) { return !r.text.empty(); });
}

EXBtoCwithDrawAddAccountTC::EXBtoCwithDrawAddAccountTC(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      textField(EXTextField::create()),
      selectField(EXIconSelectionField::create()) {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    textField->setEnableTitleModel(true);
    selectField->enableTitleModel = true;
    // Its title sits above the chosen bank, not over it.
    selectField->topMarginConstaint->setConstant(EXIconSelectionField::topMargin);
    selectField->iconBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"),
                                   platform::UIControlStateNormal);
    contentView()->addSubview(textField);
    contentView()->addSubview(selectField);
    layAccountField(textField);
    layAccountField(selectField);
    // Both stay hidden until updateWithModel knows which one the row needs.
    textField->setHidden(true);
    selectField->setHidden(true);
    textField->textfieldValueChangeBlock = [this](const std::string& text) {
        // The row travels in the cell's tag, raised by 1000: row 4 has tag 1004, and 1004 - 1000
        // gives 4 again. cellForRowAtIndexPath sets the tag with the same offset, so the two have
        // to change together.
        if (inputITextBlock) inputITextBlock(tag() - 1000, text);
    };
    selectField->textfieldDidTapBlock = [this] {
        if (clickSelectFieldBlock) clickSelectFieldBlock(tag() - 1000);
    };
}

// Hides both fields first, since a reused cell may still show the other kind. A state other than
// "0" or "1" leaves the cell blank.
void EXBtoCwithDrawAddAccountTC::updateWithModel(const EXBtoCwithDrawAddAccountModel& row) {
    textField->setHidden(true);
    selectField->setHidden(true);
    if (row.state == "0") {
        textField->setHidden(false);
        textField->input()->setText(row.text);
        // Setting text from code does not raise the editing event by itself, so it is sent by hand
        // to let the field react as it does to typing. The echo may reach inputText, which tells
        // it from real typing by comparing texts.
        textField->input()->sendActionsForControlEvents(platform::UIControlEventEditingChanged);
        textField->setTitleText(row.title);
        textField->setUserInteractionEnabled(row.editor);
        textField->setPlaceholderText(row.placeHolder, 14);
    } else if (row.state == "1") {
        selectField->setHidden(false);
        selectField->setInputText(row.text);
        selectField->titleLabel->setText(row.title);
        selectField->setUserInteractionEnabled(row.editor);
        selectField->setPlaceholderText(row.placeHolder, 14);
    }
}

// build() needs shared_from_this(), so it runs after make_shared and not in a constructor.
std::shared_ptr<EXBtoCwithDrawAddAccountV> EXBtoCwithDrawAddAccountV::create() {
    auto v = std::make_shared<EXBtoCwithDrawAddAccountV>();
    v->build();
    return v;
}

void EXBtoCwithDrawAddAccountV::build() {
    tableView = plainListTable();
    tableView->registerCell(EXBtoCwithDrawAddAccountTC::kIdentifier,
                            [](const std::string& cellId) -> platform::UITableViewCellPtr {
                                return std::make_shared<EXBtoCwithDrawAddAccountTC>(cellId);
                            });
    auto self = std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addBtn = EXButton::create();
    addBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    addBtn->layer()->setCornerRadius(1.5);
    // Disabled until setupRows finds the rows complete, and hidden until the controller's
    // viewDidLoad shows it.
    addBtn->setEnabled(false);
    addBtn->setHidden(true);
    addSubview(tableView);
    addSubview(addBtn);
    constraints::makeConstraints(addBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.height().equalTo(44);
        make.bottom().equalToSuperview().offset(-30);
    });
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // The table ends above the button: 30 below the button, 44 for its height and 30 between
        // them keep it 104 off the bottom edge.
        make.bottom().equalTo(constraints::of(addBtn).top()).offset(-30);
    });
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak = self;
    addBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickAddBtn();
        },
        platform::UIControlEventTouchUpInside);
    // Gives the button a title for the default type; the opener calls setType again once the real
    // one is known.
    setType(type_);
    bindVm();
}

// Every callback holds the view weakly. The view owns vm and vm stores the callbacks, so a strong
// pointer would make a cycle and neither would be released.
void EXBtoCwithDrawAddAccountV::bindVm() {
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    vm->onBusyChange = [weak] {
        if (auto view = weak.lock()) view->updateAddButton();
    };
    vm->onDetail = [weak](const EXBtoCwithDrawUserBankModel& reply) {
        if (auto view = weak.lock()) view->showDetail(reply);
    };
    vm->onBanks = [weak](const std::vector<EXBtoCwithDrawBankModel>& banks) {
        if (auto view = weak.lock()) view->showBanks(banks);
    };
    vm->onSaved = [weak](const char* toastKey) {
        if (auto view = weak.lock()) view->saved(toastKey);
    };
    vm->onDeleted = [weak] {
        auto self = weak.lock();
        if (!self) return;
        NetworkUI::shared().showSuccess(LanguageTools::getString("b2c_text_deleteSuccess"));
        // The list is told to reload first, so it is already refreshing while the message is
        // shown.
        if (self->needContentBlock) self->needContentBlock();
        // The view is locked afresh after the delay, because the user may have left the form by
        // then; in that case nothing is popped.
        platform::DispatchQueue::main().asyncAfter(kFiatPopAfterDelete, [weak] {
            auto held = weak.lock();
            if (!held) return;
            if (auto nav = fiatNavigationOf(*held)) nav->popViewControllerAnimated(true);
        });
    };
}

// Changes the stored type and the button title only. Rows and loaded data stay as they are, so it
// has to come before loadData, which decides by type_ what to fetch.
void EXBtoCwithDrawAddAccountV::setType(EXBtoCwithDrawAddAccountType type) {
    type_ = type;
    addBtn->setTitle(LanguageTools::getString(type == EXBtoCwithDrawAddAccountType::add ? "payMethod_action_addnew"
                                                                                        : "common_text_btnConfirm"),
                     platform::UIControlStateNormal);
}

// Rebuilds all rows from model and drops whatever the old rows held. Typed text survives only
// because inputText also writes it to model. The table is not reloaded here; the caller does that.
void EXBtoCwithDrawAddAccountV::setupRows() {
    tableViewRowDatas = fiatAccountRows(symbol, model, UserInfoEntity::sharedInstance()->realName);
    tableViewEditorRowDatas = tableViewRowDatas;
    updateAddButton();
}

// Called after each change of the rows and on each busy change, as either can turn the button on
// or off.
void EXBtoCwithDrawAddAccountV::updateAddButton() {
    addBtn->setEnabled(fiatAccountRowsFilled(tableViewRowDatas) && !vm->busy());
}

// For a loaded account: carries its bank over to selectModel, so that the picker opens with the
// right one marked.
void EXBtoCwithDrawAddAccountV::syncSelectionFromAccount() {
    selectModel.accountName = model.bankName;
    selectModel.bankNo = model.bankNo;
}

// The opposite direction, for a bank that was picked or preset: name and number move together,
// since the row shows the name while the request sends the number.
void EXBtoCwithDrawAddAccountV::syncAccountFromSelection() {
    model.bankName = selectModel.accountName;
    model.bankNo = selectModel.bankNo;
}

// The two requests are independent and may answer in any order. When editing, the bank list is
// merely stored, so a late one does not replace the account's own bank.
void EXBtoCwithDrawAddAccountV::loadData() {
    if (type_ == EXBtoCwithDrawAddAccountType::editor) vm->loadDetail(id);
    vm->loadBanks(symbol);
}

void EXBtoCwithDrawAddAccountV::showDetail(const EXBtoCwithDrawUserBankModel& reply) {
    // What was typed before the detail came stays.
    const auto branch = model.bankSub;
    const auto card = model.cardNo;
    model = reply;
    // Flags are used instead of testing for empty text, so a field the user typed in and then
    // cleared stays cleared. If a branch was typed and the card left alone, the branch is kept and
    // the card number comes from the reply.
    if (typedBranch_) model.bankSub = branch;
    if (typedCard_) model.cardNo = card;
    syncSelectionFromAccount();
    setupRows();
    tableView->reloadData();
}

void EXBtoCwithDrawAddAccountV::showBanks(const std::vector<EXBtoCwithDrawBankModel>& banks) {
    // Appends to what is there, so each further reply makes the list longer.
    tableViewBankRowDatas.insert(tableViewBankRowDatas.end(), banks.begin(), banks.end());
    // Only a new account gets the first bank preset; an existing one already has its bank.
    if (type_ != EXBtoCwithDrawAddAccountType::add || tableViewBankRowDatas.empty()) return;
    selectModel = tableViewBankRowDatas.front();
    syncAccountFromSelection();
    setupRows();
    tableView->reloadData();
}

platform::UITableViewCellPtr EXBtoCwithDrawAddAccountV::cellForRowAtIndexPath(platform::UITableView& table,
                                                                              const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBtoCwithDrawAddAccountTC>(
        table.dequeueReusableCell(EXBtoCwithDrawAddAccountTC::kIdentifier));
    // Tag and callbacks are set before updateWithModel, because that call can report text at once.
    // With the tag of its former row, a reused cell would write this row's text into the wrong
    // one.
    cell->setTag(indexPath.row + 1000);
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    cell->inputITextBlock = [weak](int row, const std::string& text) {
        if (auto view = weak.lock()) view->inputText(row, text);
    };
    // The row index is ignored: the bank row is the only one with state "1".
    cell->clickSelectFieldBlock = [weak](int) {
        if (auto view = weak.lock()) view->openBankPicker();
    };
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < tableViewRowDatas.size())
        cell->updateWithModel(tableViewRowDatas[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

// Stores text coming from a cell in the shown row and, for branch and card number, in model too.
// Suppose the branch row holds "North": a reload that reports "North" leaves typedBranch_ alone,
// while "Northern" sets it and keeps that text when the detail arrives.
void EXBtoCwithDrawAddAccountV::inputText(int row, const std::string& text) {
    if (row < 0 || static_cast<std::size_t>(row) >= tableViewRowDatas.size()) return;
    auto& shown = tableViewRowDatas[static_cast<std::size_t>(row)];
    // A reload reporting the text already there is no typing.
    if (shown.text != text) {
        if (row == kBranchRow) {
            model.bankSub = text;
            typedBranch_ = true;
        } else if (row == kCardRow) {
            model.cardNo = text;
            typedCard_ = true;
        }
    }
    shown.text = text;
    // Copied after shown.text is written, since shown refers into tableViewRowDatas and the copy
    // has to include the new text.
    tableViewEditorRowDatas = tableViewRowDatas;
    updateAddButton();
}

void EXBtoCwithDrawAddAccountV::openBankPicker() {
    auto nav = fiatNavigationOf(*this);
    if (!nav) return;
    auto picker = EXBtoCBankListVC::create();
    picker->selectModel = selectModel;
    picker->tableViewRowDatas = tableViewBankRowDatas;
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    picker->clickCellBlock = [weak](const EXBtoCwithDrawBankModel& bank) {
        auto self = weak.lock();
        if (!self) return;
        // Selection, model, rows, table: each step reads what the one before it wrote.
        self->selectModel = bank;
        self->syncAccountFromSelection();
        self->setupRows();
        self->tableView->reloadData();
    };
    nav->pushViewController(picker, true);
}

// Starts a save but sends nothing yet. The conditions of the button are tested again here, then
// the second factor, and only the codes confirmed in the sheet lead on to sendSave.
void EXBtoCwithDrawAddAccountV::clickAddBtn() {
    if (vm->busy() || !fiatAccountRowsFilled(tableViewRowDatas)) return;
    // A payout account needs a bound second factor, as the withdrawal does.
    auto owner = fiatOwningController(*this);
    if (!owner || !EXOTCSafetyCheckVm::shared().checkGoogleForWithdraw(owner)) return;
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    // The first argument depends on whether the account is added or edited. sendSms chooses
    // between the same two values by the same test, so keep both places in step.
    EXFiatSecuritySheet::show(type_ == EXBtoCwithDrawAddAccountType::add ? "30" : "31",
                              [weak](const EXFiatSecuritySheet::Codes& codes) {
                                  if (auto view = weak.lock()) view->sendSave(codes.sms, codes.google);
                              });
}

void EXBtoCwithDrawAddAccountV::sendSms() {
    EXFiatSecurityCodesVm(type_ == EXBtoCwithDrawAddAccountType::add ? "30" : "31").sendSmsCode();
}

void EXBtoCwithDrawAddAccountV::sendSave(const std::string& smsCode, const std::string& googleCode) {
    if (type_ == EXBtoCwithDrawAddAccountType::add)
        requestAdd(smsCode, googleCode);
    else
        requestEdit(smsCode, googleCode);
}

// Asks the list to reload before the pop, so that it is already refreshing when it comes back into
// view.
void EXBtoCwithDrawAddAccountV::saved(const char* toastKey) {
    // Held until the form has gone: one save per confirmation.
    addBtn->setEnabled(false);
    NetworkUI::shared().showSuccess(LanguageTools::getString(toastKey));
    if (needContentBlock) needContentBlock();
    if (auto nav = fiatNavigationOf(*this)) nav->popViewControllerAnimated(true);
}

// Reads rows by fixed index without a bounds check, so setupRows must have run; clickAddBtn makes
// sure of that before the sheet opens. The bank number comes from model because its row holds only
// the name.
EXBtoCwithDrawAddAccountVm::Account EXBtoCwithDrawAddAccountV::typedAccount() const {
    const auto& rows = tableViewRowDatas;
    return {model.bankNo, rows[kBranchRow].text, rows[kCardRow].text, rows[5].text, symbol};
}

void EXBtoCwithDrawAddAccountV::requestAdd(const std::string& smsCode, const std::string& googleCode) {
    // Tested again although clickAddBtn did so, because time passes while the sheet is open and
    // another request may have started.
    if (vm->busy()) return;
    (void)vm->add(typedAccount(), smsCode, googleCode);
}

void EXBtoCwithDrawAddAccountV::requestEdit(const std::string& smsCode, const std::string& googleCode) {
    if (vm->busy()) return;
    (void)vm->edit(id, typedAccount(), smsCode, googleCode);
}

// Does nothing while a request is running, so a delete is not offered in the middle of a save.
void EXBtoCwithDrawAddAccountV::confirmDelete() {
    if (vm->busy()) return;
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(LanguageTools::getString("common_text_tip"),
                            LanguageTools::getString("b2c_tip_confirmDeleteAccount"),
                            LanguageTools::getString("common_text_btnCancel"),
                            LanguageTools::getString("common_text_btnConfirm"));
    std::weak_ptr<EXBtoCwithDrawAddAccountV> weak =
        std::static_pointer_cast<EXBtoCwithDrawAddAccountV>(shared_from_this());
    alert->alertCallback = [weak](int index) {
        // Only index 0 goes on to the delete; with any other index the account stays as it is.
        if (auto self = weak.lock(); self && index == 0) self->requestDelete();
    };
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// The return value is dropped, as success comes back through onDeleted.
void EXBtoCwithDrawAddAccountV::requestDelete() {
    (void)vm->remove(id);
}

// The title is also stored, so that setNavCustomV can apply it again when it sets up the bar.
void EXBtoCwithDrawAddAccountVC::setTitleStr(const std::string& title) {
    titleStr_ = title;
    setTitle(title, nullptr, nullptr);
}

const std::shared_ptr<EXBtoCwithDrawAddAccountV>& EXBtoCwithDrawAddAccountVC::mainView() {
    if (!mainView_) mainView_ = EXBtoCwithDrawAddAccountV::create();
    return mainView_;
}

void EXBtoCwithDrawAddAccountVC::clickDeleteBtn() {
    mainView()->confirmDelete();
}

void EXBtoCwithDrawAddAccountVC::setNavCustomV() {
    // Adding has nothing to delete yet, so the button exists only when editing. The type has to be
    // set before this runs; openForm does so before the push.
    if (type == EXBtoCwithDrawAddAccountType::editor) {
        std::weak_ptr<EXBtoCwithDrawAddAccountVC> weak =
            std::static_pointer_cast<EXBtoCwithDrawAddAccountVC>(shared_from_this());
        deleteBtn = addFiatBarButton(*this, LanguageTools::getString("address_action_delete"), [weak] {
            if (auto self = weak.lock()) self->clickDeleteBtn();
        });
    }
    setLastVC(true);
    setNavtype(NavType::list);
    setXscrollView(mainView()->tableView);
    if (!titleStr_.empty()) setTitle(titleStr_, nullptr, nullptr);
}

void EXBtoCwithDrawAddAccountVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    // Shown only now, once the view has its place and size in the screen.
    mainView()->addBtn->setHidden(false);
}

}  // namespace Tradehall
