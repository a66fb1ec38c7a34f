#include "tradehall/staking/EXPosPositionDetailVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

}  // namespace

std::shared_ptr<EXPosDetailPostionView> EXPosDetailPostionView::create() {
    auto view = std::make_shared<EXPosDetailPostionView>();
    view->build();
    return view;
}

platform::UITableViewCellPtr EXPosDetailPostionView::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    const auto& row = dataSouce.at(static_cast<std::size_t>(indexPath.row));
    const auto key = EXPosProjectDetailVM::cellKeyOf(row);
    const auto dequeue = [&](const char* id) { return table.dequeueReusableCell(id, indexPath); };
    if (key == "coinInfo") {
        auto cell = std::static_pointer_cast<EXPosProjectInfoCell>(dequeue("EXPosProjectInfoCell"));
        cell->configurePosition(dataEnity);
        return cell;
    }
    if (key == "projectInfo") {
        auto cell = std::static_pointer_cast<EXPosProjectDesInfoCell>(dequeue("EXPosProjectDesInfoCell"));
        cell->configurePosition(dataEnity);
        return cell;
    }
    if (key == "progress") return dequeue("EXPosProgressCell");
    if (key == "header") {
        auto cell = std::static_pointer_cast<EXPosHeaderCell>(dequeue("EXPosHeaderCell"));
        cell->configure(row);
        cell->cellType = "postion";
        cell->positionEnity = dataEnity;
        return cell;
    }
    if (key == "NumberLock") {
        auto cell = std::static_pointer_cast<EXPosNumberLockCell>(dequeue("EXPosNumberLockCell"));
        cell->configurePosition(dataEnity);
        return cell;
    }
    if (key == "income") {
        auto cell = std::static_pointer_cast<EXPosIncomeCell>(dequeue("EXPosIncomeCell"));
        cell->bind(row);
        return cell;
    }
    if (key == "incomeTitle") {
        auto cell = std::static_pointer_cast<EXPosIncomeTitleCell>(dequeue("EXPosIncomeTitleCell"));
        cell->bindRow(row);
        return cell;
    }
    if (key == "empty") return dequeue("EXPosEmptyCell");
    return dequeue("cell");
}

void EXPosDetailPostionView::setupFooterView() {
    footer_ = EXPosDetailFootView::create();
    footer_->showRulesOnly(dataEnity.details);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    footer_->setFrame({0, 0, width, footer_->fittingHeight(width)});
    tableView->setTableFooterView(footer_);
}

void EXPosPositionDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(detailView);
    constraints::makeConstraints(detailView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    std::weak_ptr<EXPosPositionDetailVC> weak = std::static_pointer_cast<EXPosPositionDetailVC>(shared_from_this());
    infoVM->loadProjectInfo<EXPosDetailPostionEnity>(projectID, [weak](const EXPosDetailPostionEnity& record) {
        if (auto self = weak.lock()) self->onPositionLoaded(record);
    });
}

void EXPosPositionDetailVC::onPositionLoaded(const EXPosDetailPostionEnity& record) {
    url = record.url;
    platform::log(platform::LogLevel::Debug, "postionEnity = " + record.url);
    dealMailBtn();
    detailView->dataEnity = record;
    detailView->setupFooterView();
    detailView->dataSouce = EXPosProjectDetailVM::positionRows(record);
    detailView->tableView->reloadData();
}

}  // namespace Tradehall
