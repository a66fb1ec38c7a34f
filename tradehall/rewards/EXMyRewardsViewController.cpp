/*
 * Shows a person's rewards: a header with the total not yet withdrawn and a withdraw button, above
 * paged lists under a pinned title bar. The controller builds the main view on one view model and
 * calls reloadAll, which asks for the summary and the first page of each list. Replies come back
 * through the model's subjects, and handle picks by endpoint name which part to redraw. A
 * confirmed withdrawal travels from the header's callback to the model, and its success loads
 * everything again.
 */
#include "tradehall/rewards/EXMyRewardsViewController.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

std::shared_ptr<platform::UIColor> rewardsColor(const char* key) {
    return Keelbase::UIColorEx().named(key);
}

platform::NSTextAttributes rewardsAttributes(platform::UIFontPtr font, const char* colour) {
    platform::NSTextAttributes out;
    out.font = std::move(font);
    out.foregroundColor = rewardsColor(colour);
    return out;
}

}  // namespace

// --- Header ---

void EXRewardsHeaderView::onCreate() {
    titleLabel = platform::UILabel::create();
    titleLabel->setText(LanguageTools::getString("myReward_text3"));
    titleLabel->setFont(UIFontEx::medium(14));
    titleLabel->setTextColor(rewardsColor("text1"));
    amountLabel = platform::UILabel::create();
    amountLabel->setFont(UIFontEx::medium(16));
    amountLabel->setTextColor(rewardsColor("main1"));
    withdrawBtn = EXButton::create();
    withdrawBtn->setSelectStyle(EXButtonStyles::blueColor);
    withdrawBtn->setCornerRadius(16);
    withdrawBtn->setTitle(LanguageTools::getString("myReward_text6"), platform::UIControlStateNormal);
    // Stays off until updateContent has a home record to judge by, so an early tap does nothing.
    withdrawBtn->setEnabled(false);
    desLabel = platform::UILabel::create();
    desLabel->setFont(UIFontEx::medium(14));
    desLabel->setTextColor(rewardsColor("text1"));
    // The header starts at the height without a notice, so the label stays hidden until there is
    // something pending.
    desLabel->setHidden(true);
    addSubview(titleLabel);
    addSubview(amountLabel);
    addSubview(withdrawBtn);
    addSubview(desLabel);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(32);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(amountLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(4);
        make.height().equalTo(33);
        // The total ends 8 points before the button, so a long figure cannot run beneath it.
        make.right().equalTo(constraints::of(withdrawBtn).left()).offset(-8);
    });
    constraints::makeConstraints(withdrawBtn, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(43);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(32);
        make.width().equalTo(87);
    });
    // The total ends at 32 + 16 + 4 + 33 = 85 points, so the notice spans 93 to 111.
    // kHeightWithNotice has to leave room for that; a change to the offsets above moves it too.
    constraints::makeConstraints(desLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(constraints::of(amountLabel).bottom()).offset(8);
        make.height().equalTo(18);
        make.right().equalToSuperview().offset(-16);
    });
    // The header owns the button and the button keeps the handler; a strong pointer in it would
    // keep both alive for good.
    std::weak_ptr<EXRewardsHeaderView> weak = std::static_pointer_cast<EXRewardsHeaderView>(shared_from_this());
    withdrawBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickBtn();
        },
        platform::UIControlEventTouchUpInside);
}

bool EXRewardsHeaderView::withdrawAllowed(const std::optional<EXTaskHomeModel>& home, const std::string& pending) {
    // Without a home record, or with a switch value other than 1, withdrawing is off whatever is
    // pending.
    if (!home || home->withdrawSwitch != 1) return false;
    return pending.empty() || Swap::greaterThan(pending, "0");
}

void EXRewardsHeaderView::updateContent() {
    // Until the withdrawal info has arrived the figure counts as "0", which keeps the notice
    // hidden and the button off.
    const std::string pending = withDrawInfo ? withDrawInfo->leftWithdrawPendingUsdt : "0";
    // What a reply holds is drawn by the figure rule: "--" for a figure that is none.
    const auto pendingShown = Keelbase::figureAsRead(pending, Keelbase::AmountSign::nonNegative);
    const auto notice = Keelbase::formatWithArguments(LanguageTools::getString("myReward_text4"),
                                                      {pendingShown, LanguageTools::getString("assets_text_exchange")});
    // The part to emphasise is built from the same pendingShown that filled the notice, so the two
    // texts agree even when the figure is drawn as "--".
    desLabel->setAttributedText(Keelbase::attributeString(notice, pendingShown + " USDT",
                                                          rewardsAttributes(UIFontEx::medium(12), "text1"),
                                                          rewardsAttributes(UIFontEx::regular(12), "text2")));
    const std::string amount = unWithdrawal ? unWithdrawal->usdtAmount : "0";
    // The brand yellow reads too faintly on the page; a positive total stands out in the strongest text colour.
    const bool positive = Swap::greaterThan(amount, "0");
    const auto amountShown = Keelbase::figureAsRead(amount, Keelbase::AmountSign::nonNegative);
    amountLabel->setAttributedText(Keelbase::attributeString(
        amountShown + " USDT", amountShown, rewardsAttributes(UIFontEx::medium(28), positive ? "text1" : "text2"),
        rewardsAttributes(UIFontEx::regular(16), "text1")));
    // Hidden first and shown again below only for a figure above zero, so a notice left from an
    // earlier reply goes away once nothing is pending.
    desLabel->setHidden(true);
    withdrawBtn->setEnabled(withdrawAllowed(taskHome, pending));
    if (Swap::greaterThan(pending, "0")) desLabel->setHidden(false);
}

