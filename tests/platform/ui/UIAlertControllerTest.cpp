#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIAlertController.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Style = UIAlertAction::Style;

namespace {

std::vector<std::string> titles(const std::vector<std::shared_ptr<UIAlertAction>>& actions) {
    std::vector<std::string> out;
    for (const auto& a : actions) out.push_back(a->title());
    return out;
}

}  // namespace

TEST(UIAlertController, CancelButtonPlacement) {
    struct Row {
        UIAlertController::Style style;
        std::vector<std::pair<std::string, Style>> added;
        std::vector<std::string> shown;
    };
    const std::vector<Row> rows = {
        {UIAlertController::Style::alert, {{"OK", Style::defaultStyle}, {"Cancel", Style::cancel}}, {"Cancel", "OK"}},
        {UIAlertController::Style::alert,
         {{"Cancel", Style::cancel}, {"A", Style::defaultStyle}, {"B", Style::destructive}},
         {"A", "B", "Cancel"}},
        {UIAlertController::Style::actionSheet,
         {{"Cancel", Style::cancel}, {"Camera", Style::defaultStyle}, {"Album", Style::defaultStyle}},
         {"Camera", "Album", "Cancel"}},
        // A second cancel button is refused.
        {UIAlertController::Style::alert, {{"No", Style::cancel}, {"Also no", Style::cancel}}, {"No"}},
    };
    for (const auto& row : rows) {
        auto alert = UIAlertController::alertControllerWithTitle("t", "m", row.style);
        for (const auto& [title, style] : row.added) alert->addAction(UIAlertAction::actionWithTitle(title, style));
        EXPECT_EQ(titles(alert->displayedActions()), row.shown);
    }
}

TEST(UIAlertController, TappingAButtonDismissesThenRunsItsHandlerOnce) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto root = UIViewController::create();
    window->setRootViewController(root);
    window->makeKeyAndVisible();

    std::vector<std::string> log;
    auto alert = UIAlertController::alertControllerWithTitle("Delete?", "This cannot be undone",
                                                             UIAlertController::Style::alert);
    alert->addAction(UIAlertAction::actionWithTitle("Cancel", Style::cancel, [&](UIAlertAction&) {
        log.push_back("cancel");
    }));
    alert->addAction(UIAlertAction::actionWithTitle("Delete", Style::destructive, [&](UIAlertAction&) {
        log.push_back(root->presentedViewController() ? "still shown" : "delete");
    }));
    root->presentViewController(alert, false);
    EXPECT_EQ(root->presentedViewController(), alert);
    EXPECT_TRUE(root->isVisible());  // an alert leaves the screen below it shown

    // The two buttons sit side by side at the card's bottom: find "Delete" on the right.
    alert->view()->layoutIfNeeded();
    const CGRect b = window->bounds();
    bool tapped = false;
    for (CGFloat y = b.midY(); y < b.midY() + 120 && !tapped; y += 4) {
        window->tap({b.midX() + 60, y});
        RunLoop::advance(1.0);
        tapped = !log.empty();
    }
    EXPECT_EQ(log, std::vector<std::string>{"delete"});
    alert->performAction("Delete");  // the alert is gone: no second run
    RunLoop::advance(1.0);
    EXPECT_EQ(log.size(), 1u);
}

TEST(UIAlertController, DisabledButtonsDoNothing) {
    int runs = 0;
    auto alert = UIAlertController::alertControllerWithTitle("", "", UIAlertController::Style::actionSheet);
    auto action = UIAlertAction::actionWithTitle("Go", Style::defaultStyle, [&](UIAlertAction&) { ++runs; });
    action->enabled = false;
    alert->addAction(action);
    EXPECT_TRUE(alert->performAction("Go"));
    EXPECT_FALSE(alert->performAction("Missing"));
    RunLoop::advance(1.0);
    EXPECT_EQ(runs, 0);
}
