#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/fields/EXCheckBox.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVm.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

class EXOTCNewPaymentAddNewVC;
class EXSmsService;

// An icon or avatar address an image loader can fetch.
bool paymentImageAddress(const std::string& text);
// What the list's local limits say of a switch or a delete: nothing (go on),
// or the refusal's text key.
std::optional<std::string> paymentSwitchRefusal(const std::vector<EXOTCPaymentListPtr>& all,
                                                const EXOTCPaymentListModel& method, bool on);
std::optional<std::string> paymentDeleteRefusal(const std::vector<EXOTCPaymentListPtr>& all, std::size_t index);

class EXAvailablePaymentCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::shared_ptr<platform::UIImageView> paymentIcon;
    std::shared_ptr<platform::UILabel> paymentName;
    std::shared_ptr<platform::UILabel> userName;
    std::shared_ptr<platform::UILabel> userAccount;
    std::shared_ptr<EXCheckBox> activeCheckBox;
    std::shared_ptr<platform::UIButton> editorBtn;
    EXOTCPaymentListPtr paymentModel = std::make_shared<EXOTCPaymentListModel>();
    std::function<void(bool)> onChangeActiveCallback;
    std::function<void(int)> editorPaymentCallback;
    std::function<void(int)> longCallBack;

    void configure(const EXOTCPaymentListPtr& model);
    // The box and its label show `on`.
    void showActive(bool on);
    void longCelldelete();

protected:
    void onCreate() override;
};

// The user's own payment methods: add one, open one read-only or editable,
// switch one (at most three on, never none) and delete one, the last two
// only after the security codes.
class EXOTCAvailablePaymentVc : public BaseVC,
                                public NavigationPlugin,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate,
                                public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXOTCAvailablePaymentVc> create() { return std::make_shared<EXOTCAvailablePaymentVc>(); }

    std::shared_ptr<platform::UITableView> paymentTable = platform::UITableView::create();
    std::vector<EXOTCPaymentListPtr> allPayments;
    std::shared_ptr<EXOTCNewPaymentAddNewVC> addnew;
    std::shared_ptr<EXSmsService> smsService;

    EXOTCAvailablePaymentVc();
    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadPayments();
    void addNewPayment();
    void openPaymentForm(std::size_t index, const std::string& source);
    void changeActiveState(const EXOTCPaymentListPtr& method, bool on, const std::shared_ptr<EXAvailablePaymentCell>& cell);
    void deletePayment(std::size_t index);
    // A switch or delete waiting for its codes or its reply.
    bool changing() const { return paymentsVm_->changing(); }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(allPayments.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 107;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void askCodes(std::function<void(const std::map<std::string, std::string>&)> then);
    void sendSwitch(const EXOTCPaymentListPtr& method, bool on, const std::map<std::string, std::string>& codes);
    void sendDelete(const EXOTCPaymentListPtr& method, const std::map<std::string, std::string>& codes);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    // The list's requests, its switches and deletes.
    std::shared_ptr<EXOTCAvailablePaymentVm> paymentsVm_ = EXOTCAvailablePaymentVm::create();
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
