#include "tradehall/base/kit/views/EXTableView.hpp"

#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Tradehall {

const std::shared_ptr<platform::UITableView>& EXTableView::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        Keelbase::configurePlainListTable(*tableView_);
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
