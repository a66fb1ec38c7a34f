#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

// Observers resume work the background stopped; a foreground notice without a
// background before it would restart it twice.
TEST(UIApplication, ReturningFromTheBackgroundPostsTheForegroundNoticeOnce) {
    int posted = 0;
    auto observer = NotificationCenter::defaultCenter().addObserver(kApplicationWillEnterForegroundNotification,
                                                                    nullptr, [&](const Notification&) { ++posted; });
    auto& app = UIApplication::shared();

    app.enterForeground();
    EXPECT_EQ(posted, 0);

    app.enterBackground();
    EXPECT_TRUE(app.isInBackground());
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(app.isInBackground());
    app.enterForeground();
    EXPECT_EQ(posted, 1);

    app.enterBackground();
    app.reset();
    EXPECT_FALSE(app.isInBackground());
    app.enterForeground();
    EXPECT_EQ(posted, 1);
}

// Screens pause and resume on these; each crossing posts them once, in order.
TEST(UIApplication, BackgroundAndForegroundPostResignAndActiveAroundTheForegroundNotice) {
    std::vector<std::string> posted;
    auto& center = NotificationCenter::defaultCenter();
    std::vector<ObserverToken> observers;
    for (const char* name : {kApplicationWillResignActiveNotification, kApplicationWillEnterForegroundNotification,
                             kApplicationDidBecomeActiveNotification})
        observers.push_back(
            center.addObserver(name, nullptr, [&posted, name](const Notification&) { posted.push_back(name); }));
    auto& app = UIApplication::shared();
    app.enterBackground();
    app.enterBackground();
    app.enterForeground();
    app.enterForeground();
    EXPECT_EQ(posted, (std::vector<std::string>{kApplicationWillResignActiveNotification,
                                                kApplicationWillEnterForegroundNotification,
                                                kApplicationDidBecomeActiveNotification}));
}

// An ended motion reaches the handler every window shares, as a motion event
// from that window; with no handler it goes nowhere.
TEST(UIWindowMotion, EndedMotionsGoToTheSharedHandlerWithTheirWindow) {
    struct Seen {
        UIWindow* window;
        UIEventSubtype motion;
        UIEventType type;
    };
    std::vector<Seen> seen;
    UIWindow::setMotionEndedHandler([&](UIWindow& w, UIEventSubtype motion, const UIEvent& event) {
        seen.push_back({&w, motion, event.type()});
        EXPECT_EQ(event.subtype(), motion);
    });
    auto first = UIWindow::create({0, 0, 10, 10});
    auto second = UIWindow::create({0, 0, 10, 10});
    first->sendMotionEnded(UIEventSubtype::motionShake);
    second->sendMotionEnded(UIEventSubtype::none);
    UIWindow::setMotionEndedHandler(nullptr);
    first->sendMotionEnded(UIEventSubtype::motionShake);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].window, first.get());
    EXPECT_EQ(seen[0].motion, UIEventSubtype::motionShake);
    EXPECT_EQ(seen[0].type, UIEventType::motion);
    EXPECT_EQ(seen[1].window, second.get());
    EXPECT_EQ(seen[1].motion, UIEventSubtype::none);
}
