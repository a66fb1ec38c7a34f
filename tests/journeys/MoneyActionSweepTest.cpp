#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/security/Security.hpp"
#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/MoneyHoldStore.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/MoneySweep.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace journey {

std::map<std::string, MoneyRow>& moneyRows() {
    static std::map<std::string, MoneyRow> rows;
    return rows;
}

std::map<std::string, std::string>& unsentMoneyRows() {
    static std::map<std::string, std::string> rows;
    return rows;
}

MoneyRowsOf::MoneyRowsOf(std::initializer_list<std::pair<std::string, MoneyRow>> rows) {
    for (const auto& [key, row] : rows) moneyRows()[key] = row;
}

std::function<void(SweepJourney&)> backAndIn(std::function<void(SweepJourney&)> enter) {
    return [enter](SweepJourney& j) {
        const platform::UIViewController* left = j.frontController().get();
        j.back();
        ASSERT_TRUE(j.waitUntil([&] { return j.frontController().get() != left; }, 5))
            << "back did not leave the screen:\n"
            << j.screen();
        j.settle(1);
        enter(j);
    };
}

std::function<void(SweepJourney&)> backUntilAndIn(std::function<bool(SweepJourney&)> there,
                                                  std::function<void(SweepJourney&)> enter) {
    return [there, enter](SweepJourney& j) {
        for (int i = 0; i < 8 && !there(j); ++i) {
            j.back();
            j.settle(1);
        }
        ASSERT_TRUE(there(j)) << "back never came to the screen to open it from:\n" << j.screen();
        enter(j);
    };
}

std::function<void(SweepJourney&)> rootAndIn(std::function<void(SweepJourney&)> enter) {
    return [enter](SweepJourney& j) {
        for (int i = 0; i < 8; ++i) {
            auto nav = j.rootNavigation();
            if (!nav || nav->viewControllers().size() <= 1) break;
            j.back();
            j.settle(1);
        }
        auto nav = j.rootNavigation();
        ASSERT_TRUE(nav && nav->viewControllers().size() <= 1) << "not back at the tab bar:\n" << j.screen();
        enter(j);
    };
}

UnsentMoneyRowsOf::UnsentMoneyRowsOf(std::initializer_list<std::pair<std::string, std::string>> rows) {
    for (const auto& [key, why] : rows) unsentMoneyRows()[key] = why;
}

namespace {

using Keelbase::ApiRow;
using Keelbase::ApiTable;

std::string keyOf(const ApiRow& row) {
    return row.set + "." + row.name;
}

constexpr int kEveryRequest = 100000;

// What the program reads of the balances with no screen open.
constexpr const char* kBalances = "finance/v5/account_balance";

// Seconds after which a slow exchange carries a money request out: past the
// program's timeout of 60, as exchanges under load were seen to.
constexpr double kCarriedOutAfter = 90;

// How the refreshes fail in the second pass of every row, one after the
// other: none of them is an answer, so the action stays held through all.
struct RefreshFault {
    const char* what;
    ExchangeSim::ScriptedFault fault;
};
const RefreshFault kRefreshFaults[] = {
    {"a lost reply", {.count = kEveryRequest, .dropReply = true}},
    {"a second lost reply", {.count = kEveryRequest, .dropReply = true}},
    {"a success with no data", {.count = kEveryRequest, .code = "0", .msg = "suc"}},
    {"a refusal", {.count = kEveryRequest, .code = "500", .msg = "System busy"}},
    {"an HTTP failure", {.count = kEveryRequest, .status = 503}},
};

// The sweep over every money action the API table declares: a row joins it
// by being declared, and one without a way through the screens fails.
class MoneyActionSweep : public Journey, public ::testing::WithParamInterface<const ApiRow*> {
protected:
    const MoneyRow* rowOrSkip() {
        const std::string key = keyOf(*GetParam());
        const auto found = moneyRows().find(key);
        if (found != moneyRows().end()) return &found->second;
        const auto unsent = unsentMoneyRows().find(key);
        if (unsent == unsentMoneyRows().end())
            ADD_FAILURE() << "no sweep row for the money action " << key
                          << ": write how a person takes it (tests/journeys/sweep/)";
        return nullptr;
    }

