/*
 * Shows the margin journal in one table whose rows come from one of three lists, picked by the
 * kind string held in `type`. Confirming the filter stores kind and pair, empties the lists and
 * starts again from page one; the view model then fills the list of that kind and reports back
 * through callbacks that redraw the table and end the refresh. The lists and the page number are
 * references into the view model, so both sides work on the same data. Kind and pair must be
 * stored before a load starts, because the load reads them from the screen.
 */
#include "tradehall/margin/EXLeverageJournalVc.hpp"

#include <array>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"

namespace Tradehall {

namespace {

// The flag picks font and colour together, so captions and values differ in the same way all over
// the row.
std::shared_ptr<platform::UILabel> journalLabel(bool title, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setFont(title ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyMedium());
    label->setTextColor(title ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite());
    label->setTextAlignment(alignment);
    return label;
}

// Takes the coin code as the model holds it, not the display name that leverCoinName gives the
// labels.
std::string journalEight(const std::string& coin, const std::string& amount) {
    return formatCoinAmount(coin, true, true, 0, false, amount, Keelbase::AmountSign::signedValue);
}

// The value has to be one of the strings that the loader and the table methods compare `type`
// with; the key merely picks the words on show.
EXFilterItemPtr journalKind(const char* key, const char* value) {
    auto item = EXFilterItem::create();
    item->text = Keelbase::localized(key);
    item->valueKey = value;
    return item;
}

}  // namespace

// Row.

void EXLeverageJournalCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    using A = platform::NSTextAlignment;
    topTimeLab = journalLabel(true, A::left);
    titleTypeLab = journalLabel(false, A::right);
    coinMapTitleLab = journalLabel(true, A::left);
    coinMapLab = journalLabel(false, A::left);
    coinSymbolTitleLab = journalLabel(true, A::right);
    coinSymbolLab = journalLabel(false, A::right);
    amountTitleLab = journalLabel(true, A::left);
    amountLab = journalLabel(false, A::left);
    rateTitleLab = journalLabel(true, A::right);
    rateLab = journalLabel(false, A::right);
    noReturnTitleLab = journalLabel(true, A::left);
    noReturnLab = journalLabel(false, A::left);
    noReturnLiXiTitleLab = journalLabel(true, A::right);
    noReturnLiXiLab = journalLabel(false, A::right);
    // The captions for pair and coin are the same for each kind and are set here alone, so a
    // configure method that changed them would leave its text behind in reused rows. The amount
    // caption is written again by each configure.
    coinMapTitleLab->setText(Keelbase::localized("leverage_coinMap"));
    coinSymbolTitleLab->setText(Keelbase::localized("common_text_coinsymbol"));
    amountTitleLab->setText(Keelbase::localized("charge_text_volume"));
    for (const auto& label :
         {topTimeLab, titleTypeLab, coinMapTitleLab, coinMapLab, coinSymbolTitleLab, coinSymbolLab, amountTitleLab,
          amountLab, rateTitleLab, rateLab, noReturnTitleLab, noReturnLab, noReturnLiXiTitleLab, noReturnLiXiLab})
        contentView()->addSubview(label);
}

void EXLeverageJournalCell::layoutSubviews() {
    EXBaseCell::layoutSubviews();
    const double w = bounds().size.width;
    // Half the width less the margin of 15: in a row 375 wide each column is 172.5, the left one
    // starting at 15 and the right one at 187.5, ending at 360.
    const double half = w / 2 - 15;
    topTimeLab->setFrame({15, 14, half, 18});
    titleTypeLab->setFrame({w / 2, 14, half, 18});
    double y = 44;
    // Each array holds left caption, left value, right caption, right value, in that order. The
    // blocks start at 44, 92 and 140, so the last value ends at 140 + 18 + 20 = 178, within the
    // fixed row height of 200 set in viewDidLoad.
    for (const auto& row : {std::array{coinMapTitleLab, coinMapLab, coinSymbolTitleLab, coinSymbolLab},
                            std::array{amountTitleLab, amountLab, rateTitleLab, rateLab},
                            std::array{noReturnTitleLab, noReturnLab, noReturnLiXiTitleLab, noReturnLiXiLab}}) {
        row[0]->setFrame({15, y, half, 16});
        row[1]->setFrame({15, y + 18, half, 20});
        row[2]->setFrame({w / 2, y, half, 16});
        row[3]->setFrame({w / 2, y + 18, half, 20});
        y += 48;
    }
}

