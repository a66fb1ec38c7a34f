#include "tradehall/base/kit/screens/EXListBar.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

const std::shared_ptr<EXNavigation>& listBarFor(std::shared_ptr<EXNavigation>& slot,
                                                const std::shared_ptr<platform::UITableView>& table,
                                                const std::shared_ptr<platform::UIViewController>& screen) {
    if (!slot) {
        slot = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, table, screen, false);
        slot->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return slot;
}

std::shared_ptr<platform::UITableView> plainListTable() {
    auto table = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    table->setBackgroundColor(Keelbase::ThemeView::bg());
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    return table;
}

}  // namespace Tradehall
