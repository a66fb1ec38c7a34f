/*
 * Builds the screen that lists past card purchases: a cell laid out in code, a table made on first
 * use, and an adapter through which the view model ends the pulls and reloads the rows.
 * viewDidLoad wires the table, attaches the pulls and then starts the header, and ask passes a
 * load on to the view model's loadPayHistory together with the adapter. Replies land in the view
 * model's payHistoryData, which the data source methods read directly, so the screen keeps no copy
 * of the rows. The adapter holds the screen weakly, so a reply that outlives the screen touches
 * nothing.
 */
#include "tradehall/cardbuy/EXCrditCardPayHistoryViewController.hpp"

#include <tuple>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/base/EXReusableView.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/MillisText.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

// Sets font and colour only; the texts come later, when setCriditRecord fills the cell.
std::shared_ptr<platform::UILabel> historyLabel(const platform::UIFontPtr& font,
                                                std::shared_ptr<platform::UIColor> color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    label->setTextColor(std::move(color));
    return label;
}

}  // namespace

// --- Cell ---

void EXCrefitPayhistoryCell::setUpView() {
    // This colour holds just until a record arrives, because setCriditRecord sets the side label's
    // colour again.
    sideLabel = historyLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeState::fail());
    coinLabel = historyLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    timeLabel = historyLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    statusLabel = historyLabel(Keelbase::ThemeFont::SecondaryMedium(), Keelbase::ThemeLabel::colorMedium());
    line = platform::UIView::create();
    line->setBackgroundColor(Keelbase::ThemeView::seperator());
    using Swap::EXShorizontalThreeLabelView;
    using Swap::EXShorizontalThreeLabelViewUser;
    firstTitleRow = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::cell);
    firstValueRow = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::cell);
    secondTitleRow = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::cell);
    secondValueRow = EXShorizontalThreeLabelView::create(EXShorizontalThreeLabelViewUser::cell);
    for (const auto& row : {firstTitleRow, secondTitleRow})
        row->config(Keelbase::ThemeLabel::colorDark(), Keelbase::ThemeFont::MinimumRegular());
    for (const auto& row : {firstValueRow, secondValueRow})
        row->config(Keelbase::ThemeLabel::colorMedium(), Keelbase::ThemeFont::BodyRegular());
    const auto& content = contentView();
    // The views join the content view before any constraint is made, since the constraints refer
    // to the superview and to sibling views and so need a common ancestor.
    for (const auto& view :
         std::vector<std::shared_ptr<platform::UIView>>{sideLabel, coinLabel, timeLabel, statusLabel, firstTitleRow,
                                                        firstValueRow, secondTitleRow, secondValueRow, line})
        content->addSubview(view);
    constraints::makeConstraints(sideLabel, [](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(18);
        make.left().equalToSuperview().offset(15);
        make.height().equalTo(16);
    });
    // Coin and time labels hang in a chain to the right of the side label, so a longer side text
    // pushes both along. Only the side label has a fixed vertical place; the rest of the top line
    // centres on it, directly or through the coin label.
    constraints::makeConstraints(coinLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(sideLabel).right()).offset(5);
        make.centerY().equalTo(sideLabel);
    });
    constraints::makeConstraints(timeLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(coinLabel).right()).offset(6);
        make.centerY().equalTo(coinLabel);
    });
    constraints::makeConstraints(statusLabel, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-14);
        make.centerY().equalTo(coinLabel);
    });
    // Entries are view, view above, gap and height, in order from top to bottom. With the side
    // label ending at 18 + 16 = 34, the rows end at 62, 85, 112 and 135, which leaves 12 of the
    // cell's 147 points below, the last one for the line. A change to a gap or height here has to
    // be matched in kHeight.
    const std::array<std::tuple<std::shared_ptr<platform::UIView>, std::shared_ptr<platform::UIView>, double, double>,
                     4>
        rows{{{firstTitleRow, sideLabel, 16, 12},
              {firstValueRow, firstTitleRow, 9, 14},
              {secondTitleRow, firstValueRow, 15, 12},
              {secondValueRow, secondTitleRow, 9, 14}}};
    for (const auto& [row, above, gap, height] : rows) {
        // The bindings are captured through initialisers because C++17 does not let a lambda
        // capture structured bindings directly.
        constraints::makeConstraints(row, [&, &above = above, &gap = gap, &height = height](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().equalTo(constraints::of(above).bottom()).offset(gap);
            make.height().equalTo(height);
        });
    }
    constraints::makeConstraints(line, [](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
}

// The text goes through secondsOfMillisText, whose missing result leads to an empty label instead
// of a wrong date.
std::string EXCrefitPayhistoryCell::timeText(const std::string& ctime) {
    if (ctime.empty()) return {};
    const auto seconds = secondsOfMillisText(ctime);
    if (!seconds) return {};
    // A history page writes row after row in one pattern: keep the day's text.
    thread_local platform::CurrentDateFormatter formatter{"MM/dd HH:mm"};
    // The formatter is built once per thread, at the first readable time, and later cells reuse it
    // without a lock.
    return formatter.string(*seconds);
}

// The record is moved into the cell first, and the texts are then read from that stored copy, as
// the argument no longer holds it. Without a record no label is written.
void EXCrefitPayhistoryCell::setCriditRecord(std::optional<EXPayRecord> record) {
    criditRecord_ = std::move(record);
    if (!criditRecord_) return;
    const auto& r = *criditRecord_;
    // Every record is a purchase here; `side` is not read.
    sideLabel->setText(LanguageTools::getString("contract_action_buy"));
    sideLabel->setTextColor(Keelbase::ThemekLine::up());
    coinLabel->setText(r.coinSymbol);
    timeLabel->setText(timeText(r.ctime));
    statusLabel->setText(r.status_text);
    // The titles stand over the values set next, column by column: price in the paying currency,
    // volume in the bought coin, total in the paying currency. With payCoin USD and coinSymbol BTC
    // they end in (USD), (BTC) and (USD). Reorder both calls together.
    firstTitleRow->setData(LanguageTools::getString("quick_buy_coin_text2") + "(" + r.payCoin + ")",
                           LanguageTools::getString("quick_buy_coin_text3") + "(" + r.coinSymbol + ")",
                           LanguageTools::getString("quick_buy_coin_text4") + "(" + r.payCoin + ")");
    // The price alone goes through the paying currency's precision; volume and total are shown as
    // the record gives them.
    firstValueRow->setData(formatByCoinPrecision(r.payCoin, true, true, r.price, Keelbase::AmountSign::nonNegative),
                           r.volume, r.totalPrice);
    // The empty middle text keeps the order number in the left column and the name in the right
    // one, in the titles and the values alike.
    secondTitleRow->setData(LanguageTools::getString("quick_buy_coin_text5"), "",
                            LanguageTools::getString("quick_buy_coin_text6"));
    secondValueRow->setData(r.sequence, "", r.realName);
}

// --- Screen ---

// The list's side of the paging: its pulls and its rows.
class EXCrditCardPayHistoryViewController::Paging : public EXPayHistoryTable {
public:
    // The screen owns this object through paging_, so a strong pointer back would form a cycle and
    // keep both alive.
    explicit Paging(std::weak_ptr<EXCrditCardPayHistoryViewController> screen) : screen_(std::move(screen)) {}
    // The outcome of the first page is shown before the header stops, and the header may be
    // absent, so it is checked by itself.
    void endHeaderRefreshing(bool firstPageLost) override {
        if (auto table = tableOf()) {
            Keelbase::showFirstPageLoad(*table, firstPageLost);
            if (auto header = refresh::header(*table)) header->endRefreshing();
        }
    }
    // The view model calls this after a first page too, so the footer's end state follows the
    // newest answer and not just pulls for more.
    void endFooterRefreshing(bool noMoreData) override {
        auto table = tableOf();
        auto footer = table ? refresh::footer(*table) : nullptr;
        if (!footer) return;
        if (noMoreData) {
            footer->endRefreshingWithNoMoreData();
        } else {
            footer->endRefreshing();
        }
    }
    void reloadData() override {
        if (auto table = tableOf()) table->reloadData();
    }

private:
    // Locks the screen for the length of the call and gives null once it is gone; the callers
    // above test for that.
    std::shared_ptr<platform::UITableView> tableOf() const {
        auto screen = screen_.lock();
        return screen ? screen->tableView() : nullptr;
    }
    std::weak_ptr<EXCrditCardPayHistoryViewController> screen_;
};

// Creates the table on the first call and returns the same one afterwards, so the callers need no
// set-up order among themselves.
const std::shared_ptr<platform::UITableView>& EXCrditCardPayHistoryViewController::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        tableView_->setBackgroundColor(Keelbase::ThemeView::bg());
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        // The height is fixed, so rows are not measured from their constraints; it has to agree
        // with the layout in setUpView.
        tableView_->rowHeight = EXCrefitPayhistoryCell::kHeight;
        tableView_->showsVerticalScrollIndicator = false;
        // viewDidLoad already keeps the table's bottom edge above the safe area, so an automatic
        // inset would add to that space.
        tableView_->contentInsetAdjustmentBehavior = platform::UIScrollViewContentInsetAdjustmentBehavior::never;
        // cellForRowAtIndexPath dequeues with this same identifier and casts to this cell type, so
        // the registration and the lookup must change together.
        const auto identifier = Keelbase::EXReusableView<EXCrefitPayhistoryCell>::reuseIdentifier();
        tableView_->registerCell(identifier, [](const std::string& id) {
            return platform::UITableViewCellPtr(Swap::EXBaseTableViewCell::create<EXCrefitPayhistoryCell>(id));
        });
    }
    return tableView_;
}