// Nothing is requested on the tap itself: the alert asks first, and only its confirm button goes
// on to doWithdrawCallback.
void EXRewardsHeaderView::clickBtn() {
    auto alert = Keelbase::EXCommonAlert::create();
    std::weak_ptr<EXRewardsHeaderView> weak = std::static_pointer_cast<EXRewardsHeaderView>(shared_from_this());
    alert->configAlert(nullptr, LanguageTools::getString("myReward_text6"), LanguageTools::getString("myReward_text8"),
                       true, LanguageTools::getString("common_text_btnCancel"),
                       LanguageTools::getString("common_text_btnConfirm"), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, [weak](Keelbase::BottomBtnType type) {
                           if (type != Keelbase::BottomBtnType::sure) return;
                           // The page may have been closed while the alert was still up; the
                           // confirmation is then dropped.
                           auto self = weak.lock();
                           if (self && self->doWithdrawCallback) self->doWithdrawCallback();
                       });
    EXAlert::showAlert(alert, 20, false);
}

// --- Main view ---

EXRewardMianView::EXRewardMianView(std::shared_ptr<EXTaskViewModel> model) : vm(std::move(model)) {
    // The pager matches a title to a list by index alone, so this order has to follow
    // allRewardTypes(), from which onCreate fills the lists.
    titles = {LanguageTools::getString("myReward_text11"), LanguageTools::getString("myReward_text12"),
              LanguageTools::getString("myReward_text13")};
}

std::shared_ptr<EXRewardMianView> EXRewardMianView::initWithViewModel(const std::shared_ptr<EXTaskViewModel>& vm) {
    return EXView::create<EXRewardMianView>(vm);
}

// Created on first use and the same view afterwards, so replies and the pager's delegate calls
// reach one header. It uses shared_from_this, so it must not be called from the constructor.
const std::shared_ptr<EXRewardsHeaderView>& EXRewardMianView::pagingHeader() {
    if (!pagingHeader_) {
        pagingHeader_ = EXView::create<EXRewardsHeaderView>(
            platform::CGRect{0, 0, Keelbase::Device_W(), EXRewardsHeaderView::kHeight});
        std::weak_ptr<EXRewardMianView> weak = std::static_pointer_cast<EXRewardMianView>(shared_from_this());
        pagingHeader_->doWithdrawCallback = [weak] {
            auto self = weak.lock();
            if (!self || !self->vm) return;
            // The withdrawal's money action holds it while it is out, and says
            // so while its outcome is unknown: the button keeps taking taps.
            self->vm->requestDoWithdraw();
        };
    }
    return pagingHeader_;
}

// Also created on first use, with this view as its delegate: the tableHeader, pinned header and
// list methods further down answer its questions. Like the header, it needs the view to be owned
// by a shared_ptr already.
const std::shared_ptr<Swap::EXPagingView>& EXRewardMianView::pagingView() {
    if (!pagingView_) {
        auto self = std::static_pointer_cast<EXRewardMianView>(shared_from_this());
        pagingView_ = Swap::EXPagingView::create(std::static_pointer_cast<segmentedtitle::PagingViewDelegate>(self));
        pagingView_->setBackgroundColor(rewardsColor("fill2"));
        pagingView_->mainTableView()->setBackgroundColor(rewardsColor("fill2"));
        std::weak_ptr<EXRewardMianView> weak = self;
        // The pull-down belongs to the pager's main table, not to a single list, so it reloads the
        // whole page and is ended on that same table.
        refresh::setHeader(*pagingView_->mainTableView(),
                           refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                               if (auto view = weak.lock()) view->reloadAll();
                           }));
    }
    return pagingView_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXRewardMianView::dataSource() {
    if (!dataSource_) {
        dataSource_ = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
        dataSource_->titles = titles;
        dataSource_->titleNormalColor = rewardsColor("text2");
        dataSource_->titleSelectedColor = rewardsColor("text1");
        dataSource_->titleNormalFont = UIFontEx::regular(14);
        dataSource_->titleSelectedFont = UIFontEx::medium(14);
        dataSource_->itemSpacing = 20;
        dataSource_->isItemSpacingAverageEnabled = false;
    }
    return dataSource_;
}

