/*
 * Lists the user's OTC payment methods and lets them be switched on or off, edited, added and
 * deleted. Cells report taps through callbacks that cellForRowAtIndexPath sets for each row. A
 * switch or delete first passes a local refusal rule, then asks for verification codes through
 * smsService, and then goes to paymentsVm_ with those codes. The view model's callbacks, set in
 * loadPayments, reload the table. Row tags are the row plus 1000, so the table must be reloaded
 * whenever allPayments changes.
 */
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/EXPopMenuView.hpp"
#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"
#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"
#include "tradehall/otc/EXSmsService.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
// Limits how many methods may be active at once, not how many may exist.
constexpr std::size_t kMostActive = 3;

std::string payText(const char* key) {
    return LanguageTools::getString(key);
}

// Null entries are passed over and count as inactive.
std::size_t activeCount(const std::vector<EXOTCPaymentListPtr>& all) {
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const EXOTCPaymentListPtr& m) { return m && m->active(); }));
}

std::shared_ptr<platform::UILabel> paymentLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& colour) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

}  // namespace

// Requires a host, so an empty text or a bare file name such as "logo.png" is refused and no
// download is started for it.
bool paymentImageAddress(const std::string& text) {
    const auto url = platform::URL::parse(text);
    return url && url->hasHost() && !url->host().empty();
}

// Returns the text key of the reason, or nothing when the switch may go ahead. With one active
// method, turning that one off is refused; with three active, turning on another is refused; with
// two active, both directions pass.
std::optional<std::string> paymentSwitchRefusal(const std::vector<EXOTCPaymentListPtr>& all,
                                                const EXOTCPaymentListModel& method, bool on) {
    const auto active = activeCount(all);
    if (active == 1 && method.active() && !on) return std::string("otc_tip_paymentDidExist");
    if (active != 1 && active >= kMostActive && on) return std::string("otc_tip_paymentTypeMax");
    return std::nullopt;
}

std::optional<std::string> paymentDeleteRefusal(const std::vector<EXOTCPaymentListPtr>& all, std::size_t index) {
    // An index out of range is refused with an empty key, so callers must test the optional and
    // not the text. deletePayment checks the range first and never shows that empty key.
    if (index >= all.size()) return std::string();
    const auto& method = *all[index];
    // The last remaining method cannot be deleted whether it is active or not; only the message
    // differs.
    if (all.size() == 1)
        return std::string(method.active() ? "otc_tip_paymentLimitActiveError" : "otc_tip_paymentLimitError");
    // Among several methods the only active one is kept. With three methods and one active, either
    // of the two inactive ones may go.
    if (activeCount(all) == 1 && method.active()) return std::string("otc_tip_paymentLimitActiveError");
    return std::nullopt;
}

// ---- Cell

void EXAvailablePaymentCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    paymentIcon = platform::UIImageView::create();
    paymentName = paymentLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    userName = paymentLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    userAccount = paymentLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorMedium());
    activeCheckBox = EXCheckBox::create();
    activeCheckBox->checkLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    editorBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    editorBtn->setTitle(payText("b2c_text_edit"), platform::UIControlStateNormal);
    // The brand yellow is too faint on the light card for a text button.
    editorBtn->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
    editorBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    // The views must share a parent before the constraints below are made, because these tie
    // siblings to each other: the name's right edge, for example, refers to the edit button.
    for (const auto& view : std::initializer_list<platform::UIViewPtr>{paymentIcon, paymentName, userName, userAccount,
                                                                        activeCheckBox, editorBtn})
        contentView()->addSubview(view);
    constraints::makeConstraints(paymentIcon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(16);
        make.width().height().equalTo(20);
    });
    constraints::makeConstraints(paymentName, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(paymentIcon).right()).offset(8);
        make.centerY().equalTo(constraints::of(paymentIcon).centerY());
        // An upper bound rather than a fixed edge: a short name keeps its own width and a long one
        // stops 8 points before the edit button.
        make.right().lessThanOrEqualTo(constraints::of(editorBtn).left()).offset(-8);
    });
    constraints::makeConstraints(editorBtn, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(constraints::of(paymentIcon).centerY());
        make.height().equalTo(28);
        make.width().equalTo(60);
    });
    constraints::makeConstraints(userName, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(paymentIcon).bottom()).offset(12);
        make.right().lessThanOrEqualTo(constraints::of(activeCheckBox).left()).offset(-8);
    });
    constraints::makeConstraints(userAccount, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(userName).bottom()).offset(8);
        make.right().lessThanOrEqualTo(constraints::of(activeCheckBox).left()).offset(-8);
    });
    constraints::makeConstraints(activeCheckBox, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(constraints::of(userAccount).centerY());
        make.height().equalTo(24);
        make.width().equalTo(96);
    });
    // The cell owns the views that hold these handlers, so they keep only a weak pointer to it.
    // They look up the cell's callbacks at the moment of the tap, which lets a reused cell be
    // given new callbacks without being wired again.
    std::weak_ptr<EXAvailablePaymentCell> weak = std::static_pointer_cast<EXAvailablePaymentCell>(shared_from_this());
    activeCheckBox->checkCallback = [weak](bool on) {
        auto cell = weak.lock();
        if (cell && cell->onChangeActiveCallback) cell->onChangeActiveCallback(on);
    };
    editorBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto cell = weak.lock();
            // Hands out the plain row, the tag 1002 becoming 2. The long press hands out the tag
            // itself, so the two callbacks must not be treated alike.
            if (cell && cell->editorPaymentCallback) cell->editorPaymentCallback(cell->tag() - 1000);
        },
        platform::UIControlEventTouchUpInside);
    auto press = std::make_shared<platform::UILongPressGestureRecognizer>([weak](platform::UIGestureRecognizer& g) {
        // A long press reports further states as the finger moves and lifts; without this test the
        // menu would be opened again for those.
        if (g.state() != platform::UIGestureRecognizer::State::began) return;
        if (auto cell = weak.lock()) cell->longCelldelete();
    });
    press->minimumPressDuration = 0.6;
    contentView()->addGestureRecognizer(press);
}

