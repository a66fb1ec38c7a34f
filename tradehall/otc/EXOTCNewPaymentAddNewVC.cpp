#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXSmsService.hpp"

namespace Tradehall {

namespace {

using Key = PaymentSumitKeyType;
constexpr const char* kWesternUnion = "otc.payment.western.union";
constexpr int kRowLimit = 100;

std::string text(const char* key) {
    return LanguageTools::getString(key);
}

PayConfigItemPtr payRow(Key key, const char* title, const char* placeHolder) {
    auto item = std::make_shared<PayConfigItem>();
    item->submitKey = key;
    item->title = title ? text(title) : std::string();
    item->placeHolder = placeHolder ? text(placeHolder) : std::string();
    return item;
}

void retitle(const PayConfigItemPtr& row, const char* title, const char* placeHolder) {
    row->title = text(title);
    row->placeHolder = text(placeHolder);
}

}  // namespace

std::optional<PaymentSumitKeyType> paymentSumitKeyType(int raw) {
    if (raw < 0 || raw > static_cast<int>(Key::image)) return std::nullopt;
    return static_cast<Key>(raw);
}

PayItemsPlan buildPayItems(const std::string& payTypeKey, const std::string& navTitle, const std::string& realName,
                           bool nameEditable, const EXOTCPaymentListModel* old) {
    auto name = payRow(Key::userRealName, "otc_5", nullptr);
    name->value = realName;
    name->canEdit = nameEditable;
    auto idNumber = payRow(Key::idNumber, "otc_1", "otc_1");
    auto bankName = payRow(Key::bankName, "otc_7", "otc_7");
    auto branch = payRow(Key::bankBranch, "otc_text_bankBranchName", "otc_tip_pleaseInputBankbranchName");
    auto accountType = payRow(Key::acountType, "otc_2", "otc_2");
    auto account = payRow(Key::acount, "otc_6", "otc_6");
    auto email = payRow(Key::email, "otc_3", "otc_3");
    auto code = payRow(Key::code, "otc_4", "otc_4");
    auto qr = payRow(Key::image, "otc_text_paymentQRcode", nullptr);

    PayItemsPlan plan;
    const auto& k = payTypeKey;
    const auto titled = [&](const char* key) { plan.screenTitle = text(key); };
    if (k == "otc.payment.domestic.bank.transfer") {
        titled("otc_text_bindBankCard");
        retitle(account, "otc_text_bankCardNumber", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account, bankName, branch};
    } else if (k == "otc.payment.alipay") {
        titled("alipay_text_qrcode");
        retitle(account, "alipay_text_account", "otc_tip_pleaseInputAlipayAccount");
        qr->title = text("alipay_text_qrcode");
        plan.rows = {name, account, qr};
    } else if (k == "otc.payment.wxpay") {
        titled("wxpay_text_bind");
        retitle(account, "otc_text_wxID", "otc_tip_pleaseInputWxID");
        qr->title = text("wxpay_text_qrcode");
        plan.rows = {name, account, qr};
    } else if (k == "otc.payment.paypal") {
        titled("Paypal");
        retitle(account, "otc_text_paypal", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account};
    } else if (k == kWesternUnion) {
        titled("otc_text_westUnion");
        retitle(account, "otc_tip_pleaseInputWestUnio", "otc_tip_pleaseInputMoneyAddress");
        plan.rows = {name, account};
    } else if (k == "otc.payment.swift") {
        titled("otc_text_SWIFT");
        retitle(account, "otc_tip_pleaseInputSWIFT", "otc_tip_pleaseInputMoneyAddress");
        plan.rows = {name, account};
    } else if (k == "otc.payment.paynow") {
        titled("PayNow");
        retitle(account, "otc_text_payNow", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account};
    } else if (k == "otc.payment.paytm") {
        titled("Paytm");
        retitle(account, "otc_text_paytm", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account, qr};
    } else if (k == "otc.payment.qiwi") {
        titled("QIWI");
        retitle(account, "otc_text_QIWI", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account};
    } else if (k == "otc.payment.interac") {
        titled("Interact");
        retitle(account, "otc_text_Interact", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account};
    } else if (k == "otc.payment.imps") {
        titled("IMPS");
        retitle(account, "otc_text_bankCardNumber", "otc_tip_pleaseInputAcount");
        retitle(bankName, "otc_text_IFSC", "otc_tip_plieaseInputIFSC");
        retitle(branch, "otc_text_IFSC", "otc_tip_plieaseInputIFSC");
        plan.rows = {name, account, bankName, branch, qr};
    } else if (k == "otc.payment.upi") {
        titled("UPI");
        retitle(account, "otc_text_UPI", "otc_tip_pleaseInputAcount");
        plan.rows = {name, account, qr};
    } else if (k == "otc.payment.chilebank") {
        plan.screenTitle = navTitle;
        plan.rows = {name, idNumber, bankName, accountType, account, email};
    } else if (k == "otc.payment.perubank") {
        plan.screenTitle = navTitle;
        plan.rows = {name, bankName, account, code};
    } else if (k == "otc.payment.argentinabank") {
        plan.screenTitle = navTitle;
        plan.rows = {name, account, accountType, idNumber, bankName};
    } else if (k == "otc.payment.yape" || k == "otc.payment.plin") {
        plan.screenTitle = navTitle;
        plan.rows = {name, account};
    } else {
        plan.screenTitle = navTitle;
        plan.rows = {name, account, email};
    }
    for (const auto& row : plan.rows)
        if (row->submitKey != Key::image) {
            row->forceInputLenth = true;
            row->maxLenth = kRowLimit;
        }
    if (old) {
        name->value = old->userName;
        account->value = payTypeKey == kWesternUnion ? old->remittanceInformation : old->account;
        bankName->value = old->bankName;
        branch->value = old->bankOfDeposit;
        idNumber->value = old->idNumber;
        accountType->value = old->accountType;
        email->value = old->email;
        code->value = old->cci;
        plan.iconUrl = old->qrcodeImg;
    }
    return plan;
}

bool payItemsComplete(const std::vector<PayConfigItemPtr>& rows, const std::optional<std::string>& iconUrl) {
    for (const auto& row : rows) {
        if (row->submitKey == Key::image) {
            if (!iconUrl) return false;
        } else if (row->value.empty()) {
            return false;
        }
    }
    return true;
}

EXOTCPaymentEntry paymentEntry(const std::vector<PayConfigItemPtr>& rows, const std::optional<std::string>& iconUrl) {
    EXOTCPaymentEntry entry;
    auto& extras = entry.extras;
    for (const auto& row : rows) {
        if (!row->submitKey) continue;
        switch (*row->submitKey) {
            case Key::userRealName:
                entry.userRealName = row->value;
                break;
            case Key::bankName:
                extras.bankName = row->value;
                break;
            case Key::bankBranch:
                extras.bankOfDeposit = row->value;
                break;
            case Key::acount:
                entry.account = row->value;
                break;
            case Key::idNumber:
                extras.idNumber = row->value;
                break;
            case Key::acountType:
                extras.accountType = row->value;
                break;
            case Key::email:
                extras.email = row->value;
                break;
            case Key::code:
                extras.cci = row->value;
                break;
            case Key::image:
                break;
        }
    }
    extras.qrcodeImg = iconUrl;
    return entry;
}

// ---- Footer

std::shared_ptr<EXPaymentFormFooter> EXPaymentFormFooter::create() {
    auto footer = std::make_shared<EXPaymentFormFooter>();
    footer->setup();
    return footer;
}

void EXPaymentFormFooter::setup() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    footerTitle = platform::UILabel::create();
    confirmBtn = EXButton::create();
    confirmBtn->setColor(Keelbase::ThemeView::highlight());
    confirmBtn->setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
    addSubview(footerTitle);
    addSubview(confirmBtn);
    constraints::makeConstraints(footerTitle, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(10);
    });
    constraints::makeConstraints(confirmBtn, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalToSuperview().offset(38);
        make.height().equalTo(44);
    });
}