void EXCrditCardPayHistoryViewController::setNavCustomV() {
    setNavtype(NavType::list);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeNav::bg());
    navCustomView()->middleTitle()->setText(LanguageTools::getString("otc_text_myOrder"));
}

// The order matters: the base class loads first, the table gets its source and constraints, and
// the pulls are attached before the header is started. The object must be owned by a shared_ptr,
// as create arranges, because shared_from_this is used here.
void EXCrditCardPayHistoryViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    auto self = std::static_pointer_cast<EXCrditCardPayHistoryViewController>(shared_from_this());
    tableView()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    contentView()->addSubview(tableView());
    constraints::makeConstraints(tableView(), [](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalToSuperview().offset(-Keelbase::EXSafeAreaBottom());
    });
    exEmptyDataSet(*tableView(), [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(0)}};
    });
    configRefresh();
    // configRefresh has to run before this line, which takes the header for granted. Starting the
    // header shows the spinner for the first load, so getData is not called here as well.
    refresh::header(*tableView())->beginRefreshing();
}

// The adapter is made on the first load and reused. loadPayHistory keeps just a weak pointer to
// it, so paging_ is what keeps it alive until the reply.
void EXCrditCardPayHistoryViewController::ask(bool refresh) {
    if (!paging_)
        paging_ =
            std::make_shared<Paging>(std::static_pointer_cast<EXCrditCardPayHistoryViewController>(shared_from_this()));
    vm->loadPayHistory(refresh, paging_);
}

