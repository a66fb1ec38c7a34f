/*
 * Builds the loan records screen of one margin pair: a two-title menu above a container with a
 * page of current and a page of finished borrowings. A page asks its list object for rows once its
 * view loads, and that object's callbacks reload the table and stop the spinners. A tapped title
 * moves the container, the container reports the page it shows, and the report restyles the menu,
 * so a tap and a swipe end in the same place. The pair and the starting tab must be set before the
 * screen's view loads, as they are read there.
 */
#include "tradehall/margin/EXLeverLoanListVC.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/screens/EXListBar.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"

namespace Tradehall {

namespace {

std::string loanListUpper(std::string text) {
    // The character is taken as unsigned because toupper is undefined for negative values other
    // than EOF. "btcusdt" becomes "BTCUSDT".
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

void styleLoanTitle(platform::UIButton& button, bool chosen) {
    button.titleLabel()->setFont(chosen ? Keelbase::ThemeFont::H1Bold() : Keelbase::ThemeFont::HeadMedium());
    button.setTitleColor(chosen ? Keelbase::ThemeLabel::colorLite() : Keelbase::ThemeLabel::colorMedium(),
                         platform::UIControlStateNormal);
}

}  // namespace

// Menu.

std::shared_ptr<EXLoanListMenu> EXLoanListMenu::create(platform::CGRect frame) {
    auto menu = std::make_shared<EXLoanListMenu>();
    menu->setFrame(frame);
    // Building waits until the shared pointer exists, since it calls shared_from_this, which
    // cannot work inside the constructor.
    menu->build();
    return menu;
}

void EXLoanListMenu::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    // The menu owns its buttons and they own their handlers, so a strong capture here would keep
    // the menu alive for good.
    std::weak_ptr<EXLoanListMenu> weak = std::static_pointer_cast<EXLoanListMenu>(shared_from_this());
    const auto make = [&](const char* key, bool chosen) {
        auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
        styleLoanTitle(*button, chosen);
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto menu = weak.lock()) menu->onTitleBtnSelcted(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
        addSubview(button);
        return button;
    };
    currentBtn = make("leverage_current_borrow", true);
    historyBtn = make("leverage_history_borrow", false);
}

void EXLoanListMenu::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const double h = bounds().size.height;
    currentBtn->sizeToFit();
    historyBtn->sizeToFit();
    const double currentWidth = currentBtn->frame().size.width;
    currentBtn->setFrame({15, 0, currentWidth, h});
    // The second title starts 16 points after the first: with a first title 80 wide it sits at 15
    // + 80 + 16 = 111. Both were sized just above, as their widths change with the chosen font.
    historyBtn->setFrame({15 + currentWidth + 16, 0, historyBtn->frame().size.width, h});
}

void EXLoanListMenu::onTitleBtnSelcted(const platform::UIButton& sender) {
    int index = -1;
    if (&sender == currentBtn.get()) index = 0;
    if (&sender == historyBtn.get()) index = 1;
    if (index < 0) return;
    // A tap only reports the index. The titles keep their style until the container shows the page
    // and selectPage is called.
    if (onMenuCallback) onMenuCallback(index);
}

void EXLoanListMenu::selectPage(int index) {
    if (index != 0 && index != 1) return;
    currentPage = index;
    styleLoanTitle(*currentBtn, index == 0);
    styleLoanTitle(*historyBtn, index == 1);
    // The chosen title has another font and so another width; a new layout pass moves the second
    // title to fit.
    setNeedsLayout();
}

// One tab.

void EXBorrowListPage::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    setupTableView();
}

