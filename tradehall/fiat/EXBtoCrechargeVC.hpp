#pragma once

#include <memory>
#include <string>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXImagePicker.hpp"
#include "tradehall/fiat/EXBtoCrechargeModel.hpp"
#include "tradehall/fiat/EXBtoCrechargeVm.hpp"

namespace Tradehall {

class BtoCAnnouncementsView;
class EXBtoCrechargeConfirmV;
class EXButton;
class EXImageUploader;

// The first refusal of a deposit as its toast says it, or nothing.
std::optional<std::string> fiatDepositRefusal(const EXCompanyBankInfoModel& bank, const EXBtoCrechargeModel& form,
                                              const std::string& depositMin);

// The fiat deposit by bank transfer: the company account, the amount and
// its minimum, the voucher, the confirmation, the submit.
class EXBtoCrechargeV : public platform::UIView,
                        public platform::UITableViewDataSource,
                        public platform::UITableViewDelegate,
                        public EXImagePickerDelegate {
public:
    static std::shared_ptr<EXBtoCrechargeV> create();

    std::shared_ptr<EXImagePicker> pickerController;
    std::shared_ptr<EXImageUploader> uploader;
    B2CCoinMapItem entity;
    EXBtoCrechargeModel model;
    EXCompanyBankInfoModel bankModel;
    std::shared_ptr<BtoCAnnouncementsView> footView;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXButton> confirmBtn;
    // The overlay of the confirmation in front, while there is one.
    std::weak_ptr<EXBtoCrechargeConfirmV> confirmView;
    // The requests and the deposit claim itself.
    std::shared_ptr<EXBtoCrechargeVm> vm = EXBtoCrechargeVm::create();

    void loadBankInfo();
    void loadBalance();
    void refreshForm();
    void submitDeposit();
    void clickConfirmBtn();
    void amountChanged(const std::string& amount);
    void changeCurrency(const B2CCoinMapItem& coin);
    void openCoinPicker();
    void chooseVoucherSource();
    void uploadVoucher(const std::shared_ptr<platform::UIImage>& image);
    void selectImageFinished(const std::shared_ptr<platform::UIImage>& image) override;
    // Whether the company account of the current currency has come.
    bool bankLoaded() const { return bankLoaded_; }
    void updateConfirmButton();

    int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 486;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0; }
    std::shared_ptr<platform::UIView> viewForFooterInSection(platform::UITableView&, int) override;
    std::optional<platform::CGFloat> heightForFooterInSection(platform::UITableView& table, int) override;

private:
    void build();
    bool bankLoaded_ = false;
    void bankFailed();
    // The deposit went through: said, and the screen leaves.
    void depositDone();
    rx::DisposeBag bag_;
};

class EXBtoCrechargeVC : public NavCustomVC {
public:
    static std::shared_ptr<EXBtoCrechargeVC> create() { return std::make_shared<EXBtoCrechargeVC>(); }
    const B2CCoinMapItem& entity() const { return entity_; }
    void setEntity(const B2CCoinMapItem& entity);
    const std::shared_ptr<EXBtoCrechargeV>& mainView();
    void clickBtn();

    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    B2CCoinMapItem entity_;
    std::shared_ptr<EXBtoCrechargeV> mainView_;
};

}  // namespace Tradehall
