#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/screens/NavCustomVC.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosDetailFootView.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

// The rows of a protocol project, and the apply footer under them.
class EXPosDetailProtocolView : public platform::UIView,
                                public platform::UITableViewDataSource,
                                public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXPosDetailProtocolView> create();

    EXPosDetailProtocolEnity dataEnity;
    std::vector<EXPosRow> dataSouce;
    std::shared_ptr<platform::UITableView> tableView;
    // What the footer and the amount rows share; the screen's.
    std::shared_ptr<EXPosApplyState> state;
    std::string projectID;
    std::function<void()> reloadProject;

    void setupFooterView();
    const std::shared_ptr<EXPosDetailFootView>& footer() const { return footer_; }

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataSouce.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;

private:
    void build();
    std::shared_ptr<EXPosDetailFootView> footer_;
};

// A protocol project's detail: its figures, steps, the amount to lock with
// the income it brings, the rules and the apply footer; it counts down to a
// project's opening.
class EXPosProtocolDetailVC : public NavCustomVC {
public:
    static std::shared_ptr<EXPosProtocolDetailVC> create() { return std::make_shared<EXPosProtocolDetailVC>(); }

    std::shared_ptr<platform::UIButton> maibutton = platform::UIButton::create();
    std::shared_ptr<platform::UIButton> posbutton = platform::UIButton::create();
    std::string projectID;
    std::optional<std::string> url;
    std::optional<rx::Disposable> disposable;
    std::shared_ptr<EXPosProjectDetailVM> infoVM = EXPosProjectDetailVM::create();
    EXPosDetailProtocolEnity enity;
    std::shared_ptr<EXPosDetailProtocolView> detailView = EXPosDetailProtocolView::create();
    // The amount typed and the application, kept across reloads.
    const std::shared_ptr<EXPosApplyState> applyState = std::make_shared<EXPosApplyState>();

    void loadDetailInfo();
    // The same, telling whether the record came back; no loading cover.
    void loadDetailInfo(Keelbase::MoneyAction::Answered answered);
    void handeCountDownWithEnity(const EXPosDetailProtocolEnity& record);
    void buttonClick();
    void infoClick();
    void dealMailBtn();
    void relayoutWithShowMail(bool show);
    // What a fetched record does to the screen.
    void onProjectLoaded(const EXPosDetailProtocolEnity& record);
    bool countingDown() const { return disposable.has_value(); }

    void setNavCustomV() override;
    void viewDidLoad() override;
    ~EXPosProtocolDetailVC() override;

private:
    void showRecord();
};

}  // namespace Tradehall
