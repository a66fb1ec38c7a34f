/*
 * Shows one kind of transfer history as a paged table, where historyScene decides the bar title,
 * the row titles and the scene passed to the detail screen. viewDidLoad connects the table, the
 * pull controls and the view model; page requests then go through loadPage, and the view model's
 * callbacks redraw the rows and settle the pulls. Cells and openDetail both read pages.rows, so a
 * row number means the same record in each. Set historyScene before the view loads, because the
 * bar title is written there once.
 */
#include "tradehall/assets/deposits/EXChargeHistoryVc.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/assets/deposits/EXWalletSupport.hpp"
#include "tradehall/assets/journal/EXJournalAccountDetailVc.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
using Keelbase::localized;

// What a list of each kind says: its title, its rows' title and the kind
// its records' detail shows (none for a list whose rows open nothing).
struct HistoryTexts {
    EXJournalListSceneKey scene;
    const char* title;
    const char* rowTitle;
    const char* detailScene;
};
// The strings are localization keys, not display text. Row and detail keys can differ:
// internalTransfer rows use "assets_action_transfer", their detail
// "assets_action_internalTransfer". Entries are found by scene, so their order is free.
constexpr HistoryTexts kHistoryTexts[] = {
    {EXJournalListSceneKey::deposit, "charge_action_chargeHistory", "assets_action_chargeCoin",
     "assets_action_chargeCoin"},
    {EXJournalListSceneKey::otctransfer, "transfer_text_record", "assets_action_transfer", ""},
    {EXJournalListSceneKey::withdraw, "withdraw_action_withdrawHistory", "assets_action_withdraw",
     "assets_action_withdraw"},
    {EXJournalListSceneKey::internalTransfer, "internalTransfer_action_History", "assets_action_transfer",
     "assets_action_internalTransfer"},
};

HistoryTexts historyTextsOf(EXJournalListSceneKey scene) {
    for (const auto& texts : kHistoryTexts)
        if (texts.scene == scene) return texts;
    // Empty strings, not null pointers: the helpers below turn these fields into std::string,
    // which must not be built from null.
    return {scene, "", "", ""};
}

std::string titleKeyOf(EXJournalListSceneKey scene) {
    return historyTextsOf(scene).title;
}

std::string rowTitleKeyOf(EXJournalListSceneKey scene) {
    return historyTextsOf(scene).rowTitle;
}

// The kind the detail screen shows for a record of this list.
std::string detailSceneKeyOf(EXJournalListSceneKey scene) {
    return historyTextsOf(scene).detailScene;
}
}  // namespace

EXChargeHistoryCell::EXChargeHistoryCell(const std::string& identifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, identifier),
      titleLabel(walletLabel(Keelbase::ThemeFont::HeadRegular(), Keelbase::ThemeLabel::colorLite())),
      arrowImg(platform::UIImageView::create()),
      line(platform::UIView::create()) {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    // A starting text; cellForRowAtIndexPath replaces it with the title of the list's own kind.
    titleLabel->setText(localized("assets_action_withdraw"));
    const auto small = Keelbase::UIFontEx::regular(12);
    const auto big = Keelbase::UIFontEx::regular(14);
    const auto titleColor = Keelbase::UIColorEx().named("text2");
    const auto valueColor = Keelbase::UIColorEx().named("text1");
    leftTitleLabel = walletLabel(small, titleColor);
    middleTitleLabel = walletLabel(small, titleColor);
    rightTitleLabel = walletLabel(small, titleColor);
    leftValueLabel = walletLabel(big, valueColor);
    middleValueLabel = walletLabel(big, valueColor);
    rightValueLabel = walletLabel(big, valueColor);
    leftTitleLabel->setText(localized("charge_text_date"));
    middleTitleLabel->setText(localized("charge_text_volume"));
    rightTitleLabel->setText(localized("contract_text_type"));
    line->setBackgroundColor(Keelbase::UIColorEx().named("fill4"));
    auto root = contentView();
    // All views join the content view before any constraint is made, because constraints between
    // siblings need a common parent.
    for (const auto& v : std::initializer_list<platform::UIViewPtr>{titleLabel, arrowImg, leftTitleLabel,
                                                                    leftValueLabel, middleTitleLabel, middleValueLabel,
                                                                    rightTitleLabel, rightValueLabel, line})
        root->addSubview(v);
    // The 42 points are two side margins of 16 and two column gaps of 5. On a 375 point screen a
    // is 333: the columns start at 16, 120.9 and 235.79, and the last ends at 359, which is 16
    // short of the edge. The shares 0.30, 0.33 and 0.37 must keep adding up to 1.
    const auto a = platform::UIScreen::mainScreen().bounds().size.width - 42;
    constraints::makeConstraints(titleLabel,
                                 [&](ConstraintMaker& make) { make.top().left().equalToSuperview().offset(16); });
    constraints::makeConstraints(arrowImg, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        // Centred on the title and not on the row, so the arrow stays beside the title when a long
        // value makes the row taller.
        make.centerY().equalTo(constraints::of(titleLabel).centerY());
    });
    struct Column {
        std::shared_ptr<platform::UILabel> title, value;
        platform::CGFloat left, width;
        platform::NSTextAlignment align;
    };
    const std::vector<Column> columns{
        {leftTitleLabel, leftValueLabel, 16, a * 0.30f, platform::NSTextAlignment::left},
        {middleTitleLabel, middleValueLabel, 16 + a * 0.30f + 5, a * 0.33f, platform::NSTextAlignment::center},
        {rightTitleLabel, rightValueLabel, 16 + a * 0.63f + 10, a * 0.37f, platform::NSTextAlignment::right}};
    for (const auto& c : columns) {
        c.title->setTextAlignment(c.align);
        c.value->setTextAlignment(c.align);
        // Zero means no limit on lines, so a long date or amount wraps and is not cut.
        c.value->setNumberOfLines(0);
        // The row is measured before it is laid out: wrap at the column's width.
        c.value->setPreferredMaxLayoutWidth(c.width);
        // Title, caption and value hang from each other from top to bottom. Automatic row height
        // is worked out from this chain, so a break in it would leave the row without a proper
        // height.
        constraints::makeConstraints(c.title, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(titleLabel).bottom()).offset(10);
            make.left().equalToSuperview().offset(c.left);
            make.width().equalTo(c.width);
        });
        constraints::makeConstraints(c.value, [&](ConstraintMaker& make) {
            make.top().equalTo(constraints::of(c.title).bottom()).offset(5);
            make.left().right().equalTo(c.title);
            // Every value keeps 16 points above the bottom; the tallest sets
            // the row, the others stay at their own height under their titles.
            make.bottom().lessThanOrEqualTo(root).offset(-16);
        });
    }
    constraints::makeConstraints(line, [&](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(0.5);
    });
}

