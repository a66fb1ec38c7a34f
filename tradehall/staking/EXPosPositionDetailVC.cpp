#include "tradehall/staking/EXPosPositionDetailVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/fields/SvgIconImage.hpp"
#include "tradehall/base/screens/NavCustomView.hpp"
#include "tradehall/base/services/BusinessTools.hpp"
#include "tradehall/base/settings/XUserDefault.hpp"
#include "tradehall/staking/EXPosBarButtons.hpp"
#include "tradehall/staking/EXPosDetailCells.hpp"
#include "tradehall/staking/EXPosHistoryVC.hpp"
#include "tradehall/staking/EXPosWebLinks.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

}  // namespace

std::shared_ptr<EXPosDetailPostionView> EXPosDetailPostionView::create() {
    auto view = std::make_shared<EXPosDetailPostionView>();
    view->build();
    return view;
}

void EXPosDetailPostionView::build() {
    tableView = platform::UITableView::create();
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    registerStakingCells(*tableView);
    addSubview(tableView);
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto self = std::static_pointer_cast<EXPosDetailPostionView>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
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

std::optional<platform::CGFloat> EXPosDetailPostionView::heightForRowAtIndexPath(
    platform::UITableView&, const platform::NSIndexPath& indexPath) {
    return EXPosProjectDetailVM::heightOf(dataSouce.at(static_cast<std::size_t>(indexPath.row)));
}

void EXPosDetailPostionView::setupFooterView() {
    footer_ = EXPosDetailFootView::create();
    footer_->showRulesOnly(dataEnity.details);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    footer_->setFrame({0, 0, width, footer_->fittingHeight(width)});
    tableView->setTableFooterView(footer_);
}

void EXPosPositionDetailVC::setNavCustomV() {
    const auto& bar = navCustomView();
    bar->setBackgroundColor(Keelbase::ThemeNav::bg());
    maibutton->setImage(svgIconImage("personal_mail", true), platform::UIControlStateNormal);
    posbutton->setTitle(EXPosDetailServer::shared().tipMine, platform::UIControlStateNormal);
    posbutton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    posbutton->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    bar->backView()->addSubview(maibutton);
    bar->backView()->addSubview(posbutton);
    std::weak_ptr<EXPosPositionDetailVC> weak = std::static_pointer_cast<EXPosPositionDetailVC>(shared_from_this());
    maibutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->infoClick();
        },
        platform::UIControlEventTouchUpInside);
    posbutton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->buttonClick();
        },
        platform::UIControlEventTouchUpInside);
    relayout(false);
}

void EXPosPositionDetailVC::relayout(bool showMail) {
    layoutStakingBarButtons(*navCustomView(), maibutton, posbutton, showMail);
}

void EXPosPositionDetailVC::dealMailBtn() {
    relayout(url && isOpenableStakingAddress(*url));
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

void EXPosPositionDetailVC::buttonClick() {
    if (!savedLoginToken()) {
        BusinessTools::presentLogin("");
        return;
    }
    // Opened without a kind, the history shows the position income.
    auto history = EXPosHistoryVC::create();
    if (auto navigation = navigationController()) navigation->pushViewController(history, true);
}

void EXPosPositionDetailVC::infoClick() {
    if (url) openStakingPage(shared_from_this(), *url);
}

}  // namespace Tradehall
