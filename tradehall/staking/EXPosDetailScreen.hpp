#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/staking/EXPosProjectDetailVM.hpp"

namespace Tradehall {

// What a project's detail screens share, of either kind: the table of its
// rows, and the bar with the notice mail and the records button.
class EXPosDetailTable : public platform::UIView,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    std::vector<EXPosRow> dataSouce;
    std::shared_ptr<platform::UITableView> tableView;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(dataSouce.size()); }
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath& indexPath) override;
    // The cell of a row's key; the income rows fill from the row, the
    // project's own rows from the record of the table's kind.
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

protected:
    void build();
    // Fills a cell of the project's own rows (`key` names it) from the record.
    virtual void fillRecordCell(const std::string& key, platform::UITableViewCell& cell, const EXPosRow& row) = 0;
};

class EXPosDetailScreen : public NavCustomVC {
public:
    std::string projectID;
    std::optional<std::string> url;
    std::shared_ptr<platform::UIButton> maibutton = platform::UIButton::create();
    std::shared_ptr<platform::UIButton> posbutton = platform::UIButton::create();
    std::shared_ptr<EXPosProjectDetailVM> infoVM = EXPosProjectDetailVM::create();

    // The records: the position income, or the records of `historyType`.
    void buttonClick();
    void infoClick();
    void dealMailBtn();
    void relayoutWithShowMail(bool show);

    void setNavCustomV() override;

protected:
    explicit EXPosDetailScreen(std::optional<std::string> historyType) : historyType_(std::move(historyType)) {}

private:
    std::optional<std::string> historyType_;
};

}  // namespace Tradehall
