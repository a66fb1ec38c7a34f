/*
 * Builds the task centre screen: a banner with an optional sign-in panel, a pinned bar of tabs and
 * one task list per tab. The controller and its views share one view model; requests go out
 * through it, and its two subjects bring back the answered or failed endpoint, whose name decides
 * what is refreshed. Views read the loaded data from the view model, not from the event. The
 * paging view asks the main view for header sizes and lists, so the header's frame must be right
 * before a reload. Signing in takes two round trips: the sign request, then a fresh home record
 * that triggers the alert.
 */
#include "tradehall/rewards/EXTaskCenterViewController.hpp"

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/ui/EXPagingView.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/rewards/EXMyRewardsViewController.hpp"
#include "tradehall/rewards/EXSignSuccessAlertView.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;
using Keelbase::UIFontEx;

std::shared_ptr<platform::UIColor> centreColor(const char* key) {
    return Keelbase::UIColorEx().named(key);
}

}  // namespace

// --- Segment bar ---

const std::shared_ptr<segmentedtitle::SegmentedTitleView>& EXTaskCenterSegmentView::segmentedView() {
    // Built on first use, because both onCreate and the main view's setup of the tab titles need
    // it; later calls return the same view.
    if (!segmentedView_) {
        segmentedView_ = segmentedtitle::SegmentedTitleView::create({0, 0, Keelbase::Device_W(), 44});
        segmentedView_->contentEdgeInsetLeft = 16;
        segmentedView_->setIndicators({lineIndicatorLienView()});
    }
    return segmentedView_;
}

const std::shared_ptr<segmentedtitle::SegmentedIndicatorLineView>& EXTaskCenterSegmentView::lineIndicatorLienView() {
    if (!line_) {
        line_ = segmentedtitle::SegmentedIndicatorLineView::make<segmentedtitle::SegmentedIndicatorLineView>();
        line_->indicatorWidth = 20;
        line_->indicatorHeight = 3;
        line_->indicatorColor = centreColor("text1");
    }
    return line_;
}

void EXTaskCenterSegmentView::onCreate() {
    setBackgroundColor(centreColor("fill2"));
    addSubview(segmentedView());
    constraints::makeConstraints(segmentedView(), [&](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalToSuperview();
    });
}

// --- Header ---

std::string EXTaskCenterHeaderView::placeholderName() {
    // Looks for "zh" anywhere in the language text, so "zh-Hans" picks the Chinese banner; a
    // language without it gets the English one.
    return Keelbase::LanguageHandler::priviatePhoneLanguage().find("zh") != std::string::npos ? "task_banner_zh"
                                                                                              : "task_banner_en";
}

// Puts the banner at the top and the sign-in panel 20 points below it, inset 16 at each side. The
// frame passed in sets the height the paging view will read, so it must be updated when the panel
// appears.
std::shared_ptr<EXTaskCenterHeaderView> EXTaskCenterHeaderView::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXTaskCenterHeaderView>();
    header->setFrame(frame);
    header->bannerView = platform::UIImageView::create();
    header->bannerView->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    // Aspect fill can draw past the view's edges; clipping keeps the picture out of the panel
    // below.
    header->bannerView->setClipsToBounds(true);
    header->bannerView->setImage(Keelbase::UIImageTheme::themeImageNamed(placeholderName()));
    header->signMainview = EXTaskSIgnMainView::create();
    // Hidden until a home record with signSwitch 1 arrives; refreshHeader then shows it.
    header->signMainview->setHidden(true);
    header->addSubview(header->bannerView);
    header->addSubview(header->signMainview);
    constraints::makeConstraints(header->bannerView, [&](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(kBannerHeight);
    });
    constraints::makeConstraints(header->signMainview, [&](ConstraintMaker& make) {
        // This gap is one of the two 20s added in headerHeight; change them together.
        make.top().equalTo(constraints::of(header->bannerView).bottom()).offset(20);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.height().equalTo(EXTaskSIgnMainView::panelHeight());
    });
    return header;
}