// The model must not be null, as it is dereferenced at once. A reused cell still holds its former
// row's content, so each text, the icon and the switch are set again here.
void EXAvailablePaymentCell::configure(const EXOTCPaymentListPtr& model) {
    paymentModel = model;
    const auto& m = *model;
    // A domestic bank transfer is headed by the name of the bank, the other kinds by their title.
    paymentName->setText(m.payment == "otc.payment.domestic.bank.transfer" ? m.bankName : m.title);
    // Without a usable address the image is cleared, or a reused cell would go on showing another
    // method's icon.
    if (paymentImageAddress(m.icon)) Keelbase::loadRemoteImage(*paymentIcon, m.icon, nullptr);
    else paymentIcon->setImage(nullptr);
    userName->setText(m.userName);
    // Western Union methods show their remittance information in the place where the others show
    // an account.
    userAccount->setText(m.payment == "otc.payment.western.union" ? m.remittanceInformation : m.account);
    showActive(m.active());
}

// Keeps the box and its caption in step. changeActiveState also uses it to put the box back after
// a tap that has not taken effect.
void EXAvailablePaymentCell::showActive(bool on) {
    activeCheckBox->setChecked(on);
    activeCheckBox->checkLabel->setText(payText(on ? "payMethod_text_active" : "payMethod_text_inactive"));
    activeCheckBox->setNeedsDisplay();
}

void EXAvailablePaymentCell::longCelldelete() {
    // The darker card marks the row the menu belongs to; the dismissend handler below restores the
    // normal colour when the menu closes, whether or not delete was chosen.
    contentView()->setBackgroundColor(Keelbase::ThemeView::card2());
    PopMenuItem item;
    item.name = payText("address_action_delete");
    item.tilteFont = Keelbase::ThemeFont::BodyMedium();
    item.type = PopMenuType::delete_;
    const auto& menu = EXPopMenuView::memuView();
    std::weak_ptr<EXAvailablePaymentCell> weak = std::static_pointer_cast<EXAvailablePaymentCell>(shared_from_this());
    menu->pop(shared_from_this(), {item}, [weak](const PopMenuItem&) {
        auto cell = weak.lock();
        if (cell && cell->longCallBack) cell->longCallBack(cell->tag());
    });
    menu->dismissend = [weak] {
        if (auto cell = weak.lock()) cell->contentView()->setBackgroundColor(Keelbase::ThemeView::card1());
    };
}

// ---- Screen

