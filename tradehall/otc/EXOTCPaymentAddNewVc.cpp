/*
 * Shows the form for one OTC payment kind, blank or filled from a saved record, and keeps its
 * confirm button in step with what has been entered. payBindFields() turns the kind's key into a
 * description, which setupKindFields() applies to one fixed set of views by titling, showing and
 * hiding them. The text fields write into values, and payBindComplete() weighs values against
 * fields_ to enable the button. payBindEntry() packs the same values into an entry, and added()
 * and edited() close the screen, each in its own way.
 */
#include "tradehall/otc/EXOTCPaymentAddNewVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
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
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"
#include "tradehall/otc/EXSmsService.hpp"

namespace Tradehall {

namespace {

constexpr const char* kBindWesternUnion = "otc.payment.western.union";
constexpr int kBindPaypalLimit = 64;
// buildForm() also adds these heights up for the scrolled body, so a new row has to be counted
// there too.
constexpr platform::CGFloat kBindFieldHeight = 74;
constexpr platform::CGFloat kBindUploadHeight = 154;

std::string bindText(const std::string& key) {
    return LanguageTools::getString(key);
}

std::string bindFieldText(const std::shared_ptr<EXTextField>& field) {
    return field->input()->text();
}

// Holds one field at a fixed height in the form's stack: a stacked view is
// placed by the stack, so the field fills its row by hand.
class PayBindRow : public platform::UIView {
public:
    explicit PayBindRow(platform::CGFloat height) : height_(height) {}
    // No width of its own: the stack's fill alignment stretches the row, and layoutSubviews()
    // hands the resulting bounds on to the field.
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, height_}; }
    void layoutSubviews() override {
        platform::UIView::layoutSubviews();
        for (const auto& part : subviews()) part->setFrame(bounds());
    }

private:
    platform::CGFloat height_;
};

std::shared_ptr<platform::UIView> bindRow(const std::shared_ptr<platform::UIView>& field, platform::CGFloat height) {
    auto row = std::make_shared<PayBindRow>(height);
    row->addSubview(field);
    return row;
}

// A field shows or hides with its row, which the stack then skips.
void bindShow(const std::shared_ptr<platform::UIView>& field, bool shown) {
    field->setHidden(!shown);
    // Hiding the field alone would leave its empty row taking up height in the stack. A field that
    // has no superview yet changes only its own flag.
    if (auto row = field->superview()) row->setHidden(!shown);
}

void bindTitles(const std::shared_ptr<EXTextField>& field, const std::optional<std::string>& title,
                const std::optional<std::string>& placeholder) {
    // An absent text leaves what the field already shows, so the defaults from buildForm() survive
    // for a kind that names none.
    if (title) field->setTitleText(bindText(*title));
    if (placeholder) field->setPlaceholderText(bindText(*placeholder), 14);
}

}  // namespace

// Matching is exact. A key without a branch, such as otc.payment.yape, gets the struct as
// constructed, and setupKindFields() then leaves the screen title empty. A new kind with bank
// fields needs its key in the prefill check of setupKindFields() as well as a branch here.
PayBindFields payBindFields(const std::string& k) {
    PayBindFields f;
    const auto account = [&f](const char* title, const char* placeholder) {
        f.accountTitle = title;
        f.accountPlaceholder = placeholder;
    };
    if (k == "otc.payment.domestic.bank.transfer") {
        f.screenTitle = "otc_text_bindBankCard";
        f.bankFields = true;
        f.nameTitle = "otc_text_bankCardOwnerName";
        account("otc_text_bankCardNumber", "otc_tip_bankcardBelong");
        f.bankATitle = "otc_text_bankName";
        f.bankAPlaceholder = "otc_tip_pleaseInputBankName";
        f.bankBTitle = "otc_text_bankBranchName";
        f.bankBPlaceholder = "otc_tip_pleaseInputBankbranchName";
    } else if (k == "otc.payment.alipay") {
        f.screenTitle = "alipay_text_bind";
        f.qr = true;
        account("alipay_text_account", "otc_tip_pleaseInputAlipayAccount");
        f.uploadTitle = "alipay_text_qrcode";
    } else if (k == "otc.payment.wxpay") {
        f.screenTitle = "wxpay_text_bind";
        f.qr = true;
        account("otc_text_wxID", "otc_tip_pleaseInputWxID");
        f.uploadTitle = "wxpay_text_qrcode";
    } else if (k == "otc.payment.paypal") {
        f.screenTitle = "Paypal";
        account("otc_text_paypal", "otc_tip_pleaseInputAcount");
        f.accountLimit = kBindPaypalLimit;
    } else if (k == kBindWesternUnion) {
        f.screenTitle = "otc_text_westUnion";
        account("otc_tip_pleaseInputWestUnio", "otc_tip_pleaseInputMoneyAddress");
    } else if (k == "otc.payment.swift") {
        f.screenTitle = "otc_text_SWIFT";
        account("otc_tip_pleaseInputSWIFT", "otc_tip_pleaseInputMoneyAddress");
    } else if (k == "otc.payment.paynow") {
        f.screenTitle = "PayNow";
        account("otc_text_payNow", "otc_tip_pleaseInputAcount");
    } else if (k == "otc.payment.paytm") {
        f.screenTitle = "Paytm";
        f.qr = true;
        account("otc_text_paytm", "otc_tip_pleaseInputAcount");
    } else if (k == "otc.payment.qiwi") {
        f.screenTitle = "QIWI";
        account("otc_text_QIWI", "otc_tip_pleaseInputAcount");
    } else if (k == "otc.payment.interac") {
        f.screenTitle = "Interact";
        account("otc_text_Interact", "otc_tip_pleaseInputAcount");
    } else if (k == "otc.payment.imps") {
        f.screenTitle = "IMPS";
        f.bankFields = true;
        f.qr = true;
        account("otc_text_bankCardNumber", "otc_tip_pleaseInputAcount");
        // Both bank fields carry the same title and hint for this kind, yet they stay two values
        // and payBindComplete() wants both filled.
        f.bankATitle = f.bankBTitle = "otc_text_IFSC";
        f.bankAPlaceholder = f.bankBPlaceholder = "otc_tip_plieaseInputIFSC";
    } else if (k == "otc.payment.upi") {
        f.screenTitle = "UPI";
        f.qr = true;
        account("otc_text_UPI", "otc_tip_pleaseInputAcount");
    }
    return f;
}

