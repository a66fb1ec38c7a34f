#pragma once

#include <memory>
#include <vector>

#include "platform/ui/UITableView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "swap/core/EXDrawViewModel.hpp"

namespace Swap {

// The contract list of the side drawer: one row per stored contract; a tap
// emits the row's ticker item as a finished selection on `vm`.
class EXDrawContainerVC : public platform::UIViewController,
                          public platform::UITableViewDataSource,
                          public platform::UITableViewDelegate {
public:
    static std::shared_ptr<EXDrawContainerVC> create();

    std::shared_ptr<EXDrawViewModel> vm = std::make_shared<EXDrawViewModel>();
    const std::vector<EXContractsModel>& contracts() const { return contracts_; }
    const std::shared_ptr<platform::UITableView>& tableView();

    void viewDidLoad() override;

    int numberOfRowsInSection(platform::UITableView&, int) override { return static_cast<int>(contracts_.size()); }
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                       const platform::NSIndexPath& indexPath) override;
    std::optional<platform::CGFloat> heightForRowAtIndexPath(platform::UITableView&,
                                                             const platform::NSIndexPath&) override {
        return 52;
    }
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

private:
    std::vector<EXContractsModel> contracts_;
    std::shared_ptr<platform::UITableView> tableView_;
};

}  // namespace Swap
