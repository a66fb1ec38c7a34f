/*
 * Declares one tab of the task centre: a table with a rule row on top and a cell for each task
 * below it. The list finds its tasks in a shared view model by taskType and passes each one on
 * through setTaskItem. A collect tap travels back through the cell's callback, so the cell itself
 * holds no view model.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/EXTableView.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace Tradehall {

// The rule row at the top of a task list.
class EXTaskDescribeCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::optional<std::string> content;
    std::shared_ptr<platform::UIView> bgview;
    std::shared_ptr<platform::UILabel> contentLabel;
    void setContent(std::optional<std::string> text);
    void reloadContent();

protected:
    void onCreate() override;
};

// One task: icon, reward tags, title, description, deadline and the button.
class EXNoviceTaskCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    // Called only for a task of status 0 and with a login token saved. Reuse clears it, so set it
    // again after each dequeue.
    std::function<void(const EXTaskItemModel&)> collectionRewardCallBack;
    // The cell keeps its own copy, so it stays valid when the view model replaces its list.
    std::optional<EXTaskItemModel> taskItem;
    // Decides the layout only. Assigning it directly changes nothing on screen until applyType
    // runs; setType does both.
    TaskType type = TaskType::novice;
    std::shared_ptr<platform::UIView> bgview;
    std::shared_ptr<platform::UIImageView> img;
    std::shared_ptr<EXTagView> amountLabel, typeLabel;
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
    std::shared_ptr<platform::UIView> line, timerZone;
    std::shared_ptr<platform::UILabel> timeLabel, timeValueLabel;
    std::shared_ptr<platform::UIView> btnContainer;
    std::shared_ptr<EXButton> btn1;

    // A reused cell takes every text and the style of its new task.
    void setTaskItem(std::optional<EXTaskItemModel> item);
    void setType(TaskType value);
    void reloadTask();
    void applyType();
    void buttonTapped();
    void prepareForReuse() override;

protected:
    void onCreate() override;
};

// One tab of the task centre: the rule row, then a row per task.
class EXTaskListView : public EXTableView, public Keelbase::EXEmptyDataSetable, public segmentedtitle::ListContainerList {
public:
    static std::shared_ptr<EXTaskListView> initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm);
    // Selects both the tasks and the rule text. Assigning it does not refresh the table, so set it
    // before the first load or reload afterwards.
    TaskType taskType = TaskType::all;
    std::shared_ptr<EXTaskViewModel> vm;
    const EXTaskViewModel::TaskList* taskItems() const;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    std::shared_ptr<platform::NSAttributedString> descriptionForEmptyDataSet(platform::UIScrollView& view) override;
    // The list serves as its own page view. shared_from_this requires that a shared_ptr already
    // owns it.
    std::shared_ptr<platform::UIView> listView() override { return shared_from_this(); }
    void listWillAppear() override;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