    std::string path() const { return ApiTable::normalisedPath(GetParam()->path); }

    std::string unknownText(const MoneyRow& row) const {
        return row.unknownText.empty() ? std::string(kOutcomeUnknownText) : row.unknownText;
    }

    std::size_t refreshesSeen(const MoneyRow& row) const {
        std::size_t seen = 0;
        for (const auto& refresh : row.refreshes) seen += received(refresh).size();
        return seen;
    }

    // The toast gone, so that the touch comes after what it said. A screen
    // whose own loads keep failing keeps showing their messages; a touch
    // goes through them.
    void toastGone() { waitUntil([&] { return !onScreen<progresshud::ProgressHUD>(); }, 15); }

    // The action sent once with its reply lost: the exchange acted, the
    // screen says the outcome is unknown, and a second touch sends nothing.
    void actWithTheReplyLost(const MoneyRow& row) {
        exchange().script({.path = path(), .dropReply = true});
        mark();
        row.act(*this);
        ASSERT_TRUE(waitUntil([&] { return !received(path()).empty(); }, 30))
            << "the action never reached the exchange:\n"
            << screen();
        EXPECT_EQ(received(path()).front().code, "0") << "the exchange did not act";
        EXPECT_TRUE(showsSoon(unknownText(row), 10, true)) << "the lost reply was silent:\n" << screen();
        heldUnderItsOwnConcern();
        toastGone();
        tapSaysTheOutcomeIsUnknown(row, "a second touch");
        EXPECT_EQ(received(path()).size(), 1u) << "a second touch sent the action again while its outcome was unknown";
    }

    // Freed once a refresh has brought the state back (its own next try at
    // most the longest wait between tries later): a touch sends it again. An
    // action whose effect no refresh shows goes again only by the person's
    // choice, asked at the touch.
    void takesATouchAgain(const MoneyRow& row) {
        if (!row.again) return;
        bool sent = false;
        for (double waited = 0; !sent && waited <= 2 * Keelbase::MoneyAction::kLongestRetry; waited += 5) {
            toastGone();
            row.again(*this);
            if (!row.freedByChoice.empty() && showsSoon(kSendAgainTitle, 3)) tap(kSendAgainAnyway);
            sent = waitUntil([&] { return received(path()).size() == 2; }, 5);
        }
        EXPECT_TRUE(sent) << "the action stayed held after the refreshes answered:\n" << screen();
    }

    // While held, the hold is the one its row declares: a case held under
    // another concern is one no other screen on its records would find.
    void heldUnderItsOwnConcern() {
        const std::string kind(Keelbase::moneyConcernName(GetParam()->concern));
        bool found = false;
        for (const auto& key : Keelbase::MoneyHolds::current().unknown())
            found = found || key == kind || key.starts_with(kind + "/");
        EXPECT_TRUE(found) << "held under no concern of the row's kind " << kind;
    }

    // A touch of the action while it is held says that its outcome is
    // unknown: a button that takes no tap then leaves the person guessing.
    // (A touch the screen no longer offers, a stopped bot's row gone, says nothing.)
    void tapSaysTheOutcomeIsUnknown(const MoneyRow& row, const std::string& when) {
        watchMessages();
        const auto before = taps();
        row.act(*this);
        settle(2);
        if (taps() == before) return;
        EXPECT_TRUE(messagesSeen.contains(unknownText(row)))
            << when << ": the touch said nothing of the outcome:\n"
            << screen();
    }

    // The hold kept on disk for the account, naming the row it sent.
    void keptOnDisk(const char* when) {
        const auto file =
            Keelbase::MoneyHoldStore().fileOf(std::string(ExchangeSim::AccountEndpoints::kDemoEmail));
        std::ifstream in(file);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(kept.find("\"" + GetParam()->name + "\""), std::string::npos)
            << when << ": the hold is not kept on disk for the account";
    }

    // Logged in again as the demo account, through the second step its
    // login asks for (the code mailed, or the authenticator's).
    void logInAgain() {
        const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
        ASSERT_TRUE(showsSoon("Log in")) << screen();
        fill("Email address", mail);
        fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
        const std::string earlier = codeFor(mail);
        tap("Log in");
        ASSERT_TRUE(waitUntil([&] {
            return shows("Enter the code from your authenticator app") ||
                   (!codeFor(mail).empty() && codeFor(mail) != earlier);
        })) << screen();
        settle(1);
        type(shows("Enter the code from your authenticator app") ? exchange().security().googleCode(mail)
                                                                  : codeFor(mail));
        ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
        settle(2);
        passLockPrompt();
    }

