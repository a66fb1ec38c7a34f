/*
 * Shows two lists as side-by-side pages under a tab strip, with one controller serving both tables
 * and telling them apart by address. Loading sets up footers and pages, wires the tables, then
 * asks the view model for both lists; the first query also installs the view model's callbacks. An
 * answer marks its list as answered, reloads the table and drops the footer after the last page,
 * while a failure keeps the rows and offers the query again. Rows are read straight from the view
 * model's lists, and small helpers turn ids, accounts and times into cell texts.
 */
#include "tradehall/rewards/referral/EXInvitationDetailVC.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/segmentedtitle/SegmentedIndicator.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/rewards/referral/EXInvitationInfoTableViewCell.hpp"

namespace Tradehall {

namespace {

// The separator lies inside this height, on the strip's lower edge, and the pages take the room
// below it.
constexpr platform::CGFloat kTitleBarHeight = 46;

// The two lists side by side, one page each.
class EXInvitationPages : public platform::UIScrollView {
public:
    // Gives each table the full visible size, in the order the tables were added. With bounds 375
    // wide the first sits at x 0, the second at x 375, and the content becomes 750 wide.
    void layoutSubviews() override {
        platform::UIScrollView::layoutSubviews();
        const auto size = bounds().size;
        const auto& pages = subviews();
        int index = 0;
        for (const auto& page : pages) {
            // Subviews of another kind must not count as pages, or they would push index on and
            // leave a blank page.
            if (!std::dynamic_pointer_cast<platform::UITableView>(page)) continue;
            page->setFrame({size.width * index, 0, size.width, size.height});
            ++index;
        }
        // index now holds the number of tables, so paging ends at the last one.
        setContentSize({size.width * index, size.height});
    }
};

// An identifier of the exchange's that is none ("NaN", "1e400", "-1" where
// a UID or an account stands) draws "--": a UID is digits, an account a mail
// address or a phone number, masked or not. One not sent stays empty.
std::string uidText(const std::string& uid) {
    // all_of is true for an empty text, which is how an unsent UID passes through unchanged.
    // "12**89" passes too, while "1e400" stops at the 'e'. The characters are taken as unsigned
    // char because isdigit is undefined for negative values.
    const bool digits =
        std::all_of(uid.begin(), uid.end(), [](unsigned char c) { return std::isdigit(c) || c == '*'; });
    return digits ? uid : std::string(Keelbase::kNoAmount);
}

// An '@' anywhere is enough for a mail address. Anything else must look like a phone number: at
// least four digits, no characters but digits, '+', '*', '-' and space, and no leading minus. So
// "138****1234" with its seven digits is kept, while "-1" and "1e400" become the placeholder.
std::string accountText(const std::string& account) {
    if (account.empty() || account.find('@') != std::string::npos) return account;
    const auto digits = std::count_if(account.begin(), account.end(), [](unsigned char c) { return std::isdigit(c); });
    const bool phone = digits >= 4 &&
                       std::all_of(account.begin(), account.end(),
                                   [](unsigned char c) {
                                       // A '-' may separate groups inside a number; the test of
                                       // front() below rejects it as a sign. front() needs a
                                       // non-empty text, which the early return guarantees.
                                       return std::isdigit(c) || c == '+' || c == '*' || c == ' ' || (c == '-');
                                   }) &&
                       account.front() != '-';
    return phone ? account : std::string(Keelbase::kNoAmount);
}

// A time that was not sent leaves its column blank and skips the date conversion.
std::string invitationDay(const std::string& time) {
    return time.empty() ? std::string() : Keelbase::DateTools::strToTimeString(time, "yyyy-MM-dd");
}

}  // namespace

// Makes a new table at each call; the two accessors below keep one each. The cell class is
// registered here because cellForRowAtIndexPath dequeues by this identifier and casts the result
// without a check.
std::shared_ptr<platform::UITableView> EXInvitationDetailVC::getTableView() {
    auto table = platform::UITableView::create({}, platform::UITableViewStyle::plain);
    table->rowHeight = 36;
    // The cells draw their own hairline, so the table's separators would double it.
    table->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(Keelbase::ThemeView::bg());
    table->allowsSelection = false;
    table->registerClass<EXhorizontalThreeLabelTableViewCell>(kCellIdentifier);
    exEmptyDataSet(*table);
    return table;
}

// Creates the table at the first request and returns the same one afterwards. Until then the
// member is null, and the code that compares table addresses with it finds no match.
const std::shared_ptr<platform::UITableView>& EXInvitationDetailVC::personsTableView() {
    if (!personsTableView_) personsTableView_ = getTableView();
    return personsTableView_;
}

const std::shared_ptr<platform::UITableView>& EXInvitationDetailVC::rewardsTableView() {
    if (!rewardsTableView_) rewardsTableView_ = getTableView();
    return rewardsTableView_;
}

void EXInvitationDetailVC::setNavLeft() {
    NavCustomVC::setNavLeft();
    setTitle(Keelbase::localized("invitation_register_rewards"), nullptr, nullptr);
    setNavtype(NavType::list);
}

// The order matters: the footers and pages come first, then the data source and delegate, and the
// queries last, so that an answer meets tables that are ready to reload.
void EXInvitationDetailVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    setLastVC(true);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
    setupTableView();
    setupPages();
    // shared_from_this needs a controller that is already owned by a shared_ptr, which is what
    // create() provides.
    auto self = std::static_pointer_cast<EXInvitationDetailVC>(shared_from_this());
    for (const auto& table : {personsTableView(), rewardsTableView()}) {
        table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
        table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    }
    queryRewards();
    queryPersons();
}

