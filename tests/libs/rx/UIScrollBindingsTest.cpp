#include <gtest/gtest.h>

#include <vector>

#include "libs/rx/UIScrollBindings.hpp"

using namespace platform;

TEST(UIScrollBindings, ContentOffsetSendsTheCurrentOffsetThenChangesUntilDisposed) {
    auto scroll = UIScrollView::create({0, 0, 100, 100});
    scroll->setContentSize({100, 1000});
    scroll->setContentOffset({0, 5});
    std::vector<CGFloat> seen;
    auto property = rx::contentOffset(scroll);
    auto sub = property.subscribe([&](const CGPoint& p) { seen.push_back(p.y); });
    scroll->scrollBy(0, 20);
    property.onNext({0, 300});
    EXPECT_EQ(scroll->contentOffset().y, 300);
    sub.dispose();
    scroll->scrollBy(0, 20);
    EXPECT_EQ(seen, (std::vector<CGFloat>{5, 25, 300}));
}

TEST(UIScrollBindings, BindingDoesNotKeepTheScrollViewAlive) {
    auto scroll = UIScrollView::create({0, 0, 100, 100});
    std::weak_ptr<UIScrollView> weak = scroll;
    auto property = rx::contentOffset(scroll);
    auto sub = property.subscribe([](const CGPoint&) {});
    scroll.reset();
    EXPECT_TRUE(weak.expired());
    property.onNext({0, 10});  // nothing to scroll: no effect
    sub.dispose();
}
