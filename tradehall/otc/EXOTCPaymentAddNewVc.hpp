#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"
#include "tradehall/otc/EXPaymentUploadView.hpp"

namespace constraints {
class Constraint;
}
namespace platform {
class UIImage;
}

namespace Tradehall {

class EXCommonInputView;
class EXCoinWithdrawFooter;
class EXImageUploader;
class EXSmsService;

// What a kind's key makes of the fixed-field binding form: text keys (none
// keeps the field's own text), which optional fields show, and the account
// limit (0: none). A shown bank pair or QR slot must be filled to confirm.
struct PayBindFields {
    std::string screenTitle;
    bool bankFields = false;
    bool qr = false;
    std::optional<std::string> nameTitle, accountTitle, accountPlaceholder;
    std::optional<std::string> bankATitle, bankAPlaceholder, bankBTitle, bankBPlaceholder, uploadTitle;
    int accountLimit = 0;
};
PayBindFields payBindFields(const std::string& payTypeKey);

// The typed values the form submits and judges its confirm button by.
struct PayBindValues {
    std::string userRealName, account;
    std::optional<std::string> bankOrIFCS, subBankOrIFCSB, iconUrl;
};
// Name and account always; the bank pair and a QR address where the kind shows them.
bool payBindComplete(const PayBindFields& fields, const PayBindValues& values);
// The add (no old record) or update of the values with the codes.
OTCAPIEndPoint payBindSubmit(const std::string& payTypeKey, const EXOTCPaymentListModel* old,
                             const PayBindValues& values, const std::map<std::string, std::string>& codes);

// The fixed-field form adding, showing or editing one payment method: name,
// account, two bank fields and a QR slot, shown as the kind asks.
class EXOTCPaymentAddNewVc : public BaseVC, public NavigationPlugin, public EXImagePickerDelegate {
public:
    static std::shared_ptr<EXOTCPaymentAddNewVc> create() { return std::make_shared<EXOTCPaymentAddNewVc>(); }

    std::string payTypeKey;
    bool canEdit = false;
    std::optional<EXOTCPaymentListPtr> oldPaymentModel;
    int tag = 1000;
    std::function<void(int)> deleteCallback;
    std::function<void(const std::string&)> onPaymentSuccess;

    std::shared_ptr<platform::UIScrollView> baseScroll = platform::UIScrollView::create();
    std::shared_ptr<platform::UIStackView> containers;
    std::shared_ptr<EXCommonInputView> nameView, accountView, ifscCodeA, ifscCodeB;
    std::shared_ptr<EXPaymentUploadView> uploadView;
    std::shared_ptr<EXCoinWithdrawFooter> footer;

    PayBindValues values;
    std::shared_ptr<platform::UIImage> selectedImg;
    std::shared_ptr<EXImagePicker> pickerController = EXImagePicker::create();
    std::shared_ptr<EXImageUploader> uploader;
    std::shared_ptr<EXSmsService> smsService;

    EXOTCPaymentAddNewVc();
    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void confirmBtnAction();
    void submit(const std::map<std::string, std::string>& codes);
    void chooseImage();
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    void refreshConfirmState();
    bool submitting() const { return formVm_->submitting(); }

private:
    void buildForm();
    void setupKindFields();
    void bindUploadView();
    void setupFooter();
    void bindFieldValues();
    void applyEditable(bool editable);

    PayBindFields fields_;
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    // The submit, one at a time.
    std::shared_ptr<EXOTCPaymentFormVm> formVm_ = EXOTCPaymentFormVm::create();
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
