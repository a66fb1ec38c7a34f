/*
 * Declares the purchase history screen and its cell. The screen is data source, delegate and
 * empty-state host of its own table, while the view model it creates holds the rows and the paging
 * state. Loads go through ask, and the answers come back through the private Paging object.
 */
#pragma once

#include <memory>
#include <optional>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"

namespace Tradehall {

// One past card purchase.
class EXCrefitPayhistoryCell : public Swap::EXBaseTableViewCell {
public:
    using Swap::EXBaseTableViewCell::EXBaseTableViewCell;
    // Has to match the constraints in setUpView, which fill 135 points and leave 12 at the bottom;
    // the table uses it as its fixed row height.
    static constexpr double kHeight = 147;
    std::shared_ptr<platform::UILabel> sideLabel, coinLabel, timeLabel, statusLabel;
    std::shared_ptr<platform::UIView> line;
    std::shared_ptr<Swap::EXShorizontalThreeLabelView> firstTitleRow, firstValueRow, secondTitleRow, secondValueRow;
    const std::optional<EXPayRecord>& criditRecord() const { return criditRecord_; }
    // Stores the record and writes the labels from it; std::nullopt is stored without touching the
    // labels.
    void setCriditRecord(std::optional<EXPayRecord> record);

    // "MM/dd HH:mm" of a time in milliseconds; empty for none or no number.
    static std::string timeText(const std::string& ctime);

protected:
    void setUpView() override;

private:
    std::optional<EXPayRecord> criditRecord_;
};

// The user's card purchases, twenty a page.
class EXCrditCardPayHistoryViewController : public NavCustomVC,
                                            public platform::UITableViewDataSource,
                                            public platform::UITableViewDelegate,
                                            public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXCrditCardPayHistoryViewController> create() {
        return std::make_shared<EXCrditCardPayHistoryViewController>();
    }
    // Created with the screen, so the data source methods can read its list before a page has
    // come.
    std::shared_ptr<EXCreditCardViewModel> vm = EXCreditCardViewModel::create();
    // Makes the table on first use, so the result is not null even before viewDidLoad.
    const std::shared_ptr<platform::UITableView>& tableView();

    void configRefresh();
    void getData();
    void setNavCustomV() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

private:
    // Defined in the source file; nesting it keeps the list's side of the paging out of the
    // screen's public interface.
    class Paging;
    // Page 1 again, or the next page.
    void ask(bool refresh);
    // Null until tableView() is first called, so go through that method.
    std::shared_ptr<platform::UITableView> tableView_;
    // The sole lasting owner of the adapter; the view model's callbacks hold it weakly.
    std::shared_ptr<Paging> paging_;
};

}  // namespace Tradehall
