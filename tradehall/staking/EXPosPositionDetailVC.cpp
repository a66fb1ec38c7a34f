/*
 * Loads one position project and shows it as a table of rows with its rules as the footer. The
 * screen asks infoVM for the record by projectID, and onPositionLoaded hands the answer to the
 * detail view, which keeps it in dataEnity. The rows say which cells appear and in what order,
 * while the cells and the footer take their content from dataEnity.
 */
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
    // Runs after construction, when virtual calls reach this class and a shared owner already
    // exists.
    view->build();
    return view;
}

void EXPosDetailPostionView::fillRecordCell(const std::string& key, platform::UITableViewCell& cell,
                                            const EXPosRow&) {
    // The keys are the cellKey values from positionRows. The casts are unchecked, so each key must
    // stay registered with the cell class named here; other keys, such as "income", are not
    // touched.
    if (key == "coinInfo") static_cast<EXPosProjectInfoCell&>(cell).configurePosition(dataEnity);
    if (key == "projectInfo") static_cast<EXPosProjectDesInfoCell&>(cell).configurePosition(dataEnity);
    if (key == "NumberLock") static_cast<EXPosNumberLockCell&>(cell).configurePosition(dataEnity);
    if (key == "header") {
        auto& header = static_cast<EXPosHeaderCell&>(cell);
        header.cellType = "postion";
        header.positionEnity = dataEnity;
    }
}

void EXPosDetailPostionView::setupFooterView() {
    footer_ = EXPosDetailFootView::create();
    footer_->showRulesOnly(dataEnity.details);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    // A table footer takes its height from its frame, so the height that fits the rules at full
    // screen width is worked out first.
    footer_->setFrame({0, 0, width, footer_->fittingHeight(width)});
    tableView->setTableFooterView(footer_);
}

void EXPosPositionDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(detailView);
    constraints::makeConstraints(detailView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Held weakly so that a pending request does not keep a closed screen alive; an answer that
    // comes too late is dropped.
    std::weak_ptr<EXPosPositionDetailVC> weak = std::static_pointer_cast<EXPosPositionDetailVC>(shared_from_this());
    infoVM->loadProjectInfo<EXPosDetailPostionEnity>(projectID, [weak](const EXPosDetailPostionEnity& record) {
        if (auto self = weak.lock()) self->onPositionLoaded(record);
    });
}

void EXPosPositionDetailVC::onPositionLoaded(const EXPosDetailPostionEnity& record) {
    url = record.url;
    platform::log(platform::LogLevel::Debug, "postionEnity = " + record.url);
    dealMailBtn();
    // Has to come first: the footer reads its details and the reloaded cells read the rest from
    // it.
    detailView->dataEnity = record;
    detailView->setupFooterView();
    detailView->dataSouce = EXPosProjectDetailVM::positionRows(record);
    detailView->tableView->reloadData();
}

}  // namespace Tradehall
