/*
 * Draws the staking history as a list of cards and turns pulls, taps and confirmed filters into
 * requests on the view model. A request goes to `vm`, its reply lands in the view model's vectors,
 * `onPage` reloads the table, and the row methods read those vectors back, choosing one by
 * `postInfoType`. A confirmed filter stores its parameters, restarts the paging and sets the kind
 * before it asks again. The refresh footer is ended by the reply, by a failure, or at once when no
 * page is left.
 */
#include "tradehall/staking/EXPosHistoryVC.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/staking/EXPosHomeModels.hpp"
#include "tradehall/staking/EXPosIncomeVC.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string historyText(const char* key) {
    return LanguageTools::getString(key);
}

// An income or a rate earned is never below zero: one that is, or is no
// figure, draws "--".
std::string earnedFigure(const std::string& raw) {
    return Keelbase::amountOrNoValue(raw, Keelbase::AmountSign::nonNegative, Keelbase::decimalNumberWithDouble(raw));
}

// Looks the key up without adding it; a field the filter left out reads as an empty string, the
// same value the first request sends for coin and dates.
std::string historyParam(const FilterParams& params, const char* key) {
    const auto it = params.find(key);
    return it == params.end() ? std::string() : it->second;
}

// `value` is the kind that `postInfoType` is later compared with, so it has to stay "3" for
// projects; `text` is only what the user reads.
EXFilterItemPtr historyChoice(const std::string& text, const std::string& value) {
    auto item = EXFilterItem::create();
    item->text = text;
    item->valueKey = value;
    return item;
}

// `right` picks the alignment: titles stand on the left, values on the right. Value labels leave
// `text` out, since a bind method fills them for each row.
std::shared_ptr<platform::UILabel> historyLabel(std::shared_ptr<platform::UIFont> font,
                                                std::shared_ptr<platform::UIColor> color, bool right,
                                                const std::string& text = {}) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setTextAlignment(right ? platform::NSTextAlignment::right : platform::NSTextAlignment::left);
    label->setText(text);
    return label;
}

}  // namespace

// --- Row ---

void EXHistoryCell::onCreate() {
    // Builds the views once per cell; the bind methods then only change texts, the arrow and one
    // offset, so a reused cell needs no new layout.
    const auto medium = Keelbase::ThemeLabel::colorMedium();
    const auto lite = Keelbase::ThemeLabel::colorLite();
    coinName = historyLabel(Keelbase::ThemeFont::H3Bold(), lite, false, "x");
    status = historyLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, true);
    timeLabel =
        historyLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, false, historyText("pos_string_lockBeginTime"));
    timeDetail = historyLabel(Keelbase::ThemeFont::BodyRegular(), lite, true);
    loackNumberTitle =
        historyLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, false, historyText("pos_string_lockNumber"));
    lockNumber = historyLabel(Keelbase::ThemeFont::BodyRegular(), lite, true);
    willIncomeTitle =
        historyLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, false, historyText("pos_string_interestRate"));
    gainRate = historyLabel(Keelbase::ThemeFont::BodyRegular(), lite, true);
    currentTitle =
        historyLabel(Keelbase::ThemeFont::SecondaryRegular(), medium, false, historyText("pos_string_currentEran"));
    currentIncome = historyLabel(Keelbase::ThemeFont::BodyRegular(), lite, true);
    arrow = platform::UIImageView::create();
    arrow->setImage(Keelbase::UIImageTheme::themeImageNamed("home_enter"));
    arrow->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    arrow->setHidden(true);
    auto card = platform::UIView::create();
    card->setBackgroundColor(Keelbase::ThemeView::bg());
    contentView()->addSubview(card);
    constraints::makeConstraints(card, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.top().bottom().equalToSuperview();
    });
    // The views join the card before any of them is constrained, because constraints between them
    // need a common ancestor.
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{
             coinName, status, timeLabel, timeDetail, loackNumberTitle, lockNumber, willIncomeTitle, gainRate,
             currentTitle, currentIncome, arrow})
        card->addSubview(v);
    constraints::makeConstraints(coinName, [&](ConstraintMaker& make) {
        make.left().equalTo(card).offset(15);
        make.top().equalTo(card).offset(15);
    });
    constraints::makeConstraints(status, [&](ConstraintMaker& make) {
        make.right().equalTo(card).offset(-15);
        make.centerY().equalTo(coinName);
    });
    // Each title hangs 10 points under the one before it, starting from the coin name; `above`
    // moves down a line at the end of each pass.
    std::shared_ptr<platform::UIView> above = coinName;
    const std::pair<std::shared_ptr<platform::UILabel>, std::shared_ptr<platform::UILabel>> lines[] = {
        {timeLabel, timeDetail},
        {loackNumberTitle, lockNumber},
        {willIncomeTitle, gainRate},
        {currentTitle, currentIncome}};
    for (const auto& [left, right] : lines) {
        constraints::makeConstraints(left, [&](ConstraintMaker& make) {
            make.left().equalTo(card).offset(15);
            make.top().equalTo(constraints::of(above).bottom()).offset(10);
        });
        // The last value is left out here because its right edge differs by kind and needs a
        // constraint of its own that can be changed later.
        if (right != currentIncome) {
            constraints::makeConstraints(right, [&, &left = left](ConstraintMaker& make) {
                make.right().equalTo(card).offset(-15);
                make.centerY().equalTo(left);
            });
        }
        above = left;
    }
    // The single constraint made here is kept as a handle for the bind methods. The -10 holds only
    // until the first bind, which sets -25 or -15.
    incomeRight_ = constraints::makeConstraints(currentIncome, [&](ConstraintMaker& make) {
                       make.right().equalTo(card).offset(-10);
                   }).front();
    constraints::makeConstraints(currentIncome, [&](ConstraintMaker& make) { make.centerY().equalTo(currentTitle); });
    constraints::makeConstraints(arrow, [&](ConstraintMaker& make) {
        make.right().equalTo(card).offset(-8);
        make.centerY().equalTo(currentTitle);
        make.width().height().equalTo(14);
    });
}

