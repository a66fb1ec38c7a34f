#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/fiat/EXBTwoCJournalDetailVm.hpp"

namespace constraints {
class Constraint;
}

namespace Tradehall {

class EXButton;

class EXBTwoCJournalDetailCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXBTwoCJournalDetailCell";
    explicit EXBTwoCJournalDetailCell(const std::string& identifier);
    std::shared_ptr<platform::UIView> lineView;
    std::shared_ptr<platform::UILabel> leftLab;
    std::shared_ptr<platform::UIButton> rightBtn;
    std::function<void()> cellBlock;
    EXCellDataModel model;
    void configure(const EXCellDataModel& row);
    void rightBtnClick();
};

// One fiat deposit or withdrawal of the journal, with its voucher and, while
// it waits, its cancel.
class EXBTwoCJournalDetailVc : public BaseVC,
                               public NavigationPlugin,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXBTwoCJournalDetailVc> create() { return std::make_shared<EXBTwoCJournalDetailVc>(); }

    std::shared_ptr<platform::UITableView> tableView;
    FinanceItem financeItem;
    std::string sceneKey;
    std::function<void()> onCancelSuccessCallback;
    std::vector<EXCellDataModel> dataArr;
    std::shared_ptr<EXButton> cancelBtn;
    // The cancel and what follows a lost one.
    std::shared_ptr<EXBTwoCJournalDetailVm> vm = EXBTwoCJournalDetailVm::create();

    // The rows of an entry: eight, and the voucher as a ninth when there is one.
    static std::vector<EXCellDataModel> rowsFor(const FinanceItem& item, const std::string& sceneKey);
    bool isWithdraw() const { return sceneKey == "withdraw"; }

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;
    void handleWithdrawRevocation();
    void sendCancel();
    void openVoucher();

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataArr.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 46;
    }

private:
    void bindVm();
    // The entry as the records now have it, after a lost cancel.
    void showEntry(const FinanceItem& item);

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topCon_;
    // Held from a tap on cancel until the confirmation is answered.
    bool cancelling_ = false;
    bool bound_ = false;
};

}  // namespace Tradehall