// ---- Cells

const std::shared_ptr<EXTextField>& PayMentItemCell::inputV() {
    if (!inputV_) inputV_ = EXTextField::titled();
    return inputV_;
}

void PayMentItemCell::onCreate() {
    const auto& input = inputV();
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(input);
    constraints::makeConstraints(input, [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().bottom().equalToSuperview();
    });
    std::weak_ptr<PayMentItemCell> weak = std::static_pointer_cast<PayMentItemCell>(shared_from_this());
    input->textfieldValueChangeBlock = [weak](const std::string& value) {
        auto cell = weak.lock();
        if (!cell) return;
        cell->model->value = value;
        if (cell->textDidChange) cell->textDidChange();
    };
}

void PayMentItemCell::prepareForReuse() {
    EXBaseCell::prepareForReuse();
    bag_ = rx::DisposeBag();
}

void PayMentItemCell::update() {
    const auto& field = inputV();
    inputV()->setUserInteractionEnabled(model->canEdit);
    field->titleLabel->setText(model->title);
    field->setInputText(model->value);
    field->setPlaceholderText(model->placeHolder, 14);
    field->forceInputLenth = model->maxLenth >= 1;
    field->maxLenth = model->maxLenth >= 1 ? model->maxLenth : 32;
}

const std::shared_ptr<EXPaymentUploadView>& PayMentUploadImageItemCell::upload() {
    if (!upload_) upload_ = EXPaymentUploadView::create();
    return upload_;
}

