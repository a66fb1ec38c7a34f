#pragma once

#include <memory>
#include <string>

#include "keelbase/net/MoneyAction.hpp"

namespace testsupport {

// A money action for a test that sends a money request for what it does, not
// for how a screen holds it: its refreshes come back at once and its texts go
// nowhere.
inline std::shared_ptr<Keelbase::MoneyAction> plainMoneyAction() {
    return Keelbase::MoneyAction::create([](Keelbase::MoneyAction::Answered answered) { answered(true); },
                                         [](const std::string&) {});
}

}  // namespace testsupport
