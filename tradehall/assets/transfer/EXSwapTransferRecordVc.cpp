/*
 * Shows one coin's transfer records in a table under a collapsing title bar. viewDidLoad creates
 * the table first, because the bar and the refresh controls are both attached to it, and wires the
 * record loader last. Pulling down, loading more and confirming a filter all lead to the loader,
 * whose callbacks reload the table and stop the refresh controls. Rows are read straight from the
 * loader's modelsArr, so no second copy of the list has to be kept in step.
 */
#include "tradehall/assets/transfer/EXSwapTransferRecordVc.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// The value ends up as the loader's transactionType once the filter is confirmed; the key is
// localized when the item is built.
EXFilterItemPtr direction(const char* key, const char* value) {
    auto item = EXFilterItem::create();
    item->text = Keelbase::localized(key);
    item->valueKey = value;
    return item;
}

}  // namespace

// Passes the table on to the bar helper, so handNavigationBar may ask for the bar only after
// viewDidLoad has created the table.
std::shared_ptr<EXNavigation> EXSwapTransferRecordVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

// The height replaces the whole starting offset, it is not added to it. Before viewDidLoad there
// is no constraint yet and the call does nothing.
void EXSwapTransferRecordVc::largeTitleValueChanged(platform::CGFloat height) {
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXSwapTransferRecordVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::plain);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    // Made apart from the other three edges, so that largeTitleValueChanged can move the top
    // alone.
    topConstraint_ = constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 96);
                     }).front();
    auto self = std::static_pointer_cast<EXSwapTransferRecordVc>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    handNavigationBar();
    bindCell();
    exEmptyDataSet(*tableView);
}

void EXSwapTransferRecordVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // The panel exists from construction on, so this needs no check for a screen whose filter was
    // never opened.
    filter->dismiss();
}

void EXSwapTransferRecordVc::handNavigationBar() {
    auto bar = navigation();
    bar->setNavtype(NavType::listtitle);
    bar->middleTitle()->setText(symbol + " " + Keelbase::localized("transfer_text_record"));
    bar->setRightItems({"screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    // The screen's view holds the bar and the bar holds this callback; a strong capture would keep
    // the screen alive for good.
    std::weak_ptr<EXSwapTransferRecordVc> weak = std::static_pointer_cast<EXSwapTransferRecordVc>(shared_from_this());
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->filterAction();
    };
    bar->filter = filter;
    view()->addSubview(bar);
    // The bar sizes itself by its kind as the list scrolls.
    bar->setNavtype(NavType::listtitle);
}

void EXSwapTransferRecordVc::bindCell() {
    EXBaseCell::registerIn<EXTransferRecordCell>(*tableView);
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    // Rows are measured by their own constraints; 200 is just the estimate used until then.
    tableView->estimatedRowHeight = 200;
    tableView->rowHeight = platform::UITableViewAutomaticDimension;
    tableView->setTableHeaderView(
        platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 0.001}));
    // One weak pointer serves all four callbacks: the screen owns the table and the loader that
    // keep them, so strong captures would form cycles.
    std::weak_ptr<EXSwapTransferRecordVc> weak = std::static_pointer_cast<EXSwapTransferRecordVc>(shared_from_this());
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto self = weak.lock()) self->records->loadData(true);
    }));
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        if (auto self = weak.lock()) self->records->loadData(false);
    }));
    // The symbol and both callbacks are in place before the first loadData at the end, so that
    // load has its coin and its outcome has somewhere to go.
    records->symbol = symbol;
    records->onChanged = [weak] {
        if (auto self = weak.lock()) self->tableView->reloadData();
    };
    records->onEnded = [weak] {
        if (auto self = weak.lock()) self->endRefresh();
    };
    records->loadData(true);
}

// The loader's onEnded does not tell a reload from a load-more, so both ends are stopped.
void EXSwapTransferRecordVc::endRefresh() {
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

void EXSwapTransferRecordVc::filterAction() {
    if (filter->isShow) return;
    filter->delegate = std::static_pointer_cast<EXSwapTransferRecordVc>(shared_from_this());
    // The panel starts from the loader's last confirmed params, so reopening it keeps the earlier
    // choice.
    filter->filterParams = records->filterParam;
    filter->show(0, Keelbase::getStatusHeight2() + 44);
}

// The leftKey must stay the same as the key filterConfirmWithParams looks up, and "0" must stay
// the value for all directions, since that is also its fallback.
EXFilterDataModelPtr EXSwapTransferRecordVc::getTradTypeModel() const {
    auto model = EXFilterDataModel::create();
    model->leftKey = "tradeType";
    model->title = Keelbase::localized("common_type");
    model->filterType = AppFilterStyle::fold;
    model->items = {direction("common_action_sendall", "0"), direction("contract_bb_transfer_to_contract", "1"),
                    direction("sl_str_contract_to_coin", "2")};
    return model;
}

std::vector<EXFilterDataModelPtr> EXSwapTransferRecordVc::filterDataSource() {
    return {getTradTypeModel(),
            EXFilterDataModel::dateRange("startTime", "endTime", Keelbase::localized("charge_text_date"))};
}

// All params, the dates included, reach the loader through filterParam; the direction is also
// copied to transactionType. A missing or empty "tradeType" gives "0", while "2" stays "2".
void EXSwapTransferRecordVc::filterConfirmWithParams(const FilterParams& params) {
    records->filterParam = params;
    // Confirmed without a direction: all of them.
    auto it = params.find("tradeType");
    records->transactionType = it == params.end() || it->second.empty() ? "0" : it->second;
    // The header's own block calls loadData(true), so the direct call is kept for a table without
    // a header; doing both would ask twice.
    if (auto header = refresh::header(*tableView)) {
        header->beginRefreshing();
    } else {
        records->loadData(true);
    }
}

platform::UITableViewCellPtr EXSwapTransferRecordVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXTransferRecordCell>(
        table.dequeueReusableCell(EXTransferRecordCell::kIdentifier, indexPath));
    // With three records, rows 0 to 2 are filled. A row past the end, asked for after the list has
    // shrunk, returns its cell unfilled instead of reading out of bounds.
    if (indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < records->modelsArr.size())
        cell->show(swapTransferTexts(records->modelsArr[static_cast<std::size_t>(indexPath.row)]));
    return cell;
}

std::shared_ptr<platform::UIView> EXSwapTransferRecordVc::viewForHeaderInSection(platform::UITableView&, int) {
    auto header = EXTransferRecordSectionHeader::create();
    header->leftILab->setText(Keelbase::localized("charge_text_date"));
    header->middleLab->setText(Keelbase::localized("newCharge_text_volume"));
    header->rightLab->setText(Keelbase::localized("common_type"));
    return header;
}

}  // namespace Tradehall
