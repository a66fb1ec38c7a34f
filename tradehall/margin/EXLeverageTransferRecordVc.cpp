/*
 * Lists the transfers of one coin in a margin pair, with a filter by direction. A refresh or a new
 * filter sets the page back to 1, and loadRecords then passes the pair, the coin and the chosen
 * direction to vm. Its callbacks redraw the table and end the refresh, while cells take their
 * texts from pages.rows.
 */
#include "tradehall/margin/EXLeverageTransferRecordVc.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/margin/EXLeverModels.hpp"

namespace Tradehall {

namespace {

EXFilterItemPtr marginDirection(const char* key, const char* value) {
    auto item = EXFilterItem::create();
    item->text = Keelbase::localized(key);
    item->valueKey = value;
    return item;
}

// The character goes through unsigned char because toupper is undefined for negative values, which
// a plain char can hold. "btc" becomes "BTC".
std::string transferRecordUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void EXLeverageTransferRecordVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = plainListTable();
    // Only a guess used until a row is laid out; the real height comes from the cell's own
    // constraints.
    tableView->estimatedRowHeight = 200;
    tableView->rowHeight = platform::UITableViewAutomaticDimension;
    // The cell must be registered before the table asks for rows, as dequeuing looks it up by its
    // identifier.
    EXBaseCell::registerIn<EXTransferRecordCell>(*tableView);
    tableView->setTableHeaderView(
        platform::UIView::create({0, 0, platform::UIScreen::mainScreen().bounds().size.width, 0.001}));
    // coinName is read into this text once, so it has to be set before the view loads.
    showList(tableView, coinName + Keelbase::localized("transfer_text_record"));
}

void EXLeverageTransferRecordVc::refresh() {
    pages.page = 1;
    loadRecords();
}

void EXLeverageTransferRecordVc::loadRecords() {
    // onEnded stands for both callbacks: they are set together on the first load and kept for
    // later ones. They hold the screen weakly, since the screen holds vm and a strong capture
    // would keep both alive.
    if (!vm->onEnded) {
        std::weak_ptr<EXLeverageTransferRecordVc> weak =
            std::static_pointer_cast<EXLeverageTransferRecordVc>(shared_from_this());
        vm->onRows = [weak] {
            auto screen = weak.lock();
            if (screen && screen->tableView) screen->tableView->reloadData();
        };
        vm->onEnded = [weak] {
            if (auto screen = weak.lock()) screen->endRefresh();
        };
    }
    vm->loadRecords(leverRequestSymbol(symbol), transferRecordUpper(coinName), transactionType);
}

std::vector<EXFilterDataModelPtr> EXLeverageTransferRecordVc::filterDataSource() {
    auto model = EXFilterDataModel::create();
    model->leftKey = "tradeType";
    model->title = Keelbase::localized("common_type");
    model->filterType = AppFilterStyle::fold;
    model->items = {marginDirection("common_action_sendall", ""), marginDirection("coin_to_leverage", "1"),
                    marginDirection("leverage_to_coin", "2")};
    return {model};
}

void EXLeverageTransferRecordVc::filterConfirmWithParams(const FilterParams& params) {
    pages.page = 1;
    filterParam = params;
    const auto it = params.find("tradeType");
    // A filter without this key clears the direction instead of keeping the previous choice.
    transactionType = it == params.end() ? std::string() : it->second;
    // Comes last, so that the load it starts reads the new page and direction.
    startAgain();
}

platform::UITableViewCellPtr EXLeverageTransferRecordVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                               const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXTransferRecordCell>(
        table.dequeueReusableCell(EXTransferRecordCell::kIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row index past the end of pages.rows is not read; the cell is then returned without being
    // filled.
    if (row < pages.rows.size()) cell->show(leverTransferTexts(pages.rows[row]));
    return cell;
}

std::shared_ptr<platform::UIView> EXLeverageTransferRecordVc::viewForHeaderInSection(platform::UITableView&, int) {
    auto header = EXTransferRecordSectionHeader::create();
    header->leftILab->setText(Keelbase::localized("charge_text_date"));
    header->middleLab->setText(Keelbase::localized("charge_text_volume"));
    header->rightLab->setText(Keelbase::localized("contract_text_type"));
    return header;
}

}  // namespace Tradehall