// Serves both borrowing kinds from one model. The flag changes what the bottom block means:
// interest and state for a finished borrowing, owed amount and owed interest for a current one.
// Captions are written along with the values, since the row may have shown another kind before.
void EXLeverageJournalCell::configureBorrow(const EXCurrentBorrowListModel& model, bool history) {
    titleTypeLab->setText(Keelbase::localized(history ? "leverage_history_borrow" : "leverage_current_borrow"));
    topTimeLab->setText(leverTimeText(model.ctime));
    coinMapLab->setText(leverPairName(model.showName));
    coinSymbolLab->setText(leverCoinName(model.coin));
    amountTitleLab->setText(Keelbase::localized("charge_text_volume"));
    amountLab->setText(journalEight(model.coin, model.borrowMoney));
    rateTitleLab->setText(Keelbase::localized("leverage_rate"));
    rateLab->setText(model.interestRate);
    noReturnTitleLab->setText(Keelbase::localized(history ? "leverage_interest" : "leverage_noreturn_amount"));
    noReturnLab->setText(journalEight(model.coin, history ? model.interest : model.oweAmount));
    noReturnLiXiTitleLab->setText(Keelbase::localized(history ? "charge_text_state" : "leverage_noreturn_interest"));
    noReturnLiXiLab->setText(history ? leverBorrowStateText(model.status)
                                     : journalEight(model.coin, model.oweInterest));
}

void EXLeverageJournalCell::configureCurrentBorrow(const EXCurrentBorrowListModel& model) {
    configureBorrow(model, false);
}

void EXLeverageJournalCell::configureHistoryBorrow(const EXCurrentBorrowListModel& model) {
    configureBorrow(model, true);
}

void EXLeverageJournalCell::configureTransfer(const EXLeveTransferListModel& model) {
    // Any value but "1", an empty one included, counts as a transfer out; direction and type texts
    // both follow this flag, so they cannot disagree.
    const bool in = model.transferType == "1";
    titleTypeLab->setText(Keelbase::localized("transfer_text_record"));
    topTimeLab->setText(leverTimeText(model.createTime));
    coinMapLab->setText(leverPairName(model.showName));
    coinSymbolLab->setText(leverCoinName(model.coinSymbol));
    // A transfer shows its amount in the right-hand slot, where a borrowing has its rate. The left
    // slot is blanked, or a reused row would still show the figures of a borrowing.
    amountTitleLab->setText("");
    amountLab->setText("");
    rateTitleLab->setText(Keelbase::localized("charge_text_volume"));
    rateLab->setText(journalEight(model.coinSymbol, model.amount));
    noReturnTitleLab->setText(Keelbase::localized("leverage_direction"));
    noReturnLab->setText(Keelbase::localized(in ? "leverage_get_in" : "leverage_roll_out"));
    noReturnLiXiTitleLab->setText(Keelbase::localized("contract_text_type"));
    noReturnLiXiLab->setText(Keelbase::localized(in ? "coin_to_leverage" : "leverage_to_coin"));
}

// Screen.

void EXLeverageJournalVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = plainListTable();
    tableView->rowHeight = 200;
    // Must come before the table asks for rows: dequeuing by index path needs a class registered
    // under the identifier.
    EXBaseCell::registerIn<EXLeverageJournalCell>(*tableView);
    showList(tableView, Keelbase::localized("assets_action_journalaccount"));
}

void EXLeverageJournalVc::refresh() {
    // Set back before the load, because the view model reads the page when it sends, and a reply
    // to page 1 replaces the list where later pages add to it.
    page = 1;
    loadJournal();
}

void EXLeverageJournalVc::bindVm() {
    // A set onEnded marks the binding as done, so loadJournal can call this each time. The
    // callbacks hold the screen weakly: the screen owns the view model, and a strong capture would
    // keep both alive for good.
    if (vm->onEnded) return;
    std::weak_ptr<EXLeverageJournalVc> weak = std::static_pointer_cast<EXLeverageJournalVc>(shared_from_this());
    vm->onRows = [weak] {
        auto screen = weak.lock();
        if (screen && screen->tableView) screen->tableView->reloadData();
    };
    vm->onEnded = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        if (screen->tableView && screen->page == 1)
            Keelbase::showFirstPageLoad(*screen->tableView, screen->vm->lastLoadLost);
        screen->endRefresh();
    };
    // Current borrowings come in a single page, so the table has nothing further to pull once
    // their reply is in.
    vm->onCurrentEnded = [weak] {
        auto screen = weak.lock();
        if (screen && screen->tableView)
            if (auto more = refresh::footer(*screen->tableView)) more->setHidden(true);
    };
}

void EXLeverageJournalVc::loadJournal() {
    // Binding comes first, so that a reply finds its callbacks in place.
    bindVm();
    const std::string kind = type;
    auto footer = tableView ? refresh::footer(*tableView) : nullptr;
    // The three kinds share one table, and a load of current borrowings may have hidden its
    // footer; the kinds that page on need it back.
    if ((kind == "2" || kind == "3") && footer) footer->setHidden(false);
    if (vm->loadJournal(kind, leverRequestSymbol(coinMapName))) return;
    // No kind to ask for: nothing goes, and no spinner is left turning.
    endRefresh();
}

