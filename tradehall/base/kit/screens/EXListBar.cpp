/*
 * Builds the common list screen: a plain table with a navigation bar above it. A screen makes its
 * table with plainListTable, gets its bar from listBarFor and hands both to showListUnderBar,
 * which needs the bar first because its height places the table.
 */
#include "tradehall/base/kit/screens/EXListBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

const std::shared_ptr<EXNavigation>& listBarFor(std::shared_ptr<EXNavigation>& slot,
                                                const std::shared_ptr<platform::UITableView>& table,
                                                const std::shared_ptr<platform::UIViewController>& screen) {
    // Made on first use and kept in the caller's slot; later calls return that bar and ignore the
    // table and screen passed.
    if (!slot) {
        slot = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, table, screen, false);
        slot->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return slot;
}

std::shared_ptr<platform::UITableView> plainListTable() {
    // The frame is empty because the constraints in showListUnderBar give the size.
    auto table = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    table->setBackgroundColor(Keelbase::ThemeView::bg());
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    return table;
}

void showListUnderBar(platform::UIView& screen, const std::shared_ptr<platform::UITableView>& table,
                      const std::shared_ptr<EXNavigation>& bar, const std::string& title,
                      const std::shared_ptr<platform::UITableViewDataSource>& source,
                      const std::shared_ptr<platform::UITableViewDelegate>& delegate) {
    // Added before its constraints, which refer to the superview. With a bar 88 high the table
    // starts 88 below the top.
    screen.addSubview(table);
    constraints::makeConstraints(table, [&](constraints::ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(bar->fullHeight());
    });
    table->setDataSource(source);
    table->setDelegate(delegate);
    bar->middleTitle()->setText(title);
    // Added after the table, so the bar lies above it where they meet.
    screen.addSubview(bar);
    bar->setNavtype(NavType::list);
}

}  // namespace Tradehall
