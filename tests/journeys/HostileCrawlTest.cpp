#include <ostream>

#include "tests/journeys/crawl/ScreenCrawl.hpp"

// The crawl against an exchange whose replies a hostile proxy rewrote, once
// for each hostile body: every screen it reaches from the root within its
// bounds shows a row, a placeholder or the failed load with its retry, never
// a blank page; under poisoned figures, no figure that is none and no zero
// read from one; under bodies that are no replies, never "No records". The
// bounds keep it to the screens a few touches away: those are where a load
// meets the exchange first, and a crawl of each mode at full depth would
// cost the suite minutes.
//
// The suite runs each mode (ten to fifteen seconds of the processor
// apiece); by hand: journey_tests --gtest_filter='Bodies/HostileCrawl.*'
// (CRAWL_DEPTH=1 for the screens one touch from the tabs). Each failure
// names the screen and the view that showed it.
namespace journey {
namespace {

using ExchangeSim::Exchange;
using ExchangeSim::SpoiledBody;

class HostileCrawl : public ScreenCrawl, public ::testing::WithParamInterface<HostileReplies> {};

}  // namespace

// Named in a failure by the replies it stands for.
void PrintTo(const HostileReplies& replies, std::ostream* out) {
    *out << replies.name;
}

namespace {

TEST_P(HostileCrawl, EveryScreenReachedShowsWhatItLoadedOrItsFailedLoad) {
    RunMode mode{.demo = true, .night = false, .chinese = false, .hostile = GetParam(), .depth = 3, .clock = 900};
    crawl(mode, GetParam().name);
}

std::vector<HostileReplies> hostileReplies() {
    return {
        {"poisoned", [](Exchange& ex) { ex.poison({}, 0); }, LoadsAnswered::withReplies},
        {"html", [](Exchange& ex) { ex.spoil(SpoiledBody::html); }, LoadsAnswered::never},
        {"truncated", [](Exchange& ex) { ex.spoil(SpoiledBody::truncated); }, LoadsAnswered::never},
        {"deep", [](Exchange& ex) { ex.spoil(SpoiledBody::deep); }, LoadsAnswered::never},
    };
}

INSTANTIATE_TEST_SUITE_P(Bodies, HostileCrawl, ::testing::ValuesIn(hostileReplies()),
                         [](const ::testing::TestParamInfo<HostileReplies>& info) { return info.param.name; });

}  // namespace
}  // namespace journey
