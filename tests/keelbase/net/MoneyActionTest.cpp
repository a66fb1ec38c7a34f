#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/net/MoneyAction.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "keelbase/net/RequestError.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/NetworkError.hpp"
#include "tests/support/FreshRun.hpp"

using Keelbase::ApiTable;
using Keelbase::MoneyAction;
using Keelbase::MoneyGate;
using Keelbase::RequestError;
using State = MoneyAction::State;

namespace {

rx::Error lostReply() {
    return RequestError::layer(RequestError::Kind::Transport, platform::NetworkErrorCode::NetworkConnectionLost,
                               "The network connection was lost.", "https://api.example/order/create")
        .wrapped();
}

rx::Error refusal() {
    return RequestError::server(10001, "Insufficient balance").wrapped();
}

const Keelbase::ApiRow& transferRow() {
    return ApiTable::moneyRow("AppAPIEndPoint", "financeOtcTransfer");
}

const Keelbase::ApiRow& orderRow() {
    return ApiTable::moneyRow("AppAPIEndPoint", "createOrder");
}

// A screen with one money action on the concern of `row` (and `record`): the
// requests it sends stay open until the test answers them; its refreshes wait
// for the test too.
struct Screen {
    explicit Screen(const Keelbase::ApiRow& sent = transferRow(), std::string_view record = {}) : row(&sent) {
        action = MoneyAction::create(
            Keelbase::MoneyConcern::of(sent, record),
            [this](MoneyAction::Answered answered) { refreshes.push_back(answered); },
            [this](const Keelbase::MoneyMark*) { return shown; },
            [this](const std::string& text) { said.push_back(text); }, "Unknown: refreshing");
        action->onChange = [this](State state) { states.push_back(state); };
    }

    // A tap: true when a request went out.
    bool tap() {
        return action->run<int>(
            *row, rx::Single<int>::create([this](const rx::SingleObserver<int>& observer) {
                replies.push_back(observer);
                return rx::Disposable();
            }),
            [this](const int& value) { succeeded.push_back(value); }, [this](const rx::Error&) { ++refused; });
    }

    // What the screen shows of what the action would change: a balance, an
    // order; the exchange carrying the request out moves it.
    void acted() { shown = Keelbase::MoneyMark{{"spot:USDT", "75"}, {"order:2", "open"}}; }

    const Keelbase::ApiRow* row;
    std::optional<Keelbase::MoneyMark> shown = Keelbase::MoneyMark{{"spot:USDT", "100"}};
    std::shared_ptr<MoneyAction> action;
    std::vector<rx::SingleObserver<int>> replies;
    std::vector<MoneyAction::Answered> refreshes;
    std::vector<std::string> said;
    std::vector<State> states;
    std::vector<int> succeeded;
    int refused = 0;
};

// The turn the hold was freed in has ended: its word comes last, after
// whatever the screens showed of their own in that turn.
void turnEnds() {
    platform::RunLoop::advance(0.01);
}

}  // namespace

TEST(MoneyAction, ASecondTapSendsNothingUntilTheReplyCame) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    EXPECT_FALSE(screen.tap());
    EXPECT_EQ(screen.replies.size(), 1u);
    EXPECT_EQ(screen.action->state(), State::inFlight);

    screen.replies[0].onSuccess(7);
    EXPECT_EQ(screen.succeeded, std::vector<int>{7});
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.said.empty());

    // A refusal frees it too: the exchange said what happened.
    ASSERT_TRUE(screen.tap());
    screen.replies[1].onFailure(refusal());
    EXPECT_EQ(screen.refused, 1);
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.refreshes.empty());
    EXPECT_TRUE(screen.tap());
}

TEST(MoneyAction, ALostReplyHoldsTheActionUntilARefreshBringsTheStateBack) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    EXPECT_EQ(screen.action->state(), State::unknown);
    EXPECT_EQ(screen.said, std::vector<std::string>{"Unknown: refreshing"});
    EXPECT_EQ(screen.refused, 0) << "a lost reply is no refusal";
    ASSERT_EQ(screen.refreshes.size(), 1u);

    // Tapping again says it again and sends nothing.
    EXPECT_FALSE(screen.tap());
    EXPECT_TRUE(screen.action->refuseWhileHeld());
    EXPECT_EQ(screen.replies.size(), 1u);
    EXPECT_EQ(screen.said.size(), 3u);

    // Every failed refresh is tried again, each later than the one before;
    // the action stays held through all of them, and each failure is
    // followed by the word that the outcome is still unknown.
    const double waits[] = {1, 2, 4, 8, 16, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    for (double wait : waits) {
        const std::size_t saidBefore = screen.said.size();
        screen.refreshes.back()(false);
        EXPECT_EQ(screen.action->state(), State::unknown);
        EXPECT_EQ(screen.said.size(), saidBefore + 1) << "a failed refresh left the outcome unsaid";
        const std::size_t before = screen.refreshes.size();
        platform::RunLoop::advance(wait - 0.01);
        EXPECT_EQ(screen.refreshes.size(), before) << "retried before " << wait << " s";
        platform::RunLoop::advance(0.02);
        ASSERT_EQ(screen.refreshes.size(), before + 1) << "no retry after " << wait << " s";
        EXPECT_FALSE(screen.tap());
    }
    EXPECT_EQ(screen.replies.size(), 1u);

    // An earlier try answering late frees nothing; the current one does.
    screen.acted();
    screen.refreshes[0](true);
    EXPECT_EQ(screen.action->state(), State::unknown);
    screen.refreshes.back()(true);
    EXPECT_EQ(screen.action->state(), State::ready);
    EXPECT_TRUE(screen.tap());
}

