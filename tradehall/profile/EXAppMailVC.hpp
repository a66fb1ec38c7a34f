/*
 * Declares the message list screen in three layers: a cell that shows one message, a view that
 * feeds a table from a vector of messages, and a controller that owns the view, the filter panel
 * and the view model. The controller keeps the chosen type and asks the view model for messages of
 * that type. The table's row count comes straight from the view's vector, so the vector and the
 * table have to change together.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/profile/EXAppMailVm.hpp"

namespace Tradehall {

class EXAppMailTC : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXAppMailTC";
    EXAppMailTC(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    // Empty until a message is given, since the table can build a cell before it has one to show.
    std::optional<EXAppMailEntity> mailEntity;
    std::shared_ptr<platform::UILabel> pointLabel;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UILabel> contentLabel;
    std::shared_ptr<platform::UIView> lineV;

    void configure(const EXAppMailEntity& message);
    // Copies the message's text when the press has just begun.
    void longPress(platform::UIGestureRecognizer& sender);
    // Static, so a row's height can be worked out from the message and the width alone, before a
    // cell exists. It has to agree with what layoutSubviews places, or text is cut off or leaves a
    // gap.
    static platform::CGFloat heightFor(const EXAppMailEntity& message, platform::CGFloat width);
    void layoutSubviews() override;
};

class EXAppMailView : public platform::UIView,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXAppMailView> create();

    // One element is one row. After a change here the table must be reloaded, or it goes on asking
    // for rows by the old count.
    std::vector<EXAppMailEntity> tableViewRowDatas;
    std::shared_ptr<platform::UITableView> tableView;
    std::shared_ptr<Keelbase::EXComEmptyView> empty;

    void reload();
    void layoutSubviews() override;
    int numberOfRowsInSection(platform::UITableView&, int) override {
        return static_cast<int>(tableViewRowDatas.size());
    }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView& table,
                                                             const platform::NSIndexPath& indexPath) override;
};

// The signed-in user's messages, narrowed to one type by the filter panel.
class EXAppMailVC : public NavCustomVC, public EXFilterViewDelegate {
public:
    static std::shared_ptr<EXAppMailVC> create() { return std::make_shared<EXAppMailVC>(); }

    FilterParams filterData;
    std::vector<EXMessageTypesEntity> typeList;
    // Kept as text because EXAppMailVm::load takes the type as a string.
    std::string type = "0";
    std::shared_ptr<EXFilterView> dropView = EXFilterView::create();

    const std::shared_ptr<EXAppMailView>& mainView();
    const std::shared_ptr<platform::UIButton>& filterBtn();
    void getData();
    // Marks read on the exchange the unread messages on screen, by their ids.
    void messageUpdateStatus();
    // The ids a read mark names: the shown messages still unread, joined by ",".
    static std::string unreadIds(const std::vector<EXAppMailEntity>& shown) { return EXAppMailVm::unreadIds(shown); }
    void clickBtn();

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    // One view model serves the controller for its whole life, because its ticket can only tell a
    // late reply from the latest one when successive loads go through the same object.
    const std::shared_ptr<EXAppMailVm> vm_ = EXAppMailVm::create();
    std::shared_ptr<EXAppMailView> mainView_;
    std::shared_ptr<platform::UIButton> filterBtn_;
};

}  // namespace Tradehall
