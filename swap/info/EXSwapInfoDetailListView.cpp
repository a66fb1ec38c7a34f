/*
 * Draws a table of dated values under a fixed header, and serves as its own data source and
 * delegate. Data enters through updateDatas, which merges the page into historyDatas, copies that
 * to tableViewRowDatas and reloads; the table callbacks read the copy alone. currentTabType
 * decides how pages merge, whether values get a per cent sign and which column titles appear, so
 * it should be set before the first delivery.
 */
#include "swap/info/EXSwapInfoDetailListView.hpp"

#include <algorithm>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"
#include "swap/info/EXSTransactionEmptyTC.hpp"
#include "swap/info/EXhorizontalTwoLabelTableViewCell.hpp"

namespace Swap {

std::shared_ptr<EXSwapInfoDetailListView> EXSwapInfoDetailListView::create(const platform::CGRect& frame) {
    // contentTableView calls shared_from_this, which needs an owning shared_ptr, so the table is
    // added here after make_shared and not in the constructor.
    auto view = std::make_shared<EXSwapInfoDetailListView>(frame);
    view->addSubview(view->contentTableView());
    return view;
}

EXSwapInfoDetailListView::EXSwapInfoDetailListView(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<platform::UITableView>& EXSwapInfoDetailListView::contentTableView() {
    if (!contentTableView_) {
        contentTableView_ = platform::UITableView::create(bounds(), platform::UITableViewStyle::plain);
        auto self = std::static_pointer_cast<EXSwapInfoDetailListView>(shared_from_this());
        Keelbase::extSetTableView(*contentTableView_, self, self, Keelbase::ThemeView::bg(),
                                  platform::UITableViewCellSeparatorStyle::none);
        contentTableView_->estimatedRowHeight = 0;
        // The ids stand in the order of the classes. cellForRowAtIndexPath casts the cell it gets
        // for historyReUseID to the two-label class, and shows the empty cell if that cast fails.
        Keelbase::extRegistCell(
            *contentTableView_,
            {Keelbase::cellClass<EXhorizontalTwoLabelTableViewCell>(), Keelbase::cellClass<EXSTransactionEmptyTC>()},
            {historyReUseID, emptyReUseID});
    }
    return contentTableView_;
}

void EXSwapInfoDetailListView::fill(platform::UIView& host, const std::shared_ptr<platform::UIView>& header) {
    contentTableView()->reloadData();
    contentTableView()->setTableHeaderView(header);
    setFrame(host.bounds());
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    host.addSubview(shared_from_this());
}

void EXSwapInfoDetailListView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // The table takes the bounds of the moment it was made, which for a view created with the
    // default frame is before fill gives it a size, so each layout pass sizes it again.
    contentTableView()->setFrame(bounds());
}

void EXSwapInfoDetailListView::updateDatas(int page, int limit,
                                           const std::vector<EXContractInfoDetailCellModel>& historyArray) {
    // Cleared before the reload, because viewForHeaderInSection reads it to decide whether the
    // titles are hidden.
    isFirst = false;
    updateFundRateRefresh(page, limit, historyArray);
    tableViewRowDatas = historyDatas;
    contentTableView()->reloadData();
    if (refreshHeader) refreshHeader->endRefreshing();
}

// Page 1 or lower replaces the history; a later page is appended on the insurance tab and ignored
// on the funding-rate tab. With 20 rows held, a page 2 of 5 rows gives 25 for insurance and leaves
// 20 for the funding rate.
void EXSwapInfoDetailListView::updateFundRateRefresh(int page, int,
                                                     const std::vector<EXContractInfoDetailCellModel>& historyArray) {
    if (page < 2) {
        historyDatas = historyArray;
    } else if (currentTabType == EXContractInfoDetailTab::insurance) {
        historyDatas.insert(historyDatas.end(), historyArray.begin(), historyArray.end());
    }
    updateFooterViewState();
}

void EXSwapInfoDetailListView::updateFooterViewState() {
    // Without a footer, or on the funding-rate tab, the paging state stays untouched. Otherwise 19
    // rows end the paging and 20 keep it open.
    if (!loadMoreFooter || currentTabType == EXContractInfoDetailTab::fundsrate) return;
    // A full page of 20 merged rows means more may follow.
    if (historyDatas.size() > 19) {
        loadMoreFooter->resetNoMoreData();
    } else {
        loadMoreFooter->endRefreshingWithNoMoreData();
    }
}

int EXSwapInfoDetailListView::numberOfRowsInSection(platform::UITableView&, int) {
    // An empty list still reports one row, which cellForRowAtIndexPath fills with the empty cell
    // and heightForRowAtIndexPath makes 160 high. The three must keep testing the same vector.
    return tableViewRowDatas.empty() ? 1 : static_cast<int>(tableViewRowDatas.size());
}

std::optional<platform::CGFloat> EXSwapInfoDetailListView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                   const platform::NSIndexPath&) {
    return tableViewRowDatas.empty() ? 160 : 44;
}

