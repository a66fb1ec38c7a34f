/*
 * Drives the app against the simulated exchange and checks the figures on the screens it reaches.
 * rewriteData changes what the exchange answers, so it has to run before a screen asks for that
 * data; check then waits, judges the figures and, with a bare tab in front, goes on to
 * expectFilledTab. The helpers that close hints and go back are bounded loops, so a screen that
 * stays put cannot hang them.
 */
#include "tests/journeys/FiguresJourney.hpp"

#include <boost/json.hpp>

#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace json = boost::json;

void FiguresJourney::rewriteData(const std::string& path, std::function<void(json::value& data)> edit) {
    auto& server = exchange().server();
    auto original = server.endpoint(path);
    ASSERT_TRUE(original) << path;
    // The old handler is captured by value and called first, so edits stack: a second rewrite of
    // the same path works on what the first one left.
    server.registerEndpoint(path, [original, edit](const ExchangeSim::Request& request) {
        auto reply = original(request);
        boost::system::error_code ec;
        auto body = json::parse(reply.body, ec);
        // A reply that is not JSON, is no object or has no "data" goes out as it came, and edit is
        // not called.
        if (ec || !body.is_object() || !body.as_object().contains("data")) return reply;
        edit(body.as_object()["data"]);
        reply.body = json::serialize(body);
        return reply;
    });
}

void FiguresJourney::logInFromTheAssetsTab() {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
}

void FiguresJourney::check(const std::string& where, double seconds) {
    settle(seconds);
    expectSoundFigures(where);
    auto delegate = app->delegate();
    // One controller on the stack and nothing presented means that no pushed or modal screen
    // covers the tab.
    const bool onATab = delegate && delegate->navController && delegate->navController->viewControllers().size() == 1 &&
                        presentedControllers().empty();
    if (onATab) expectFilledTab(where);
}

void FiguresJourney::expectFilledTab(const std::string& where) {
    auto bar = tabs();
    auto tab = bar ? bar->selectedViewController() : nullptr;
    ASSERT_TRUE(tab) << where << ": no tab in front";
    if (!std::dynamic_pointer_cast<Tradehall::EXHomepageVc>(tab) &&
        !std::dynamic_pointer_cast<Tradehall::EXMarketHubController>(tab) &&
        !std::dynamic_pointer_cast<Tradehall::EXAssetsVc>(tab))
        return;
    const auto within = [](const platform::UIView* view, const auto& isOne) {
        for (; view; view = view->superview().get())
            if (isOne(view)) return true;
        return false;
    };
    // In a row of the innermost list above it, not in a header of that list.
    const auto inARow = [](const platform::UIView* view) {
        // Ends up as the outermost cell below the nearest list. A table must also know an index
        // path for it, which a cell used as a header lacks; text with no cell in between gives
        // false.
        const platform::UIView* cell = nullptr;
        for (; view; view = view->superview().get()) {
            if (const auto* table = dynamic_cast<const platform::UITableView*>(view)) {
                const auto* row = dynamic_cast<const platform::UITableViewCell*>(cell);
                return row && table->indexPathForCell(*row).has_value();
            }
            if (dynamic_cast<const platform::UICollectionView*>(view))
                return dynamic_cast<const platform::UICollectionViewCell*>(cell) != nullptr;
            if (dynamic_cast<const platform::UITableViewCell*>(view) ||
                dynamic_cast<const platform::UICollectionViewCell*>(view))
                cell = view;
        }
        return false;
    };
    for (const auto& shown : shown()) {
        const auto* view = shown.view.get();
        if (!within(view, [&](const platform::UIView* v) { return v == tab->view().get(); })) continue;
        // Segment titles are bars, even when drawn as cells.
        if (within(view, [](const platform::UIView* v) { return dynamic_cast<const segmentedtitle::SegmentedTitleView*>(v); }))
            continue;
        const bool placeholder = within(view, [](const platform::UIView* v) {
            return dynamic_cast<const emptydata::EmptyDataSetView*>(v) ||
                   dynamic_cast<const Keelbase::EXEmptyNetworkView*>(v);
        });
        // One text in a row or a placeholder is enough, so the first one found ends the check as
        // passed.
        if (placeholder || inARow(view)) return;
    }
    ADD_FAILURE() << where << ": the tab is blank, with no row, no placeholder and no failed load to retry\n"
                  << screen();
}

void FiguresJourney::closeHints() {
    // Stops after five taps at the same point even if a hint remains, and does not fail then.
    for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    settle(0.5);
}

void FiguresJourney::backToTabs() {
    auto delegate = app->delegate();
    // The stack is counted anew on each turn, so the wait after back() gives it time to shrink
    // before the next count. After six turns the loop ends without failing.
    for (int i = 0;
         i < 6 && delegate && delegate->navController && delegate->navController->viewControllers().size() > 1; ++i) {
        back();
        settle(1);
    }
}

}  // namespace journey
