#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/screens/NavCustomVC.hpp"
#include "tradehall/staking/EXPosDetailFootView.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

// The rows of a position project, and its rules under them.
class EXPosDetailPostionView : public platform::UIView,
                               public platform::UITableViewDataSource,
                               public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXPosDetailPostionView> create();

    EXPosDetailPostionEnity dataEnity;
    std::vector<EXPosRow> dataSouce;
    std::shared_ptr<platform::UITableView> tableView;

    void setupFooterView();

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataSouce.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;

private:
    void build();
    std::shared_ptr<EXPosDetailFootView> footer_;
};

// A position project from the user's side: its rate, the earnings, the
// latest income entries and its rules.
class EXPosPositionDetailVC : public NavCustomVC {
public:
    static std::shared_ptr<EXPosPositionDetailVC> create() { return std::make_shared<EXPosPositionDetailVC>(); }

    std::string projectID;
    std::optional<std::string> url;
    std::shared_ptr<platform::UIButton> maibutton = platform::UIButton::create();
    std::shared_ptr<platform::UIButton> posbutton = platform::UIButton::create();
    std::shared_ptr<EXPosProjectDetailVM> infoVM = EXPosProjectDetailVM::create();
    std::shared_ptr<EXPosDetailPostionView> detailView = EXPosDetailPostionView::create();

    void buttonClick();
    void infoClick();
    void dealMailBtn();
    void onPositionLoaded(const EXPosDetailPostionEnity& record);

    void setNavCustomV() override;
    void viewDidLoad() override;

private:
    void relayout(bool showMail);
};

}  // namespace Tradehall
