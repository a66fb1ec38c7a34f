#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/shell/devhub/VrDebugListVC.hpp"

namespace Tradehall {

// Points the application at another API domain or numbered test
// environment, then reloads everything: the disk cache is emptied, the
// login token dropped, configuration and market data fetched again and the
// interface rebuilt. The header takes an environment number by hand.
class VrDebugApiVC : public VrDebugListVC {
public:
    static std::shared_ptr<VrDebugApiVC> create() { return std::make_shared<VrDebugApiVC>(); }

    // The built-in list: the API domains first, then the test environments,
    // the last of which switches nothing.
    static constexpr std::size_t kDomainCount = 6;
    static constexpr std::size_t kNumberedTestCount = 4;
    std::vector<std::string> titles{
        "tradehall.example",
        "tradehall-stage.example",
        "tradehall-uat.example",
        "tradehall-demo.example",
        "tradehall-pre.example",
        "tradehall-backup.example",
        "1001",
        "1002",
        "1003",
        "1004",
        "reload without switching",
    };
    std::shared_ptr<platform::UITextField> customInput;
    std::shared_ptr<platform::UIView> headerView;
    std::shared_ptr<platform::UIButton> sureButton;

    void viewDidLoad() override;

    // Switches to the test environment typed into the header; nothing for an empty field.
    void confirm();
    // Applies the entry of that row, then reloads.
    void selectRow(int row);
    // Empties the disk cache and, once that succeeded, drops the token,
    // fetches configuration and market data and rebuilds the interface.
    void reload();

    int numberOfRowsInSection(platform::UITableView&, int section) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    void buildHeader();
};

}  // namespace Tradehall