TEST(MoneyAction, TheLateReplyOfAnEarlierSubmitChangesNothing) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    screen.acted();
    screen.refreshes[0](true);
    ASSERT_TRUE(screen.tap());
    // The first request's single is done; the second's is out.
    screen.replies[0].onSuccess(1);
    EXPECT_EQ(screen.action->state(), State::inFlight);
    EXPECT_TRUE(screen.succeeded.empty());
    screen.replies[1].onSuccess(2);
    EXPECT_EQ(screen.succeeded, std::vector<int>{2});
}

// The hold is the account's: it outlives the screen that took the action.
TEST(MoneyHolds, AScreenOpenedAgainOnAHeldConcernOpensHeldSaysSoAndRefreshes) {
    auto first = std::make_unique<Screen>();
    ASSERT_TRUE(first->tap());
    auto replies = first->replies;
    // Closed while the request is out: the reply still ends the hold.
    first.reset();
    {
        Screen again;
        EXPECT_EQ(again.action->state(), State::inFlight);
        EXPECT_FALSE(again.tap());
        replies[0].onFailure(lostReply());
        EXPECT_EQ(again.action->state(), State::unknown);
        EXPECT_EQ(again.said, std::vector<std::string>{"Unknown: refreshing"}) << "the screen in front says it";
        ASSERT_EQ(again.refreshes.size(), 1u) << "the screen in front refreshes";
    }
    // Closed again while unknown, nothing refreshes; the next screen opened
    // on the concern is held from the start, says so and refreshes.
    Screen third;
    EXPECT_EQ(third.action->state(), State::unknown);
    EXPECT_TRUE(third.action->busy());
    EXPECT_TRUE(third.said.empty()) << "said once the screen is built";
    platform::RunLoop::advance(0.01);
    EXPECT_EQ(third.said, std::vector<std::string>{"Unknown: refreshing"});
    ASSERT_EQ(third.refreshes.size(), 1u);
    EXPECT_FALSE(third.tap());
    EXPECT_TRUE(third.replies.empty());
    third.acted();
    third.refreshes[0](true);
    EXPECT_EQ(third.action->state(), State::ready);
    EXPECT_TRUE(third.tap());
}

TEST(MoneyHolds, TwoScreensOnOneConcernShareOneHoldAndOtherConcernsGoFree) {
    Screen spot(orderRow(), "btcusdt");
    Screen second(orderRow(), "btcusdt");
    Screen otherPair(orderRow(), "ethusdt");
    ASSERT_TRUE(spot.tap());
    EXPECT_EQ(second.action->state(), State::inFlight);
    EXPECT_EQ(second.states, std::vector<State>{State::inFlight}) << "its button is told";
    EXPECT_FALSE(second.tap());
    EXPECT_TRUE(otherPair.tap()) << "another pair's orders are not held";

    spot.replies[0].onFailure(lostReply());
    EXPECT_EQ(second.action->state(), State::unknown);
    EXPECT_EQ(second.said.size() + spot.said.size(), 1u) << "said once, not by every screen";
    // Each screen refreshes what it shows; one failing keeps it held, the
    // other bringing the state back frees both.
    ASSERT_EQ(spot.refreshes.size(), 1u);
    ASSERT_EQ(second.refreshes.size(), 1u);
    spot.refreshes.back()(false);
    EXPECT_EQ(second.action->state(), State::unknown);
    second.acted();
    second.refreshes.back()(true);
    EXPECT_EQ(spot.action->state(), State::ready);
    EXPECT_EQ(second.states.back(), State::ready);
    EXPECT_TRUE(second.tap());
}

// A logout sets the account's holds aside, never frees them: another account
// meets none of them, and a login back into the account finds each again,
// says so and refreshes it. (A logout that kept them, or dropped them, fails here.)
TEST(MoneyHolds, ALogoutSetsTheAccountsHoldsAsideAndALoginBackFindsThem) {
    auto& holds = Keelbase::MoneyHolds::current();
    std::vector<std::string> told;
    holds.setPrompts([&](const std::string& text) { told.push_back(text); }, {});
    holds.setAccount("demo@example.com");
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    ASSERT_EQ(holds.unknown(), std::vector<std::string>{"balances"});
    holds.setAccount("demo@example.com");
    EXPECT_EQ(screen.action->state(), State::unknown) << "the same account keeps its holds";

    holds.setAccount("");
    EXPECT_TRUE(holds.unknown().empty()) << "logged out, no account's hold is in force";
    EXPECT_EQ(screen.states.back(), State::ready);
    holds.setAccount("other@example.com");
    Screen other;
    EXPECT_EQ(other.action->state(), State::ready) << "another account met this one's hold";
    // A refresh of the hold set aside answering late frees nothing it should not.
    screen.refreshes[0](false);
    platform::RunLoop::advance(60);
    EXPECT_TRUE(other.refreshes.empty());
    EXPECT_TRUE(told.empty());

    holds.setAccount("demo@example.com");
    EXPECT_EQ(holds.unknown(), std::vector<std::string>{"balances"}) << "the login back found no hold";
    EXPECT_EQ(other.action->state(), State::unknown) << "a screen open on it is held again";
    platform::RunLoop::advance(3);
    ASSERT_EQ(told, std::vector<std::string>{Keelbase::localized("common_tip_outcomeStillUnknown")})
        << "the login back said nothing of the hold found again";
    EXPECT_TRUE(other.said.empty()) << "the screen spoke over the notice";
    // Once the notice has gone, the screen open on it says so too.
    platform::RunLoop::advance(3);
    holds.messageGone(told.back());
    EXPECT_FALSE(other.said.empty()) << "the screen open on it did not say so";
    ASSERT_FALSE(other.refreshes.empty()) << "the hold found again was not refreshed";
    // The state from before the send came back with it: the hold ends only on evidence.
    other.shown = screen.shown;
    other.refreshes.back()(true);
    EXPECT_EQ(other.action->state(), State::unknown);
    other.acted();
    platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
    other.refreshes.back()(true);
    EXPECT_EQ(other.action->state(), State::ready);
    holds.setAccount("");
    holds.setAccount("demo@example.com");
    EXPECT_TRUE(holds.unknown().empty()) << "a hold freed came back at the next login";
}

