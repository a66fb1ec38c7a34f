#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// What a developer list shows where it reads past the end of its data.
inline constexpr const char* kVrDebugPastData = "！！！！！！";

// The table set-up the developer lists share: a grouped table without
// bounce, made on first use, with the screen as data source and delegate,
// no estimated heights, laid out to fill the screen's view. Rows are plain
// cells made for each row.
class VrDebugListVC : public platform::UIViewController,
                      public platform::UITableViewDataSource,
                      public platform::UITableViewDelegate {
public:
    const std::shared_ptr<platform::UITableView>& mainTable();

    void viewDidLoad() override;

    // The title of a section's header; none shows no header text.
    virtual std::optional<std::string> titleForHeaderInSection(int /*section*/) { return std::nullopt; }
    std::shared_ptr<platform::UIView> viewForHeaderInSection(platform::UITableView&, int section) override;

    // A new plain cell showing the texts.
    static platform::UITableViewCellPtr makeCell(platform::UITableViewCellStyle style, const std::string& text,
                                                 const std::optional<std::string>& detail = std::nullopt);

private:
    std::shared_ptr<platform::UITableView> mainTable_;
};

}  // namespace Tradehall