    // Found again: said by one notice over the first screen, whatever screen
    // that is (the action's own may be built out of sight, a tab not shown);
    // on the action's screen opened anew, a touch says it again and sends
    // nothing; freed only by its evidence once the records answer (or, where
    // none shows it, held for the person's choice).
    void foundAgainAndFreedByItsEvidence(const MoneyRow& row, const char* after) {
        SCOPED_TRACE(after);
        // Said as found, or, when its evidence came first (the balances read
        // at the start), its outcome told instead.
        const std::string stillUnknown(kOutcomeStillUnknownText), carriedOut(kOutcomeCarriedOutText);
        ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(stillUnknown) || messagesSeen.contains(carriedOut); },
                              10))
            << "the hold found again was not said (" << Keelbase::MoneyHolds::current().unknown().size()
            << " held, sent " << received(path()).size() << ") " << ":\n"
            << screen();
        EXPECT_EQ(received(path()).size(), 1u) << "the action was sent again";
        // The program's own source of the balances may read its evidence with
        // no screen open: freed, and the person told.
        const bool freedAlready = Keelbase::MoneyHolds::current().unknown().empty();
        if (freedAlready) {
            EXPECT_TRUE(messagesSeen.contains(carriedOut))
                << "freed with no word:\n"
                << screen();
        } else {
            heldUnderItsOwnConcern();
        }
        toastGone();
        // The screens of the run before are gone: from the tab bar.
        for (int i = 0; i < 8; ++i) {
            auto nav = rootNavigation();
            if (!nav || nav->viewControllers().size() <= 1) break;
            back();
            settle(1);
        }
        const auto& open = row.openAnew ? row.openAnew : row.reopen;
        ASSERT_TRUE(open) << "say how the action's screen is opened anew";
        open(*this);
        ASSERT_FALSE(HasFatalFailure());
        settle(2);
        // A touch while it is held, where what it acts on is still there to
        // touch (a screen that opens only on its records may have freed it).
        toastGone();
        // Held still with its screen open: freed there, it is told there.
        const bool heldOnItsScreen = !Keelbase::MoneyHolds::current().unknown().empty();
        if (row.again && !Keelbase::MoneyHolds::current().unknown().empty()) {
            watchMessages();
            const auto before = taps();
            row.act(*this);
            settle(2);
            // Once a refresh has shown the records, it asks instead; waiting sends nothing.
            const bool asked = shows(kSendAgainTitle);
            if (asked) tap(kWaitForTheOutcome);
            if (taps() != before) {
                EXPECT_TRUE(asked || messagesSeen.contains(unknownText(row)) ||
                            messagesSeen.contains(std::string(kOutcomeNotYetKnownText)))
                    << "a touch said nothing of the outcome:\n"
                    << screen();
            }
        }
        EXPECT_EQ(received(path()).size(), 1u) << "a touch sent the action again";
        // The records answer again from now on.
        exchange().resetFaults();
        if (row.freedByChoice.empty()) {
            EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); },
                                  2 * Keelbase::MoneyAction::kLongestRetry))
                << "its evidence did not free it:\n"
                << screen();
            settle(2);
            // Told wherever it was freed: on the screen opened anew, which sent
            // nothing, or over the window while that screen was on its way
            // (a spinner turning then leaves the word up). One that only
            // prepared a later step moved nothing to tell of.
            if (GetParam()->evidence != Keelbase::MoneyEvidence::preparesOnly) {
                EXPECT_TRUE(messagesSeen.contains(carriedOut))
                    << (heldOnItsScreen ? "freed on its screen" : "freed as its screen opened") << " with no word:\n"
                    << screen();
            }
            row.showsOutcome(*this);
        } else {
            // Nothing the program reads shows it: a touch asks, and waiting sends nothing.
            const std::size_t seen = refreshesSeen(row);
            ASSERT_TRUE(waitUntil([&] { return refreshesSeen(row) > seen; }, 2 * Keelbase::MoneyAction::kLongestRetry))
                << screen();
            settle(2);
            toastGone();
            if (row.again) row.act(*this);
            if (showsSoon(kSendAgainTitle, 3)) tap(kWaitForTheOutcome);
            settle(2);
            EXPECT_FALSE(Keelbase::MoneyHolds::current().unknown().empty()) << "freed with no evidence";
        }
        EXPECT_EQ(received(path()).size(), 1u) << "the money moved more than once";
    }

    void expectNoStrays() {
        for (const auto& stray : Keelbase::MoneyGate::current().strays()) ADD_FAILURE() << "stray: " << stray;
    }
};

