/*
 * Drives a two-step creation of views: the object is constructed first, then virtual hooks build
 * its sub-views and bindings, and the list view uses them to become its table's data source and
 * delegate.
 */
#include "swap/ui/EXSwapView.hpp"

#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Swap {

EXSwapView::EXSwapView(const platform::CGRect& frame) : platform::UIView(frame) {}

// Runs after make_shared, because a constructor could neither reach a subclass's overrides nor
// call shared_from_this().
void EXSwapView::finishCreation() {
    if (created_) return;
    // Set before the hooks run, so a nested call returns at once.
    created_ = true;
    setupView();
    bindViewModel();
}

EXTableView::EXTableView(const platform::CGRect& frame) : EXSwapView(frame) {}

const std::shared_ptr<platform::UITableView>& EXTableView::tableView() {
    // Made on first use, so a subclass can reach the list before setupView() adds it.
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        Keelbase::configurePlainListTable(*tableView_);
    }
    return tableView_;
}

platform::UITableViewCellPtr EXTableView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                const platform::NSIndexPath& indexPath) {
    return table.dequeueReusableCell("UITableViewCell", indexPath);
}

void EXTableView::setupView() {
    auto self = std::dynamic_pointer_cast<EXTableView>(shared_from_this());
    tableView()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(tableView());
    constraints::makeConstraints(tableView(),
                                 [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

}  // namespace Swap