platform::UITableViewCellPtr EXSwapInfoDetailListView::cellForRowAtIndexPath(platform::UITableView& tableView,
                                                                             const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The index was cast to an unsigned type, so a negative row becomes a huge one and ends up
    // here too, as does a row past the end of the list.
    if (tableViewRowDatas.empty() || row >= tableViewRowDatas.size())
        return tableView.dequeueReusableCell(emptyReUseID, indexPath);
    auto cell = std::dynamic_pointer_cast<EXhorizontalTwoLabelTableViewCell>(
        tableView.dequeueReusableCell(historyReUseID, indexPath));
    if (!cell) return tableView.dequeueReusableCell(emptyReUseID, indexPath);
    const auto& model = tableViewRowDatas[row];
    // A copy, so the per cent sign never gets into the stored rows and cannot pile up when a cell
    // is drawn again.
    std::string right = model.right;
    if (currentTabType == EXContractInfoDetailTab::fundsrate) right += "%";
    cell->mainView()->setData(model.left, "", right);
    // The blue in the shade that reads on the page: by day it is too light for text.
    cell->mainView()->rightLabel()->setTextColor(
        Keelbase::readableShade(Keelbase::extColorWithHex("#0295FD"), Keelbase::ThemeView::bg()));
    cell->horLineView()->setHidden(true);
    return cell;
}

std::shared_ptr<platform::UIView> EXSwapInfoDetailListView::viewForHeaderInSection(platform::UITableView& tableView,
                                                                                   int) {
    const double width = tableView.bounds().width();
    auto header = platform::UIView::create({0, 0, width, 76});
    header->setBackgroundColor(Keelbase::ThemeView::bg());
    auto title = platform::UILabel::create();
    title->setFont(Keelbase::ThemeFont::H3Medium());
    title->setTextColor(Keelbase::ThemeLabel::colorLite());
    title->setText(EXLanguageTools::getString("cp_contract_data_text5"));
    const auto titleSize = title->intrinsicContentSize();
    auto columns = EXCOhorizontalThreeLabelView::create(EXCOhorizontalThreeLabelView::Style::header);
    const bool rate = currentTabType == EXContractInfoDetailTab::fundsrate;
    columns->setData(EXLanguageTools::getString("cp_contract_data_text6"), "",
                     EXLanguageTools::getString(rate ? "cp_overview_text26" : "cp_contract_info_text4"));
    if (!rate) columns->collapseMiddle();
    // The column titles end inside the header, over the first row's top; the title sits above them.
    const double columnsHeight = columns->rightLabel()->intrinsicContentSize().height;
    // With titles 17 high the columns start at 76 - 8 - 17 = 51 and end at 68, 8 above the
    // header's lower edge. Very tall text is held at 0 instead of starting above the header.
    const double columnsTop = std::max(0.0, 76 - 8 - columnsHeight);
    columns->setFrame({0, columnsTop, width, columnsHeight});
    // The 6 and the 3 cancel out, so the title is centred in the space above the columns. With
    // that space 51 high and a title of 22, the top is (51 - 6 - 22) / 2 + 3 = 14.5, and 14.5 is
    // left below it as well.
    title->setFrame(
        {16, std::max(0.0, (columnsTop - 6 - titleSize.height) / 2 + 3), titleSize.width, titleSize.height});
    // Texts appear with the first delivery; the header keeps its height.
    title->setHidden(isFirst);
    columns->setHidden(isFirst);
    header->addSubview(title);
    header->addSubview(columns);
    return header;
}

}  // namespace Swap