TEST_P(MoneyActionSweep, ALostReplyIsSaidRefreshedAndNotSentTwice) {
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    // The first refreshes answer late, after the toast has gone, so the
    // second touch comes while the action is held.
    for (const auto& refresh : row->refreshes) exchange().script({.path = refresh, .count = 3, .delay = 8});
    actWithTheReplyLost(*row);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > 0; }, 60))
        << "nothing the action concerns was refreshed:\n"
        << screen();
    exchange().resetFaults();
    settle(10);
    row->showsOutcome(*this);
    if (row->keptTyping) row->keptTyping(*this);
    takesATouchAgain(*row);
    expectNoStrays();
}

TEST_P(MoneyActionSweep, WhileTheRefreshesFailTooTheActionStaysHeld) {
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& refresh : row->refreshes)
        exchange().script({.path = refresh, .count = kEveryRequest, .dropReply = true});
    actWithTheReplyLost(*row);
    ASSERT_FALSE(HasFatalFailure());
    // Each failed refresh, whatever its failure, is tried again; through all
    // of them the action stays held and the screen says again that its
    // outcome is unknown.
    for (const auto& failing : kRefreshFaults) {
        SCOPED_TRACE(failing.what);
        exchange().resetFaults();
        for (const auto& refresh : row->refreshes) {
            auto fault = failing.fault;
            fault.path = refresh;
            exchange().script(fault);
        }
        const std::size_t seen = refreshesSeen(*row);
        ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > seen; }, 120))
            << "no refresh came after " << failing.what << ":\n"
            << screen();
        // The screen's own polls of the same records may be what came; the
        // action's next try comes at most the longest wait between tries later.
        EXPECT_TRUE(showsSoon(unknownText(*row), Keelbase::MoneyAction::kLongestRetry + 5, true))
            << "after " << failing.what << " the screen no longer said that the outcome is unknown:\n"
            << screen();
        toastGone();
        tapSaysTheOutcomeIsUnknown(*row, std::string("after ") + failing.what);
        EXPECT_EQ(received(path()).size(), 1u) << "sent again after " << failing.what;
    }
    // A screen opened again on the concern, or a second one, is held too:
    // the hold is the account's, not the screen's. Once a refresh of the
    // screen opened last answers, the hold ends.
    // A screen opened again says so as it opens (a message that drops in
    // comes a moment later), not only at the next failed try; a second one,
    // open all along, says so at the touch.
    const auto heldAgain = [&](const std::function<void(SweepJourney&)>& open, const char* how, bool opening) {
        SCOPED_TRACE(how);
        watchMessages();
        open(*this);
        ASSERT_FALSE(HasFatalFailure());
        settle(2);
        if (opening) {
            EXPECT_TRUE(messagesSeen.contains(unknownText(*row)))
                << how << ", the screen did not say that the outcome is unknown:\n"
                << screen();
        }
        toastGone();
        row->act(*this);
        settle(2);
        if (!opening) {
            EXPECT_TRUE(messagesSeen.contains(unknownText(*row)))
                << how << ", the touch did not say that the outcome is unknown:\n"
                << screen();
        }
        EXPECT_EQ(received(path()).size(), 1u) << how << ", the screen sent the action again";
    };
    if (row->reopen || row->second) {
        if (row->second) heldAgain(row->second, "a second screen on the same concern", false);
        if (row->reopen) heldAgain(row->reopen, "closed and opened again", true);
        ASSERT_FALSE(HasFatalFailure());
        exchange().resetFaults();
        EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); },
                              2 * Keelbase::MoneyAction::kLongestRetry))
            << "the screen opened again never brought the state back:\n"
            << screen();
        expectNoStrays();
        return;
    }
    EXPECT_FALSE(row->stays.empty()) << "say how the screen is opened again, or why not";
    // Once a refresh answers, the screen shows what the exchange did and the
    // action takes a touch again.
    exchange().resetFaults();
    const std::size_t seen = refreshesSeen(*row);
    ASSERT_TRUE(waitUntil([&] { return refreshesSeen(*row) > seen; }, 120)) << screen();
    settle(2);
    row->showsOutcome(*this);
    if (row->keptTyping) row->keptTyping(*this);
    takesATouchAgain(*row);
    expectNoStrays();
}