// Fills the three values and leaves titleLabel to the caller, since the title depends on the list
// and not on the record.
void EXChargeHistoryCell::configure(const FinanceItem& item) {
    leftValueLabel->setText(item.createdAtTime);
    // A missing amount stays blank and is not passed to the number formatter.
    middleValueLabel->setText(item.amount.empty() ? std::string()
                                                  : formatCoinAmount(item.coinSymbol, true, false, 0, false,
                                                                     item.amount, Keelbase::AmountSign::nonNegative));
    rightValueLabel->setText(item.status_text);
}

EXChargeHistoryVc::EXChargeHistoryVc() : filter(EXFilterView::create()), historyTable(platform::UITableView::create()) {
    // The cells draw their own bottom line, so the table's separators are turned off.
    historyTable->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
}

// Made once and kept. The bar is given historyTable, which the constructor has already created,
// and shared_from_this, so the screen must be held by a shared_ptr by the first call.
std::shared_ptr<EXNavigation> EXChargeHistoryVc::navigation() {
    if (!navigation_) {
        navigation_ =
            EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, historyTable, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXChargeHistoryVc::largeTitleValueChanged(platform::CGFloat height) {
    // The constraint does not exist until viewDidLoad has made it; a height reported before then
    // is dropped.
    if (topConstraint_) topConstraint_->updateOffset(height);
}

void EXChargeHistoryVc::viewDidLoad() {
    BaseVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXChargeHistoryVc>(shared_from_this());
    std::weak_ptr<EXChargeHistoryVc> weak = self;
    auto bar = navigation();
    const auto key = titleKeyOf(historyScene);
    // A scene missing from the table of texts has an empty key, which gives an empty title and is
    // not looked up.
    bar->middleTitle()->setText(key.empty() ? std::string() : localized(key));
    bar->setRightItems({"screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    // The bar is kept by the screen and keeps this closure, so a strong capture would be a cycle.
    bar->rightItemCallback = [weak](int) {
        if (auto s = weak.lock()) s->showFilter();
    };
    bar->filter = filter;
    historyTable->setBackgroundColor(Keelbase::ThemeView::bg());
    // Rows size themselves: a date that wraps makes its row taller.
    historyTable->rowHeight = platform::UITableViewAutomaticDimension;
    // A first guess at the row height, used for rows that have not been measured yet.
    historyTable->estimatedRowHeight = 90;
    historyTable->registerCell(EXChargeHistoryCell::kIdentifier,
                               [](const std::string& id) -> platform::UITableViewCellPtr {
                                   return std::make_shared<EXChargeHistoryCell>(id);
                               });
    historyTable->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    historyTable->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    view()->addSubview(historyTable);
    // Added after the table, so the bar is drawn over rows that scroll beneath it.
    view()->addSubview(bar);
    constraints::makeConstraints(bar, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(bar->fullHeight());
    });
    // The top edge is made in a call of its own, so front() is sure to be the constraint that
    // largeTitleValueChanged moves. The other three edges stay fixed and are made apart from it.
    topConstraint_ = constraints::makeConstraints(historyTable, [&](ConstraintMaker& make) {
                         make.top().equalToSuperview().offset(bar->fullHeight());
                     }).front();
    constraints::makeConstraints(historyTable,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    // Large title while the list rests at its top; the bar sizes itself.
    bar->setNavtype(NavType::list);
    // Runs after topConstraint_ is set and the table is in place. Pulls reach loadPage through the
    // weak pointer, so the table does not keep the screen alive.
    Keelbase::attachPagerPulls(*historyTable, weak, &EXChargeHistoryVc::loadPage);
    // Both list callbacks are set here, ahead of the first load, which viewWillAppear starts. They
    // are weak because the view model belongs to the screen.
    vm->list.onRows = [weak] {
        if (auto self = weak.lock()) self->historyTable->reloadData();
    };
    vm->list.onSettled = [weak] {
        if (auto self = weak.lock()) Keelbase::settlePagerPulls(*self->historyTable, self->pages);
    };
    exEmptyDataSet(*historyTable, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(0)}};
    });
}

// Loads from the start at each appearance, the first one and a return from a detail alike, which
// is why viewDidLoad starts no load itself.
void EXChargeHistoryVc::viewWillAppear(bool animated) {
    BaseVC::viewWillAppear(animated);
    loadPage(true);
}

// Appearing, pulling and confirming a filter all come through here; true starts again at the first
// page and false asks for more.
void EXChargeHistoryVc::loadPage(bool fromStart) {
    vm->load(fromStart);
}

void EXChargeHistoryVc::showFilter() {
    // A second tap while the panel is open does nothing, so values being edited are not
    // overwritten by the stored ones.
    if (filter->isShow) return;
    filter->delegate = std::static_pointer_cast<EXChargeHistoryVc>(shared_from_this());
    // The panel opens with the last confirmed values. They and the delegate are set before show,
    // so the panel has both when it appears.
    filter->filterParams = filterParam;
    // The second argument adds 44 points to the status bar height: a height of 47 gives 91.
    filter->show(0, Keelbase::getStatusHeight2() + 44);
}

std::vector<EXFilterDataModelPtr> EXChargeHistoryVc::filterDataSource() {
    return {EXFilterDataModel::dateRange("startTime", "endTime", localized("charge_text_date"))};
}

void EXChargeHistoryVc::filterConfirmWithParams(const FilterParams& params) {
    // Stored first, so the next opening of the panel starts from these values. The list then
    // begins again at the first page, as rows loaded for the old dates do not belong with the new
    // ones.
    filterParam = params;
    loadPage(true);
}

platform::UITableViewCellPtr EXChargeHistoryVc::cellForRowAtIndexPath(platform::UITableView& table,
                                                                      const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXChargeHistoryCell>(
        table.dequeueReusableCell(EXChargeHistoryCell::kIdentifier, indexPath));
    // A row outside the loaded records still returns a cell, because the table needs one, but it
    // is not filled.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= pages.rows.size()) return cell;
    cell->configure(pages.rows[static_cast<std::size_t>(indexPath.row)]);
    const auto key = rowTitleKeyOf(historyScene);
    cell->titleLabel->setText(key.empty() ? std::string() : localized(key));
    return cell;
}

void EXChargeHistoryVc::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // The sign is tested here because the cast would turn -1 into a huge unsigned number;
    // openDetail checks the upper end.
    if (indexPath.row >= 0) openDetail(static_cast<std::size_t>(indexPath.row));
}

void EXChargeHistoryVc::openDetail(std::size_t row) {
    if (row >= pages.rows.size()) return;
    auto nav = navigationController();
    if (!nav) return;
    // A reference, so the scene text set below is written into the stored row itself. It has to be
    // set before the record is given to the detail screen.
    auto& item = pages.rows[row];
    const auto key = detailSceneKeyOf(historyScene);
    // An empty key, as otctransfer has, gives an empty text.
    item.transactionScene = key.empty() ? std::string() : localized(key);
    auto detail = EXJournalAccountDetailVc::create();
    detail->financeItem = item;
    // The raw scene value identifies the kind for the detail screen, while transactionScene holds
    // the localized words.
    detail->sceneKey = std::string(rawValue(historyScene));
    nav->pushViewController(detail, true);
}

}  // namespace Tradehall