// Fills the card for a locked project. Titles are written again as well as values, because a
// reused cell may still carry the texts of an earning.
void EXHistoryCell::bindProject(const EXPosHistoryItem& item) {
    arrow->setHidden(false);
    // Makes room for the arrow: it is 14 wide and ends 8 from the card's edge, so it starts at 22,
    // and a figure ending at 25 clears it by 3 points.
    incomeRight_->updateOffset(-25);
    coinName->setText(item.baseCoin);
    status->setText(posStateText(item.projectStatus));
    timeLabel->setText(historyText("pos_string_lockBeginTime"));
    timeDetail->setText(item.ltime);
    loackNumberTitle->setText(historyText("pos_string_lockNumber"));
    lockNumber->setText(Keelbase::figureAsRead(item.totalAmount, Keelbase::AmountSign::nonNegative));
    willIncomeTitle->setText(historyText("pos_string_interestRate"));
    gainRate->setText(Keelbase::withPercentSign(earnedFigure(item.gainRate)));
    currentTitle->setText(historyText("pos_string_currentEran"));
    currentIncome->setText(earnedFigure(item.totalUserGainAmount));
}

// Fills the same labels for one earning, with other titles over them. Whatever `bindProject` sets
// has to be set here too, or a reused cell would show a project's leftovers.
void EXHistoryCell::bindPosition(const EXPosPositionHistoryItem& item) {
    arrow->setHidden(true);
    // Without the arrow the figure goes back to 15 from the edge, in line with the values above
    // it.
    incomeRight_->updateOffset(-15);
    coinName->setText(item.baseCoin);
    // An earning has no state to show; the blank clears the one a project may have left in this
    // cell.
    status->setText("");
    timeLabel->setText(historyText("pos_string_dateEran"));
    timeDetail->setText(item.revenueTime);
    loackNumberTitle->setText(historyText("pos_string_principal"));
    lockNumber->setText(Keelbase::figureAsRead(item.baseAmount, Keelbase::AmountSign::nonNegative));
    willIncomeTitle->setText(historyText("pos_string_interestRate"));
    gainRate->setText(Keelbase::withPercentSign(earnedFigure(item.gainRate)));
    currentTitle->setText(historyText("pos_string_earnNumber"));
    currentIncome->setText(earnedFigure(item.gainAmount));
}

// --- Screen ---

std::shared_ptr<EXNavigation> EXPosHistoryVC::navigation() {
    // The bar is handed `tableView` as it stands at the call, so the table has to be created
    // before the bar is first asked for.
    return listBarFor(navigation_, tableView, shared_from_this());
}