EXOTCAvailablePaymentVc::EXOTCAvailablePaymentVc() : smsService(EXSmsService::create()) {
    paymentTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

std::shared_ptr<EXNavigation> EXOTCAvailablePaymentVc::navigation() {
    // Built on first use and not in the constructor, because shared_from_this needs a shared_ptr
    // that already owns the screen. Later calls return the same bar.
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, paymentTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXOTCAvailablePaymentVc::largeTitleValueChanged(platform::CGFloat height) {
    // The constraint exists only after viewDidLoad has laid out the table, so an earlier height
    // change is ignored.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXOTCAvailablePaymentVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    paymentTable->setBackgroundColor(Keelbase::ThemeView::bg());
    EXBaseCell::registerIn<EXAvailablePaymentCell>(*paymentTable);
    auto self = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    paymentTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    paymentTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto bar = navigation();
    bar->middleTitle()->setText(payText("noun_order_paymentTerm"));
    bar->setRightItems({payText("payMethod_action_addnew")}, false, Keelbase::ThemeLabel::colorMedium(), false);
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = self;
    // The screen holds the bar and the bar holds this handler, hence the weak pointer.
    bar->rightItemCallback = [weak](int) {
        if (auto screen = weak.lock()) screen->addNewPayment();
    };
    view()->addSubview(paymentTable);
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
    // The top edge is made apart from the other three so that its constraint can be kept and moved
    // by largeTitleValueChanged.
    topConstraint_ = constraints::makeConstraints(paymentTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(paymentTable,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    exEmptyDataSet(*paymentTable, [] { return Keelbase::EXEmptyDataSetAttributes{}; });
}

void EXOTCAvailablePaymentVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    // Asked again on each appearance, so the list is refreshed when the user returns from the add
    // or edit screens.
    loadPayments();
}

void EXOTCAvailablePaymentVc::loadPayments() {
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    // The three handlers are set before the request at the end, so an answer finds them in place
    // however soon it comes. They hold the screen weakly because the screen owns the view model.
    paymentsVm_->onPayments = [weak](std::vector<EXOTCPaymentListPtr> methods) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->allPayments = std::move(methods);
        screen->paymentTable->reloadData();
    };
    paymentsVm_->onSwitched = [weak](const EXOTCPaymentListPtr&) {
        // Reloading runs configure again, which reads the active state from the record.
        if (auto screen = weak.lock()) screen->paymentTable->reloadData();
    };
    paymentsVm_->onDeleted = [weak](const EXOTCPaymentListPtr& method) {
        auto screen = weak.lock();
        if (!screen) return;
        // Removed by record, so a reload in between cannot take the wrong row.
        const auto it = std::find(screen->allPayments.begin(), screen->allPayments.end(), method);
        if (it == screen->allPayments.end()) return;
        // addnew is empty until openPaymentForm has run, so a delete made from the list before
        // that has no form to close.
        if (screen->addnew) {
            Keelbase::KeelbaseAlert::showSuccess(payText("b2c_text_deleteSuccess"));
            if (auto nav = screen->addnew->navigationController()) nav->popViewControllerAnimated(true);
        }
        screen->allPayments.erase(it);
        // The rows after the erased one move up, so their tags must be renewed. With rows 0 to 2
        // and row 1 gone, the old tag 1002 would point past the end of the list.
        screen->paymentTable->reloadData();
    };
    paymentsVm_->loadPayments();
}

void EXOTCAvailablePaymentVc::addNewPayment() {
    auto self = shared_from_this();
    // The check is given the screen and, when it does not pass, the list of payment kinds is not
    // opened.
    if (!EXOTCSafetyCheckVm::shared().checkOtcBasic(self)) return;
    auto kinds = EXOTCSupportPaymentMethodVc::create();
    kinds->hasPayment = allPayments;
    if (auto nav = navigationController()) nav->pushViewController(kinds, true);
}

void EXOTCAvailablePaymentVc::openPaymentForm(std::size_t index, const std::string& source) {
    // The index comes from a cell's tag or a tapped row, so it is checked against the list as it
    // stands now.
    if (index >= allPayments.size()) return;
    const auto& method = allPayments[index];
    addnew = EXOTCNewPaymentAddNewVC::create();
    addnew->tag = static_cast<int>(index) + 1000;
    addnew->navTitle = method->title;
    addnew->payTypeKey = method->payment;
    addnew->oldPaymentModel = method;
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    // The number is taken as a plain row, without the 1000 that the form's tag carries. Negative
    // values are dropped because a cast to size_t would turn -1 into a huge index.
    addnew->deleteCallback = [weak](int at) {
        if (auto screen = weak.lock(); screen && at >= 0) screen->deletePayment(static_cast<std::size_t>(at));
    };
    // A tap on the row passes "self" and opens the form without editing; the cell's edit button
    // passes "cell" and allows it.
    addnew->canEdit = source != "self";
    if (auto nav = navigationController()) nav->pushViewController(addnew, true);
}

void EXOTCAvailablePaymentVc::askCodes(std::function<void(const std::map<std::string, std::string>&)> then) {
    // There is one slot for the continuation, so a new request replaces the one before it. It is
    // filled before verify starts, so that the codes cannot arrive without a receiver.
    smsService->onServiceFinishCallback = std::move(then);
    smsService->verify();
}

void EXOTCAvailablePaymentVc::changeActiveState(const EXOTCPaymentListPtr& method, bool on,
                                                const std::shared_ptr<EXAvailablePaymentCell>& cell) {
    // The box already shows the tapped state when this runs, so a refusal has to turn it back to
    // !on before the reason is shown.
    if (auto refusal = paymentSwitchRefusal(allPayments, *method, on)) {
        cell->activeCheckBox->isChecked = !on;
        cell->activeCheckBox->setNeedsDisplay();
        cell->showActive(!on);
        Keelbase::KeelbaseAlert::showFail(payText(refusal->c_str()));
        return;
    }
    if (method->id.empty()) return;
    // The box shows what the server holds until the switch is confirmed.
    cell->showActive(method->active());
    // Tested after the box is put back, so a tap turned away here still leaves the box matching
    // the record.
    if (changing()) return;
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    // Captures the record and not its row, because the list may be reloaded while the user is
    // entering the codes.
    askCodes([weak, method, on](const std::map<std::string, std::string>& codes) {
        if (auto screen = weak.lock()) screen->sendSwitch(method, on, codes);
    });
}

// The call's result is dropped here; the table is refreshed by the onSwitched handler set in
// loadPayments.
void EXOTCAvailablePaymentVc::sendSwitch(const EXOTCPaymentListPtr& method, bool on,
                                         const std::map<std::string, std::string>& codes) {
    (void)paymentsVm_->sendSwitch(method, on, codes);
}

// Reached from a cell's long press and from the form's delete callback, so both follow the same
// refusal rule and code check.
void EXOTCAvailablePaymentVc::deletePayment(std::size_t index) {
    if (index >= allPayments.size() || changing()) return;
    if (auto refusal = paymentDeleteRefusal(allPayments, index)) {
        Keelbase::KeelbaseAlert::showFail(payText(refusal->c_str()));
        return;
    }
    // The record is taken while the index is known to be valid; by the time the codes arrive the
    // row may belong to another method.
    const auto method = allPayments[index];
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    askCodes([weak, method](const std::map<std::string, std::string>& codes) {
        if (auto screen = weak.lock()) screen->sendDelete(method, codes);
    });
}

// The row stays in the list until onDeleted reports the record, which is where it is erased.
void EXOTCAvailablePaymentVc::sendDelete(const EXOTCPaymentListPtr& method,
                                         const std::map<std::string, std::string>& codes) {
    (void)paymentsVm_->sendDelete(method, codes);
}

platform::UITableViewCellPtr EXOTCAvailablePaymentVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                            const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXAvailablePaymentCell>(table.dequeueReusableCell(
        Keelbase::EXReusableView<EXAvailablePaymentCell>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row beyond the list gets the cell back without new content or callbacks, which avoids
    // reading past the end.
    if (row >= allPayments.size()) return cell;
    // Set anew on each dequeue, since the edit and delete callbacks derive their row from it: row
    // 2 gets 1002.
    cell->setTag(static_cast<int>(row) + 1000);
    const auto method = allPayments[row];
    cell->configure(method);
    std::weak_ptr<EXOTCAvailablePaymentVc> weak = std::static_pointer_cast<EXOTCAvailablePaymentVc>(shared_from_this());
    std::weak_ptr<EXAvailablePaymentCell> weakCell = cell;
    // The switch acts on the captured record, while edit and delete go by row. The cell is held
    // weakly because it stores this callback itself.
    cell->onChangeActiveCallback = [weak, weakCell, method](bool on) {
        auto screen = weak.lock();
        auto held = weakCell.lock();
        if (screen && held) screen->changeActiveState(method, on, held);
    };
    cell->editorPaymentCallback = [weak](int index) {
        if (auto screen = weak.lock(); screen && index >= 0) screen->openPaymentForm(static_cast<std::size_t>(index), "cell");
    };
    cell->longCallBack = [weak](int tag) {
        // Here the 1000 is taken off, as the cell passes its raw tag. A smaller tag was not set by
        // this table and is ignored.
        if (auto screen = weak.lock(); screen && tag >= 1000) screen->deletePayment(static_cast<std::size_t>(tag - 1000));
    };
    return cell;
}

void EXOTCAvailablePaymentVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (indexPath.row >= 0) openPaymentForm(static_cast<std::size_t>(indexPath.row), "self");
}

}  // namespace Tradehall
