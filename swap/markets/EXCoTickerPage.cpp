/*
 * Drives what the ticker lists share, the sort header and the repeating flush, while rows, table
 * and the pass itself come from virtual methods such as getSortCoins, setRowDatas and
 * handleReceiver.
 */
#include "swap/markets/EXCoTickerPage.hpp"

#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

EXCoTickerPage::EXCoTickerPage(platform::UIColorPtr sortMenuBackground)
    : sortMenuBackground_(std::move(sortMenuBackground)) {}

EXCoTickerPage::~EXCoTickerPage() {
    if (flushTask_) platform::DispatchQueue::main().cancel(*flushTask_);
}

const std::shared_ptr<EXSHomePageHV>& EXCoTickerPage::sortMenu() {
    if (!sortMenu_) {
        sortMenu_ = EXSHomePageHV::create();
        if (sortMenuBackground_) sortMenu_->setBackgroundColor(sortMenuBackground_);
    }
    return sortMenu_;
}

void EXCoTickerPage::handleMenuBarAction(EXCODoubleArrorwIconButton& sender) {
    const auto column = sortMenu()->columnOf(sender);
    // A cleared arrow goes back to the normal order; a button that matches no column leaves the
    // sort type as it was.
    if (sender.dirState == EXSDirectionActionType::none) {
        currentSortType = EXCOMarketSortType::normal;
    } else if (column) {
        currentSortType = exsSortType(*column, sender.dirState);
    }
    // getSortCoins reads currentSortType, so the type is set first, and the table reloads only
    // after the sorted rows are in.
    setRowDatas(getSortCoins());
    marketListTable()->reloadData();
}

void EXCoTickerPage::scheduleFlush() {
    std::weak_ptr<EXCoTickerPage> weak = std::static_pointer_cast<EXCoTickerPage>(shared_from_this());
    // Each run schedules the next one after its pass. The weak pointer lets the page be freed
    // meanwhile, which ends the chain.
    flushTask_ = platform::DispatchQueue::main().schedule(kFlushInterval, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->handleReceiver();
        self->scheduleFlush();
    });
}

std::optional<platform::CGFloat> EXCoTickerPage::heightForHeaderInSection(platform::UITableView&, int) {
    return hasRows() ? 37 : 0.01;
}

std::shared_ptr<platform::UIView> EXCoTickerPage::viewForHeaderInSection(platform::UITableView&, int) {
    if (!hasRows()) return platform::UIView::create();
    sortMenu()->setFrame({0, 0, EXSCREEN_WIDTH(), 37});
    return sortMenu();
}

std::shared_ptr<platform::UIView> EXCoTickerPage::viewForFooterInSection(platform::UITableView&, int) {
    return platform::UIView::create();
}

}  // namespace Swap