// Attaches to each list a footer that asks for more of that list when pulled. The controller owns
// the tables and they hold the footers, so a strong capture here would keep the controller alive
// in a cycle.
void EXInvitationDetailVC::setupTableView() {
    std::weak_ptr<EXInvitationDetailVC> weak = std::static_pointer_cast<EXInvitationDetailVC>(shared_from_this());
    refresh::setFooter(*personsTableView(),
                       refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           if (auto self = weak.lock()) self->queryPersons();
                       }));
    refresh::setFooter(*rewardsTableView(),
                       refresh::RefreshFooter::withRefreshingBlock<Keelbase::EXRefreshFooterView>([weak] {
                           if (auto self = weak.lock()) self->queryRewards();
                       }));
}

// Builds the tab strip and the pages below it. The views are added to the content view before
// their constraints are made, since those refer to the superview and to each other.
void EXInvitationDetailVC::setupPages() {
    auto source = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    // The order of the titles must match the order in which the tables are added below: index 0 is
    // the persons list, index 1 the rewards.
    source->titles = {Keelbase::localized("invitation_my_invitation"),
                      Keelbase::localized("invitation_invite_rewards")};
    source->titleNormalFont = Keelbase::ThemeFont::HeadRegular();
    source->titleSelectedFont = Keelbase::ThemeFont::HeadBold();
    source->titleNormalColor = Keelbase::ThemeLabel::colorMedium();
    source->titleSelectedColor = Keelbase::ThemeLabel::colorLite();
    source->itemWidthIncrement = 30;
    source->isItemSpacingAverageEnabled = false;
    pageTitleView = segmentedtitle::SegmentedTitleView::create();
    pageTitleView->setBackgroundColor(Keelbase::ThemeView::bg());
    pageTitleView->setDataSource(source);
    auto line = segmentedtitle::SegmentedIndicatorLineView::make<segmentedtitle::SegmentedIndicatorLineView>();
    line->indicatorHeight = 3;
    line->indicatorColor = Keelbase::ThemeView::highlight();
    pageTitleView->setIndicators({line});
    auto separator = platform::UIView::create();
    separator->setBackgroundColor(Keelbase::ThemeView::seperator());
    pageContentView = std::make_shared<EXInvitationPages>();
    pageContentView->setPagingEnabled(true);
    pageContentView->showsHorizontalScrollIndicator = false;
    pageContentView->setBackgroundColor(Keelbase::ThemeView::bg());
    pageContentView->addSubview(personsTableView());
    pageContentView->addSubview(rewardsTableView());
    const auto& content = contentView();
    content->addSubview(pageTitleView);
    // Added after the strip so that the line is drawn over the strip's last half point.
    content->addSubview(separator);
    content->addSubview(pageContentView);
    constraints::makeConstraints(pageTitleView, [](constraints::ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(kTitleBarHeight);
    });
    constraints::makeConstraints(separator, [&](constraints::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(pageTitleView).bottom());
        make.height().equalTo(0.5);
    });
    constraints::makeConstraints(pageContentView, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(pageTitleView).bottom());
        make.left().right().bottom().equalToSuperview();
    });
    // The strip is tied to the pages and given its starting tab before reloadData builds its
    // items. A currentIdx set after this point has no effect here.
    pageTitleView->setContentScrollView(pageContentView);
    pageTitleView->defaultSelectedIndex = currentIdx;
    pageTitleView->reloadData();
}

