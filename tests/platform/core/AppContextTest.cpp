/*
 * Checks that AppContext makes one object per type on first request, keeps contexts apart and ends
 * their contents in reverse order. A new AppContext becomes the current one until it is destroyed,
 * so the tests use braces to decide when each context ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppContext.hpp"

// Defined beside a type of the same name in another source.
double appContextTwinWeight();

namespace {

using platform::AppContext;

struct TwinNamed {
    int count = 3;
};

// The list is static, so it outlives the contexts whose objects write to it, and a test must clear
// it before use.
std::vector<std::string>& ended() {
    static std::vector<std::string> names;
    return names;
}

struct Counter {
    int value = 0;
};

struct Store {
    ~Store() { ended().push_back("store"); }
};

// Reaches the store while it is made, so the store must outlive it.
struct Service {
    Service() { AppContext::current().get<Store>(); }
    ~Service() {
        // Still there: it was made first.
        EXPECT_NE(AppContext::current().find<Store>(), nullptr);
        ended().push_back("service");
    }
};

TEST(AppContext, TwoContextsOneAfterAnotherShareNothing) {
    Counter* first = nullptr;
    {
        AppContext context;
        first = &AppContext::current().get<Counter>();
        first->value = 7;
        EXPECT_EQ(&AppContext::current().get<Counter>(), first);
    }
    AppContext context;
    // find looks without making anything, so it has to come before get, which would make a fresh
    // Counter.
    EXPECT_EQ(AppContext::current().find<Counter>(), nullptr);
    EXPECT_EQ(AppContext::current().get<Counter>().value, 0);
}

TEST(AppContext, EndsObjectsInTheReverseOrderTheyWereMadeWithStopsInBetween) {
    ended().clear();
    {
        AppContext context;
        context.get<Service>();
        context.onEnd([] { ended().push_back("stop"); });
        // The Store made by Service's constructor, the Service itself and the stop callback count
        // as one each.
        EXPECT_EQ(context.size(), 3u);
    }
    EXPECT_EQ(ended(), (std::vector<std::string>{"stop", "service", "store"}));
}

TEST(AppContext, AnInnerContextStandsInFrontUntilItEnds) {
    AppContext outer;
    outer.get<Counter>().value = 1;
    {
        AppContext inner;
        EXPECT_EQ(&AppContext::current(), &inner);
        EXPECT_EQ(AppContext::current().get<Counter>().value, 0);
    }
    EXPECT_EQ(&AppContext::current(), &outer);
    EXPECT_EQ(AppContext::current().get<Counter>().value, 1);
}

TEST(AppContext, SharedPointersOutliveTheContextThatMadeThem) {
    std::shared_ptr<Counter> kept;
    {
        AppContext context;
        // The function makes the object when there is none yet; the call without one below gets
        // the same pointer.
        kept = context.getShared<Counter>([] { return std::make_shared<Counter>(Counter{5}); });
        EXPECT_EQ(context.getShared<Counter>(), kept);
    }
    EXPECT_EQ(kept->value, 5);
}

TEST(AppContext, ThreadsRacingForOneObjectGetTheSameOne) {
    AppContext context;
    std::vector<Counter*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the vector needs no lock, and the joins come before
    // the slots are read.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = &AppContext::current().get<Counter>(); });
    for (auto& thread : threads) thread.join();
    for (auto* one : seen) EXPECT_EQ(one, seen.front());
}

TEST(AppContext, TwoTypesOfOneNameFromTwoSourcesGetAnObjectEach) {
    AppContext context;
    EXPECT_EQ(context.get<TwinNamed>().count, 3);
    // The other source's type has the same name but holds a double. If objects were found by name
    // alone, this call would get the int object made above, and the size would be 1.
    EXPECT_EQ(appContextTwinWeight(), 2.5);
    EXPECT_EQ(context.get<TwinNamed>().count, 3);
    EXPECT_EQ(context.size(), 2u);
}

}  // namespace
