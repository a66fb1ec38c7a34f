#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/net/MoneyAction.hpp"
#include "platform/core/AppContext.hpp"

namespace testsupport {

// The plain actions a test made, kept for the test's run as a screen keeps its own.
struct PlainMoneyActions {
    std::vector<std::shared_ptr<Keelbase::MoneyAction>> kept;
};

// A money action for a test that sends a money request for what it does, not
// for how a screen holds it: each is its own concern, its refreshes come
// back at once and its texts go nowhere. It lives as long as the test.
inline std::shared_ptr<Keelbase::MoneyAction> plainMoneyAction() {
    auto& actions = platform::AppContext::current().get<PlainMoneyActions>().kept;
    auto action = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of("plain", std::to_string(actions.size())),
        [](Keelbase::MoneyAction::Answered answered) { answered(true); }, [](const std::string&) {});
    actions.push_back(action);
    return action;
}

}  // namespace testsupport