// A hold freed by its evidence on a screen that did not send it (found again,
// or its sender closed) is told there, and that screen is handed what showed
// it; the screen that sent it shows its own outcome and is handed nothing.
TEST(MoneyHolds, AHoldFreedWhereNoSenderWaitsIsToldAndShownThere) {
    for (const bool senderStays : {true, false}) {
        SCOPED_TRACE(senderStays ? "its sender open" : "its sender closed");
        testsupport::FreshRun run;
        auto sender = std::make_unique<Screen>();
        Screen other;
        int handed = 0;
        std::optional<Keelbase::MoneyMark> before, now;
        for (Screen* screen : {sender.get(), &other})
            screen->action->onCarriedOut = [&](const auto& b, const auto& n) {
                ++handed;
                before = b;
                now = n;
            };
        ASSERT_TRUE(sender->tap());
        sender->replies[0].onFailure(lostReply());
        ASSERT_FALSE(other.refreshes.empty());
        if (!senderStays) sender.reset();
        if (sender) sender->acted();
        other.acted();
        other.refreshes.back()(true);
        EXPECT_EQ(other.action->state(), State::ready);
        turnEnds();
        const auto carriedOut = Keelbase::localized("common_tip_outcomeCarriedOut");
        const bool told = std::find(other.said.begin(), other.said.end(), carriedOut) != other.said.end();
        if (senderStays) {
            EXPECT_EQ(handed, 0) << "the screen waiting for its reply was handed it as well";
            EXPECT_FALSE(told);
            continue;
        }
        EXPECT_TRUE(told) << "freed with no word";
        ASSERT_EQ(handed, 1);
        EXPECT_EQ(before, (Keelbase::MoneyMark{{"spot:USDT", "100"}}));
        EXPECT_EQ(now, other.shown) << "handed another state than the one that showed it";
    }
}

TEST(MoneyAction, AGoneScreenIsToldNothingAndLeavesTheGateShut) {
    auto screen = std::make_unique<Screen>();
    ASSERT_TRUE(screen->tap());
    EXPECT_FALSE(MoneyGate::current().open()) << "the gate opens only while the request is being sent";
    auto replies = screen->replies;
    screen.reset();
    replies[0].onFailure(lostReply());
    platform::RunLoop::advance(60);
    EXPECT_EQ(Keelbase::MoneyHolds::current().unknown(), std::vector<std::string>{"balances"});
}

TEST(MoneyGate, AMarkedRequestGoesOutOnlyWhileAnActionHoldsTheGate) {
    auto core = Keelbase::RequestCore::create();
    const auto send = [&](const std::string& path) {
        std::optional<RequestError> failure;
        bool answered = false;
        auto single = core->send([path]() -> std::variant<Keelbase::RequestCore::Prepared, RequestError> {
            Keelbase::ApiRequest request;
            request.name = "case";
            request.url = "http://127.0.0.1:1/" + path;
            return Keelbase::RequestCore::Prepared{request, {}};
        });
        auto kept = single.subscribe([&](const Keelbase::ApiReply&) { answered = true; },
                                     [&](const rx::Error& e) {
                                         answered = true;
                                         if (auto* r = RequestError::from(e)) failure = *r;
                                     });
        platform::RunLoop::runUntil([&] { return answered; }, 5);
        kept.dispose();
        return failure;
    };
    // Refused before anything is sent, as a failure whose outcome is known.
    const auto refused = send("order/create");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind, RequestError::Kind::RequestMapping);
    EXPECT_FALSE(Keelbase::outcomeUnknown(*refused));
    ASSERT_EQ(MoneyGate::current().strays().size(), 1u);
    EXPECT_NE(MoneyGate::current().strays()[0].find("order/create"), std::string::npos);

    // A request that moves no money goes out as ever (to a closed port here).
    const auto plain = send("order/list/new");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, RequestError::Kind::Transport);
    {
        MoneyGate::Scope scope;
        const auto admitted = send("order/create");
        ASSERT_TRUE(admitted);
        EXPECT_EQ(admitted->kind, RequestError::Kind::Transport);
    }
    EXPECT_EQ(MoneyGate::current().strays().size(), 1u);

    // An action's own request goes; one sent around it meanwhile does not.
    auto action = MoneyAction::create(
        Keelbase::MoneyConcern::of(transferRow()), [](MoneyAction::Answered) {},
        [](const Keelbase::MoneyMark*) { return std::nullopt; }, [](const std::string&) {});
    std::optional<RequestError> own;
    const auto request = [&](const std::string& path) {
        return core->send([path]() -> std::variant<Keelbase::RequestCore::Prepared, RequestError> {
            Keelbase::ApiRequest r;
            r.url = "http://127.0.0.1:1/" + path;
            return Keelbase::RequestCore::Prepared{r, {}};
        });
    };
    ASSERT_TRUE(
        action->run<Keelbase::ApiReply>(transferRow(), request("finance/otc_transfer"), {}, [&](const rx::Error& e) {
            if (auto* r = RequestError::from(e)) own = *r;
        }));
    EXPECT_EQ(action->state(), State::inFlight);
    const auto around = send("finance/otc_transfer");
    ASSERT_TRUE(around);
    EXPECT_EQ(around->kind, RequestError::Kind::RequestMapping) << "sent while another action was out";
    platform::RunLoop::runUntil([&] { return own.has_value(); }, 5);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->kind, RequestError::Kind::Transport) << "the action's own request was refused";
    ASSERT_EQ(MoneyGate::current().strays().size(), 2u);
    EXPECT_NE(MoneyGate::current().strays()[1].find("finance/otc_transfer"), std::string::npos);
}