void PayMentUploadImageItemCell::onCreate() {
    const auto& slot = upload();
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(slot);
    constraints::makeConstraints(slot, [&](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void PayMentUploadImageItemCell::update() {
    upload()->titleLabel->setText(model->title);
    upload()->setUserInteractionEnabled(model->canEdit);
}

// ---- Screen

EXOTCNewPaymentAddNewVC::EXOTCNewPaymentAddNewVC()
    : EXOTCPaymentFormScreen(platform::UITableView::create(), {.uploadSpinner = true}),
      tableView(std::static_pointer_cast<platform::UITableView>(body())),
      footer(EXPaymentFormFooter::create()) {}

void EXOTCNewPaymentAddNewVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    setupViews();
    setupNavigation();
    const auto user = UserInfoEntity::sharedInstance();
    const auto token = savedLoginToken();
    const std::string status = user ? user->userCompanyInfoModel.status : std::string();
    const bool nameEditable = token && !token->empty() && (status == "1" || status == "3");
    auto plan = buildPayItems(payTypeKey, navTitle, user ? user->realName : std::string(), nameEditable,
                              oldPaymentModel ? oldPaymentModel->get() : nullptr);
    navigation()->middleTitle()->setText(plan.screenTitle);
    if (oldPaymentModel) {
        iconUrl = plan.iconUrl;
        offerDelete();
    }
    dataItems = std::move(plan.rows);
    tableView->reloadData();
    bindUploads();
    setupFooter();
    if (!canEdit) {
        hideBarItems();
        for (const auto& row : dataItems)
            if (row->submitKey != Key::userRealName) row->canEdit = false;
        footer->setHidden(true);
        tableView->reloadData();
    }
}

void EXOTCNewPaymentAddNewVC::setupViews() {
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->showsVerticalScrollIndicator = false;
    EXBaseCell::registerIn<PayMentItemCell>(*tableView);
    EXBaseCell::registerIn<PayMentUploadImageItemCell>(*tableView);
    auto self = std::static_pointer_cast<EXOTCNewPaymentAddNewVC>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(tableView);
    view()->addSubview(footer);
    pinFooter(footer);
}

void EXOTCNewPaymentAddNewVC::setupNavigation() {
    auto bar = navigation();
    view()->addSubview(bar);
    placeBar();
    constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(bar->fullHeight());
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footer).top());
    });
}

void EXOTCNewPaymentAddNewVC::setupFooter() {
    footer->footerTitle->setHidden(true);
    footer->confirmBtn->setTitle(text("kyc_action_submit"), platform::UIControlStateNormal);
    bindConfirm(*footer->confirmBtn);
    refreshConfirmState();
}

void EXOTCNewPaymentAddNewVC::refreshConfirmState() {
    footer->confirmBtn->setEnabled(!submitting() && payItemsComplete(dataItems, iconUrl));
}

void EXOTCNewPaymentAddNewVC::added() {
    platform::NotificationCenter::defaultCenter().post(AppNotification::addPaymentSuccess);
    Keelbase::KeelbaseAlert::showSuccess(text("common_tip_addSuccess"));
    if (onPaymentSuccess) onPaymentSuccess(payTypeKey);
    // The pending return keeps the screen until it has run.
    auto self = std::static_pointer_cast<EXOTCNewPaymentAddNewVC>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(1.0, [self] { self->returnToList(); });
}

void EXOTCNewPaymentAddNewVC::edited() {
    Keelbase::KeelbaseAlert::showSuccess(text("common_tip_editSuccess"));
    auto self = std::static_pointer_cast<EXOTCNewPaymentAddNewVC>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(1.0, [self] { self->returnToList(); });
}

void EXOTCNewPaymentAddNewVC::returnToList() {
    auto nav = navigationController();
    if (!nav) return;
    for (const auto& screen : nav->viewControllers())
        if (std::dynamic_pointer_cast<EXOTCAvailablePaymentVc>(screen)) {
            nav->popToViewController(screen, true);
            return;
        }
    // No list under the form: it stays, ready for another go.
    formVm_->free();
    refreshConfirmState();
}

platform::UITableViewCellPtr EXOTCNewPaymentAddNewVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                            const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto item = row < dataItems.size() ? dataItems[row] : std::make_shared<PayConfigItem>();
    std::weak_ptr<EXOTCNewPaymentAddNewVC> weak = std::static_pointer_cast<EXOTCNewPaymentAddNewVC>(shared_from_this());
    if (item->submitKey == Key::image) {
        auto cell = std::static_pointer_cast<PayMentUploadImageItemCell>(table.dequeueReusableCell(
            Keelbase::EXReusableView<PayMentUploadImageItemCell>::reuseIdentifier(), indexPath));
        const auto& slot = cell->upload();
        cell->bag = rx::DisposeBag();
        bindPictureSlot(slot, cell->bag);
        uploadView = slot;
        if (iconUrl) slot->photoImg->loadImage(*iconUrl);
        cell->model = item;
        cell->update();
        return cell;
    }
    auto cell = std::static_pointer_cast<PayMentItemCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<PayMentItemCell>::reuseIdentifier(), indexPath));
    cell->model = item;
    cell->update();
    cell->textDidChange = [weak] {
        if (auto self = weak.lock()) self->refreshConfirmState();
    };
    return cell;
}

std::optional<platform::CGFloat> EXOTCNewPaymentAddNewVC::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    return row < dataItems.size() && dataItems[row]->submitKey == Key::image ? 154 : 74;
}

}  // namespace Tradehall