void EXTaskCenterHeaderView::setBannerUrl(std::optional<std::string> url) {
    bannerUrl = std::move(url);
    // The address is stored in each case, but loading needs "http" at position 0, which "https"
    // also satisfies. With no address, or an empty one, the picture already shown stays.
    if (!bannerUrl || bannerUrl->rfind("http", 0) != 0) return;
    Keelbase::loadRemoteImage(*bannerView, *bannerUrl, Keelbase::UIImageTheme::themeImageNamed(placeholderName()));
}

// --- Main view ---

EXTaskCenterMainView::EXTaskCenterMainView(std::shared_ptr<EXTaskViewModel> model) : vm(std::move(model)) {
    // Title order has to match taskTypes: tab i shows lists[i], and nothing else ties a title to
    // its list.
    titles = {LanguageTools::getString("rewardCenter_text16"), LanguageTools::getString("rewardCenter_text17"),
              LanguageTools::getString("rewardCenter_text18")};
}

std::shared_ptr<EXTaskCenterMainView> EXTaskCenterMainView::initWithViewModel(
    const std::shared_ptr<EXTaskViewModel>& vm) {
    return EXView::create<EXTaskCenterMainView>(vm);
}

const std::shared_ptr<EXTaskCenterHeaderView>& EXTaskCenterMainView::pagingHeader() {
    // Starts at the height without the panel, the same answer headerHeight gives while no home
    // record is loaded.
    if (!pagingHeader_)
        pagingHeader_ = EXTaskCenterHeaderView::create({0, 0, Keelbase::Device_W(), kHeaderWithoutPanel});
    return pagingHeader_;
}

const std::shared_ptr<Swap::EXPagingView>& EXTaskCenterMainView::pagingView() {
    if (!pagingView_) {
        // shared_from_this needs an owner, so this getter must not be called from the constructor;
        // onCreate is the first use inside this class.
        auto self = std::static_pointer_cast<EXTaskCenterMainView>(shared_from_this());
        pagingView_ = Swap::EXPagingView::create(std::static_pointer_cast<segmentedtitle::PagingViewDelegate>(self));
        pagingView_->setBackgroundColor(centreColor("fill2"));
        pagingView_->mainTableView()->setBackgroundColor(centreColor("fill2"));
        // The refresh block is kept by a table inside this view. A strong pointer in it would form
        // a cycle and keep the view alive.
        std::weak_ptr<EXTaskCenterMainView> weak = self;
        refresh::setHeader(*pagingView_->mainTableView(),
                           refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                               if (auto view = weak.lock()) view->reloadAll();
                           }));
    }
    return pagingView_;
}

const std::shared_ptr<segmentedtitle::SegmentedTitleDataSource>& EXTaskCenterMainView::dataSource() {
    if (!dataSource_) {
        dataSource_ = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
        // A copy: changing the main view's titles after this point would not change the tabs. The
        // paging view's list count is also taken from this copy.
        dataSource_->titles = titles;
        dataSource_->titleNormalColor = centreColor("text2");
        dataSource_->titleSelectedColor = centreColor("text1");
        dataSource_->titleNormalFont = UIFontEx::regular(14);
        dataSource_->titleSelectedFont = UIFontEx::medium(14);
    }
    return dataSource_;
}

const std::shared_ptr<EXTaskCenterSegmentView>& EXTaskCenterMainView::secionHeader() {
    if (!secionHeader_) {
        secionHeader_ = EXView::create<EXTaskCenterSegmentView>(platform::CGRect{0, 0, Keelbase::Device_W(), 44});
        // The data source has to be set before reloadData, which builds the tabs from it.
        secionHeader_->segmentedView()->setDataSource(dataSource());
        secionHeader_->segmentedView()->reloadData();
    }
    return secionHeader_;
}