// What a refresh must show to free a lost request: its own effect, never the
// state from before while the exchange may still carry the request out.
TEST(MoneyHolds, EvidenceIsANewRecordOrAFactThatMovedAsTheRowDeclares) {
    using Keelbase::MoneyEvidence;
    using Keelbase::MoneyMark;
    const MoneyMark before{{"order:1", "open"}, {"balance=10000", ""}};
    struct Case {
        const char* what;
        MoneyEvidence evidence;
        std::optional<MoneyMark> before, now;
        bool shown;
    } cases[] = {
        {"the state from before", MoneyEvidence::newOrder, before, before, false},
        {"a new order", MoneyEvidence::newOrder, before, MoneyMark{{"order:1", "open"}, {"order:2", "open"}}, true},
        {"an order gone is no new one", MoneyEvidence::newOrder, before, MoneyMark{{"balance=10000", ""}}, false},
        {"the order gone", MoneyEvidence::orderGone, before, MoneyMark{{"balance=10000", ""}}, true},
        {"another order come is no cancel", MoneyEvidence::orderGone, before,
         MoneyMark{{"order:1", "open"}, {"order:3", "open"}, {"balance=10000", ""}}, false},
        {"a balance moved", MoneyEvidence::balanceMoved, MoneyMark{{"spot:USDT", "100"}},
         MoneyMark{{"spot:USDT", "75"}}, true},
        {"a balance as it was", MoneyEvidence::balanceMoved, MoneyMark{{"spot:USDT", "100"}},
         MoneyMark{{"spot:USDT", "100"}}, false},
        {"no mark when it sent", MoneyEvidence::balanceMoved, std::nullopt, MoneyMark{{"spot:USDT", "75"}}, false},
        {"no mark now", MoneyEvidence::recordState, MoneyMark{{"7", "1"}}, std::nullopt, false},
        {"a payment only prepared", MoneyEvidence::preparesOnly, std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Keelbase::showsEvidence(c.evidence, c.before, c.now), c.shown) << c.what;
    EXPECT_EQ(Keelbase::amountFact("10000.00"), "10000");
    EXPECT_EQ(Keelbase::amountFact("0.50"), "0.5");
    EXPECT_EQ(Keelbase::amountFact("abc"), std::nullopt);
}

// A slow exchange: the refreshes answer with the state from before while the
// request waits there. The action stays held, says where to look, is
// refreshed again and is freed only by its own effect; past the bound the
// state from before counts as the request not carried out.
TEST(MoneyHolds, TheStateFromBeforeIsNoEvidenceUntilTheBound) {
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    int tries = 0;
    for (double waited = 0; waited < Keelbase::MoneyAction::kBound - 60; waited += Keelbase::MoneyAction::kLongestRetry) {
        ASSERT_FALSE(screen.refreshes.empty());
        screen.refreshes.back()(true);
        ++tries;
        ASSERT_EQ(screen.action->state(), State::unknown) << "freed by the state from before, try " << tries;
        EXPECT_FALSE(screen.tap());
        platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
    }
    EXPECT_EQ(screen.replies.size(), 1u);
    EXPECT_NE(std::find(screen.said.begin(), screen.said.end(), "common_tip_outcomeNotYetKnown"), screen.said.end())
        << "the screen was not told the outcome is not known yet";
    // Carried out late: the next refresh shows it.
    screen.acted();
    platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
    screen.refreshes.back()(true);
    EXPECT_EQ(screen.action->state(), State::ready);

    // Never carried out: past the bound the state from before is the outcome.
    ASSERT_TRUE(screen.tap());
    screen.replies.back().onFailure(lostReply());
    platform::RunLoop::advance(Keelbase::MoneyAction::kBound - 1);
    screen.refreshes.back()(true);
    EXPECT_EQ(screen.action->state(), State::unknown) << "freed before the bound";
    platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry + 1);
    screen.refreshes.back()(true);
    EXPECT_EQ(screen.action->state(), State::ready) << "held past the bound";
}

// Once a refresh has shown the records, a tap on the held action asks; only
// "send again anyway" sends, and only once.
TEST(MoneyHolds, SendingAgainBeforeTheEvidenceIsTheOnesOwnChoiceAfterTheRecords) {
    std::vector<std::function<void()>> asked;
    Keelbase::MoneyHolds::current().setPrompts({}, [&](std::function<void()> sendAgain) {
        asked.push_back(std::move(sendAgain));
        return true;
    });
    Screen screen;
    ASSERT_TRUE(screen.tap());
    screen.replies[0].onFailure(lostReply());
    EXPECT_FALSE(screen.tap());
    EXPECT_TRUE(asked.empty()) << "asked before any refresh showed the records";
    screen.refreshes.back()(true);
    EXPECT_FALSE(screen.tap());
    ASSERT_EQ(asked.size(), 1u) << "the held tap offered no choice once the records were shown";
    EXPECT_EQ(screen.replies.size(), 1u) << "asking sent something";
    // "Wait": nothing happens; the hold stays.
    EXPECT_EQ(screen.action->state(), State::unknown);
    EXPECT_FALSE(screen.tap());
    ASSERT_EQ(asked.size(), 2u);
    asked[1]();
    EXPECT_EQ(screen.replies.size(), 2u) << "the choice to send again sent nothing";
    EXPECT_EQ(screen.action->state(), State::inFlight);
    asked[0]();
    EXPECT_EQ(screen.replies.size(), 2u) << "an earlier question's answer sent it a third time";
}

