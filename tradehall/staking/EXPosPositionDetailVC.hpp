#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/staking/EXPosDetailFootView.hpp"
#include "tradehall/staking/EXPosDetailScreen.hpp"

namespace Tradehall {

// The rows of a position project, and its rules under them.
class EXPosDetailPostionView : public EXPosDetailTable {
public:
    static std::shared_ptr<EXPosDetailPostionView> create();

    EXPosDetailPostionEnity dataEnity;

    void setupFooterView();

protected:
    void fillRecordCell(const std::string& key, platform::UITableViewCell& cell, const EXPosRow& row) override;

private:
    std::shared_ptr<EXPosDetailFootView> footer_;
};

// A position project from the user's side: its rate, the earnings, the
// latest income entries and its rules.
class EXPosPositionDetailVC : public EXPosDetailScreen {
public:
    // Its records are the position income.
    EXPosPositionDetailVC() : EXPosDetailScreen(std::nullopt) {}
    static std::shared_ptr<EXPosPositionDetailVC> create() { return std::make_shared<EXPosPositionDetailVC>(); }

    std::shared_ptr<EXPosDetailPostionView> detailView = EXPosDetailPostionView::create();

    void onPositionLoaded(const EXPosDetailPostionEnity& record);

    void viewDidLoad() override;
};

}  // namespace Tradehall
