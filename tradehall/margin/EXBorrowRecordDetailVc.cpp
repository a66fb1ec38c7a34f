/*
 * Shows the repayments made on one borrowing as a refreshable list, and also prepares the rows for
 * borrowings. The screen asks its view model to load by id; onRows reloads the table and onEnded
 * stops the refresh controls. Cells are then filled from pages.rows through
 * EXBorrowRecordDetailCell::configure. leverBorrowRows stands apart from that path: it turns a
 * reply of current borrowings into rows with their coin names filled in.
 */
#include "tradehall/margin/EXBorrowRecordDetailVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

// The flag chooses between the muted heading style and the value style; text, alignment and frame
// are left to the caller.
std::shared_ptr<platform::UILabel> detailLabel(bool title) {
    auto label = platform::UILabel::create();
    label->setFont(title ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyRegular());
    label->setTextColor(title ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    return label;
}

}  // namespace

std::vector<EXBorrowRow> leverBorrowRows(const std::vector<EXCurrentBorrowListModel>& reply) {
    // One block for the page, each row sharing it: a row kept past a later
    // load keeps its page. The coin names are resolved here, once a load,
    // not each time a row is shown.
    auto page = std::make_shared<std::vector<EXCurrentBorrowListModel>>(reply);
    const auto& catalogue = *EXAppMarketManager::shared()->marketVm;
    // Read once before the loop, so every row of the page carries the same stamp for the catalogue
    // index its name came from.
    const std::uint64_t generation = catalogue.indexGeneration();
    std::vector<EXBorrowRow> rows;
    rows.reserve(page->size());
    // The loop must go by reference: the names are written into the shared page, and the address
    // taken below has to be that of the page's own element, not of a loop copy.
    for (auto& borrowing : *page) {
        borrowing.coinName = catalogue.coinDisplayName(borrowing.coin);
        borrowing.namesGeneration = generation;
        // Each row points into the page's vector, so the vector must not grow or shrink from here
        // on. A reply of 20 borrowings gives one vector and 20 rows into it; an empty reply gives
        // no rows.
        rows.emplace_back(page, &borrowing);
    }
    return rows;
}

// An unknown type gives an empty string, which leaves the type label blank instead of showing a
// raw code.
std::string leverRepaymentTypeText(const std::string& type) {
    if (type == "1") return Keelbase::localized("leverage_principal");
    if (type == "2") return Keelbase::localized("leverage_interest");
    if (type == "3") return Keelbase::localized("leverage_principal_interest");
    return {};
}

// Sets up what stays the same for every row, including the two fixed headings. Texts that depend
// on the record belong in configure, since cells are reused.
void EXBorrowRecordDetailCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    titleSymbolLab = detailLabel(false);
    titleSymbolLab->setFont(Keelbase::ThemeFont::HeadMedium());
    timeLab = detailLabel(true);
    amountTitleLab = detailLabel(true);
    amountTitleLab->setText(Keelbase::localized("charge_text_volume"));
    amountLab = detailLabel(false);
    typeTitleLab = detailLabel(true);
    typeTitleLab->setText(Keelbase::localized("contract_text_type"));
    typeLab = detailLabel(false);
    typeTitleLab->setTextAlignment(platform::NSTextAlignment::right);
    typeLab->setTextAlignment(platform::NSTextAlignment::right);
    for (const auto& label : {titleSymbolLab, timeLab, amountTitleLab, amountLab, typeTitleLab, typeLab})
        contentView()->addSubview(label);
}

void EXBorrowRecordDetailCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    // Two columns meet in the middle with a margin of 15 on each side. At a width of 375 the left
    // one runs from 15 to 187.5 and the right one from 187.5 to 360.
    const double w = bounds().size.width;
    titleSymbolLab->setFrame({15, 14, w / 2 - 15, 22});
    timeLab->setFrame({w / 2, 16, w / 2 - 15, 18});
    timeLab->setTextAlignment(platform::NSTextAlignment::right);
    amountTitleLab->setFrame({15, 48, w / 2 - 15, 16});
    typeTitleLab->setFrame({w / 2, 48, w / 2 - 15, 16});
    amountLab->setFrame({15, 70, w / 2 - 15, 20});
    typeLab->setFrame({w / 2, 70, w / 2 - 15, 20});
}

// Each of the four record labels is set on every call, even to an empty string, so a reused cell
// does not keep text from the row it showed before.
void EXBorrowRecordDetailCell::configure(const EXReturnInfoListModel& model) {
    titleSymbolLab->setText(model.coin);
    timeLab->setText(leverTimeText(model.repaymentTime));
    // A missing amount stays blank; it is not passed to the number formatting.
    amountLab->setText(model.returnMoney.empty() ? std::string()
                                                 : Keelbase::decimalStringAlwaysRounding(model.returnMoney, 8, true));
    typeLab->setText(leverRepaymentTypeText(model.type));
}

std::shared_ptr<EXNavigation> EXBorrowRecordDetailVc::navigation() {
    return listBarFor(navigation_, tableView, shared_from_this());
}

void EXBorrowRecordDetailVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = plainListTable();
    EXBaseCell::registerIn<EXBorrowRecordDetailCell>(*tableView);
    auto self = std::static_pointer_cast<EXBorrowRecordDetailVc>(shared_from_this());
    // navigation() hands tableView on to the bar, which is why the table is created before this
    // call.
    showListUnderBar(*view(), tableView, navigation(), Keelbase::localized("leverage_borrowRecord_detail"), self, self);
    // The table keeps the header and footer blocks, and the screen keeps the table, so a strong
    // capture would hold the screen in a cycle.
    std::weak_ptr<EXBorrowRecordDetailVc> weak = self;
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto screen = weak.lock()) screen->refresh();
    }));
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        if (auto screen = weak.lock()) screen->loadRepayments();
    }));
    loadRepayments();
    // A borrowing not yet repaid says so, rather than leaving the page bare.
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(-110)}};
    });
}

// Pulling down starts again at page 1. The footer calls loadRepayments directly and so leaves the
// page number as it stands.
void EXBorrowRecordDetailVc::refresh() {
    pages.page = 1;
    loadRepayments();
}

void EXBorrowRecordDetailVc::loadRepayments() {
    // The handlers are installed on the first load only, and onEnded stands as the sign that both
    // are in place. Anything added here has to be set together with them.
    if (!vm->onEnded) {
        std::weak_ptr<EXBorrowRecordDetailVc> weak =
            std::static_pointer_cast<EXBorrowRecordDetailVc>(shared_from_this());
        vm->onRows = [weak] {
            auto screen = weak.lock();
            if (screen && screen->tableView) screen->tableView->reloadData();
        };
        vm->onEnded = [weak] {
            if (auto screen = weak.lock()) screen->endRefresh();
        };
    }
    vm->loadRepayments(id);
}

// Header and footer are both stopped, because the end of a load does not say which of them began
// it. Before the view has loaded there is no table and nothing to stop.
void EXBorrowRecordDetailVc::endRefresh() {
    if (!tableView) return;
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

platform::UITableViewCellPtr EXBorrowRecordDetailVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                           const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXBorrowRecordDetailCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXBorrowRecordDetailCell>::reuseIdentifier(), indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The index is checked against the rows held now, which may no longer match the table's last
    // count: with 20 rows, index 19 is configured and index 20 is skipped.
    if (row < pages.rows.size()) cell->configure(pages.rows[row]);
    return cell;
}

}  // namespace Tradehall