// The pulls get a weak pointer to the screen; the table belongs to the screen, and a strong one
// held by its pulls would close a cycle.
void EXCrditCardPayHistoryViewController::configRefresh() {
    std::weak_ptr<EXCrditCardPayHistoryViewController> weak =
        std::static_pointer_cast<EXCrditCardPayHistoryViewController>(shared_from_this());
    Keelbase::attachPagerPulls(*tableView(), weak, &EXCrditCardPayHistoryViewController::ask);
}

// Loads page 1 without a pull. It still ends the header when done, since ask(true) counts as a
// first page.
void EXCrditCardPayHistoryViewController::getData() {
    ask(true);
}

// A list that was not received and an empty one both give no rows. The section number is not used.
int EXCrditCardPayHistoryViewController::numberOfRowsInSection(platform::UITableView&, int) {
    const auto& list = vm->payHistoryData.orderList;
    return list ? static_cast<int>(list->size()) : 0;
}

platform::UITableViewCellPtr EXCrditCardPayHistoryViewController::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXCrefitPayhistoryCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXCrefitPayhistoryCell>::reuseIdentifier(), indexPath));
    const auto& list = vm->payHistoryData.orderList;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The list belongs to the view model and may have changed since the rows were counted, so the
    // index is checked again. Row 20 of a list now 20 long fails 20 < 20 and gets no record; a
    // negative row turns into a huge unsigned number and fails too.
    cell->setCriditRecord(list && row < list->size() ? std::optional<EXPayRecord>((*list)[row]) : std::nullopt);
    return cell;
}

}  // namespace Tradehall
