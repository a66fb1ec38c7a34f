#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"

namespace Tradehall {

// One title row of the simple picker, built in code only.
class EXSimplePickerCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXSimplePickerCell";
    explicit EXSimplePickerCell(const std::string& identifier);

    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIView>& lineView();

private:
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIView> lineView_;
};

// A one-column list whose rows, titles and choice all come from the caller.
// A choice is handed back by index and the picker closes.
class EXSimplePickerVc : public BaseVC,
                         public NavigationPlugin,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXSimplePickerVc> create() { return std::make_shared<EXSimplePickerVc>(); }
    EXSimplePickerVc();

    std::function<void(int)> didSelected;
    // Only its count matters here.
    std::vector<std::any> source;
    std::function<std::optional<std::string>(int)> cellForTitle;
    const std::shared_ptr<platform::UITableView> tableView;

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(source.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 48;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::shared_ptr<EXNavigation> navigation_;
};

}  // namespace Tradehall
