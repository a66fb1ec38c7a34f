#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/otc/EXOTCPaymentFormScreen.hpp"
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"
#include "tradehall/otc/EXPaymentUploadView.hpp"

namespace platform {
class UIImage;
}

namespace Tradehall {

class EXTextField;
class EXButton;

// Which request value a form row fills; `image` is the QR row.
enum class PaymentSumitKeyType { userRealName = 0, idNumber, bankName, bankBranch, acountType, acount, email, code, image };
std::optional<PaymentSumitKeyType> paymentSumitKeyType(int raw);

// One row of a payment method form, shared by the row list and its cell.
struct PayConfigItem {
    std::optional<PaymentSumitKeyType> submitKey;
    std::string title;
    std::string placeHolder;
    std::string value;
    bool forceInputLenth = false;
    int maxLenth = 0;
    bool canEdit = true;
};
using PayConfigItemPtr = std::shared_ptr<PayConfigItem>;

// What the kind's key makes of the form: its title and rows, filled from an
// old record when editing; `iconUrl` is then the record's QR address.
struct PayItemsPlan {
    std::string screenTitle;
    std::vector<PayConfigItemPtr> rows;
    std::optional<std::string> iconUrl;
};
// `nameEditable`: logged in with company status "1" or "3".
PayItemsPlan buildPayItems(const std::string& payTypeKey, const std::string& navTitle, const std::string& realName,
                           bool nameEditable, const EXOTCPaymentListModel* old);
// Every text row has a value and a QR row has an address; no rows passes.
bool payItemsComplete(const std::vector<PayConfigItemPtr>& rows, const std::optional<std::string>& iconUrl);
// What the rows send, each under its request value, with the QR address.
EXOTCPaymentEntry paymentEntry(const std::vector<PayConfigItemPtr>& rows, const std::optional<std::string>& iconUrl);

// The form's submit strip: a title line (hidden here) over the confirm button.
class EXPaymentFormFooter : public platform::UIView {
public:
    static std::shared_ptr<EXPaymentFormFooter> create();
    std::shared_ptr<platform::UILabel> footerTitle;
    std::shared_ptr<EXButton> confirmBtn;

private:
    void setup();
};

class PayMentItemCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    PayConfigItemPtr model = std::make_shared<PayConfigItem>();
    std::function<void()> textDidChange;
    const std::shared_ptr<EXTextField>& inputV();
    void update();
    void prepareForReuse() override;

protected:
    void onCreate() override;

private:
    std::shared_ptr<EXTextField> inputV_;
    rx::DisposeBag bag_;
};

class PayMentUploadImageItemCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    PayConfigItemPtr model = std::make_shared<PayConfigItem>();
    const std::shared_ptr<EXPaymentUploadView>& upload();
    void update();
    rx::DisposeBag bag;

protected:
    void onCreate() override;

private:
    std::shared_ptr<EXPaymentUploadView> upload_;
};

// The payment method form whose rows follow from the kind's key alone.
class EXOTCNewPaymentAddNewVC : public EXOTCPaymentFormScreen,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXOTCNewPaymentAddNewVC> create() { return std::make_shared<EXOTCNewPaymentAddNewVC>(); }

    std::string navTitle;
    std::vector<PayConfigItemPtr> dataItems;
    std::optional<std::string> iconUrl;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXPaymentFormFooter> footer;

    EXOTCNewPaymentAddNewVC();
    void viewDidLoad() override;
    void refreshConfirmState() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataItems.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;

protected:
    std::optional<std::string>& picture() override { return iconUrl; }
    EXOTCPaymentEntry entry() override { return paymentEntry(dataItems, iconUrl); }
    void added() override;
    void edited() override;

private:
    void setupViews();
    void setupNavigation();
    void setupFooter();
    void returnToList();
};

}  // namespace Tradehall