// A slow exchange: the request waits there past the program's timeout and
// is carried out later, while every refresh answers with the state from
// before. The action is sent once, held all that time, says that its
// outcome is not known yet, and only its own record frees it.
TEST_P(MoneyActionSweep, ASlowExchangeIsHeldUntilItsOwnRecordShows) {
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    exchange().script({.path = path(), .slow = kCarriedOutAfter});
    mark();
    watchMessages();
    row->act(*this);
    if (GetParam()->evidence == Keelbase::MoneyEvidence::preparesOnly) {
        // Nothing moves until a step that needs its own reply: the state from
        // before is its outcome, and it goes free at the first refresh.
        ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(unknownText(*row)); }, kCarriedOutAfter - 10))
            << screen();
        EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); }, 10)) << screen();
        ASSERT_TRUE(waitUntil([&] { return !received(path()).empty(); }, kCarriedOutAfter)) << "never carried out";
        settle(Keelbase::MoneyAction::kLongestRetry);
        EXPECT_EQ(received(path()).size(), 1u);
        return expectNoStrays();
    }
    // The program gives up at its timeout; a refresh shows the state from
    // before, and the screen says the outcome is not known yet and where to look.
    const std::string notYetKnown(kOutcomeNotYetKnownText);
    ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(notYetKnown); }, kCarriedOutAfter - 10))
        << "a refresh of the state from before did not say that the outcome is not known yet:\n"
        << screen();
    heldUnderItsOwnConcern();
    // A touch while the exchange holds the request sends nothing: once the
    // records were shown it asks, and the person waits.
    toastGone();
    row->act(*this);
    if (showsSoon(kSendAgainTitle, 3)) tap(kWaitForTheOutcome);
    settle(2);
    EXPECT_TRUE(received(path()).empty()) << "carried out before its time, or sent again";
    EXPECT_FALSE(Keelbase::MoneyHolds::current().unknown().empty()) << "freed by the state from before";
    ASSERT_TRUE(waitUntil([&] { return !received(path()).empty(); }, kCarriedOutAfter)) << "never carried out";
    if (!row->freedByChoice.empty()) {
        // Nothing the program reads shows it: held still, for the person's choice.
        settle(Keelbase::MoneyAction::kLongestRetry);
        EXPECT_FALSE(Keelbase::MoneyHolds::current().unknown().empty());
    } else {
        EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); },
                              2 * Keelbase::MoneyAction::kLongestRetry))
            << "its own record, carried out, did not free it:\n"
            << screen();
        settle(2);
        row->showsOutcome(*this);
    }
    EXPECT_EQ(received(path()).size(), 1u) << "the money moved more than once";
    expectNoStrays();
}

// What still keeps a row across a restart (held, or with its request still
// at a slow exchange), or across a logout and a login back, from passing:
// the fault left in the program, said where the case skips, so that the
// count of cases passing is read off the run.
const std::map<std::string, std::string> kLeftAcrossARestart{
};
const std::map<std::string, std::string> kLeftAcrossALogin{
};
const std::map<std::string, std::string> kLeftAcrossASlowRestart{
};

// Holds that outlive the run or the login, over every money action.
class MoneyHoldsAcrossRuns : public MoneyActionSweep {
protected:
    bool left(const std::map<std::string, std::string>& faults) {
        const auto found = faults.find(keyOf(*GetParam()));
        if (found == faults.end()) return false;
        std::cout << "[  LEFT    ] " << found->second << std::endl;
        return true;
    }

