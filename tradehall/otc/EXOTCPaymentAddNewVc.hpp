#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tradehall/otc/EXOTCPaymentFormScreen.hpp"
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

class EXTextField;
class EXCoinWithdrawFooter;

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
// What the values send: the bank pair always, the QR address only when held.
EXOTCPaymentEntry payBindEntry(const PayBindValues& values);

// The payment method form of fixed fields: name, account, two bank fields
// and a QR slot, shown as the kind asks.
class EXOTCPaymentAddNewVc : public EXOTCPaymentFormScreen {
public:
    static std::shared_ptr<EXOTCPaymentAddNewVc> create() { return std::make_shared<EXOTCPaymentAddNewVc>(); }

    std::shared_ptr<platform::UIScrollView> baseScroll;
    std::shared_ptr<platform::UIStackView> containers;
    std::shared_ptr<EXTextField> nameView, accountView, ifscCodeA, ifscCodeB;
    std::shared_ptr<EXCoinWithdrawFooter> footer;
    PayBindValues values;

    EXOTCPaymentAddNewVc();
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void refreshConfirmState() override;

protected:
    std::optional<std::string>& picture() override { return values.iconUrl; }
    // The payee's name must be there.
    bool readyToSend() override;
    EXOTCPaymentEntry entry() override { return payBindEntry(values); }
    void added() override;
    void edited() override;

private:
    void buildForm();
    void setupKindFields();
    void setupFooter();
    void bindFieldValues();
    void applyEditable(bool editable);

    PayBindFields fields_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
};

}  // namespace Tradehall