// Holds outlive the run: kept on disk for the account, found again at the
// next start, said and refreshed by the program's source when no screen on
// them is open, and the moved balance said once it shows.
TEST(MoneyHolds, ARestartFindsTheAccountsHoldsAndRefreshesThemWithNoScreenOpen) {
    std::string file;
    {
        testsupport::FreshRun run;
        auto& holds = Keelbase::MoneyHolds::current();
        holds.setAccount("demo@example.com");
        Screen screen;
        ASSERT_TRUE(screen.tap());
        // The run ends with the request out: its reply never comes to the next one.
        file = Keelbase::MoneyHoldStore().fileOf("demo@example.com").string();
    }
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0) << "nothing kept on disk";
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(file.find("demo"), std::string::npos) << "the account shows in the path";
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(kept.find("financeOtcTransfer"), std::string::npos) << kept;
    EXPECT_EQ(kept.find("token"), std::string::npos) << kept;

    testsupport::FreshRun again;
    auto& holds = Keelbase::MoneyHolds::current();
    std::vector<std::string> told;
    std::vector<std::function<void(std::optional<Keelbase::MoneyMark>)>> reads;
    holds.setPrompts([&](const std::string& text) { told.push_back(text); }, {});
    holds.setSource(Keelbase::MoneyConcernKind::balances,
                    [&](const Keelbase::MoneyMark& before, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
                        EXPECT_EQ(before, (Keelbase::MoneyMark{{"spot:USDT", "100"}}));
                        reads.push_back(std::move(done));
                        return true;
                    });
    holds.setAccount("demo@example.com");
    EXPECT_EQ(holds.unknown(), std::vector<std::string>{"balances"});
    platform::RunLoop::advance(3);
    EXPECT_EQ(told, std::vector<std::string>{"common_tip_outcomeStillUnknown"});
    ASSERT_EQ(reads.size(), 1u) << "not refreshed with no screen open";
    reads.back()(Keelbase::MoneyMark{{"spot:USDT", "100"}});
    EXPECT_EQ(holds.unknown(), std::vector<std::string>{"balances"});
    platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
    ASSERT_EQ(reads.size(), 2u);
    reads.back()(Keelbase::MoneyMark{{"spot:USDT", "75"}});
    EXPECT_TRUE(holds.unknown().empty());
    turnEnds();
    EXPECT_EQ(told.back(), "common_tip_outcomeCarriedOut") << "the balance moved with no word";
    EXPECT_FALSE(std::filesystem::exists(file)) << "a freed hold stayed on disk";
}

// A screen that closes while its refresh is out takes that refresh's answer
// with it: the hold is read again by the program's source at once, not left
// for a screen the person may never open again, and the read that shows the
// request carried out frees it and says so.
TEST(MoneyHolds, AScreenClosedWithItsRefreshOutLeavesTheHoldToTheProgramsSource) {
    testsupport::FreshRun run;
    auto& holds = Keelbase::MoneyHolds::current();
    std::vector<std::string> told;
    std::vector<std::function<void(std::optional<Keelbase::MoneyMark>)>> reads;
    holds.setPrompts([&](const std::string& text) { told.push_back(text); }, {});
    holds.setSource(Keelbase::MoneyConcernKind::balances,
                    [&](const Keelbase::MoneyMark&, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
                        reads.push_back(std::move(done));
                        return true;
                    });
    {
        Screen screen;
        ASSERT_TRUE(screen.tap());
        screen.replies[0].onFailure(lostReply());
        ASSERT_EQ(screen.refreshes.size(), 1u);
        EXPECT_TRUE(reads.empty()) << "read beside the screen's own refresh";
    }
    platform::RunLoop::advance(0.1);
    ASSERT_EQ(reads.size(), 1u) << "the refresh that went with its screen was never made again";
    reads.back()(Keelbase::MoneyMark{{"spot:USDT", "100"}});
    EXPECT_EQ(holds.unknown(), std::vector<std::string>{"balances"}) << "freed by the state from before";
    platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
    ASSERT_EQ(reads.size(), 2u) << "not read again while held";
    reads.back()(Keelbase::MoneyMark{{"spot:USDT", "75"}});
    EXPECT_TRUE(holds.unknown().empty());
    turnEnds();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "common_tip_outcomeCarriedOut") << "freed with no word";
}

