#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Tradehall {

// A row of the hub: a title and a detail.
class VrDebugHubCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "VrDebugHubCell";
    VrDebugHubCell(platform::UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> detailLabel;

    void layoutSubviews() override;
};

// The developer hub's list: five numbered rows, each opening a tool.
class VrDebugHubController : public platform::UIViewController,
                             public platform::UITableViewDataSource,
                             public platform::UITableViewDelegate {
public:
    static constexpr int kRowCount = 5;
    static constexpr const char* kUiSegue = "ui_segue_key";

    static std::shared_ptr<VrDebugHubController> create() { return std::make_shared<VrDebugHubController>(); }

    std::shared_ptr<platform::UITableView> tableview;
    std::shared_ptr<platform::UIButton> closeButton;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Dismisses the hub's navigation controller.
    void close();
    // What the row of that index does: 0 nothing, 1 the UI samples, 2 the
    // slider captcha as an alert, 3 the public information, 4 the
    // environment switcher.
    void selectRow(int row);
    // The one segue of the hub, to the list of UI sample screens.
    void performSegue(const std::string& identifier);

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForHeaderInSection(platform::UITableView&, int) override { return 1; }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void push(const std::shared_ptr<platform::UIViewController>& screen);
};

// The screens of the hub's UI segue: the button samples, the field samples,
// the spinner with its check mark and the theme colour viewer.
class VrDebugUiSamplesVC : public platform::UIViewController,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate {
public:
    static std::shared_ptr<VrDebugUiSamplesVC> create() { return std::make_shared<VrDebugUiSamplesVC>(); }

    std::shared_ptr<platform::UITableView> tableview;
    const std::vector<std::string> titles{"buttons", "text fields", "loading", "colors"};

    void viewDidLoad() override;
    // The sample screen of that row, or none past the list.
    std::shared_ptr<platform::UIViewController> screenForRow(int row) const;

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;
};

}  // namespace Tradehall