// The title bar kept in sight while a list scrolls. Its data source is set before reloadData,
// which has no titles to lay out otherwise.
const std::shared_ptr<EXTaskCenterSegmentView>& EXRewardMianView::secionHeader() {
    if (!secionHeader_) {
        secionHeader_ = EXView::create<EXTaskCenterSegmentView>(platform::CGRect{0, 0, Keelbase::Device_W(), 44});
        secionHeader_->segmentedView()->setDataSource(dataSource());
        secionHeader_->segmentedView()->reloadData();
    }
    return secionHeader_;
}

void EXRewardMianView::onCreate() {
    addSubview(pagingView());
    constraints::makeConstraints(pagingView(), [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // One list for each type, in the order of allRewardTypes(); finishLoad finds a list again by
    // that position. All share the one view model.
    for (const auto type : allRewardTypes()) {
        auto list = EXRewardListView::initWithViewModel(vm);
        list->rewadType = type;
        lists.push_back(list);
    }
    // Title bar and pager are given the same list container, so choosing a title and swiping
    // between lists act on the same pages.
    secionHeader()->segmentedView()->setListContainer(pagingView()->listContainerView());
    // Without a model the layout still stands, but nothing is subscribed or loaded.
    if (!vm) return;
    std::weak_ptr<EXRewardMianView> weak = std::static_pointer_cast<EXRewardMianView>(shared_from_this());
    // The bag holds the subscriptions as long as this view lives, and the weak pointer keeps the
    // model's subject from holding the view in turn.
    bag_.insert(vm->wsEventSubject.subscribe([weak](const EXTaskCenterApiEndpoint& c) {
        if (auto self = weak.lock()) self->handle(c);
    }));
    // A failed summary ends the pull-down too; a failed withdrawal whose
    // outcome is unknown reloads everything before it can be tried again.
    bag_.insert(vm->failedSubject.subscribe([weak](const EXTaskCenterApiEndpoint& c) {
        auto self = weak.lock();
        if (!self) return;
        // The endpoint is not looked at here: a failed list request ends the pull-down just as a
        // failed summary does.
        if (auto header = refresh::header(*self->pagingView()->mainTableView())) header->endRefreshing();
        if (c.name == "doWithdraw") self->reloadAll();
    }));
}

// Runs after the model has taken in a reply, so the data is read from the model and only the
// endpoint's name is used. A name not listed here changes nothing.
void EXRewardMianView::handle(const EXTaskCenterApiEndpoint& c) {
    if (c.name == "userRewardUnWithdraw") {
        // This one reply serves two places: the header's total and the rows of the first kind of
        // list.
        pagingHeader()->unWithdrawal = vm->userRewardUnWithdrawalData;
        pagingHeader()->updateContent();
        finishLoad(RewardType::waitTowithDraw);
    } else if (c.name == "userRewardRecords") {
        finishLoad(RewardType::rewadDetail);
    } else if (c.name == "userWithdrawRecords") {
        finishLoad(RewardType::WithDrawRecoad);
    } else if (c.name == "withdrawInfo") {
        resetFootersAndEndPull();
        // headerHeight reads the model, not the header's copy, so the height can be set before the
        // header is handed the new info.
        updateHeaderHeight();
        pagingHeader()->taskHome = vm->taskHome;
        pagingHeader()->withDrawInfo = vm->withdrawalInfo;
        pagingHeader()->updateContent();
    } else if (c.name == "doWithdraw") {
        EXAlert::showSuccess(LanguageTools::getString("myReward_text10"));
        // A withdrawal changes the total, the pending figure and the records alike, so all of them
        // are asked for again.
        reloadAll();
    }
}

// Used for the first load, the pull-down, and after a withdrawal that succeeded or failed. The
// page numbers go back to 1 before the requests, so that the model's paging starts over together
// with the lists.
void EXRewardMianView::reloadAll() {
    if (!vm) return;
    vm->unWithdrawalPage = 1;
    vm->withdrawalPage = 1;
    vm->rewardRecoardPage = 1;
    vm->requestWithdrawInfo();
    vm->requestUnWithdrawList(1, vm->pageSize);
    vm->requestRewardRecords(1, vm->pageSize);
    vm->requestWithdrawRecords(1, vm->pageSize);
}

void EXRewardMianView::finishLoad(RewardType type) {
    const auto& types = allRewardTypes();
    const auto index = static_cast<std::size_t>(std::find(types.begin(), types.end(), type) - types.begin());
    // A type that is not found gives an index past the end, and before onCreate there are no lists
    // at all; both end here.
    if (index >= lists.size()) return;
    const auto& page = lists[index];
    // The last page's own rows decide whether another may follow.
    const auto rows = vm ? vm->lastPageRows(type) : 0;
    // Without a model the rows count as 0 against a size of 20, so the footer is marked as
    // finished.
    const auto size = vm ? vm->pageSize : 20;
    if (auto footer = refresh::footer(*page->tableView())) {
        // With a page size of 20, 19 rows mark the end and 20 leave the footer ready to load more.
        // When the total is an exact multiple, one further page has to come back empty before the
        // end is known.
        if (static_cast<long long>(rows) < size)
            footer->endRefreshingWithNoMoreData();
        else
            footer->endRefreshing();
    }
    page->tableView()->reloadData();
}

void EXRewardMianView::resetFootersAndEndPull() {
    // An earlier load may have marked a list as complete; the mark is lifted so that the list can
    // page again after a reload.
    for (const auto& page : lists)
        if (auto footer = refresh::footer(*page->tableView())) footer->resetNoMoreData();
    if (auto header = refresh::header(*pagingView()->mainTableView())) header->endRefreshing();
}

// Applies the same test as the header's updateContent does for its notice, so the extra room and
// the label appear together. No model or no info counts as nothing pending. If one test changes,
// the other has to follow.
double EXRewardMianView::headerHeight() const {
    const bool pending = vm && vm->withdrawalInfo && Swap::greaterThan(vm->withdrawalInfo->leftWithdrawPendingUsdt, "0");
    return pending ? EXRewardsHeaderView::kHeightWithNotice : EXRewardsHeaderView::kHeight;
}

// The frame is set before the reload, because the pager asks for the height again and
// tableHeaderViewHeightInPagingView reads it from that frame.
void EXRewardMianView::updateHeaderHeight() {
    auto frame = pagingHeader()->frame();
    frame.size.height = headerHeight();
    pagingHeader()->setFrame(frame);
    pagingView()->reloadData();
}

std::shared_ptr<platform::UIView> EXRewardMianView::tableHeaderViewInPagingView(segmentedtitle::PagingView&) {
    return pagingHeader();
}

platform::CGFloat EXRewardMianView::tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) {
    // Cut to whole points: a height of 120.5 is reported as 120.
    return static_cast<int>(pagingHeader()->frame().size.height);
}

std::shared_ptr<platform::UIView> EXRewardMianView::viewForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return secionHeader();
}