    // Reached and sent with its reply lost, while no refresh answers until
    // the hold has been found again, nor the balances the program reads of
    // its own.
    void heldWithNothingAnswering(const MoneyRow& row) {
        row.reach(*this);
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& refresh : row.refreshes)
            exchange().script({.path = refresh, .count = kEveryRequest, .dropReply = true});
        exchange().script({.path = kBalances, .count = kEveryRequest, .dropReply = true});
        actWithTheReplyLost(row);
    }
};

// The program closed while the action was held, and started again on the
// same data: the hold is found for the account, said, and freed only by its
// evidence; the action is never sent again meanwhile.
TEST_P(MoneyHoldsAcrossRuns, ARestartWhileHeldSaysItAgainAndSendsNothing) {
    if (left(kLeftAcrossARestart)) GTEST_SKIP();
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    heldWithNothingAnswering(*row);
    ASSERT_FALSE(HasFatalFailure());
    keptOnDisk("before the restart");
    watchMessages();
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    foundAgainAndFreedByItsEvidence(*row, "after the restart");
    expectNoStrays();
}

// A logout while held sets the hold aside (no account's hold is in force),
// never frees it: a login back into the account finds it, says so and frees
// it only by its evidence.
TEST_P(MoneyHoldsAcrossRuns, ALogoutAndALoginBackFindTheHoldAgain) {
    if (left(kLeftAcrossALogin)) GTEST_SKIP();
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    heldWithNothingAnswering(*row);
    ASSERT_FALSE(HasFatalFailure());
    logOutFromHome(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Keelbase::MoneyHolds::current().unknown().empty()) << "a hold stayed in force after the logout";
    keptOnDisk("after the logout");
    watchMessages();
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAgain();
    ASSERT_FALSE(HasFatalFailure());
    foundAgainAndFreedByItsEvidence(*row, "after the login back");
    expectNoStrays();
}
// Every way a person moves money, each its own hold path (a form's balance,
// an order or a position listed, a record's state, an advert, a bot, a loan):
// a row costs the suite two runs of the program, about a second.
const char* const kAcrossASlowRestart[] = {
    // Spot and margin trading.
    "AppAPIEndPoint.createOrder", "AppAPIEndPoint.cancelOrder", "AppAPIEndPoint.creatLeverOrder",
    "AppAPIEndPoint.cancelLeverOrder",
    // Contracts: orders, positions, their stops and margin.
    "EXContractApiEndPoint.creatOrder", "EXContractApiEndPoint.cancelOrder", "EXContractApiEndPoint.cancelAllOrders",
    "EXContractApiEndPoint.speedCloseOrder", "EXContractApiEndPoint.closeAllOrder",
    "EXContractApiEndPoint.changePositionMargin", "EXContractApiEndPoint.creatOrderForStopProfitOrStopLoss",
    "EXContractApiEndPoint.revokeOrderForStopProfitOrStopLoss", "EXContractApiEndPoint.transfer",
    // Money in and out of the account, and between its accounts.
    "AppAPIEndPoint.doWithInternalTransfer", "AppAPIEndPoint.doWithDraw", "AppAPIEndPoint.cancelWithDraw",
    "AppAPIEndPoint.securityAuthCheck", "AppAPIEndPoint.financeOtcTransfer", "AppAPIEndPoint.coinToFuturesTransfer",
    "AppAPIEndPoint.fiatDeposit", "AppAPIEndPoint.fiatWithdraw", "AppAPIEndPoint.depositCancelWithDraw",
    "AppAPIEndPoint.withdrawCancelWithDraw",
    // Loans.
    "AppAPIEndPoint.leverFinanceBorrow", "AppAPIEndPoint.leverFinanceReturn", "AppAPIEndPoint.leverFinanceTransfer",
    // P2P orders, their payment states and appeals, and adverts.
    "OTCAPIEndPoint.otcBuyOrderSave", "OTCAPIEndPoint.otcSellOrderSave", "OTCAPIEndPoint.orderPayed",
    "OTCAPIEndPoint.otcConfirmOrder", "OTCAPIEndPoint.orderCancel", "OTCAPIEndPoint.otcComplainOrder",
    "OTCAPIEndPoint.otcComplainCancel", "OTCAPIEndPoint.otcWantedSave", "OTCAPIEndPoint.otcCloseWanted",
    // Bots, staking, card purchases, red packets and rewards.
    "AppAPIEndPoint.quantSaveStrategy", "AppAPIEndPoint.quantStopStrategy", "AppAPIEndPoint.freeStaking_incrementapply",
    "AppAPIEndPoint.pay_submit", "RedPacketAPIEndPoint.createRedpacket", "RedPacketAPIEndPoint.toPayUrl",
    "RedPacketAPIEndPoint.newVersionToPay", "EXTaskCenterApiEndpoint.collectTaskRewards",
    "EXTaskCenterApiEndpoint.doWithdraw",
};