// A cancel found again at a start: its record, once the exchange carried it
// out, is listed nowhere, so no screen of its own opens on it. A screen
// listing records of its kind refreshes it: the record still listed keeps it
// held, a list of another scope (another pair shown) tells nothing, and only
// the record gone from a list loaded since frees it, said to the person.
TEST(MoneyHolds, ARecordFoundAgainIsFreedOnlyWhenAListLoadedSinceNoLongerHoldsIt) {
    const auto& cancel = ApiTable::moneyRow("AppAPIEndPoint", "cancelOrder");
    {
        testsupport::FreshRun run;
        Keelbase::MoneyHolds::current().setAccount("demo@example.com");
        Screen screen(cancel, "7");
        screen.shown = Keelbase::MoneyMark{{"btcusdt|order:7", "open"}};
        ASSERT_TRUE(screen.tap());
    }
    testsupport::FreshRun again;
    auto& holds = Keelbase::MoneyHolds::current();
    std::vector<std::string> told;
    holds.setPrompts([&](const std::string& text) { told.push_back(text); }, {});
    holds.setAccount("demo@example.com");
    platform::RunLoop::advance(3);
    ASSERT_EQ(holds.unknown(), std::vector<std::string>{"spot-order/7"});

    struct List {
        std::vector<MoneyAction::Answered> refreshes;
        std::vector<Keelbase::MoneyMark> asked;
        std::optional<Keelbase::MoneyMark> listed;
    };
    const auto listOf = [](Keelbase::MoneyConcernKind kind, List& list) {
        return Keelbase::MoneyListing::create(
            {kind}, [&list](MoneyAction::Answered answered) { list.refreshes.push_back(std::move(answered)); },
            [&list](const Keelbase::MoneyConcern&, const Keelbase::MoneyMark& like) {
                list.asked.push_back(like);
                return list.listed;
            });
    };
    List margin, spot;
    auto marginList = listOf(Keelbase::MoneyConcernKind::marginOrder, margin);
    auto spotList = listOf(Keelbase::MoneyConcernKind::spotOrder, spot);
    platform::RunLoop::advance(0.1);
    EXPECT_TRUE(margin.refreshes.empty()) << "a list of another kind was asked";
    ASSERT_EQ(spot.refreshes.size(), 1u) << "the list of its kind did not refresh it";

    struct Answer {
        const char* what;
        bool cameBack;
        std::optional<Keelbase::MoneyMark> listed;
    };
    const Answer keptHeld[] = {
        {"a failed load", false, Keelbase::MoneyMark{}},
        {"another pair shown", true, std::nullopt},
        {"the order still open, from before the exchange acted", true,
         Keelbase::MoneyMark{{"btcusdt|order:7", "open"}}},
    };
    for (const auto& answer : keptHeld) {
        SCOPED_TRACE(answer.what);
        spot.listed = answer.listed;
        spot.refreshes.back()(answer.cameBack);
        EXPECT_EQ(holds.unknown(), std::vector<std::string>{"spot-order/7"}) << "freed by " << answer.what;
        const std::size_t asked = spot.refreshes.size();
        platform::RunLoop::advance(Keelbase::MoneyAction::kLongestRetry);
        ASSERT_EQ(spot.refreshes.size(), asked + 1) << "not refreshed again";
    }
    EXPECT_EQ(spot.asked.back(), (Keelbase::MoneyMark{{"btcusdt|order:7", "open"}})) << "not read against its mark";
    EXPECT_EQ(std::count(told.begin(), told.end(), "common_tip_outcomeCarriedOut"), 0);
    spot.listed = Keelbase::MoneyMark{};
    spot.refreshes.back()(true);
    EXPECT_TRUE(holds.unknown().empty()) << "its record gone from the list did not free it";
    turnEnds();
    EXPECT_EQ(told.back(), "common_tip_outcomeCarriedOut") << "freed with no word";
}

namespace {

// A request to a closed port: a transport failure once it goes, a mapping
// failure when the gate keeps it back.
rx::Single<Keelbase::ApiReply> toClosedPort(const std::shared_ptr<Keelbase::RequestCore>& core, std::string path) {
    return core->send([path]() -> std::variant<Keelbase::RequestCore::Prepared, RequestError> {
        Keelbase::ApiRequest r;
        r.url = "http://127.0.0.1:1/" + path;
        return Keelbase::RequestCore::Prepared{r, {}};
    });
}

// How a request ended: kept back by the gate, or gone out.
struct Ending {
    std::optional<RequestError::Kind> kind;
    void take(const rx::Error& e) {
        if (auto* r = RequestError::from(e)) kind = r->kind;
    }
};

}  // namespace

// The ticket names the row the action sends: a money request of another row
// sent from inside that send (a hook, a second action's subscribe) is
// refused, and the row's own request goes once.
TEST(MoneyGate, ATicketAdmitsOnlyOneRequestOfItsOwnRow) {
    auto core = Keelbase::RequestCore::create();
    auto action = MoneyAction::create(
        Keelbase::MoneyConcern::of(transferRow()), [](MoneyAction::Answered) {},
        [](const Keelbase::MoneyMark*) { return std::nullopt; }, [](const std::string&) {});
    Ending inside, first, second;
    std::vector<rx::Disposable> kept;
    auto send = rx::Single<Keelbase::ApiReply>::create([&](const rx::SingleObserver<Keelbase::ApiReply>& o) {
        kept.push_back(toClosedPort(core, "order/create")
                           .subscribe([](const auto&) {}, [&](const rx::Error& e) { inside.take(e); }));
        kept.push_back(toClosedPort(core, "finance/otc_transfer")
                           .subscribe([](const auto&) {}, [&](const rx::Error& e) { first.take(e); }));
        return toClosedPort(core, "finance/otc_transfer")
            .subscribe([o](const Keelbase::ApiReply& r) { o.onSuccess(r); },
                       [o](const rx::Error& e) { o.onFailure(e); });
    });
    ASSERT_TRUE(action->run<Keelbase::ApiReply>(transferRow(), send, {}, [&](const rx::Error& e) { second.take(e); }));
    platform::RunLoop::runUntil([&] { return inside.kind && first.kind && second.kind; }, 5);
    EXPECT_EQ(inside.kind, RequestError::Kind::RequestMapping) << "another row's request went out inside the send";
    EXPECT_EQ(first.kind, RequestError::Kind::Transport) << "the row's first request was refused";
    EXPECT_EQ(second.kind, RequestError::Kind::RequestMapping) << "a second request went on the one admission";
    ASSERT_EQ(MoneyGate::current().strays().size(), 2u);
    EXPECT_NE(MoneyGate::current().strays()[0].find("order/create"), std::string::npos);
    EXPECT_FALSE(MoneyGate::current().open());
}