platform::CGFloat EXRewardMianView::heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    // Reads the height given when the bar was created, 44, so changing it there is enough.
    return static_cast<int>(secionHeader()->frame().size.height);
}

// The count comes from the titles while the pages come from lists, so both need the same length.
int EXRewardMianView::numberOfListsInPagingView(segmentedtitle::PagingView&) {
    return static_cast<int>(titles.size());
}

std::shared_ptr<segmentedtitle::ListContainerList> EXRewardMianView::initListAtIndex(segmentedtitle::PagingView&,
                                                                                     int index) {
    // An index with no list behind it, such as -1 or one asked for before onCreate has filled
    // them, gives no page.
    if (index < 0 || static_cast<std::size_t>(index) >= lists.size()) return nullptr;
    return lists[static_cast<std::size_t>(index)];
}

// --- Controller ---

const std::shared_ptr<EXRewardMianView>& EXMyRewardsViewController::mainView() {
    // The model is passed on once, at the first call, so rewardCenterVm has to be set before
    // anything asks for the main view; a model set later would not reach it.
    if (!mainView_) mainView_ = EXRewardMianView::initWithViewModel(rewardCenterVm);
    return mainView_;
}

void EXMyRewardsViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Opened while a withdrawal's outcome is unknown: held, and said so.
    if (const auto& model = mainView()->vm) (void)model->withdrawAction();
    configView();
    // Loading starts after the view is in place, with the same call that later serves the
    // pull-down.
    mainView()->reloadAll();
}

void EXMyRewardsViewController::configView() {
    configNav();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) {
        make.top().left().right().equalTo(contentView());
        // The offset is negative to lift the bottom edge: an inset of 34 ends the page 34 points
        // above the content view's end.
        make.bottom().equalTo(contentView()).offset(-EXAppUIDefines::bottomSafeAreaInset());
    });
}

void EXMyRewardsViewController::configNav() {
    setNavtype(NavType::listtitle);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText(LanguageTools::getString("myReward_text2"));
}

}  // namespace Tradehall
