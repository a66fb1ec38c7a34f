/*
 * Runs the journal of the whole contract account, filtered by a two-column menu of margin coin and
 * record type. A menu choice updates the current coin or type, then requestAssetsRecordData copies
 * both into queryModel and requestRecordPage fetches the page; the cells are drawn from
 * pager.rows. configData picks the starting coin once the menu has its delegate and data source.
 * The coin and its contract are changed together through chooseCoin, because the contract supplies
 * the decimals of the amounts and the coin name in the captions.
 */
#include "swap/assets/EXSAssetsRecordVC.hpp"

#include <algorithm>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/Log.hpp"
#include "swap/assets/EXContractAssetRecordCell.hpp"
#include "swap/assets/EXContractAssetsDetailVC.hpp"
#include "swap/assets/EXSRecordPageRequest.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;

// Matches the coin text exactly, and list order decides when several contracts share a coin. A
// missing contract list and a coin without a contract both give nullopt, so callers can't tell
// them apart.
std::optional<EXContractsModel> exsContractWithMarginCoin(const std::string& coin) {
    const auto contracts = EXSwapPublicInfo::shared().getAllSwapInfo();
    if (!contracts) return std::nullopt;
    for (const auto& contract : *contracts)
        if (contract.margin_coin == coin) return contract;
    return std::nullopt;
}

const std::shared_ptr<YDMenu>& EXSAssetsRecordVC::menu() {
    if (!menu_) {
        menu_ = YDMenu::create({0, 0}, EXSCREEN_WIDTH(), 35);
        menu_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return menu_;
}

// Built on first use, which may be in setNavCustomV, so nothing here may depend on viewDidLoad
// having run. It does need a shared_ptr owner, as shared_from_this() throws without one.
const std::shared_ptr<platform::UITableView>& EXSAssetsRecordVC::contentTableView() {
    if (!table_) {
        auto self = std::static_pointer_cast<EXSAssetsRecordVC>(shared_from_this());
        // Weak, because the screen holds the table and the table's refresh parts hold the
        // callback; a strong pointer would keep all of them alive for good.
        std::weak_ptr<EXSAssetsRecordVC> weak = self;
        table_ = exsRecordTable(
            self, self, [&](platform::UITableView& table) { exEmptyDataSet(table); },
            [weak](bool fromStart) {
                auto screen = weak.lock();
                if (screen)
                    screen->requestAssetsRecordData(screen->currentRecordWay, screen->currentMarginCoin, fromStart);
            });
    }
    return table_;
}

void EXSAssetsRecordVC::setNavCustomV() {
    navCustomView()->middleTitle()->setText(EXLanguageTools::getString("cp_extra_text143"));
    navCustomView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    setXscrollView(contentTableView());
}

void EXSAssetsRecordVC::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXSAssetsRecordVC>(shared_from_this());
    // Both must be in place before configData() below, which selects a menu row: the titles come
    // from the data source and a choice is reported to the delegate.
    menu()->delegate = self;
    menu()->setDataSource(self);
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::card1());
    content->addSubview(contentTableView());
    // Added after the table, so the menu lies above it where the two overlap.
    content->addSubview(menu());
    constraints::makeConstraints(menu(), [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(content);
        make.height().equalTo(35);
    });
    constraints::makeConstraints(contentTableView(), [&](ConstraintMaker& make) {
        // The menu's 35 points plus a gap of 10, in which the content's card colour shows.
        make.top().equalTo(content).offset(35 + 10);
        make.left().right().bottom().equalTo(content);
    });
    configData();
}

// Sets the coin and its contract as a pair. Assigning currentMarginCoin alone would leave amounts
// rounded with the previous contract's decimals.
void EXSAssetsRecordVC::chooseCoin(const std::string& coin) {
    currentMarginCoin = coin;
    currentContractsModel = exsContractWithMarginCoin(coin);
}

void EXSAssetsRecordVC::configData() {
    const auto& coins = EXSwapPublicInfo::shared().marginCoinList;
    // Returns the list's size when the coin is absent, which is why callers compare the result
    // with size(). In {"BTC", "USDT"}, "USDT" gives 1 and "ETH" gives 2, meaning not found.
    const auto indexOf = [&](const std::string& coin) {
        return static_cast<int>(std::find(coins.begin(), coins.end(), coin) - coins.begin());
    };
    // A coin set before the view loads takes precedence over the USDT default.
    if (!currentMarginCoin.empty()) {
        const int row = indexOf(currentMarginCoin);
        if (row < static_cast<int>(coins.size())) menu()->selectedAtIndex({0, row, -1});
        return;
    }
    if (const int row = indexOf("USDT"); row < static_cast<int>(coins.size())) {
        // The coin and contract are stored before the menu is told, so they are right even while
        // it handles the selection.
        chooseCoin("USDT");
        menu()->selectedAtIndex({0, row, -1});
        return;
    }
    // Without USDT the first coin is used, and an empty list gives an empty coin. This path
    // doesn't select a menu row, so it has to request the first page itself.
    chooseCoin(coins.empty() ? std::string() : coins.front());
    requestAssetsRecordData(currentRecordWay, currentMarginCoin, true);
}