void EXTaskCenterMainView::onCreate() {
    addSubview(pagingView());
    constraints::makeConstraints(pagingView(), [&](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    buildLists();
}

void EXTaskCenterMainView::buildLists() {
    // Clearing first makes a second call replace the lists rather than append to them, which would
    // break the match between tab and list index.
    lists.clear();
    for (const auto type : taskTypes) {
        auto list = EXTaskListView::initWithViewModel(vm);
        // The views are created alike and differ only by this type, which tells each one which
        // tasks are its own.
        list->taskType = type;
        lists.push_back(list);
    }
    // Joins the tab bar to the paged lists, so that a tap and a swipe move together. Both views
    // are built here if they do not exist yet.
    secionHeader()->segmentedView()->setListContainer(pagingView()->listContainerView());
}

// With the panel, the height is banner, panel and a 20 point gap above and below the panel. A
// banner of 150 and a panel of 200 would give 390.
double EXTaskCenterMainView::headerHeight() const {
    const bool panel = vm && vm->taskHome && vm->taskHome->signSwitch == 1;
    return panel ? EXTaskCenterHeaderView::kBannerHeight + EXTaskSIgnMainView::panelHeight() + 20 + 20
                 : kHeaderWithoutPanel;
}

// Brings the header in line with the loaded home record. It also works with no record: the banner
// address is then empty, the panel hidden and the height the one without a panel.
void EXTaskCenterMainView::refreshHeader() {
    const auto& header = pagingHeader();
    const bool panel = vm && vm->taskHome && vm->taskHome->signSwitch == 1;
    std::optional<std::string> banner;
    if (vm && vm->taskHome) {
        // The theme is read on each call, so a theme change reaches the banner at the next refresh
        // of the header.
        const bool dark = Keelbase::EXTheme::current() == Keelbase::EXTheme::dark();
        banner = dark ? vm->taskHome->nightBannerImageH5Url : vm->taskHome->bannerImageH5Url;
    }
    header->setBannerUrl(banner);
    if (panel) {
        // `panel` is true only when the home record exists, which is what makes this access valid;
        // signInInfo itself may still be empty.
        header->signMainview->signModel = vm->taskHome->signInInfo;
        header->signMainview->reloadSignInfo();
    }
    auto frame = header->frame();
    frame.size.height = headerHeight();
    header->setFrame(frame);
    header->signMainview->setHidden(!panel);
    // Comes last: the reload makes the paging view ask for the header height again, and that
    // answer is read from the frame set above.
    pagingView()->reloadData();
}

void EXTaskCenterMainView::reloadAll() {
    if (!vm) return;
    // false marks this as a plain reload, so its answer does not bring up the sign-in alert.
    vm->requestTaskHome(false);
    for (const auto type : allTaskTypes()) vm->requestTaskList(type);
}

void EXTaskCenterMainView::endRefreshing() {
    // Does nothing when the table has no refresh header, so it can be called after each answer,
    // pulled down or not.
    if (auto header = refresh::header(*pagingView()->mainTableView())) header->endRefreshing();
}

std::shared_ptr<platform::UIView> EXTaskCenterMainView::tableHeaderViewInPagingView(segmentedtitle::PagingView&) {
    return pagingHeader();
}

platform::CGFloat EXTaskCenterMainView::tableHeaderViewHeightInPagingView(segmentedtitle::PagingView&) {
    // The cast drops the fraction: a height of 390.6 is reported as 390.
    return static_cast<int>(pagingHeader()->frame().size.height);
}

std::shared_ptr<platform::UIView> EXTaskCenterMainView::viewForPinSectionHeaderInPagingView(
    segmentedtitle::PagingView&) {
    return secionHeader();
}

platform::CGFloat EXTaskCenterMainView::heightForPinSectionHeaderInPagingView(segmentedtitle::PagingView&) {
    return static_cast<int>(secionHeader()->frame().size.height);
}

int EXTaskCenterMainView::numberOfListsInPagingView(segmentedtitle::PagingView&) {
    // Counts titles, not list views. initListAtIndex checks the index against `lists`, so a title
    // without a list gets nullptr.
    return static_cast<int>(dataSource()->titles.size());
}

std::shared_ptr<segmentedtitle::ListContainerList> EXTaskCenterMainView::initListAtIndex(segmentedtitle::PagingView&,
                                                                                         int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lists.size()) return nullptr;
    return lists[static_cast<std::size_t>(index)];
}

// --- Controller ---

EXTaskCenterViewController::~EXTaskCenterViewController() = default;

// Builds the view on first use and wires the panel's sign button to the daily sign request. The
// controller owns the view that keeps this callback, so the callback holds the controller weakly
// to avoid a cycle.
const std::shared_ptr<EXTaskCenterMainView>& EXTaskCenterViewController::mainView() {
    if (!mainView_) {
        mainView_ = EXTaskCenterMainView::initWithViewModel(vm);
        std::weak_ptr<EXTaskCenterViewController> weak =
            std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this());
        mainView_->pagingHeader()->signMainview->doSignCallBack = [weak] {
            if (auto self = weak.lock()) self->vm->requestSignDaily();
        };
    }
    return mainView_;
}

