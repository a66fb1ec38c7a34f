#include "keelbase/stream/StreamDecodeLanes.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <string>
#include <thread>
#include <vector>

#include "keelbase/stream/StreamInbox.hpp"

namespace {

using Keelbase::StreamDecodeLanes;

// Two lanes wherever they need not take turns on one CPU.
TEST(StreamDecodeLanes, TwoLanesFromTwoUsableCpusOneOnASingleCpu) {
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {64, 2}};
    for (const auto& [cpus, lanes] : cases) EXPECT_EQ(StreamDecodeLanes::forCpus(cpus), lanes) << cpus << " CPUs";
}

// The CPUs counted are those the thread may run on, not the machine's: a
// process confined to one of them (as by taskset) decodes on one lane.
TEST(StreamDecodeLanes, TheCountFollowsTheCpusTheProcessMayUse) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> mine;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) mine.push_back(cpu);
    EXPECT_EQ(StreamDecodeLanes::usableCpus(), mine.size());
    for (std::size_t confined : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::to_string(confined) + " CPUs");
        if (mine.size() < confined) GTEST_SKIP() << "the machine lends this test fewer CPUs";
        std::size_t usable = 0;
        std::size_t lanes = 0;
        // A thread of its own, so the confinement ends with it.
        std::thread confinedThread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (std::size_t i = 0; i < confined; ++i) CPU_SET(mine[i], &set);
            if (pthread_setaffinity_np(pthread_self(), sizeof set, &set) != 0) return;
            usable = StreamDecodeLanes::usableCpus();
            lanes = StreamDecodeLanes().count();
        });
        confinedThread.join();
        EXPECT_EQ(usable, confined);
        EXPECT_EQ(lanes, confined >= 2 ? 2u : 1u);
    }
}

TEST(StreamDecodeLanes, AChosenCountStaysWithinWhatAnInboxHas) {
    StreamDecodeLanes lanes;
    const std::vector<std::pair<std::size_t, std::size_t>> cases = {
        {0, 1}, {1, 1}, {2, 2}, {Keelbase::StreamInbox::kLanes + 5, Keelbase::StreamInbox::kLanes}};
    for (const auto& [chosen, count] : cases) {
        lanes.choose(chosen);
        EXPECT_EQ(lanes.count(), count) << "chose " << chosen;
    }
}

}  // namespace