std::vector<std::vector<std::string>> EXSAssetsRecordVC::menuTitles(YDMenu&) {
    // The column order is a contract with didSelectRowAtIndexPath: 0 holds the coins, 1 the record
    // types. The rows must also keep the order of marginCoinList and vm.orderTypeArray(), from
    // which the choice is read back by position.
    return {EXSwapPublicInfo::shared().marginCoinList, vm.titles()};
}

void EXSAssetsRecordVC::didSelectRowAtIndexPath(YDMenu&, const YDMenuIndex& index) {
    platform::log(platform::LogLevel::Debug, "record menu " + std::to_string(index.column) + " " +
                                                 std::to_string(index.row) + " " + std::to_string(index.item));
    if (index.column == 1) {
        const auto types = vm.orderTypeArray();
        // A row outside the list leaves the filter as it was, but the first page is still loaded
        // again below. The coin branch behaves the same way.
        if (index.row >= 0 && static_cast<std::size_t>(index.row) < types.size())
            currentRecordWay = types[static_cast<std::size_t>(index.row)];
    } else {
        const auto& coins = EXSwapPublicInfo::shared().marginCoinList;
        if (index.row >= 0 && static_cast<std::size_t>(index.row) < coins.size())
            chooseCoin(coins[static_cast<std::size_t>(index.row)]);
    }
    // Every choice starts again from page 1; a footer ended by a short page comes back.
    if (auto footer = refresh::footer(*contentTableView())) footer->resetNoMoreData();
    // Unlike a table gesture, a menu choice must not continue the old paging: the next page of the
    // previous filter would be mixed with the new one.
    requestAssetsRecordData(currentRecordWay, currentMarginCoin, true);
}

// Takes the filter as arguments and doesn't store it, so callers set currentRecordWay and
// currentMarginCoin first; otherwise the next load-more would use the old values.
void EXSAssetsRecordVC::requestAssetsRecordData(EXSwapTransactionRecordType way, const std::string& coinCode,
                                                bool firstPage) {
    queryModel.type = std::string(rawValue(way));
    queryModel.symbol = exsRecordQuerySymbol(coinCode);
    requestRecordPage(std::static_pointer_cast<EXSAssetsRecordVC>(shared_from_this()), firstPage);
}

int EXSAssetsRecordVC::numberOfRowsInSection(platform::UITableView&, int) {
    // One extra row for the captions, and none at all without records: 0 records give 0 rows, 3
    // give 4.
    return pager.rows.empty() ? 0 : static_cast<int>(pager.rows.size()) + 1;
}

platform::UITableViewCellPtr EXSAssetsRecordVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<EXContractAssetRecordHeaderCell>(
            table.dequeueReusableCell(headerCellReUseID, indexPath));
        // The opening bracket is the full-width one, the closing one plain.
        const std::string coin = currentContractsModel ? currentContractsModel->marginCoin : std::string();
        if (cell)
            cell->mainView->setData(EXLanguageTools::getString("cp_order_text93"), "",
                                    EXLanguageTools::getString("cp_content_text30") + "\xEF\xBC\x88" + coin + ")");
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<EXContractAssetRecordCell>(table.dequeueReusableCell(cellReUseID, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row - 1);
    // Row 1 shows pager.rows[0]. A row past the end returns the cell with its texts untouched
    // instead of reading outside the vector.
    if (!cell || row >= pager.rows.size()) return cell;
    const auto& record = pager.rows[row];
    // Without a contract there are no decimals to round to, so the amount is shown as received.
    // Masking is applied to the result in both cases.
    const std::string amount = currentContractsModel
                                   ? toValuePrecision(record.amount, currentContractsModel->instrument_id, true)
                                   : record.amount;
    cell->setCell(exsRecordTitleOf(record.type), record.contractName, exsMaskedFigure(amount),
                  exsRecordNewtime(record));
    return cell;
}

}  // namespace Swap