// Installs all four callbacks at once, so whichever query runs first binds both lists. Two
// factories make them, and the member pointers say which table and which query each one serves.
// The callbacks live in the view model, which the controller owns, so they hold the controller
// weakly.
void EXInvitationDetailVC::bindVm() {
    std::weak_ptr<EXInvitationDetailVC> weak = std::static_pointer_cast<EXInvitationDetailVC>(shared_from_this());
    using Table = const std::shared_ptr<platform::UITableView>& (EXInvitationDetailVC::*)();
    const auto landed = [weak](Table tableOf) {
        return [weak, tableOf](bool last) {
            auto self = weak.lock();
            if (!self) return;
            const auto& table = ((*self).*tableOf)();
            // The state is set before the reload, so that the reload already finds the list marked
            // as answered.
            Keelbase::setListLoad(*table, Keelbase::EXListLoad::answered);
            table->reloadData();
            if (auto footer = refresh::footer(*table)) footer->endRefreshing();
            // With the footer gone, a pull can't ask for a page past the end. The footer's refresh
            // is ended first, while it can still be reached through the table.
            if (last) refresh::setFooter(*table, nullptr);
        };
    };
    using Query = void (EXInvitationDetailVC::*)();
    // Doesn't reload the table, and leaves the footer in place so that a later pull can ask again.
    // The retry handed to the list runs the query of the same list, through its own weak
    // reference.
    const auto failed = [weak](Table tableOf, Query query) {
        return [weak, tableOf, query] {
            auto self = weak.lock();
            if (!self) return;
            const auto& table = ((*self).*tableOf)();
            // Rows shown stay; an empty list offers its load again.
            Keelbase::setListLoad(*table, Keelbase::EXListLoad::failed, [weak, query] {
                if (auto again = weak.lock()) ((*again).*query)();
            });
            if (auto footer = refresh::footer(*table)) footer->endRefreshing();
        };
    };
    vm->onPersons = landed(&EXInvitationDetailVC::personsTableView);
    vm->onRewards = landed(&EXInvitationDetailVC::rewardsTableView);
    vm->onPersonsFailed = failed(&EXInvitationDetailVC::personsTableView, &EXInvitationDetailVC::queryPersons);
    vm->onRewardsFailed = failed(&EXInvitationDetailVC::rewardsTableView, &EXInvitationDetailVC::queryRewards);
}

void EXInvitationDetailVC::queryData() {
    queryRewards();
    queryPersons();
}

// The handler being unset marks the first use. In viewDidLoad the rewards query goes first and
// binds both lists, so this check then finds its handler in place.
void EXInvitationDetailVC::queryPersons() {
    if (!vm->onPersons) bindVm();
    vm->queryPersons();
}

void EXInvitationDetailVC::queryRewards() {
    if (!vm->onRewards) bindVm();
    vm->queryRewards();
}

// Compares with the members rather than the accessors, which are not const and would create a
// table. Every path returns three texts, because viewForHeaderInSection reads indexes 0 to 2
// unchecked.
std::vector<std::string> EXInvitationDetailVC::headerTitles(const platform::UITableView& table) const {
    if (&table == personsTableView_.get())
        return {"UID", Keelbase::localized("invitation_register_account"),
                Keelbase::localized("invitation_registed_date")};
    if (&table == rewardsTableView_.get())
        return {Keelbase::localized("invitation_release_time"), Keelbase::localized("invitation_register_account"),
                Keelbase::localized("invitation_rewards_amount") + "(USDT)"};
    return {"", "", ""};
}

// The order of the texts must follow headerTitles: UID, account, registration date.
std::vector<std::string> EXInvitationDetailVC::personRow(const EXInvitationPerson& person) {
    return {uidText(person.levelZeroRegisterUid), accountText(person.accountName()),
            invitationDay(person.registerTime)};
}

// In the order of the rewards titles: release time, account, amount. The amount has no unit of its
// own because the column title carries "(USDT)".
std::vector<std::string> EXInvitationDetailVC::rewardRow(const EXInvitationRewardDetail& reward) {
    return {
        invitationDay(reward.sendTime), accountText(reward.userAccountNum),
        formatCoinAmount("USDT", true, false, 0, false, reward.conversionAmount, Keelbase::AmountSign::nonNegative)};
}

int EXInvitationDetailVC::numberOfRowsInSection(platform::UITableView& table, int) {
    if (&table == personsTableView_.get()) return static_cast<int>(personList.size());
    if (&table == rewardsTableView_.get()) return static_cast<int>(rewardlist.size());
    return 0;
}

// Any table but the persons one is read as the rewards list; numberOfRowsInSection gives other
// tables no rows, so they don't get here. at() throws on a row beyond the list, so a list that
// shrinks needs its table reloaded.
platform::UITableViewCellPtr EXInvitationDetailVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                         const platform::NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<EXhorizontalThreeLabelTableViewCell>(
        table.dequeueReusableCell(kCellIdentifier, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    const bool persons = &table == personsTableView_.get();
    const auto texts = persons ? personRow(personList.at(row)) : rewardRow(rewardlist.at(row));
    cell->mainView->setData(texts[0], texts[1], texts[2]);
    cell->mainView->thirdLabel->setTextColor(persons ? Keelbase::ThemeLabel::colorMedium()
                                                     : Keelbase::ThemeLabel::colorLite());
    return cell;
}

// Builds a new view for each request. It shares the rows' three-column layout, so titles stand
// over their columns, and passes false to get the secondary font instead of the rows' body font.
std::shared_ptr<platform::UIView> EXInvitationDetailVC::viewForHeaderInSection(platform::UITableView& table, int) {
    auto header = EXhorizontalThreeLabelView::create(false);
    const auto titles = headerTitles(table);
    header->setData(titles[0], titles[1], titles[2]);
    return header;
}

}  // namespace Tradehall