void EXTaskCenterViewController::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    // Opened while a collection's outcome is unknown: held, and said so.
    (void)vm->collectAction();
    configUI();
    requestAll();
    subEvent();
    platform::NotificationCenter::defaultCenter().addObserver<EXTaskCenterViewController>(
        std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this()), "EXLoginSuccess",
        [](EXTaskCenterViewController& self, const platform::Notification&) { self.logSuccess(); });
}

// Asks for the home record and one list per task type. It touches no view; the screen changes when
// the answers arrive in subEvent.
void EXTaskCenterViewController::requestAll() {
    vm->requestTaskHome(false);
    for (const auto type : allTaskTypes()) vm->requestTaskList(type);
}

void EXTaskCenterViewController::configUI() {
    configNav();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void EXTaskCenterViewController::configNav() {
    setNavtype(NavType::listtitle);
    setLastVC(false);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    navCustomView()->middleTitle()->setText(LanguageTools::getString("menus_rewardCenter"));
    rewardsButton = platform::UIButton::create();
    const auto title = LanguageTools::getString("myReward_text2");
    rewardsButton->setTitle(title, platform::UIControlStateNormal);
    // Set for the highlighted state too, so the text is the same while the button is pressed.
    rewardsButton->setTitle(title, platform::UIControlStateHighlighted);
    // The brand yellow is too faint on the bar; the bar's own text colour reads.
    rewardsButton->setTitleColor(centreColor("text1"), platform::UIControlStateNormal);
    rewardsButton->titleLabel()->setFont(UIFontEx::medium(14));
    std::weak_ptr<EXTaskCenterViewController> weak =
        std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this());
    // The controller keeps the button and the button keeps this handler, so a weak pointer is
    // needed here as well.
    rewardsButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->gotoRewardCenter();
        },
        platform::UIControlEventTouchUpInside);
    navCustomView()->setRightModule({rewardsButton}, 80, 19, false);
}

// Routes view model events to the screen. Example of a sign-in: the "signDaily" answer sends
// requestTaskHome(true); the "taskHome" answer carries signSuccessed true, which schedules the
// alert, ends the pull-down and refreshes the header. The alert therefore reads days that already
// include the new one. The subscriptions are held in bag_.
void EXTaskCenterViewController::subEvent() {
    std::weak_ptr<EXTaskCenterViewController> weak =
        std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this());
    bag_.insert(vm->wsEventSubject.subscribe([weak](const EXTaskCenterApiEndpoint& c) {
        auto self = weak.lock();
        if (!self) return;
        if (c.name == "taskHome") {
            // An absent flag counts as false, so only a home request made after signing in leads
            // to the alert.
            if (c.signSuccessed.value_or(false)) self->signSuccessAlert();
            self->mainView()->endRefreshing();
            self->mainView()->refreshHeader();
        } else if (c.name == "taskList") {
            self->mainView()->endRefreshing();
            // Reloads each list, whichever task type was answered; the event's `task` is not
            // looked at.
            for (const auto& list : self->mainView()->lists) list->tableView()->reloadData();
        } else if (c.name == "collectTaskRewards") {
            // The alert needs an explicit success, but the lists are asked for again either way,
            // since a refused collection can also mean that the shown status is out of date.
            if (c.success.value_or(false)) self->collectSuccessAlert();
            for (const auto type : allTaskTypes()) self->vm->requestTaskList(type);
        } else if (c.name == "signDaily") {
            self->vm->requestTaskHome(true);
        }
    }));
    // A failed request ends the pull-down; a failed money action reloads
    // what it concerns, since its outcome is not known.
    bag_.insert(vm->failedSubject.subscribe([weak](const EXTaskCenterApiEndpoint& c) {
        auto self = weak.lock();
        if (!self) return;
        self->mainView()->endRefreshing();
        // false here, as a failed request is no proof of a sign-in: the home record shows whether
        // the day counted, without an alert.
        if (c.name == "signDaily") self->vm->requestTaskHome(false);
        if (c.name == "collectTaskRewards")
            for (const auto type : allTaskTypes()) self->vm->requestTaskList(type);
    }));
}

