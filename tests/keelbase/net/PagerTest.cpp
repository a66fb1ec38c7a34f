#include "keelbase/net/Pager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/lists/PagerPulls.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UITableView.hpp"

using Keelbase::PagedRows;
using Keelbase::Pager;
using platform::RunLoop;

namespace {

constexpr int kPageSize = 20;
constexpr int kLost = -1;

// How the exchange answers one request: after `after` seconds, with `rows`
// rows, or never, when the reply is lost (`kLost`).
struct Answer {
    double after = 0;
    int rows = kPageSize;
};

// A pull of the list at a moment of the clock.
struct Pull {
    double at = 0;
    bool refresh = false;
};

// A list over the pager whose requests the exchange answers on the virtual
// clock, each as the next answer of the script says. Row `page * 100 + i` is
// row i of a page.
struct ScriptedList {
    explicit ScriptedList(std::vector<Answer> script) : answers(std::move(script)) {}

    void pull(bool refresh) {
        const auto ticket = refresh ? std::optional<Pager::Ticket>(pages.refresh()) : pages.more();
        if (!ticket) return;
        const int page = ticket->page;
        const Answer answer = sent.size() < answers.size() ? answers[sent.size()] : Answer{};
        sent.push_back(page);
        auto request =
            rx::Single<std::vector<int>>::create([page, answer](const rx::SingleObserver<std::vector<int>>& o) {
                platform::DispatchQueue::main().asyncAfter(answer.after, [o, page, answer] {
                    if (answer.rows == kLost) {
                        o.onFailure(rx::Error{0, "The network connection was lost.", {}});
                        return;
                    }
                    std::vector<int> rows;
                    for (int i = 0; i < answer.rows; ++i) rows.push_back(page * 100 + i);
                    o.onSuccess(rows);
                });
                return rx::Disposable();
            });
        bag.insert(pages.load(
            *ticket, request,
            [this](const std::vector<int>& reply, const Pager::Ticket& t) {
                pages.place(pages.rows, t, reply);
                return reply.size();
            },
            [this] { ++settled; }));
    }

    // The pages whose rows are on show, in order.
    std::vector<int> pagesShown() const {
        std::vector<int> shown;
        for (int row : pages.rows)
            if (shown.empty() || shown.back() != row / 100) shown.push_back(row / 100);
        return shown;
    }

    PagedRows<int> pages{kPageSize};
    std::vector<Answer> answers;
    std::vector<int> sent;
    int settled = 0;
    rx::DisposeBag bag;
};

}  // namespace

TEST(Pager, PagesLandOnlyWhileTheyAnswerTheRequestOutNow) {
    struct Case {
        const char* what;
        std::vector<Pull> pulls;
        std::vector<Answer> answers;  // one per request sent, in order
        std::vector<int> sent;
        std::vector<int> shown;
        std::size_t rows;
        bool last;
        int next;
    };
    const Case cases[] = {
        {"pages follow each other until a short page is the last",
         {{0, true}, {1, false}, {2, false}, {3, false}},
         {{0.5, 20}, {0.5, 20}, {0.5, 5}},
         {1, 2, 3},
         {1, 2, 3},
         45,
         true,
         4},
        {"an empty page is the last and adds nothing",
         {{0, true}, {1, false}, {2, false}},
         {{0.5, 20}, {0.5, 0}},
         {1, 2},
         {1},
         20,
         true,
         3},
        {"a second pull up while a page is out sends nothing",
         {{0, true}, {1, false}, {1.1, false}, {1.2, false}},
         {{0.5, 20}, {2, 20}},
         {1, 2},
         {1, 2},
         40,
         false,
         3},
        {"a pull up while the first page is out sends nothing",
         {{0, true}, {0.1, false}},
         {{1, 20}},
         {1},
         {1},
         20,
         false,
         2},
        {"a page asked before a refresh never lands after it",
         {{0, true}, {1, false}, {2, true}},
         {{0.5, 20}, {5, 20}, {0.5, 20}},
         {1, 2, 1},
         {1},
         20,
         false,
         2},
        {"a refresh during a refresh: only the later one lands",
         {{0, true}, {0.5, true}},
         {{5, 20}, {1, 3}},
         {1, 1},
         {1},
         3,
         true,
         2},
        {"a lost page leaves the rows, and the next pull asks for it again",
         {{0, true}, {1, false}, {3, false}},
         {{0.5, 20}, {0.5, kLost}, {0.5, 7}},
         {1, 2, 2},
         {1, 2},
         27,
         true,
         3},
        {"a lost refresh leaves the rows on show, and the next pull asks for the first page",
         {{0, true}, {1, true}, {3, false}},
         {{0.5, 20}, {0.5, kLost}, {0.5, 4}},
         {1, 1, 1},
         {1},
         4,
         true,
         2},
        {"a refresh reopens a list whose last page came",
         {{0, true}, {1, false}, {2, true}, {3, false}},
         {{0.5, 3}, {0.5, 20}, {0.5, 20}},
         {1, 1, 2},
         {1, 2},
         40,
         false,
         3},
    };
    for (const auto& c : cases) {
        ScriptedList list(c.answers);
        double now = 0;
        for (const auto& pull : c.pulls) {
            RunLoop::advance(pull.at - now);
            now = pull.at;
            list.pull(pull.refresh);
        }
        RunLoop::advance(60);
        EXPECT_EQ(list.sent, c.sent) << c.what;
        EXPECT_EQ(list.pagesShown(), c.shown) << c.what;
        EXPECT_EQ(list.pages.rows.size(), c.rows) << c.what;
        EXPECT_EQ(list.pages.lastPageKnown(), c.last) << c.what;
        EXPECT_EQ(list.pages.nextPage(), c.next) << c.what;
        EXPECT_FALSE(list.pages.loading()) << c.what << ": every request answered or lost, none out";
    }
}

