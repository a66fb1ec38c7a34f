#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/margin/EXLeverCoinBorrowRecord.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVm.hpp"

namespace platform {
class UIButton;
class UILabel;
}  // namespace platform

namespace Tradehall {

enum class EXCoinBorrowType { record, history };

// The final-state text of a finished borrowing; empty for a status it does not name.
std::string leverBorrowStateText(const std::string& status);

// One borrowing: a current one with its repay button, or a finished one
// with its final state. Every label is set on each configure, so a reused
// row never keeps another borrowing's text.
class EXCoinBorrowRecordCell : public EXBaseCell {
public:
    static constexpr double kHeight = 151;
    using EXBaseCell::EXBaseCell;

    std::function<void()> returnSuccessBlock;
    // The screen that shows the row: the repay screen goes onto its stack.
    std::weak_ptr<platform::UIViewController> presenter;
    std::shared_ptr<platform::UILabel> topSymbolLab, timeLab, returnLab;
    std::shared_ptr<platform::UIButton> returnBackView;
    std::shared_ptr<platform::UILabel> amountTitleLab, amountLab, rateTitleLab, rateLab;
    std::shared_ptr<platform::UILabel> noReturnTitleLab, noReturnLab, interestTitleLab, interestLab;
    std::shared_ptr<platform::UILabel> hasReturnLab;
    EXBorrowRow currentModel;
    EXCoinBorrowType type = EXCoinBorrowType::record;

    void configureTitles();
    void configure(const EXBorrowRow& model);
    void returnMoney();
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    // The time text is written here and handed to its label, which hands
    // back the room of the text it held: rows reused down a list format
    // their 19 characters without allocating.
    std::string timeText_;
};

// The pair account at the top of the borrow records: risk ratio with its
// bar, the available, frozen and borrowed amounts of both coins, and the
// account's value in the user's fiat currency.
class EXCoinBorrowRecordHeaderView : public platform::UIView {
public:
    static constexpr double kHeight = 230;
    static std::shared_ptr<EXCoinBorrowRecordHeaderView> create();

    EXLeverCoinBorrowRecord model;
    std::shared_ptr<platform::UILabel> riskRatioLab, riskRatioAmoutLab, typeLab, middleSymbolLab, rightSymbolLab;
    std::shared_ptr<platform::UILabel> availableLab, middleAvailableLab, rightAvailableLab;
    std::shared_ptr<platform::UILabel> freezeLab, middleFreezeLab, rightFreezeLab;
    std::shared_ptr<platform::UILabel> borrowLab, middleBorrowLab, rightBorrowLab, convertBorrowLab;
    std::shared_ptr<platform::UIButton> askBtn;
    std::shared_ptr<platform::UIView> progressBackView, progressView;
    // The bar's width; untouched at 110 and below.
    double progressWidth = 0;

    void configure();
    void layoutSubviews() override;

private:
    void build();
};

// One margin pair's borrowings: the account header, then the current
// borrowings (one page of 100), each repaid from its row; a row opens its
// repayments.
class EXCoinBorrowRecordVc : public BaseVC,
                             public NavigationPlugin,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate,
                             public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXCoinBorrowRecordVc> create() { return std::make_shared<EXCoinBorrowRecordVc>(); }

    EXLeverageCoinMapItem model;
    EXLeverCoinBorrowRecord borrowModel;
    std::string totalBalanceSymbol = "BTC";
    std::shared_ptr<EXCoinBorrowRecordVm> vm = EXCoinBorrowRecordVm::create();
    int& page = vm->page;
    std::vector<EXBorrowRow>& modelsArr = vm->modelsArr;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXCoinBorrowRecordHeaderView> header;

    // The equivalence line of the header for the account value.
    static std::string equivalenceText(const std::string& symbolBalance, const std::string& coin);

    void loadPairBalance();
    void loadBorrowRecords();
    void buildHeader();
    void showRiskPrompt();

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(modelsArr.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return EXCoinBorrowRecordCell::kHeight;
    }
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 52; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void endRefresh();
    void bindVm();
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