// A follower lets through a later step of its own row while the action is
// out; one made for another concern's row lets nothing through.
TEST(MoneyGate, AFollowerNamesItsOwnRow) {
    auto core = Keelbase::RequestCore::create();
    const auto& complaint = ApiTable::moneyRow("OTCAPIEndPoint", "otcComplainOrder");
    auto action = MoneyAction::create(
        Keelbase::MoneyConcern::of(complaint, "77"), [](MoneyAction::Answered) {},
        [](const Keelbase::MoneyMark*) { return std::nullopt; }, [](const std::string&) {});
    std::vector<rx::SingleObserver<int>> out;
    ASSERT_TRUE(action->run<int>(complaint, rx::Single<int>::create([&](const rx::SingleObserver<int>& o) {
                                     out.push_back(o);
                                     return rx::Disposable();
                                 }),
                                 {}, {}));
    Ending followed, stranger;
    auto a = action->follower(complaint)(toClosedPort(core, "otc/complain_order"))
                 .subscribe([](const auto&) {}, [&](const rx::Error& e) { followed.take(e); });
    auto b = action->follower(orderRow())(toClosedPort(core, "order/create"))
                 .subscribe([](const auto&) {}, [&](const rx::Error& e) { stranger.take(e); });
    platform::RunLoop::runUntil([&] { return followed.kind && stranger.kind; }, 5);
    EXPECT_EQ(followed.kind, RequestError::Kind::Transport);
    EXPECT_EQ(stranger.kind, RequestError::Kind::RequestMapping);
    out.front().onSuccess(1);
}

// An action sends only rows of its own concern: a transfer screen whose
// action sent an order would hold it under the balances, where no screen on
// the pair's orders looks.
TEST(MoneyAction, ARowOfAnotherConcernIsNeverSent) {
    Screen transfer;
    transfer.row = &orderRow();
    EXPECT_FALSE(transfer.tap());
    EXPECT_TRUE(transfer.replies.empty());
    EXPECT_EQ(transfer.action->state(), State::ready);
    ASSERT_EQ(MoneyGate::current().strays().size(), 1u);
    EXPECT_NE(MoneyGate::current().strays()[0].find("createOrder"), std::string::npos);
}

// Every money row names the concern it is held under and what counts as its
// evidence; no other row names either.
TEST(ApiTableMoney, EveryMoneyRowNamesItsConcernAndItsEvidence) {
    for (const auto& row : ApiTable::rows()) {
        const std::string name = row.set + "." + row.name;
        if (!row.moneyAction) {
            EXPECT_EQ(row.concern, Keelbase::MoneyConcernKind::none) << name;
            EXPECT_EQ(row.evidence, Keelbase::MoneyEvidence::none) << name;
            continue;
        }
        EXPECT_NE(row.concern, Keelbase::MoneyConcernKind::none) << name << " names no concern";
        EXPECT_NE(row.evidence, Keelbase::MoneyEvidence::none) << name << " names no evidence";
        const auto concern = Keelbase::MoneyConcern::of(row, "1");
        EXPECT_EQ(Keelbase::MoneyConcern::ofKey(concern.key()), concern) << name << ": its kept key reads back";
    }
    // What spends the spot balance is held with the balances.
    for (const auto& [set, name] : {std::pair{"AppAPIEndPoint", "fiatWithdraw"},
                                    {"RedPacketAPIEndPoint", "createRedpacket"},
                                    {"RedPacketAPIEndPoint", "newVersionToPay"},
                                    {"AppAPIEndPoint", "doWithDraw"},
                                    {"AppAPIEndPoint", "financeOtcTransfer"}})
        EXPECT_EQ(ApiTable::moneyRow(set, name).concern, Keelbase::MoneyConcernKind::balances) << name;
}

TEST(ApiTableMoney, EveryMarkedCaseIsARowAndNoOtherRowSharesItsPath) {
    const auto money = ApiTable::moneyActionRows();
    EXPECT_GE(money.size(), 40u);
    for (const auto& row : ApiTable::rows()) {
        EXPECT_EQ(ApiTable::isMoneyActionAt("/api/" + row.path), row.moneyAction)
            << row.set << "." << row.name << " at " << row.path;
    }
    // Cases that change no money, order, advert, payment or loan.
    for (const char* name : {"accountBalance", "getNewEntrustList", "leverTransferRecord", "otcOrderHistory"})
        EXPECT_FALSE(ApiTable::row("AppAPIEndPoint", name)->moneyAction) << name;
}