void EXPosHistoryVC::largeTitleValueChanged(platform::CGFloat height) {
    // The height takes the place of the table's starting top offset. Before `viewDidLoad` there is
    // no constraint to move, and the call does nothing.
    if (top_) top_->updateOffset(height);
}

void EXPosHistoryVC::viewDidLoad() {
    // The order matters: table first, then the callbacks, data source and delegate, then the bar
    // that needs the table, and the first request after them, so that a reply finds everything in
    // place.
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = platform::UITableView::create();
    tableView->setBackgroundColor(Keelbase::ThemeNav::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->registerCell("EXHistoryCell", [](const std::string& id) {
        return platform::UITableViewCellPtr(
            EXBaseCell::create<EXHistoryCell>(platform::UITableViewCellStyle::defaultStyle, id));
    });
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [&](ConstraintMaker& make) { make.left().right().bottom().equalToSuperview(); });
    // The top edge is constrained apart from the other three so that its handle can be kept for
    // `largeTitleValueChanged`.
    top_ = constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
               make.top().equalToSuperview().offset(Keelbase::getStatusHeight2() + 106);
           }).front();
    // The footer and the view model are both held by this screen, so their blocks take a weak
    // pointer; a strong one would form a cycle and keep the screen alive after it is closed.
    std::weak_ptr<EXPosHistoryVC> weak = std::static_pointer_cast<EXPosHistoryVC>(shared_from_this());
    refresh::setFooter(*tableView, refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
        if (auto self = weak.lock()) self->loadMoreData();
    }));
    // By the time this runs the view model has already stored the rows, so the table can be
    // reloaded directly. The footer is ended after the reload.
    vm->onPage = [weak](bool wasLoadMore) {
        auto self = weak.lock();
        if (!self) return;
        self->showPage(wasLoadMore);
        self->endFooter(wasLoadMore);
    };
    // A next page that did not come: its pull ends, to be tried again.
    vm->onFailed = [weak](bool wasLoadMore) {
        auto self = weak.lock();
        if (self) self->endFooter(wasLoadMore);
    };
    auto self = weak.lock();
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    setupNavigation();
    // Asks for page 1 without coin or dates. The kind is the view model's starting "1", so the
    // screen opens on the position income.
    requestHistory("", "", "");
    exEmptyDataSet(*tableView);
}

void EXPosHistoryVC::setupNavigation() {
    auto bar = navigation();
    bar->middleTitle()->setText(EXPosDetailServer::shared().tipMine);
    bar->setRightItems({"screening"}, true, Keelbase::ThemeLabel::colorMedium(), false);
    // The guard is needed because `back()` on an empty vector is undefined.
    if (!bar->rightItems().empty()) Keelbase::setEnlargeEdgeWithTop(*bar->rightItems().back(), 10, 60, 10, 20);
    std::weak_ptr<EXPosHistoryVC> weak = std::static_pointer_cast<EXPosHistoryVC>(shared_from_this());
    // The index is ignored, as the bar is given just one right item.
    bar->rightItemCallback = [weak](int) {
        if (auto self = weak.lock()) self->openFilter();
    };
    bar->filter = filter;
    view()->addSubview(bar);
    bar->setNavtype(NavType::list);
}

// Works as a toggle: a second tap on the button closes an open filter and leaves `filterData` as
// it was.
void EXPosHistoryVC::openFilter() {
    if (filter->isShow) {
        filter->dismiss();
        return;
    }
    // The filter's texts come with a reply: before one it does not open.
    if (!currentTypeModel) return;
    // The delegate and the last confirmed parameters are set before `show`, so the filter opens
    // with them at hand.
    filter->delegate = std::static_pointer_cast<EXPosHistoryVC>(shared_from_this());
    filter->filterParams = filterData;
    filter->show(0, Keelbase::getStatusHeight2() + 54);
}

void EXPosHistoryVC::requestHistory(const std::string& coin, const std::string& strTime, const std::string& entTime) {
    // Page number and kind are not arguments: the view model reads its own `currentPage` and
    // `postInfoType`, so a caller has to set those first.
    vm->requestHistory(coin, strTime, entTime);
}

void EXPosHistoryVC::showPage(bool wasLoadMore) {
    tableView->reloadData();
    // A new first page starts at its top, not where the longer list was left.
    if (!wasLoadMore) tableView->setContentOffset({0, 0});
}

