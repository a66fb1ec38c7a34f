/*
 * Fills a view with one plain table that the view itself answers for. The table is made on first
 * access, so a subclass can reach it at any point; onCreate then connects and adds it, and
 * layoutSubviews keeps it at the full bounds.
 */
#include "tradehall/marketdetail/EXTableView.hpp"

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Tradehall {

const std::shared_ptr<platform::UITableView>& EXTableView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        // Zero turns estimates off, so the content size comes from real heights; listContentHeight
        // depends on that.
        tableView_->estimatedRowHeight = 0;
        tableView_->estimatedSectionHeaderHeight = 0;
        tableView_->estimatedSectionFooterHeight = 0;
        tableView_->setBackgroundColor(platform::UIColor::clearColor());
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->registerClass<platform::UITableViewCell>("UITableViewCell");
    }
    return tableView_;
}

void EXTableView::onCreate() {
    auto self = std::dynamic_pointer_cast<EXTableView>(shared_from_this());
    tableView()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    addSubview(tableView());
}

double EXTableView::listContentHeight() {
    // Pending layout runs first, or the height could belong to an earlier frame.
    layoutIfNeeded();
    return tableView()->contentSize().height;
}

void EXTableView::setListScrollEnabled(bool enabled) {
    tableView()->setScrollEnabled(enabled);
}

void EXTableView::layoutSubviews() {
    EXView::layoutSubviews();
    tableView()->setFrame(bounds());
}

}  // namespace Tradehall