void EXBorrowListPage::setupTableView() {
    tableView = plainListTable();
    // The loan cell lays its rows out by hand to its own height: the list gives each that height.
    tableView->rowHeight = EXCoinBorrowRecordCell::kHeight;
    tableView->estimatedRowHeight = EXCoinBorrowRecordCell::kHeight;
    view()->addSubview(tableView);
    constraints::makeConstraints(tableView,
                                 [](constraints::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    auto self = std::static_pointer_cast<EXBorrowListPage>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    EXBaseCell::registerIn<EXCoinBorrowRecordCell>(*tableView);
    std::weak_ptr<EXBorrowListPage> weak = self;
    refresh::setHeader(*tableView, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
        if (auto page = weak.lock()) page->refresh();
    }));
    // Load-more exists for finished borrowings alone; the current ones come as a single page.
    if (isHistory()) {
        refresh::setFooter(*tableView,
                           refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                               if (auto page = weak.lock()) page->loadBorrowRecords();
                           }));
    }
    // The first load runs after the table, its data source and its spinners are in place, so a
    // reply finds a table to reload.
    loadBorrowRecords();
    exEmptyDataSet(*tableView, [] {
        return Keelbase::EXEmptyDataSetAttributes{
            {Keelbase::EXEmptyDataSetAttributeKeyType::verticalOffset, platform::CGFloat(-110)}};
    });
}

void EXBorrowListPage::endRefresh() {
    if (!tableView) return;
    // A reply does not tell whether a pull or load-more asked for it, so both spinners are
    // stopped. The current tab has no footer, hence the check.
    if (auto footer = refresh::footer(*tableView)) footer->endRefreshing();
    if (auto header = refresh::header(*tableView)) header->endRefreshing();
}

platform::UITableViewCellPtr EXBorrowListPage::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXCoinBorrowRecordCell>(
        table.dequeueReusableCell(Keelbase::EXReusableView<EXCoinBorrowRecordCell>::reuseIdentifier(), indexPath));
    // Cells are reused, so the type, presenter and callback are set again each time one is handed
    // out.
    cell->type = isHistory() ? EXCoinBorrowType::history : EXCoinBorrowType::record;
    cell->presenter = weak_from_this();
    cell->configureTitles();
    std::weak_ptr<EXBorrowListPage> weak = std::static_pointer_cast<EXBorrowListPage>(shared_from_this());
    cell->returnSuccessBlock = [weak] {
        auto page = weak.lock();
        if (!page || !page->tableView) return;
        // After a repayment the list is reloaded by starting the header's spinner, which runs the
        // same block as a pull and so begins at page 1 again.
        if (auto header = refresh::header(*page->tableView)) header->beginRefreshing();
    };
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The rows can be replaced after the table last counted them, so an index past the end leaves
    // the cell without new figures instead of reading out of bounds.
    if (row < rows().size()) cell->configure(rows()[row]);
    return cell;
}

void EXBorrowListPage::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto nav = navigationController();
    if (row >= rows().size() || !nav) return;
    auto detail = EXBorrowRecordDetailVc::create();
    detail->id = rows()[row]->id;
    nav->pushViewController(detail, true);
}

void EXCurrentBorrowVc::refresh() {
    // This is a reference to the list object's own page, so the load that follows asks for page 1.
    page = 1;
    loadBorrowRecords();
}

void EXBorrowListPage::bindList(EXLeverRecordsVm& list) {
    // Every load calls this, but the callbacks are set once: onEnded is assigned last and marks
    // the list as bound. A list that arrives with its own onEnded is left untouched.
    if (list.onEnded) return;
    std::weak_ptr<EXBorrowListPage> weak = std::static_pointer_cast<EXBorrowListPage>(shared_from_this());
    list.onRows = [weak] {
        auto screen = weak.lock();
        if (screen && screen->tableView) screen->tableView->reloadData();
    };
    list.onEnded = [weak] {
        if (auto screen = weak.lock()) screen->endRefresh();
    };
}

void EXCurrentBorrowVc::loadBorrowRecords() {
    // Binding comes before asking, so that the reply has callbacks to run.
    bindList(*vm);
    vm->loadBorrowRecords(loanListUpper(coinMapName));
}

