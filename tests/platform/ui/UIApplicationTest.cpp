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