void EXPosHistoryVC::endFooter(bool wasLoadMore) {
    // A first page has no pull waiting on it, so only a next page ends the footer.
    if (!wasLoadMore) return;
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
}

// Sends the same coin and dates as the first page, since the new rows are appended to that list
// and have to come from the same selection.
void EXPosHistoryVC::loadMoreData() {
    const auto more = vm->loadMore(historyParam(filterData, "baseCoin"), historyParam(filterData, "strTime"),
                                   historyParam(filterData, "entTime"));
    // For `sent` and `busy` a request is out, and its reply or failure ends the footer. For `none`
    // no callback will come, so the footer is ended here and marked as having no more data.
    if (more != EXPosHistoryVm::More::none) return;
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshingWithNoMoreData();
}

// Describes the filter's three fields. The keys given here are the ones `reloadByFilter` and
// `loadMoreData` look up, so a key renamed in one place has to be renamed in the others.
std::vector<EXFilterDataModelPtr> EXPosHistoryVC::filterDataSource() {
    auto kind = EXFilterDataModel::create();
    kind->leftKey = "projectType";
    kind->filterType = AppFilterStyle::fold;
    // `openFilter` waits for a reply, so the texts are normally there. For a call before that, the
    // title is blank and the two choices fall back to localised texts.
    kind->title = currentTypeModel ? currentTypeModel->tipStatus : std::string();
    const std::string lock = currentTypeModel ? currentTypeModel->tipLock : historyText("pos_string_posLock");
    const std::string normal = currentTypeModel ? currentTypeModel->tipNormal : historyText("pos_string_postionLock");
    kind->items = {historyChoice(lock, "3"), historyChoice(normal, "1")};
    auto coin =
        EXFilterDataModel::inputFilter("baseCoin", historyText("pos_string_coinName"), "filter_input_coinsymbol",
                                       std::string("cny"), platform::UIKeyboardType::defaultType);
    // One date field fills two parameters, the start under "strTime" and the end under "entTime".
    auto dates = EXFilterDataModel::dateRange("strTime", "entTime", historyText("charge_text_date"));
    return {kind, coin, dates};
}

void EXPosHistoryVC::filterConfirmWithParams(const FilterParams& params) {
    filterData = params;
    // A confirmed filter is a new first page, whatever page was still coming.
    vm->restart();
    // A next page still out is dropped once the new request starts, and a dropped reply calls
    // nothing back, so its spinner has to be stopped here. The "no more data" mark belongs to the
    // old list and is cleared too.
    if (auto footer = refresh::footer(*tableView)) {
        footer->endRefreshing();
        footer->resetNoMoreData();
    }
    reloadByFilter();
}

void EXPosHistoryVC::reloadByFilter() {
    // Without a kind nothing is requested, and the list on screen stays.
    if (filterData.empty() || !filterData.contains("projectType")) return;
    // `postInfoType` refers to the view model's field, so this assignment sets the kind that the
    // request below reads.
    postInfoType = historyParam(filterData, "projectType");
    requestHistory(historyParam(filterData, "baseCoin"), historyParam(filterData, "strTime"),
                   historyParam(filterData, "entTime"));
}

int EXPosHistoryVC::numberOfRowsInSection(platform::UITableView&, int) {
    // The choice of vector has to match `cellForRowAtIndexPath`; counting one and reading the
    // other would make `at` throw. Any kind but "3" counts as position income.
    return static_cast<int>(postInfoType == "3" ? dataSouceProtocol.size() : dataSoucePostion.size());
}

platform::UITableViewCellPtr EXPosHistoryVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                   const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXHistoryCell>(table.dequeueReusableCell("EXHistoryCell", indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (postInfoType == "3") {
        cell->bindProject(dataSouceProtocol.at(row));
    } else {
        cell->bindPosition(dataSoucePostion.at(row));
    }
    return cell;
}

void EXPosHistoryVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    // Only a locked project has an income list to open; a tap on an earning does nothing.
    if (postInfoType != "3") return;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Checked because the subscript below does not test its range.
    if (row >= dataSouceProtocol.size()) return;
    auto income = EXPosIncomeVC::create();
    // The income screen gets its rows from the project already loaded, set before the push.
    income->dataSouce = dataSouceProtocol[row].userGainList;
    if (auto navigation = navigationController()) navigation->pushViewController(income, true);
}

}  // namespace Tradehall
