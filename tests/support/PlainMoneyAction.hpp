#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/api/ApiTable.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "platform/core/AppContext.hpp"

namespace testsupport {

// The plain actions a test made, kept for the test's run as a screen keeps its own.
struct PlainMoneyActions {
    std::vector<std::shared_ptr<Keelbase::MoneyAction>> kept;
};

// A money action for a test that sends a request of the case `name` (of
// `set`) for what it does, not for how a screen holds it: each is its own
// concern of that case's kind, its refreshes come back at once, each with
// the evidence of the request, and its texts go nowhere. It lives as long as
// the test.
inline std::shared_ptr<Keelbase::MoneyAction> plainMoneyAction(std::string_view name,
                                                               std::string_view set = "EXContractApiEndPoint") {
    auto& actions = platform::AppContext::current().get<PlainMoneyActions>().kept;
    auto action = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow(set, name), "plain-" + std::to_string(actions.size())),
        [](Keelbase::MoneyAction::Answered answered) { answered(true); },
        [reads = std::make_shared<int>(0)](const Keelbase::MoneyMark*) {
            return Keelbase::MoneyMark{{"read", std::to_string(++*reads)}};
        },
        [](const std::string&) {});
    actions.push_back(action);
    return action;
}

}  // namespace testsupport
