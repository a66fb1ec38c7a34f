/*
 * Lists a currency's fiat records in a paged table and wraps that table in a screen with a filter.
 * The view model fetches the pages, the list view reads its rows straight from them, and the
 * screen holds the view together with the filter. Type, symbol and filter values exist on both the
 * screen and the list view, so a change on one side has to be carried to the other before records
 * are loaded.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/Pager.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/fiat/EXBtoCwithDrawRecordVm.hpp"
#include "tradehall/fiat/EXBtoCwithRecordModel.hpp"

namespace Tradehall {

class EXBtoCwithDrawRecordTC : public platform::UITableViewCell {
public:
    // Registering and dequeuing the cell must use this same string, or the table finds no cell to
    // reuse.
    static constexpr const char* kIdentifier = "EXBtoCwithDrawRecordTC";
    explicit EXBtoCwithDrawRecordTC(const std::string& identifier);
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> recordLabel;
    std::shared_ptr<platform::UILabel> stateLabel;
    std::shared_ptr<platform::UIView> lineV;
    void configure(const EXBtoCwithRecordListModel& record);
};

// The column titles over the records.
class EXBtoCwithDrawRecordTV : public platform::UIView {
public:
    static std::shared_ptr<EXBtoCwithDrawRecordTV> create();
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> recordLabel;
    std::shared_ptr<platform::UILabel> stateLabel;
};

// The records of one currency, page by page, as its view model loads them.
class EXBtoCwithDrawRecordV : public platform::UIView,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    // Taken from the view model, so that the page size seen here cannot differ from the one it
    // declares.
    static constexpr int kPageSize = EXBtoCwithDrawRecordVm::kPageSize;
    static std::shared_ptr<EXBtoCwithDrawRecordV> create();

    std::shared_ptr<EXBtoCwithDrawRecordVm> vm = EXBtoCwithDrawRecordVm::create();
    std::string type = "0";
    // A reference into vm, so vm has to be declared above it: members are initialised in
    // declaration order. Assigning another model to vm does not rebind it; the table would go on
    // reading the rows of the first one.
    Keelbase::PagedRows<EXBtoCwithRecordListModel>& pages = vm->pages;
    std::shared_ptr<EXBtoCwithDrawRecordTV> headView;
    std::string symbol;
    std::shared_ptr<platform::UITableView> tableView;
    std::map<std::string, std::string> filterData;

    // Page 1 again, or the next page.
    void loadRecords(bool fromStart);

    // The count comes from the live rows, so the table needs a reload whenever pages changes.
    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(pages.rows.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 49;
    }

private:
    void build();
};

class BtoCwithDrawRecordVC : public NavCustomVC, public EXFilterViewDelegate, public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<BtoCwithDrawRecordVC> create() { return std::make_shared<BtoCwithDrawRecordVC>(); }
    BtoCwithDrawRecordVC();

    const std::string& type() const { return type_; }
    void setType(const std::string& type);
    const std::string& symbol() const { return symbol_; }
    void setSymbol(const std::string& symbol);
    const std::shared_ptr<EXFilterView> dropView;
    std::map<std::string, std::string> filterData;
    const std::shared_ptr<EXBtoCwithDrawRecordV>& mainView();

    void setView();
    void clickScreenBtn();

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;
    // Gives a definite answer for each type: true for 1 and false for the rest, never an empty
    // optional.
    std::optional<bool> cellModelForceSelect(int type) override { return type == 1; }
    bool forceParamNotFill(const FilterParams& empty) override;

private:
    // Starts with the same value as the list view's own type, so the two agree until one is set.
    std::string type_ = "0";
    std::string symbol_;
    std::shared_ptr<EXBtoCwithDrawRecordV> mainView_;
};

// The deposit records: the same list under its own name.
class EXBtoCrechargeRecordVC : public BtoCwithDrawRecordVC {
public:
    // Hides the base create(), so the object made here really is of this class; called on the
    // base, create() gives the withdrawal class.
    static std::shared_ptr<EXBtoCrechargeRecordVC> create() { return std::make_shared<EXBtoCrechargeRecordVC>(); }
};

}  // namespace Tradehall
