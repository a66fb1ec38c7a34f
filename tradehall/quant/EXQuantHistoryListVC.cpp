/*
 * Shows one pair's stopped strategies as a table under a title bar and opens a strategy's detail
 * from its row. viewDidLoad builds the table, then the bar that takes it, then wires the vm's
 * callbacks and asks for the first page. Replies land in the vm's page rows, which the data source
 * methods read through rowDatas, so onRows only has to reload the table. entity must be filled in
 * before the view loads, because the first request reads its name then.
 */
#include "tradehall/quant/EXQuantHistoryListVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/quant/EXQuantDetailContainer.hpp"
#include "tradehall/quant/EXQuantOrderListCell.hpp"
#include "tradehall/quant/EXQuantRules.hpp"

namespace Tradehall {

std::shared_ptr<EXNavigation> EXQuantHistoryListVC::navigation() {
    // Built on first use and kept. The bar receives tableview as it is at that moment, so the
    // table has to exist before the first call.
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, tableview, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXQuantHistoryListVC::largeTitleValueChanged(platform::CGFloat height) {
    if (!tableview) return;
    auto frame = tableview->frame();
    // The bottom edge is taken before the origin moves, so only the top edge shifts. A table at y
    // 64 with height 736 ends at 800; a new height of 100 gives y 100 and height 700.
    const auto bottom = frame.maxY();
    frame.origin.y = height;
    frame.size.height = bottom - height;
    tableview->setFrame(frame);
}

void EXQuantHistoryListVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    const auto bounds = platform::UIScreen::mainScreen().bounds();
    const platform::CGFloat top = Keelbase::getStatusHeight2() + 44;
    tableview = platform::UITableView::create(platform::CGRect{0, top, bounds.size.width, bounds.size.height - top},
                                              platform::UITableViewStyle::plain);
    tableview->setBackgroundColor(Keelbase::ThemeView::bg());
    tableview->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableview->registerClass<EXQuantOrderListCell>(EXQuantOrderListCell::kIdentifier);
    auto self = std::static_pointer_cast<EXQuantHistoryListVC>(shared_from_this());
    tableview->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableview->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(tableview);
    // Asked for after the table is created, and added after it so that the bar lies in front.
    auto bar = navigation();
    bar->middleTitle()->setText(LanguageTools::getString("quant_entrust_historyList"));
    view()->addSubview(bar);
    bar->setNavtype(NavType::listtitle);
    // The screen owns the vm and the vm owns these callbacks, so a strong pointer in them would
    // form a cycle and keep the screen alive.
    std::weak_ptr<EXQuantHistoryListVC> weak = self;
    vm->onRows = [weak] {
        if (auto screen = weak.lock()) screen->tableview->reloadData();
    };
    // Has to be in place before the request below: load calls it straight away, without any
    // network reply, when there is no login or the pair's name is empty.
    vm->onSettled = [weak] {
        if (auto screen = weak.lock()) Keelbase::settlePagerPulls(*screen->tableview, screen->vm->pages);
    };
    Keelbase::attachPagerPulls(*tableview, weak, &EXQuantHistoryListVC::requestHistory);
    requestHistory(true);
}

void EXQuantHistoryListVC::requestHistory(bool fromStart) {
    // The name is read afresh on each request, so a changed entity takes effect from the next
    // load.
    vm->load(entity.name, fromStart);
}

void EXQuantHistoryListVC::openDetail(const std::string& strategyId, const EXQuantStrategyListItem& item) {
    if (strategyId.empty()) return;
    if (auto nav = navigationController())
        nav->pushViewController(EXQuantDetailContainer::create(strategyId, item), true);
}

platform::UITableViewCellPtr EXQuantHistoryListVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXQuantOrderListCell>(
        table.dequeueReusableCell(EXQuantOrderListCell::kIdentifier, indexPath));
    // A negative row becomes 0 instead of wrapping to a huge unsigned number.
    const auto row = static_cast<std::size_t>(std::max(0, indexPath.row));
    // A row past the end returns the dequeued cell without configuring it, rather than reading
    // outside the vector.
    if (row >= rowDatas.size()) return cell;
    // A copy, which the callback below keeps: a reload may replace rowDatas while the cell is
    // still on screen.
    const auto item = rowDatas[row];
    cell->configure(item);
    std::weak_ptr<EXQuantHistoryListVC> weak = std::static_pointer_cast<EXQuantHistoryListVC>(shared_from_this());
    // Cells are reused, so the callback is set again for each row; otherwise a tap would open the
    // strategy the cell showed before.
    cell->detailQuantCallback = [weak, item](const std::string& id) {
        if (auto screen = weak.lock()) screen->openDetail(id, item);
    };
    // History rows have stopped: their stop button never shows.
    cell->closeQuantCallback = nullptr;
    return cell;
}

std::optional<platform::CGFloat> EXQuantHistoryListVC::heightForRowAtIndexPath(platform::UITableView&,
                                                                               const platform::NSIndexPath&) {
    return EXQuantOrderListCell::kHeight;
}

}  // namespace Tradehall
