#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosDetailFootView.hpp"
#include "tradehall/staking/EXPosDetailScreen.hpp"

namespace Tradehall {

// The rows of a protocol project, and the apply footer under them.
class EXPosDetailProtocolView : public EXPosDetailTable {
public:
    static std::shared_ptr<EXPosDetailProtocolView> create();

    EXPosDetailProtocolEnity dataEnity;
    // What the footer and the amount rows share; the screen's.
    std::shared_ptr<EXPosApplyVm> state;
    std::string projectID;
    std::function<void()> reloadProject;

    void setupFooterView();
    const std::shared_ptr<EXPosDetailFootView>& footer() const { return footer_; }

protected:
    void fillRecordCell(const std::string& key, platform::UITableViewCell& cell, const EXPosRow& row) override;

private:
    std::shared_ptr<EXPosDetailFootView> footer_;
};

// A protocol project's detail: its figures, steps, the amount to lock with
// the income it brings, the rules and the apply footer; it counts down to a
// project's opening.
class EXPosProtocolDetailVC : public EXPosDetailScreen {
public:
    // Its records are the protocol's.
    EXPosProtocolDetailVC() : EXPosDetailScreen("3") {}
    static std::shared_ptr<EXPosProtocolDetailVC> create() { return std::make_shared<EXPosProtocolDetailVC>(); }

    std::optional<rx::Disposable> disposable;
    EXPosDetailProtocolEnity enity;
    // Whether `enity` came from the exchange yet.
    bool enityLoaded = false;
    std::shared_ptr<EXPosDetailProtocolView> detailView = EXPosDetailProtocolView::create();
    // The amount typed and the application, kept across reloads.
    const std::shared_ptr<EXPosApplyVm> applyState = std::make_shared<EXPosApplyVm>();

    void loadDetailInfo();
    // The same, telling whether the record came back; no loading cover.
    void loadDetailInfo(Keelbase::MoneyAction::Answered answered);
    void handeCountDownWithEnity(const EXPosDetailProtocolEnity& record);
    // What a fetched record does to the screen.
    void onProjectLoaded(const EXPosDetailProtocolEnity& record);
    bool countingDown() const { return disposable.has_value(); }

    void viewDidLoad() override;
    ~EXPosProtocolDetailVC() override;

private:
    void showRecord();
};

}  // namespace Tradehall
