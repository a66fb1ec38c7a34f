#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/sheets/EXFilterDataModel.hpp"
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"

namespace Tradehall {

using FilterParams = std::map<std::string, std::string>;

// The screen behind a filter panel. Optional operations have defaults that
// stand for "not implemented".
class EXFilterViewDelegate {
public:
    virtual ~EXFilterViewDelegate() = default;
    virtual std::vector<EXFilterDataModelPtr> filterDataSource() = 0;
    virtual void filterConfirmWithParams(const FilterParams& params) = 0;
    // Whether the section at a row must be filled before confirming; none: not implemented.
    virtual std::optional<bool> cellModelForceSelect(int /*row*/) { return std::nullopt; }
    // A forced section is empty; false: not implemented.
    virtual bool forceParamNotFill(const FilterParams& /*empty*/) { return false; }
    virtual void didSelectAtIdxPathWithIdx(const platform::NSIndexPath& /*indexPath*/) {}
    virtual void resetBtnAction() {}
};

// The drop-down filter panel of the record screens: one row per section,
// reset and confirm; collects the rows' values into request parameters.
class EXFilterView : public platform::UIView,
                     public platform::UITableViewDataSource,
                     public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXFilterView> create();
    EXFilterView();

    std::shared_ptr<platform::UITableView> filterTableview;
    std::shared_ptr<EXFlatBtn> leftBtn;
    std::shared_ptr<EXFlatBtn> rightBtn;
    std::weak_ptr<EXFilterViewDelegate> delegate;
    std::vector<EXFilterDataModelPtr> datasouces;
    std::map<std::string, bool> expandStatus;
    FilterParams filterParams;
    bool defaultExpand = false;
    std::optional<FilterParams> confrimedParams;
    bool isShow = false;
    platform::CGPoint position;
    platform::NSLayoutConstraintPtr filterHeight;
    std::shared_ptr<platform::UIView> filterContainer;
    std::shared_ptr<platform::UIButton> bgBtn;

    void show(platform::CGFloat x, platform::CGFloat y);
    void dismiss();
    void confirmBtnAction();
    void resetBtnAction();
    void reloadFilter(int index, const EXFilterDataModelPtr& section);

    // Row height of a section and the panel's content height.
    platform::CGFloat rowHeight(std::size_t row) const;
    platform::CGFloat contentHeight() const;

    void layoutSubviews() override;
    // Escape closes the panel, as a tap beside it does.
    bool accessibilityPerformEscape() override;

    // Table data source and delegate.
    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;

private:
    void onCreate();
    void applyHeight(platform::CGFloat bottomReserve);
    void placePanel();
    void expandRow(std::size_t row, bool expanded);
    void keyboardWillShow(const platform::Notification& note);
    std::shared_ptr<EXFilterView> self();
    platform::UITableViewCellPtr fill(std::size_t row, const platform::NSIndexPath& indexPath);
    // The cells of a fold row and of a pair of dates.
    platform::UITableViewCellPtr fillFold(std::size_t row, const platform::NSIndexPath& indexPath);
    platform::UITableViewCellPtr fillDates(std::size_t row, const platform::NSIndexPath& indexPath);
};

}  // namespace Tradehall
