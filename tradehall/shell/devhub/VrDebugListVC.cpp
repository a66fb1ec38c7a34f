/*
 * Gives the developer lists a shared table, built once on first access, and helpers for their
 * headers and cells. viewDidLoad adds the table and pins it to the root view;
 * viewForHeaderInSection asks the overridable titleForHeaderInSection for the text to show.
 */
#include "tradehall/shell/devhub/VrDebugListVC.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

// Built here and not in a constructor because shared_from_this needs a shared_ptr owner; the table
// refers back weakly, as the screen owns it.
const std::shared_ptr<platform::UITableView>& VrDebugListVC::mainTable() {
    if (!mainTable_) {
        mainTable_ = platform::UITableView::create({}, platform::UITableViewStyle::grouped);
        mainTable_->bounces = false;
        auto self = std::dynamic_pointer_cast<VrDebugListVC>(shared_from_this());
        mainTable_->setDataSource(std::weak_ptr<platform::UITableViewDataSource>(self));
        mainTable_->setDelegate(std::weak_ptr<platform::UITableViewDelegate>(self));
        mainTable_->estimatedRowHeight = 0;
        mainTable_->estimatedSectionHeaderHeight = 0;
        mainTable_->estimatedSectionFooterHeight = 0;
    }
    return mainTable_;
}

void VrDebugListVC::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto root = view();
    root->addSubview(mainTable());
    constraints::makeConstraints(mainTable(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(root); });
}

std::shared_ptr<platform::UIView> VrDebugListVC::viewForHeaderInSection(platform::UITableView& table, int section) {
    auto title = titleForHeaderInSection(section);
    // No title means no header view, while an empty title still gets a label.
    if (!title) return nullptr;
    auto label = platform::UILabel::create({0, 0, table.bounds().size.width, 30});
    label->setText(" " + *title);
    return label;
}

platform::UITableViewCellPtr VrDebugListVC::makeCell(platform::UITableViewCellStyle style, const std::string& text,
                                                     const std::optional<std::string>& detail) {
    auto cell = platform::UITableViewCell::create(style);
    cell->textLabel()->setText(text);
    // The detail label is asked for only when there is a detail to show.
    if (detail) cell->detailTextLabel()->setText(*detail);
    return cell;
}

}  // namespace Tradehall
