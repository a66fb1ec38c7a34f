#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/journeys/Journey.hpp"

namespace journey {

// The sweep's rows take the journey as a person would: its steps are public.
using SweepJourney = Journey;

// Whether a step of the running row stopped the test: its later steps skip.
inline bool failedFatally() {
    return ::testing::Test::HasFatalFailure();
}

// How the sweep takes one money action of the API table through the screens,
// from the program's root, as a person would.
struct MoneyRow {
    // To where one touch of `act` sends the action: logged in, the screen
    // open, the form filled.
    std::function<void(SweepJourney&)> reach;
    // The touch that sends it; touched again, it would send it again.
    std::function<void(SweepJourney&)> act;
    // The requests that refresh what the action concerns, by path: once the
    // reply is lost, one of them reaches the exchange.
    std::vector<std::string> refreshes;
    // Once a refresh has answered: the screen shows what the exchange did.
    std::function<void(SweepJourney&)> showsOutcome;
    // What was typed is still there; none for an action that takes no typing.
    std::function<void(SweepJourney&)> keptTyping = {};
    // Once free again, the touch that sends the action anew; none where the
    // exchange's answer took away what it acts on (a cancelled order). Run
    // after the first pass's refreshes, and the second's when nothing was
    // opened again.
    std::function<void(SweepJourney&)> again = {};
    // What the screen says while the outcome is unknown; empty: the kit's text.
    std::string unknownText = {};
    // The action's screen closed as a person closes it and opened again,
    // logged in, while the refreshes still fail: it opens held, says so, and
    // a touch of `act` sends nothing. Empty where nothing closes: `stays` says why.
    std::function<void(SweepJourney&)> reopen = {};
    // A second screen on what the action concerns, open beside the first:
    // held as well, a touch of `act` there saying so. Empty where there is none.
    std::function<void(SweepJourney&)> second = {};
    // Why the action's screen is not opened again (a tab, a sheet of a tab).
    std::string stays = {};
    // Why no refresh can show the action's own effect (it shows only in its
    // own reply): the sweep frees it by the person's explicit choice, once a
    // refresh has shown the records. Empty: its evidence frees it.
    std::string freedByChoice = {};
    // From the tab bar of a program started again, or logged into again,
    // nothing of the run before open: the action's screen opened anew as a
    // person opens it, the form filled as `reach` leaves it, while the
    // refreshes still fail (one that opens only on its records lets them
    // answer first). Empty: `reopen` opens it from there.
    std::function<void(SweepJourney&)> openAnew = {};
    // The action's screen, opened anew after a restart, closed itself (a
    // count that ran out) before a slow exchange carried the action out:
    // what the person and the exchange show then. Empty: `showsOutcome`.
    std::function<void(SweepJourney&)> showsOutcomeAway = {};
};

// Back from the screen in front, as a person leaves it, and in again by
// `enter` from the screen beneath it. The screen left is gone for good.
std::function<void(SweepJourney&)> backAndIn(std::function<void(SweepJourney&)> enter);
// Back, as often as it takes (sheets first, then screens), until `there`
// holds, then `enter`; the screens left are gone for good.
std::function<void(SweepJourney&)> backUntilAndIn(std::function<bool(SweepJourney&)> there,
                                                  std::function<void(SweepJourney&)> enter);
// Back to the tab bar, every screen pushed over it closed, then `enter` from there.
std::function<void(SweepJourney&)> rootAndIn(std::function<void(SweepJourney&)> enter);

// The rows by "set.name"; each area's file adds its own.
std::map<std::string, MoneyRow>& moneyRows();
// A money case the program has no screen for yet, with the reason.
std::map<std::string, std::string>& unsentMoneyRows();

struct MoneyRowsOf {
    MoneyRowsOf(std::initializer_list<std::pair<std::string, MoneyRow>> rows);
};
struct UnsentMoneyRowsOf {
    UnsentMoneyRowsOf(std::initializer_list<std::pair<std::string, std::string>> rows);
};

}  // namespace journey