// Only a load that reads may reach the exchange twice (sent again when a kept
// connection was found closed): never a money action, nor a row that states no answer.
TEST(ApiTableMoney, OnlyADeclaredReadMayBeSentTwice) {
    for (const auto& row : ApiTable::rows()) {
        if (row.moneyAction || row.answers.empty())
            EXPECT_FALSE(ApiTable::onlyReadsAt("/api/" + row.path)) << row.set << "." << row.name;
    }
    const struct {
        const char* set;
        const char* name;
        bool reads;
    } cases[] = {
        {"OTCAPIEndPoint", "otcOrderDetail", true},
        {"AppAPIEndPoint", "otcOrderHistory", true},
        {"AppAPIEndPoint", "transferList", true},
        {"OTCAPIEndPoint", "orderPayed", false},
        {"OTCAPIEndPoint", "otcBuyOrderSave", false},
        {"AppAPIEndPoint", "logOut", false},
        {"AppAPIEndPoint", "confirmPCLogin", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApiTable::onlyReadsAt("/api/" + ApiTable::row(c.set, c.name)->path), c.reads) << c.name;
    EXPECT_FALSE(ApiTable::onlyReadsAt("/api/no/such/path"));
}

TEST(MoneyAction, ARefreshOfSeveralLoadsComesBackOnlyWhenEachDid) {
    struct Case {
        const char* what;
        int parts;
        std::vector<bool> ends;
        std::vector<bool> heard;
    } cases[] = {
        {"all came back", 2, {true, true}, {true}},
        {"one failed: heard once all have ended", 3, {true, false, true}, {false}},
        {"one failed, the rest still out", 3, {false, true}, {}},
        {"nothing to load", 0, {}, {true}},
        {"not all ended yet", 2, {true}, {}},
    };
    for (const auto& c : cases) {
        std::vector<bool> heard;
        auto part = MoneyAction::allOf(c.parts, [&](bool back) { heard.push_back(back); });
        for (bool end : c.ends) part(end);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

// Two screens on one hold refresh it together; the one in front closes with
// its refresh out. However the other's refresh and the close fall, a failure
// there is said on it and tried again, later, through it: a try that waited
// for the closed screen's answer would hold for good with nothing said.
TEST(MoneyHolds, AScreenLeftOnAHoldRetriesItsFailedRefresh) {
    for (const bool failsFirst : {false, true}) {
        SCOPED_TRACE(failsFirst ? "its refresh failed before the other closed" : "the other closed first");
        testsupport::FreshRun run;
        Screen left;
        auto front = std::make_unique<Screen>();
        ASSERT_TRUE(front->tap());
        front->replies[0].onFailure(lostReply());
        ASSERT_EQ(left.refreshes.size(), 1u);
        ASSERT_EQ(front->refreshes.size(), 1u);
        left.said.clear();
        if (failsFirst) left.refreshes.back()(false);
        front.reset();
        if (!failsFirst) left.refreshes.back()(false);
        platform::RunLoop::advance(0.01);
        EXPECT_EQ(left.said, std::vector<std::string>{"Unknown: refreshing"}) << "the failed refresh was silent";
        platform::RunLoop::advance(MoneyAction::kFirstRetry);
        ASSERT_EQ(left.refreshes.size(), 2u) << "the failed refresh was not tried again";
        left.acted();
        left.refreshes.back()(true);
        EXPECT_EQ(left.action->state(), State::ready);
    }
}

// Two screens listing records of a held kind refresh it together; one closes
// while its refresh is out and the other's fails: the try ends on that
// failure and is made again through the list left, rather than waiting for
// an answer that cannot come.
TEST(MoneyHolds, AListLeftOnAHoldRetriesItsFailedRefresh) {
    const auto& cancel = ApiTable::moneyRow("AppAPIEndPoint", "cancelOrder");
    {
        testsupport::FreshRun run;
        Keelbase::MoneyHolds::current().setAccount("demo@example.com");
        Screen screen(cancel, "7");
        screen.shown = Keelbase::MoneyMark{{"btcusdt|order:7", "open"}};
        ASSERT_TRUE(screen.tap());
    }
    testsupport::FreshRun again;
    auto& holds = Keelbase::MoneyHolds::current();
    holds.setAccount("demo@example.com");
    std::vector<MoneyAction::Answered> goneAsked, leftAsked;
    std::optional<Keelbase::MoneyMark> listed = Keelbase::MoneyMark{{"btcusdt|order:7", "open"}};
    const auto listing = [&listed](std::vector<MoneyAction::Answered>& asked) {
        return Keelbase::MoneyListing::create(
            {Keelbase::MoneyConcernKind::spotOrder},
            [&asked](MoneyAction::Answered answered) { asked.push_back(std::move(answered)); },
            [&listed](const Keelbase::MoneyConcern&, const Keelbase::MoneyMark&) { return listed; });
    };
    auto gone = listing(goneAsked);
    auto left = listing(leftAsked);
    platform::RunLoop::advance(3);
    ASSERT_FALSE(goneAsked.empty());
    ASSERT_FALSE(leftAsked.empty());
    const std::size_t asked = leftAsked.size();
    gone.reset();
    leftAsked.back()(false);
    platform::RunLoop::advance(MoneyAction::kLongestRetry);
    ASSERT_GT(leftAsked.size(), asked) << "the failed refresh was not tried again";
    listed = Keelbase::MoneyMark{};
    leftAsked.back()(true);
    EXPECT_TRUE(holds.unknown().empty()) << "its record gone from the list did not free it";
}

// A screen's refresh that brings the evidence back may go on to show the
// effect its own way in the same turn (a form's own "closed"): the word that
// the exchange carried the request out comes after it, not under it.
TEST(MoneyHolds, TheWordOfAnOutcomeComesAfterWhatTheScreenShowsOfIt) {
    auto sender = std::make_unique<Screen>();
    Screen other;
    ASSERT_TRUE(sender->tap());
    sender->replies[0].onFailure(lostReply());
    sender.reset();
    other.said.clear();
    other.acted();
    other.refreshes.back()(true);
    other.said.push_back("Closed");
    turnEnds();
    EXPECT_EQ(other.said, (std::vector<std::string>{"Closed", Keelbase::localized("common_tip_outcomeCarriedOut")}));
}

// A screen that stays built (a tab) comes into view again while its action
// is held: it says so there and refreshes, as a screen opened on it does;
// shown while free it says nothing.
TEST(MoneyHolds, AHeldScreenShownAgainSaysSoAndRefreshes) {
    Screen tab;
    tab.action->shown();
    platform::RunLoop::advance(0.01);
    EXPECT_TRUE(tab.said.empty()) << "a free action spoke";
    ASSERT_TRUE(tab.tap());
    tab.replies[0].onFailure(lostReply());
    const std::size_t refreshed = tab.refreshes.size();
    tab.said.clear();
    tab.action->shown();
    platform::RunLoop::advance(0.01);
    EXPECT_EQ(tab.said, std::vector<std::string>{"Unknown: refreshing"});
    EXPECT_EQ(tab.refreshes.size(), refreshed + 1);
}
