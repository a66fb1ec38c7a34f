#pragma once

// The scene of the position benchmarks: logged in as a trader, long
// positions opened at the market on the first contracts, and the contracts
// tab scrolled to the lists under the form as a finger scrolls there, with
// the positions' list chosen and its cards shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/RunningProgram.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/positions/EXSwapPositionCell.hpp"

namespace benchprogram {

// The position cards shown, in the windows' order (a list builds only those in sight).
inline std::vector<std::shared_ptr<Swap::EXSwapPositionCell>> positionCards() {
    std::vector<std::shared_ptr<Swap::EXSwapPositionCell>> found;
    for (const auto& window : platform::UIApplication::shared().windows()) {
        std::function<void(const std::shared_ptr<platform::UIView>&)> walk =
            [&](const std::shared_ptr<platform::UIView>& view) {
                if (view->isHidden()) return;
                if (auto cell = std::dynamic_pointer_cast<Swap::EXSwapPositionCell>(view)) found.push_back(cell);
                for (const auto& sub : view->subviews()) walk(sub);
            };
        walk(window);
    }
    return found;
}

// The title of the positions' list once it counts `positions`.
inline std::string positionsTitle(int positions) { return "Positions (" + std::to_string(positions) + ")"; }

// Logs in as the trader, opens `positions` longs of 500 USDT at the market
// (contracts 1 to `positions`) and brings their list in sight; throws when
// a step fails.
inline void showOpenPositions(RunningProgram& program, int positions) {
    program.logInAsTrader();
    const auto token = Tradehall::savedLoginToken();
    for (std::int64_t contract = 1; contract <= positions; ++contract)
        if (!token || !program.exchange().contractUsers().openAtMarket(*token, contract, true, "500"))
            throw std::runtime_error("no position was opened");
    program.pump(4);
    auto& host = program.host();
    host.touch({platform::HostTouch::Phase::Began, {300, 650}});
    for (int step = 1; step <= 10; ++step) {
        host.touch({platform::HostTouch::Phase::Moved, {300, 650 - step * 40.0}});
        program.pump(0.03);
    }
    host.touch({platform::HostTouch::Phase::Ended, {300, 250}});
    program.pump(1.5);
    if (!program.tapText(positionsTitle(positions))) throw std::runtime_error("the positions title is not in sight");
    if (!program.pumpUntil([] { return !positionCards().empty(); }, 10))
        throw std::runtime_error("the positions never showed");
    program.pump(1);
}

}  // namespace benchprogram
