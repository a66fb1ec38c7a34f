#include <gtest/gtest.h>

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