class MoneyAcrossASlowRestart : public MoneyHoldsAcrossRuns {};

// A slow exchange still holds the request when the program is closed, and
// carries it out later: the run after finds the hold, its screen opened anew
// refreshes, shows the state from before and says the outcome is not known
// yet, and a touch there sends nothing; once the exchange has carried it
// out, its record frees the hold and the screen shows it. The money moves once.
TEST_P(MoneyAcrossASlowRestart, ARestartWhileTheExchangeHoldsTheRequestMovesTheMoneyOnce) {
    if (left(kLeftAcrossASlowRestart)) GTEST_SKIP();
    const MoneyRow* row = rowOrSkip();
    if (!row) return;
    row->reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    exchange().script({.path = path(), .slow = kCarriedOutAfter});
    mark();
    const double sentBy = platform::RunLoop::wallTime();
    row->act(*this);
    ASSERT_TRUE(waitUntil([&] { return exchange().server().heldCount() > 0; }, 30))
        << "the action never reached the exchange:\n"
        << screen();
    keptOnDisk("while the exchange holds the request");
    watchMessages();
    restartProgram();
    ASSERT_FALSE(HasFatalFailure());
    const std::string stillUnknown(kOutcomeStillUnknownText), carriedOut(kOutcomeCarriedOutText),
        notYetKnown(kOutcomeNotYetKnownText);
    const bool prepares = GetParam()->evidence == Keelbase::MoneyEvidence::preparesOnly;
    ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(stillUnknown) || messagesSeen.contains(carriedOut); }, 10))
        << "the hold found again was not said:\n"
        << screen();
    EXPECT_TRUE(received(path()).empty()) << "carried out before its time, or sent again at the start";
    toastGone();
    const auto& open = row->openAnew ? row->openAnew : row->reopen;
    ASSERT_TRUE(open) << "say how the action's screen is opened anew";
    watchMessages();
    rootAndIn(open)(*this);
    ASSERT_FALSE(HasFatalFailure());
    settle(2);
    if (prepares) {
        // Nothing moved before a later step: the state from before is its outcome.
        EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); },
                              Keelbase::MoneyAction::kLongestRetry))
            << screen();
    } else {
        // Back on its screen: a touch says the outcome is unknown and
        // refreshes; that refresh shows the state from before while the
        // exchange still holds the request, says so, and a touch then asks.
        // Neither sends anything.
        const auto touch = [&](const char* when) {
            SCOPED_TRACE(when);
            toastGone();
            const auto before = taps();
            row->act(*this);
            const bool asked = showsSoon(kSendAgainTitle, 3);
            if (asked) tap(kWaitForTheOutcome);
            settle(2);
            if (taps() != before) {
                EXPECT_TRUE(asked || messagesSeen.contains(notYetKnown) || messagesSeen.contains(unknownText(*row)))
                    << "a touch after the restart said nothing of the outcome:\n"
                    << screen();
            }
            EXPECT_TRUE(received(path()).empty()) << "carried out before its time, or sent again after the restart";
            EXPECT_FALSE(Keelbase::MoneyHolds::current().unknown().empty()) << "freed by the state from before";
        };
        touch("the first touch");
        ASSERT_TRUE(waitUntil([&] { return messagesSeen.contains(notYetKnown); },
                              kCarriedOutAfter - (platform::RunLoop::wallTime() - sentBy) - 10))
            << "a refresh after the restart did not say that the outcome is not known yet:\n"
            << screen();
        heldUnderItsOwnConcern();
        touch("a touch once the records were shown");
    }
    ASSERT_TRUE(waitUntil([&] { return !received(path()).empty(); }, kCarriedOutAfter)) << "never carried out";
    if (prepares) {
        settle(Keelbase::MoneyAction::kLongestRetry);
    } else if (!row->freedByChoice.empty()) {
        // Nothing the program reads shows it: held still, for the person's choice.
        settle(Keelbase::MoneyAction::kLongestRetry);
        EXPECT_FALSE(Keelbase::MoneyHolds::current().unknown().empty()) << "freed with no evidence";
    } else {
        EXPECT_TRUE(waitUntil([] { return Keelbase::MoneyHolds::current().unknown().empty(); },
                              2 * Keelbase::MoneyAction::kLongestRetry))
            << "its own record, carried out while the run before waited, did not free it:\n"
            << screen();
        settle(2);
        EXPECT_TRUE(messagesSeen.contains(carriedOut)) << "freed with no word:\n" << screen();
        if (row->showsOutcomeAway)
            row->showsOutcomeAway(*this);
        else
            row->showsOutcome(*this);
    }
    EXPECT_EQ(received(path()).size(), 1u) << "the money moved more than once";
    expectNoStrays();
}