TEST(Pager, AStaleOrRepeatedReplyChangesNothingAndADropForgetsWhatIsOut) {
    PagedRows<int> pages{kPageSize, 0};
    const auto first = pages.refresh();
    EXPECT_EQ(first.page, 0) << "a list counting from 0 asks for page 0 first";
    ASSERT_TRUE(pages.apply(first, std::vector<int>(20, 1)));
    EXPECT_FALSE(pages.apply(first, std::vector<int>(20, 2))) << "the same reply twice lands once";
    EXPECT_FALSE(pages.lose(first));
    EXPECT_EQ(pages.rows, std::vector<int>(20, 1));

    const auto second = pages.more();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 1);
    pages.drop();
    EXPECT_FALSE(pages.loading());
    EXPECT_FALSE(pages.apply(*second, std::vector<int>(20, 3))) << "the list left: its late page is dropped";
    EXPECT_EQ(pages.rows.size(), 20u);
    const auto again = pages.more();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, 1) << "the page dropped is asked for again";

    // A pager gone takes nothing: its requests' replies find no current ticket.
    auto gone = std::make_unique<Pager>(kPageSize);
    const auto orphan = gone->refresh();
    gone.reset();
    EXPECT_FALSE(orphan.request.current());
}

TEST(Pager, PullsSpinWhileAPageIsOutAndTheFooterEndsAtTheLastPage) {
    auto table = platform::UITableView::create(platform::CGRect{0, 0, 375, 600}, platform::UITableViewStyle::plain);
    int refreshes = 0, mores = 0;
    Keelbase::attachPagerPulls(
        *table, [&] { ++refreshes; }, [&] { ++mores; });
    auto header = refresh::header(*table);
    auto footer = refresh::footer(*table);
    ASSERT_TRUE(header && footer);

    PagedRows<int> pages{kPageSize};
    const auto first = pages.refresh();
    header->beginRefreshing();
    RunLoop::advance(1);
    EXPECT_EQ(refreshes, 1);
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_TRUE(header->isRefreshing()) << "the first page is still out";

    ASSERT_TRUE(pages.apply(first, std::vector<int>(20, 1)));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_EQ(footer->state(), refresh::RefreshState::idle);

    const auto next = pages.more();
    footer->beginRefreshing();
    RunLoop::advance(1);
    EXPECT_EQ(mores, 1);
    ASSERT_TRUE(pages.apply(*next, std::vector<int>(3, 2)));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData);

    // A refresh that lands reopens the footer.
    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>(20, 3)));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(footer->state(), refresh::RefreshState::idle);
}

// A first page that comes empty is the whole list: the footer keeps its
// "no more data" out of sight, since the list's empty page speaks, and shows
// it again once a refresh brings rows.
TEST(Pager, AListEmptyFromItsFirstPageShowsNoFooterWordsUnderItsEmptyPage) {
    // Its empty page is a row of its own, as the lists with an empty cell show it.
    struct OneRow : platform::UITableViewDataSource {
        int numberOfRowsInSection(platform::UITableView&, int) override { return 1; }
        platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView&,
                                                           const platform::NSIndexPath&) override {
            return platform::UITableViewCell::create();
        }
    };
    auto rows = std::make_shared<OneRow>();
    auto table = platform::UITableView::create(platform::CGRect{0, 0, 375, 600}, platform::UITableViewStyle::plain);
    table->setDataSource(rows);
    table->reloadData();
    Keelbase::attachPagerPulls(*table, [] {}, [] {});
    auto footer = refresh::footer(*table);
    ASSERT_TRUE(footer);
    PagedRows<int> pages{kPageSize};
    ASSERT_TRUE(pages.apply(pages.refresh(), {}));
    EXPECT_TRUE(pages.listsNothing());
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData);
    EXPECT_TRUE(footer->isHidden());

    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>(3, 1)));
    EXPECT_FALSE(pages.listsNothing());
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(footer->state(), refresh::RefreshState::noMoreData);
    EXPECT_FALSE(footer->isHidden());
}

// A lost first page leaves the list's load failed, its retry a pull again;
// a lost later page does not (the first came), and the first page's coming
// makes it answered.
TEST(Pager, ALostFirstPageFailsTheListsLoadUntilAFirstPageComes) {
    auto table = platform::UITableView::create(platform::CGRect{0, 0, 375, 600}, platform::UITableViewStyle::plain);
    int refreshes = 0;
    Keelbase::attachPagerPulls(
        *table, [&] { ++refreshes; }, [] {});
    PagedRows<int> pages{kPageSize};
    ASSERT_TRUE(pages.lose(pages.refresh()));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(Keelbase::listLoad(*table), Keelbase::EXListLoad::failed);
    EXPECT_TRUE(Keelbase::retryListLoad(*table));
    RunLoop::advance(1);
    EXPECT_EQ(refreshes, 1) << "the retry pulls the list again";

    ASSERT_TRUE(pages.apply(pages.refresh(), std::vector<int>(20, 1)));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(Keelbase::listLoad(*table), Keelbase::EXListLoad::answered);
    ASSERT_TRUE(pages.lose(*pages.more()));
    Keelbase::settlePagerPulls(*table, pages);
    EXPECT_EQ(Keelbase::listLoad(*table), Keelbase::EXListLoad::answered);
}
