#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/journal/EXJournalAccountDetailVm.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace constraints {
class Constraint;
}  // namespace constraints

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXButton;

// One record of the fund journal as label/value rows, with copy on the
// hash and the addresses, and the cancel of a pending withdrawal. The
// opener sets `financeItem` and `sceneKey` before pushing it.
class EXJournalAccountDetailVc : public BaseVC,
                                 public NavigationPlugin,
                                 public platform::UITableViewDataSource,
                                 public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXJournalAccountDetailVc> create() { return std::make_shared<EXJournalAccountDetailVc>(); }

    static constexpr const char* financeRowType = "financeRowType";
    static constexpr const char* financeRowTime = "financeRowTime";
    static constexpr const char* financeRowSymbol = "financeRowSymbol";
    static constexpr const char* financeRowAmount = "financeRowAmount";
    static constexpr const char* financeRowAmountStatus = "financeRowAmount_status";
    static constexpr const char* financeRowStatus = "financeRowStatus";
    static constexpr const char* financeRowAddress = "financeRowAddress";
    static constexpr const char* financeRowDepositAddress = "financeRowDepositAddress";
    static constexpr const char* financeRowInternalTransferAccount = "financeRowInternalTransferAccount";
    static constexpr const char* financeRowRemark = "financeRowRemark";
    static constexpr const char* financeRowFee = "financeRowFee";
    static constexpr const char* financeRowConfirmNumber = "financeRowConfirmNumber";
    static constexpr const char* financeRowTXID = "financeRowTXID";
    static constexpr const char* financeRowProcessTime = "financeRowProcessTime";

    std::shared_ptr<platform::UITableView> journalTable;
    FinanceItem financeItem;
    std::shared_ptr<platform::UIView> footerView;
    std::shared_ptr<platform::UILabel> footerTitle;
    std::shared_ptr<EXButton> confirmBtn;
    std::vector<std::string> rowDatas;
    std::string sceneKey;
    std::function<void()> onCancelSuccessCallback;

    // The rows of a record of that scene, in the order shown.
    static std::vector<std::string> rowsFor(const std::string& sceneKey);
    // A row's title, content and whether it copies.
    struct RowContent {
        std::string title;
        std::string content;
        bool copyable = false;
    };
    RowContent contentFor(const std::string& row) const;
    std::string largeTitle() const;

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    // Asks to confirm the cancel of the pending withdrawal, then sends it.
    void cancelTapped();
    void sendCancel();

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(rowDatas.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 0.01; }
    void didSelectRowAtIndexPath(platform::UITableView& table, const platform::NSIndexPath& indexPath) override;

private:
    void buildViews();
    // Made from the record on first use: the opener sets the record before.
    EXJournalAccountDetailVm& detailVm();

    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<constraints::Constraint> topConstraint_;
    // Held from a tap on cancel until the confirmation is answered: one tap asks once.
    bool cancelling_ = false;
    std::shared_ptr<EXJournalAccountDetailVm> detailVm_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
