#include "swap/markets/EXDrawContainerVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace Swap {

namespace {
constexpr const char* kCellID = "EXDrawContractCell";
}  // namespace

std::shared_ptr<EXDrawContainerVC> EXDrawContainerVC::create() {
    return std::make_shared<EXDrawContainerVC>();
}

const std::shared_ptr<platform::UITableView>& EXDrawContainerVC::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        auto self = std::dynamic_pointer_cast<EXDrawContainerVC>(shared_from_this());
        Keelbase::extSetTableView(*tableView_, self, self, Keelbase::ThemeView::bg(),
                                  platform::UITableViewCellSeparatorStyle::none);
    }
    return tableView_;
}

void EXDrawContainerVC::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    contracts_ = EXSwapPublicInfo::shared().getAllSwapInfo().value_or(std::vector<EXContractsModel>{});
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto& table = tableView();
    table->setFrame(view()->bounds());
    table->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    view()->addSubview(table);
    table->reloadData();
}

platform::UITableViewCellPtr EXDrawContainerVC::cellForRowAtIndexPath(platform::UITableView& tableView,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kCellID);
    if (!cell) {
        cell = std::make_shared<platform::UITableViewCell>(platform::UITableViewCellStyle::defaultStyle, kCellID);
        cell->contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
        cell->textLabel()->setFont(Keelbase::ThemeFont::HeadMedium());
        cell->textLabel()->setTextColor(Keelbase::ThemeLabel::colorLite());
    }
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < contracts_.size()) cell->textLabel()->setText(contracts_[row].showName());
    return cell;
}

void EXDrawContainerVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= contracts_.size()) return;
    MarketEventType event;
    event.kind = MarketEventType::Kind::selectFinsh;
    event.item = EXSwapItemModel{contracts_[row].instrument_id, contracts_[row].symbol};
    vm->eventSubject.onNext(event);
}

}  // namespace Swap