// Name and account are needed for every kind, the rest depends on the description. IMPS sets both
// bankFields and qr, so it needs all five values. An absent value counts the same as an empty one.
bool payBindComplete(const PayBindFields& fields, const PayBindValues& v) {
    if (v.userRealName.empty() || v.account.empty()) return false;
    if (fields.bankFields && (v.bankOrIFCS.value_or("").empty() || v.subBankOrIFCSB.value_or("").empty())) return false;
    // The slot's address, not the uploader's last one: a removed picture counts as none.
    return !fields.qr || !v.iconUrl.value_or("").empty();
}

// Copies the values as they stand; whether they are complete is payBindComplete()'s question.
// Picture and bank values stay optional in the extras.
EXOTCPaymentEntry payBindEntry(const PayBindValues& v) {
    EXOTCPaymentEntry entry{v.userRealName, v.account, {}};
    entry.extras.qrcodeImg = v.iconUrl;
    entry.extras.bankName = v.bankOrIFCS;
    entry.extras.bankOfDeposit = v.subBankOrIFCSB;
    return entry;
}

EXOTCPaymentAddNewVc::EXOTCPaymentAddNewVc()
    : EXOTCPaymentFormScreen(platform::UIScrollView::create(), {}),
      baseScroll(body()),
      nameView(EXTextField::titled()),
      accountView(EXTextField::titled()),
      ifscCodeA(EXTextField::titled()),
      ifscCodeB(EXTextField::titled()),
      footer(EXCoinWithdrawFooter::create()) {
    uploadView = EXPaymentUploadView::create();
}

void EXOTCPaymentAddNewVc::largeTitleValueChanged(platform::CGFloat height) {
    // There is no constraint to move until buildForm() has run; a height that comes earlier is
    // dropped, and buildForm() starts from the bar's full height.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

// The order matters. buildForm() makes the rows and the stack that setupKindFields() shows, hides
// and fills, and setupFooter() needs the fields_ set there. bindFieldValues() then picks up the
// prefilled texts. applyEditable() comes last, so canEdit has the final word over the locked state
// that a saved record sets on the way.
void EXOTCPaymentAddNewVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    buildForm();
    setupKindFields();
    bindPictureSlot(uploadView, bag_);
    bindUploads();
    setupFooter();
    bindFieldValues();
    applyEditable(canEdit);
}

