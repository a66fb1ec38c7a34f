/*
 * Declares the card cell and the screen that lists it. The screen keeps no paging state of its
 * own: most of its public fields are references into the view model, so a write on either side is
 * seen by the other. A cell is laid out once in `onCreate` and then filled by one of two bind
 * methods, according to the kind being listed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/staking/EXPosDetailModels.hpp"
#include "tradehall/staking/EXPosHistoryVm.hpp"

namespace constraints {
// A forward declaration is enough, as the classes below hold constraints only through
// `shared_ptr`; the full type is needed in the source file alone.
class Constraint;
}  // namespace constraints

namespace Tradehall {

// One row of the staking history: a locked project or one earning.
class EXHistoryCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    // Both kinds share these labels, so their names fit one kind only: `lockNumber`, for instance,
    // shows the principal when the row is an earning.
    std::shared_ptr<platform::UILabel> coinName, status, timeLabel, timeDetail, loackNumberTitle, lockNumber,
        willIncomeTitle, gainRate, currentTitle, currentIncome;
    std::shared_ptr<platform::UIImageView> arrow;
    // Either method may follow the other on a reused cell. Both use `incomeRight_`, so `onCreate`
    // has to have run.
    void bindProject(const EXPosHistoryItem& item);
    void bindPosition(const EXPosPositionHistoryItem& item);

protected:
    void onCreate() override;

private:
    // The right edge of `currentIncome`, moved to make room for the arrow.
    std::shared_ptr<constraints::Constraint> incomeRight_;
};

// The user's staking history, ten rows a page: kind "3" lists the locked
// projects (a tap opens its income), any other kind the position income.
// A filter switches the kind and narrows by coin and dates.
class EXPosHistoryVC : public BaseVC,
                       public NavigationPlugin,
                       public EXFilterViewDelegate,
                       public platform::UITableViewDataSource,
                       public platform::UITableViewDelegate,
                       public Keelbase::EXEmptyDataSetable {
public:
    // The screen has to be owned by a `shared_ptr`, because `viewDidLoad` calls
    // `shared_from_this`.
    static std::shared_ptr<EXPosHistoryVC> create() { return std::make_shared<EXPosHistoryVC>(); }
    static constexpr int kPageSize = EXPosHistoryVm::kPageSize;

    // Owns the pages; what the screen shows is the view model's.
    std::shared_ptr<EXPosHistoryVm> vm = EXPosHistoryVm::create();
    // This reference and those below are bound once, when the screen is constructed, so `vm` must
    // stay declared above them. Pointing `vm` at another object later would leave them on the old
    // one.
    std::string& postInfoType = vm->postInfoType;
    int pageSize = kPageSize;
    int& currentPage = vm->currentPage;
    std::int64_t& toutulCount = vm->toutulCount;
    bool& isLoadMore = vm->isLoadMore;
    std::vector<EXPosHistoryItem>& dataSouceProtocol = vm->dataSouceProtocol;
    std::vector<EXPosPositionHistoryItem>& dataSoucePostion = vm->dataSoucePostion;
    std::optional<EXPosHistoryBase>& currentTypeModel = vm->currentTypeModel;
    // The last confirmed parameters; empty until a filter is confirmed, which reads as no
    // narrowing.
    FilterParams filterData;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<EXFilterView> filter = EXFilterView::create();

    std::shared_ptr<EXNavigation> navigation() override;
    void largeTitleValueChanged(platform::CGFloat height) override;
    void viewDidLoad() override;

    void loadMoreData();
    void requestHistory(const std::string& coin, const std::string& strTime, const std::string& entTime);
    void reloadByFilter();
    void setupNavigation();
    void openFilter();

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        // One height serves both kinds, since both fill the same heading and four lines.
        return 155;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void showPage(bool wasLoadMore);
    void endFooter(bool more);

    std::shared_ptr<EXNavigation> navigation_;
    // Null until `viewDidLoad` has laid out the table.
    std::shared_ptr<constraints::Constraint> top_;
};

}  // namespace Tradehall
