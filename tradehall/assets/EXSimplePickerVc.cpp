#include "tradehall/assets/EXSimplePickerVc.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"

namespace Tradehall {

EXSimplePickerCell::EXSimplePickerCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    contentView()->addSubview(titleLabel());
    contentView()->addSubview(lineView());
    constraints::makeConstraints(titleLabel(), [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(lineView(), [&](constraints::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

const std::shared_ptr<platform::UILabel>& EXSimplePickerCell::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIView>& EXSimplePickerCell::lineView() {
    if (!lineView_) {
        lineView_ = platform::UIView::create();
        lineView_->setBackgroundColor(Keelbase::ThemeView::seperator());
    }
    return lineView_;
}

EXSimplePickerVc::EXSimplePickerVc() : tableView(platform::UITableView::create()) {
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

std::shared_ptr<EXNavigation> EXSimplePickerVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

void EXSimplePickerVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->registerCell(EXSimplePickerCell::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXSimplePickerCell>(id);
    });
    auto self = std::static_pointer_cast<EXSimplePickerVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    auto nav = navigation();
    view()->addSubview(nav);
    view()->addSubview(tableView);
    constraints::makeConstraints(nav, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(nav->fullHeight());
    });
    constraints::makeConstraints(tableView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(nav).bottom());
        make.left().right().bottom().equalToSuperview();
    });
}

platform::UITableViewCellPtr EXSimplePickerVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXSimplePickerCell>(
        table.dequeueReusableCell(EXSimplePickerCell::kIdentifier, indexPath));
    std::optional<std::string> title;
    if (cellForTitle) title = cellForTitle(indexPath.row);
    cell->titleLabel()->setText(title.value_or(""));
    return cell;
}

void EXSimplePickerVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    if (didSelected) didSelected(indexPath.row);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace Tradehall