void EXHistoryBorrowVc::refresh() {
    // The held rows are not cleared here, so they stay on screen while page 1 is asked for.
    pages.page = 1;
    loadBorrowRecords();
}

void EXHistoryBorrowVc::loadBorrowRecords() {
    bindList(*vm);
    vm->loadBorrowRecords(loanListUpper(coinMapName));
}

// Container.

std::shared_ptr<EXNavigation> EXLeverLoanListVC::navigation() {
    // Created on first use and then kept, so later calls get the same bar that was added to the
    // view.
    if (!navigation_) {
        navigation_ = EXNavigation::create("", Keelbase::ThemeLabel::colorLite(), 18, nullptr, shared_from_this(), false);
        navigation_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return navigation_;
}

void EXLeverLoanListVC::viewDidLoad() {
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->addSubview(navigation());
    setupPages();
}

void EXLeverLoanListVC::setupPages() {
    currentVc = EXCurrentBorrowVc::create();
    // The pair must be set before the page's view loads, because loading the view already sends
    // the first request.
    currentVc->coinMapName = coinMapName;
    historyVc = EXHistoryBorrowVc::create();
    historyVc->coinMapName = coinMapName;
    addChildViewController(currentVc);
    addChildViewController(historyVc);
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    const double top = EXAppUIDefines::navigationHeight();
    std::weak_ptr<EXLeverLoanListVC> weak = std::static_pointer_cast<EXLeverLoanListVC>(shared_from_this());
    pageTitleView = EXLoanListMenu::create({0, top, screen.width, 36});
    pageTitleView->currentPage = currentIdx;
    // The screen owns the menu, which owns this callback, so the screen is held weakly. The
    // container is made further down, hence the check for it.
    pageTitleView->onMenuCallback = [weak](int index) {
        auto self = weak.lock();
        if (!self || !self->pageContentView) return;
        self->currentIdx = index;
        self->pageContentView->didClickSelectedItemAt(index);
    };
    view()->addSubview(pageTitleView);
    for (const auto& page : std::initializer_list<std::shared_ptr<EXBorrowListPage>>{currentVc, historyVc}) {
        const int index = page == currentVc ? 0 : 1;
        page->onListShown = [weak, index] {
            if (auto self = weak.lock()) self->pageShown(index);
        };
    }
    pageContentView = segmentedtitle::ListContainerView::create(
        std::static_pointer_cast<segmentedtitle::ListContainerDataSource>(
            std::static_pointer_cast<EXLeverLoanListVC>(shared_from_this())));
    // The list takes what the bar and the 36-point menu leave: with a screen 800 high and a bar of
    // 88 it starts at 124 and is 676 high.
    pageContentView->setFrame({0, top + 36, screen.width, screen.height - top - 36});
    pageContentView->setBackgroundColor(Keelbase::ThemeView::bg());
    // The starting tab is given before reloadData, so that the container opens on it.
    pageContentView->setDefaultSelectedIndex(currentIdx);
    view()->addSubview(pageContentView);
    pageContentView->reloadData();
    // The menu is built with the first title chosen, so only a start on the second tab needs
    // restyling.
    if (currentIdx == 1) pageTitleView->selectPage(1);
}

void EXLeverLoanListVC::pageShown(int index) {
    // Taps and swipes both arrive here, which keeps the stored index and the chosen title in step
    // with the visible page.
    currentIdx = index;
    if (pageTitleView) pageTitleView->selectPage(index);
}

std::shared_ptr<segmentedtitle::ListContainerList> EXLeverLoanListVC::initListAt(segmentedtitle::ListContainerView&,
                                                                                int index) {
    // The container gets the pages made in setupPages, so they must exist before it first reloads.
    // An index outside the two tabs gets no page.
    if (index == 0) return currentVc;
    if (index == 1) return historyVc;
    return nullptr;
}

}  // namespace Tradehall
