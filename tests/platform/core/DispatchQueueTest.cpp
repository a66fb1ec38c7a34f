#include <gtest/gtest.h>

#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"

using namespace platform;

TEST(DispatchQueue, DelayedWorkRunsInTimeOrderIncludingWorkItSchedules) {
    std::vector<std::string> log;
    auto& main = DispatchQueue::main();
    main.asyncAfter(2.0, [&] { log.push_back("b@" + std::to_string(RunLoop::now())); });
    main.asyncAfter(1.0, [&] {
        log.push_back("a@" + std::to_string(RunLoop::now()));
        main.asyncAfter(0.5, [&] { log.push_back("a2@" + std::to_string(RunLoop::now())); });
    });
    main.async([&] { log.push_back("now"); });
    RunLoop::advance(0.9);
    ASSERT_EQ(log, (std::vector<std::string>{"now"}));
    RunLoop::advance(1.1);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "a@1.000000", "a2@1.500000", "b@2.000000"}));
    EXPECT_DOUBLE_EQ(RunLoop::now(), 2.0);
}