// Runs on the "EXLoginSuccess" notification. What was loaded before the login may belong to no
// account, so the home record and the lists are requested again.
void EXTaskCenterViewController::logSuccess() {
    requestAll();
}

void EXTaskCenterViewController::signSuccessAlert() {
    std::weak_ptr<EXTaskCenterViewController> weak =
        std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this());
    // The alert is built when the delayed block runs, not when it is scheduled, so it shows the
    // home record as it stands then. If the controller is gone by that time, nothing is shown.
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        if (auto self = weak.lock()) self->buildSignSuccessAlert()->show();
    });
}

// Delayed in the same way as the sign-in alert; collectionReward is read when the block runs, so a
// newer result stored in the meantime would be the one shown.
void EXTaskCenterViewController::collectSuccessAlert() {
    std::weak_ptr<EXTaskCenterViewController> weak =
        std::static_pointer_cast<EXTaskCenterViewController>(shared_from_this());
    platform::DispatchQueue::main().asyncAfter(0.1, [weak] {
        if (auto self = weak.lock()) self->buildCollectSuccessAlert()->show();
    });
}

std::shared_ptr<EXSignSuccessAlertView> EXTaskCenterViewController::buildSignSuccessAlert() {
    auto alert = EXView::create<EXSignSuccessAlertView>(platform::CGRect{0, 0, Keelbase::Device_W(), 314});
    std::optional<EXSignShowInfo> last;
    if (vm->taskHome && vm->taskHome->signInInfo) {
        const auto days = vm->taskHome->signInInfo->signShowInfos();
        // Signed days fill the strip from the start, so a search from the end finds the latest
        // one. With three days and the first two signed, day 3 is skipped and day 2 is taken.
        for (auto it = days.rbegin(); it != days.rend(); ++it) {
            if (it->hasSigned) {
                last = *it;
                break;
            }
        }
    }
    // Empty when there is no sign-in record or no day is signed; the alert is still built and gets
    // nullopt.
    alert->setSignItem(last);
    return alert;
}

std::shared_ptr<EXSignSuccessAlertView> EXTaskCenterViewController::buildCollectSuccessAlert() {
    auto alert = EXView::create<EXSignSuccessAlertView>(platform::CGRect{0, 0, Keelbase::Device_W(), 314});
    EXSignShowInfo info;
    // Without a stored result the alert shows "0" and no coin instead of failing.
    info.amount = vm->collectionReward ? vm->collectionReward->receiveAmount : "0";
    info.coin = vm->collectionReward ? vm->collectionReward->rewardCoin : "";
    // A collection belongs to no sign-in day; days count from 1, so "0" cannot be mistaken for
    // one.
    info.index = "0";
    info.successDes = LanguageTools::getString("rewardCenter_text37");
    alert->setSignItem(info);
    return alert;
}

// Opens the user's rewards. With no navigation controller it returns before the login check, so no
// login is presented either.
void EXTaskCenterViewController::gotoRewardCenter() {
    auto navigation = navigationController();
    if (!navigation) return;
    // The rewards are an account's own: a visitor logs in first, as for a task.
    if (!savedLoginToken()) return BusinessTools::presentLogin("");
    auto rewards = EXMyRewardsViewController::create();
    // Handed over before the push, so the new screen starts with the home record already loaded
    // here.
    rewards->rewardCenterVm->taskHome = vm->taskHome;
    navigation->pushViewController(rewards, true);
}

}  // namespace Tradehall