void EXOTCPaymentAddNewVc::buildForm() {
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    baseScroll->showsVerticalScrollIndicator = false;
    containers =
        platform::UIStackView::create({bindRow(nameView, kBindFieldHeight), bindRow(accountView, kBindFieldHeight),
                                       bindRow(ifscCodeA, kBindFieldHeight), bindRow(ifscCodeB, kBindFieldHeight),
                                       bindRow(uploadView, kBindUploadHeight)});
    containers->setAxis(platform::UILayoutConstraintAxis::vertical);
    containers->setAlignment(platform::UIStackViewAlignment::fill);
    // Before the kind names them: the interface file's own texts.
    nameView->setPlaceholderText(bindText("otc_5"), 14);
    bindTitles(accountView, "otc_6", "otc_tip_pleaseInputAcount");
    bindTitles(ifscCodeA, "otc_text_IFSC", "otc_tip_plieaseInputIFSC");
    bindTitles(ifscCodeB, "otc_text_IFSC", "otc_tip_plieaseInputIFSC");

    // Scroll view, footer and bar join the screen before they are constrained to one another,
    // since such constraints need a common ancestor. The bar is added last and so lies above the
    // scrolled content.
    auto bar = navigation();
    view()->addSubview(baseScroll);
    view()->addSubview(footer);
    view()->addSubview(bar);
    placeBar();
    // The body spans the screen's width and the tallest kind's fields;
    // the stack inside it lays the shown fields out from the top.
    auto body = platform::UIView::create();
    baseScroll->addSubview(body);
    body->addSubview(containers);
    // Made apart from the other constraints so that this single one can be kept and moved by
    // largeTitleValueChanged().
    topConstraint_ = constraints::makeConstraints(baseScroll, [&](constraints::ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(baseScroll, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(footer).top());
    });
    // A width equal to the screen's leaves nothing to scroll sideways. The height is 4 * 74 + 154
    // = 450 for every kind, even where fewer rows show; name and account alone take 148.
    constraints::makeConstraints(body, [&](constraints::ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(view());
        make.height().equalTo(4 * kBindFieldHeight + kBindUploadHeight);
    });
    // There is no bottom constraint: the stack ends below its last shown row instead of stretching
    // the rows over the body's fixed height.
    constraints::makeConstraints(containers, [&](constraints::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    pinFooter(footer);
}

void EXOTCPaymentAddNewVc::setupKindFields() {
    fields_ = payBindFields(payTypeKey);
    if (oldPaymentModel) {
        const auto& old = **oldPaymentModel;
        applyEditable(false);
        uploader->rx_imgUrl.accept(old.qrcodeImg);
        accountView->setInputText(old.account);
        uploadView->photoImg->loadImage(old.qrcodeImg);
        // These are the two kinds that payBindFields() gives bank fields; for any other kind both
        // fields are hidden and are not filled.
        if (payTypeKey == "otc.payment.domestic.bank.transfer" || payTypeKey == "otc.payment.imps") {
            ifscCodeA->setInputText(old.bankName);
            ifscCodeB->setInputText(old.bankOfDeposit);
        }
        // The texts reach values through bindFieldValues(), which does not cover the picture, so
        // its saved address is stored here.
        values.iconUrl = old.qrcodeImg;
        offerDelete();
    }
    nameView->setTitleText(bindText("otc_text_payee"));
    const auto user = UserInfoEntity::sharedInstance();
    const auto token = savedLoginToken();
    // Without a user the status is empty, so the name stays locked, and the name itself is empty
    // too, which keeps payBindComplete() false.
    const std::string status = user ? user->userCompanyInfoModel.status : std::string();
    // Only a company-verified login may change the payee's name.
    nameView->setUserInteractionEnabled(token && !token->empty() && (status == "1" || status == "3"));
    // The payee's name is taken from the user even when a saved record fills the other fields.
    values.userRealName = user ? user->realName : std::string();
    nameView->setInputText(values.userRealName);
    // The general title goes in first. Alipay and wxpay replace it below with their own
    // uploadTitle; the other picture kinds, such as UPI, keep it.
    uploadView->titleLabel->setText(bindText("otc_text_paymentQRcode"));
    bindShow(ifscCodeA, fields_.bankFields);
    bindShow(ifscCodeB, fields_.bankFields);
    bindShow(uploadView, fields_.qr);
    navigation()->middleTitle()->setText(fields_.screenTitle.empty() ? std::string() : bindText(fields_.screenTitle));
    bindTitles(nameView, fields_.nameTitle, std::nullopt);
    bindTitles(accountView, fields_.accountTitle, fields_.accountPlaceholder);
    bindTitles(ifscCodeA, fields_.bankATitle, fields_.bankAPlaceholder);
    bindTitles(ifscCodeB, fields_.bankBTitle, fields_.bankBPlaceholder);
    if (fields_.uploadTitle) uploadView->titleLabel->setText(bindText(*fields_.uploadTitle));
    // Paypal is the one kind with a limit, 64. For the rest the flag is cleared and maxLenth keeps
    // the value it had.
    accountView->forceInputLenth = fields_.accountLimit > 0;
    if (fields_.accountLimit > 0) accountView->maxLenth = fields_.accountLimit;
    containers->setNeedsLayout();
}

void EXOTCPaymentAddNewVc::setupFooter() {
    footer->footerTitle->setHidden(true);
    bindConfirm(*footer->confirmBtn);
    refreshConfirmState();
}

// Stores each field's text once right away and then on every change. The first store makes the
// texts put in by setupKindFields() count although the user has not touched them.
void EXOTCPaymentAddNewVc::bindFieldValues() {
    std::weak_ptr<EXOTCPaymentAddNewVc> weak = std::static_pointer_cast<EXOTCPaymentAddNewVc>(shared_from_this());
    // Captures by reference, which holds because the lambda is used only within this method. The
    // subscription outlives it and so takes its own copy of store and a weak pointer; a strong one
    // in the screen's own bag_ would keep the screen alive.
    const auto follow = [&](const std::shared_ptr<EXTextField>& field,
                            std::function<void(PayBindValues&, const std::string&)> store) {
        store(values, bindFieldText(field));
        bag_.insert(rx::Observable<std::string>(rx::ui::text(field->input()))
                        .distinctUntilChanged()
                        .subscribe([weak, store](const std::string& text) {
                            auto self = weak.lock();
                            if (!self) return;
                            store(self->values, text);
                            self->refreshConfirmState();
                        }));
    };
    follow(nameView, [](PayBindValues& v, const std::string& t) { v.userRealName = t; });
    follow(accountView, [](PayBindValues& v, const std::string& t) { v.account = t; });
    follow(ifscCodeA, [](PayBindValues& v, const std::string& t) { v.bankOrIFCS = t; });
    follow(ifscCodeB, [](PayBindValues& v, const std::string& t) { v.subBankOrIFCSB = t; });
    // Run once more after all four first stores, so the button reflects the prefilled form as a
    // whole.
    refreshConfirmState();
}

void EXOTCPaymentAddNewVc::applyEditable(bool editable) {
    footer->confirmBtn->setTitle(bindText("common_text_btnConfirm"), platform::UIControlStateNormal);
    // nameView is not in this list: whether it takes input is decided in setupKindFields() from
    // the login and the company status.
    for (const auto& part : std::initializer_list<platform::UIViewPtr>{accountView, ifscCodeA, ifscCodeB, uploadView})
        part->setUserInteractionEnabled(editable);
    // Hidden but not removed, because the bottom of baseScroll is tied to the footer's top.
    footer->setHidden(!editable);
    if (!editable) hideBarItems();
}

// The button does not follow its inputs by itself: this has to run after each change to values,
// fields_ or the submitting state.
void EXOTCPaymentAddNewVc::refreshConfirmState() {
    // Held while a request runs: one tap, one add.
    footer->confirmBtn->setEnabled(!submitting() && payBindComplete(fields_, values));
}

bool EXOTCPaymentAddNewVc::readyToSend() {
    if (!values.userRealName.empty()) return true;
    // The user has been told by the time false is returned, so the caller needs no message of its
    // own.
    Keelbase::KeelbaseAlert::showWarning(bindText("common_tip_inputRealName"));
    return false;
}

void EXOTCPaymentAddNewVc::added() {
    // Listeners and the callback run before the pop, while this screen is still on the navigation
    // stack.
    platform::NotificationCenter::defaultCenter().post(AppNotification::addPaymentSuccess);
    if (onPaymentSuccess) onPaymentSuccess(payTypeKey);
    // The message goes on the screen below: this one leaves at once.
    auto self = shared_from_this();
    // Read before the pop, after which a screen no longer has a navigation controller; self keeps
    // the screen alive until the end of the method.
    auto nav = navigationController();
    if (nav) nav->popViewControllerAnimated(true);
    // If this screen is the stack's only one, the pop does nothing and the top is still self; the
    // message is then given no particular view.
    auto below = nav ? nav->topViewController() : nullptr;
    Keelbase::KeelbaseAlert::showSuccess(bindText("common_tip_addSuccess"), false,
                                         below && below != self ? below->view() : nullptr);
}

void EXOTCPaymentAddNewVc::edited() {
    Keelbase::KeelbaseAlert::showSuccess(bindText("common_tip_editSuccess"));
    std::weak_ptr<EXOTCPaymentAddNewVc> weak = std::static_pointer_cast<EXOTCPaymentAddNewVc>(shared_from_this());
    // The screen stays for 2 seconds under the message. The weak pointer lets it go in the
    // meantime without the timer holding it.
    platform::DispatchQueue::main().asyncAfter(2.0, [weak] {
        auto screen = weak.lock();
        auto nav = screen ? screen->navigationController() : nullptr;
        // Within those 2 seconds the user may have gone back or opened another screen; without the
        // check on the top one, the pop would remove the wrong screen.
        if (nav && nav->topViewController() == screen) nav->popViewControllerAnimated(true);
    });
}

}  // namespace Tradehall