std::string rowName(const ::testing::TestParamInfo<const ApiRow*>& info) {
    std::string name = info.param->set + "_" + info.param->name;
    // Two rows of one case differ by their place in the table.
    const auto all = ApiTable::moneyActionRows();
    for (std::size_t at = 0; at < all.size(); ++at)
        if (all[at] != info.param && all[at]->set == info.param->set && all[at]->name == info.param->name)
            name += "_" + std::to_string(std::find(all.begin(), all.end(), info.param) - all.begin());
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The rows a person can take; the unsent ones are held to their reason
// below, with no program started for them.
std::vector<const ApiRow*> sweptRows() {
    std::vector<const ApiRow*> swept;
    for (const auto* row : ApiTable::moneyActionRows())
        if (!unsentMoneyRows().contains(keyOf(*row))) swept.push_back(row);
    return swept;
}

INSTANTIATE_TEST_SUITE_P(EveryMoneyAction, MoneyActionSweep, ::testing::ValuesIn(sweptRows()), rowName);
INSTANTIATE_TEST_SUITE_P(EveryMoneyAction, MoneyHoldsAcrossRuns, ::testing::ValuesIn(sweptRows()), rowName);
std::vector<const ApiRow*> slowRestartRows() {
    std::vector<const ApiRow*> rows;
    for (const auto* row : sweptRows())
        if (std::find(std::begin(kAcrossASlowRestart), std::end(kAcrossASlowRestart), keyOf(*row)) !=
            std::end(kAcrossASlowRestart))
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(MoneyActions, MoneyAcrossASlowRestart, ::testing::ValuesIn(slowRestartRows()), rowName);


TEST(MoneyActionSweepRows, EveryMoneyActionOfTheTableIsSweptOrSaysWhyNot) {
    for (const auto* row : ApiTable::moneyActionRows()) {
        const std::string key = keyOf(*row);
        EXPECT_TRUE(moneyRows().contains(key) || unsentMoneyRows().contains(key))
            << "no sweep row for the money action " << key << ": write how a person takes it (tests/journeys/sweep/)";
    }
}
TEST(MoneyActionSweepRows, EveryRowTakenAcrossASlowRestartIsSwept) {
    for (const char* key : kAcrossASlowRestart) {
        const auto swept = sweptRows();
        EXPECT_TRUE(std::any_of(swept.begin(), swept.end(), [&](const ApiRow* row) { return keyOf(*row) == key; }))
            << key << " is no swept money action";
    }
}


TEST(MoneyActionSweepRows, EveryRowNamesAMoneyActionOfTheTable) {
    for (const auto& [key, row] : moneyRows()) {
        const auto dot = key.find('.');
        const auto* declared = ApiTable::row(key.substr(0, dot), key.substr(dot + 1));
        ASSERT_TRUE(declared) << key;
        EXPECT_TRUE(declared->moneyAction) << key << " is no money action";
        EXPECT_FALSE(unsentMoneyRows().contains(key)) << key << " is both swept and unsent";
        EXPECT_FALSE(row.refreshes.empty()) << key << " refreshes nothing";
    }
}

}  // namespace

}  // namespace journey