// The item carries no value of its own: the choice is shown as its placeholder. The key "coin" is
// the one filterConfirmWithParams looks up.
EXFilterDataModelPtr EXLeverageJournalVc::coinMapSection(const std::string& placeholder) {
    auto section = EXFilterDataModel::create();
    section->leftKey = "coin";
    section->title = Keelbase::localized("leverage_coinMap");
    section->filterType = AppFilterStyle::selector;
    auto item = EXFilterItem::create();
    item->valueKey = "coin";
    item->inputPlaceHolder = placeholder;
    section->items = {item};
    coinMapfilterModel = section;
    return section;
}

std::vector<EXFilterDataModelPtr> EXLeverageJournalVc::filterDataSource() {
    auto kinds = EXFilterDataModel::create();
    kinds->leftKey = "type";
    kinds->title = Keelbase::localized("common_type");
    kinds->filterType = AppFilterStyle::fold;
    kinds->items = {journalKind("leverage_current_borrow", "1"), journalKind("leverage_history_borrow", "2"),
                    journalKind("transfer_text_record", "3")};
    // The pair section must stay first, since resetBtnAction replaces the section at index 0.
    return {coinMapSection(coinMapName.empty() ? Keelbase::localized("leverage_all_coinMap") : coinMapName), kinds};
}

void EXLeverageJournalVc::filterConfirmWithParams(const FilterParams& params) {
    // All three lists go, not just the one on show, because a new pair makes each of them stale.
    // The table is reloaded straight away so that its row count agrees with the emptied lists.
    currentModelsArr.clear();
    historyModelsArr.clear();
    transModelsArr.clear();
    if (tableView) tableView->reloadData();
    // Confirmed without a kind: the kind shown stays.
    if (const auto it = params.find("type"); it != params.end() && !it->second.empty()) type = it->second;
    // A pair is known by its slash: "BTC/USDT" is kept, while a missing entry or a text without a
    // slash, such as a placeholder for all pairs, becomes the empty name that stands for all
    // pairs.
    const auto coin = params.find("coin");
    coinMapName = coin != params.end() && coin->second.find('/') != std::string::npos ? coin->second : std::string();
    filterParam = params;
    page = 1;
    startAgain();
}

void EXLeverageJournalVc::resetBtnAction() {
    // Changes the panel alone; coinMapName and the rows on show stay until the filter is confirmed
    // or another pair is picked.
    filter->reloadFilter(0, coinMapSection(Keelbase::localized("leverage_all_coinMap")));
}

// Stores the pick and opens the panel again without loading; the load belongs to
// filterConfirmWithParams.
void EXLeverageJournalVc::pickCoinMap(const std::string& name) {
    coinMapName = name.find('/') != std::string::npos ? name : std::string();
    filterParam["coin"] = coinMapName.empty() ? Keelbase::localized("leverage_all_coinMap") : coinMapName;
    showFilter();
}

void EXLeverageJournalVc::didSelectAtIdxPathWithIdx(const platform::NSIndexPath&) {
    auto nav = navigationController();
    // Checked before the panel is dismissed, so that without a navigation controller the panel
    // stays as it is.
    if (!nav) return;
    auto search = EXLeverageCoinSearchVc::create();
    search->type = EXLeverageCoinSearchType::journal;
    std::weak_ptr<EXLeverageJournalVc> weak = std::static_pointer_cast<EXLeverageJournalVc>(shared_from_this());
    search->backCoinNameBlock = [weak](const std::string& name) {
        if (auto screen = weak.lock()) screen->pickCoinMap(name);
    };
    filter->dismiss();
    nav->pushViewController(search, true);
}

int EXLeverageJournalVc::numberOfRowsInSection(platform::UITableView&, int) {
    if (type == "1") return static_cast<int>(currentModelsArr.size());
    if (type == "2") return static_cast<int>(historyModelsArr.size());
    if (type == "3") return static_cast<int>(transModelsArr.size());
    return 0;
}

platform::UITableViewCellPtr EXLeverageJournalVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                        const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXLeverageJournalCell>(
        table.dequeueReusableCell(EXLeverageJournalCell::kIdentifier, indexPath));
    // The lists belong to the view model and may be shorter than at the table's last count, so the
    // index is checked again. A row past the end gives the cell back as dequeued instead of
    // reading outside the list.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (type == "1" && row < currentModelsArr.size()) cell->configureCurrentBorrow(currentModelsArr[row]);
    if (type == "2" && row < historyModelsArr.size()) cell->configureHistoryBorrow(historyModelsArr[row]);
    if (type == "3" && row < transModelsArr.size()) cell->configureTransfer(transModelsArr[row]);
    return cell;
}

}  // namespace Tradehall
