/*
 * Runs the detail screen of one protocol project: a fetch brings the record, the record sets the
 * countdown and fills the table, and a new footer is built under the rows. The fetch repeats when
 * the app becomes active, through the closure handed to the footer, and when the application's
 * state asks for an answer. The typed amount and the application live in the screen's state, which
 * table and footer share, so they outlast each rebuild. State and closures are put in place before
 * the first fetch.
 */
#include "tradehall/staking/EXPosProtocolDetailVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

}  // namespace

// --- Table ---

std::shared_ptr<EXPosDetailProtocolView> EXPosDetailProtocolView::create() {
    // build runs once make_shared has finished, so an override it calls reaches this class and
    // shared_from_this has an owner.
    auto view = std::make_shared<EXPosDetailProtocolView>();
    view->build();
    return view;
}

void EXPosDetailProtocolView::fillRecordCell(const std::string& key, platform::UITableViewCell& cell,
                                             const EXPosRow& row) {
    // Nothing checks these casts, so a key must come with the cell class named beside it. Keys
    // match exactly as spelled here; one that is not listed leaves the cell as it was.
    if (key == "coinInfo") static_cast<EXPosProjectInfoCell&>(cell).configureProtocol(dataEnity);
    if (key == "projectInfo") static_cast<EXPosProjectDesInfoCell&>(cell).configureProtocol(dataEnity);
    if (key == "NumberLock") static_cast<EXPosNumberLockCell&>(cell).configure(dataEnity, row);
    if (key == "progress") static_cast<EXPosProgressCell&>(cell).configure(dataEnity);
    if (key == "setp") static_cast<EXPosSetpCell&>(cell).progrssView->configure(dataEnity);
    if (key == "calculation") static_cast<EXPosCalculationCell&>(cell).configure(dataEnity, state);
    if (key == "willicome") static_cast<EXPosWllIncomeCell&>(cell).configure(dataEnity, state);
    if (key == "header") {
        auto& header = static_cast<EXPosHeaderCell&>(cell);
        header.cellType = "protocol";
        header.protocolEnity = dataEnity;
    }
}

void EXPosDetailProtocolView::setupFooterView() {
    // The old footer goes with its observations; a pending application of
    // it still ends through the screen's state.
    footer_ = EXPosDetailFootView::create();
    footer_->state = state;
    footer_->projectID = projectID;
    footer_->reloadProject = reloadProject;
    footer_->configure(dataEnity);
    // The height is measured after configure has filled the footer, and the frame is set before
    // the table receives it.
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    footer_->setFrame({0, 0, width, footer_->fittingHeight(width)});
    tableView->setTableFooterView(footer_);
}

// --- Screen ---

EXPosProtocolDetailVC::~EXPosProtocolDetailVC() {
    if (disposable) disposable->dispose();
}

void EXPosProtocolDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    detailView->state = applyState;
    detailView->projectID = projectID;
    // The screen owns the state and the table that keep these closures, so a strong pointer here
    // would be a cycle and the screen would not be destroyed.
    std::weak_ptr<EXPosProtocolDetailVC> weak = std::static_pointer_cast<EXPosProtocolDetailVC>(shared_from_this());
    applyState->open(
        projectID,
        [weak](Keelbase::MoneyAction::Answered answered) {
            if (auto self = weak.lock()) self->loadDetailInfo(std::move(answered));
        },
        [weak]() -> const EXPosDetailProtocolEnity* {
            // The pointer aims at the screen's own record, not a copy: null until a first fetch
            // succeeds, and good only while the screen lives.
            auto self = weak.lock();
            return self && self->enityLoaded ? &self->enity : nullptr;
        });
    applyState->onChange = [weak] {
        auto self = weak.lock();
        // No footer exists until a record is shown, and each record replaces it, so it is looked
        // up at every change.
        if (self && self->detailView->footer()) self->detailView->footer()->refreshEnabled();
    };
    detailView->reloadProject = [weak] {
        if (auto self = weak.lock()) self->loadDetailInfo();
    };
    contentView()->addSubview(detailView);
    constraints::makeConstraints(detailView, [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    loadDetailInfo();
    platform::NotificationCenter::defaultCenter().addObserver<EXPosProtocolDetailVC>(
        std::static_pointer_cast<EXPosProtocolDetailVC>(shared_from_this()),
        platform::kApplicationDidBecomeActiveNotification,
        [](EXPosProtocolDetailVC& self, const platform::Notification&) { self.loadDetailInfo(); });
}

void EXPosProtocolDetailVC::loadDetailInfo() {
    std::weak_ptr<EXPosProtocolDetailVC> weak = std::static_pointer_cast<EXPosProtocolDetailVC>(shared_from_this());
    // With no failure closure a failed fetch changes nothing here: the last record and its
    // countdown stay.
    infoVM->loadProjectInfo<EXPosDetailProtocolEnity>(projectID, [weak](const EXPosDetailProtocolEnity& record) {
        if (auto self = weak.lock()) self->onProjectLoaded(record);
    });
}

void EXPosProtocolDetailVC::loadDetailInfo(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXPosProtocolDetailVC> weak = std::static_pointer_cast<EXPosProtocolDetailVC>(shared_from_this());
    infoVM->loadProjectInfo<EXPosDetailProtocolEnity>(
        projectID,
        [weak, answered](const EXPosDetailProtocolEnity& record) {
            if (auto self = weak.lock()) self->onProjectLoaded(record);
            // The answer comes after the record is shown, and it comes even when the screen is
            // gone.
            answered(true);
        },
        [answered](const rx::Error&) { answered(false); }, true);
}

void EXPosProtocolDetailVC::onProjectLoaded(const EXPosDetailProtocolEnity& record) {
    enity = record;
    enityLoaded = true;
    url = record.url;
    dealMailBtn();
    handeCountDownWithEnity(record);
    showRecord();
}

void EXPosProtocolDetailVC::showRecord() {
    // The record goes in before reloadData, since the cells are filled from it.
    detailView->dataEnity = enity;
    detailView->dataSouce = EXPosProjectDetailVM::projectRows(enity);
    detailView->tableView->reloadData();
    detailView->setupFooterView();
}

void EXPosProtocolDetailVC::handeCountDownWithEnity(const EXPosDetailProtocolEnity& record) {
    // The previous timer ends first, whatever the new record says; otherwise it could later mark a
    // newer record as open.
    if (disposable) {
        disposable->dispose();
        disposable.reset();
    }
    if (record.activeStatus != 0) return;
    // No readable time left, no countdown: the next fetch says when it opens.
    const auto seconds = countdownSeconds(record.remainingTimeSeconds);
    if (!seconds) return;
    std::weak_ptr<EXPosProtocolDetailVC> weak = std::static_pointer_cast<EXPosProtocolDetailVC>(shared_from_this());
    // With 90 seconds left the timer fires once after 90, and the screen's copy turns to status 1
    // and is redrawn without a fetch. Clearing disposable first makes countingDown false during
    // that redraw.
    disposable = rx::Observable<int>::timer(static_cast<double>(*seconds)).subscribe([weak](const int&) {
        auto self = weak.lock();
        if (!self) return;
        self->disposable.reset();
        self->enity.activeStatus = 1;
        self->showRecord();
    });
}

}  // namespace Tradehall
