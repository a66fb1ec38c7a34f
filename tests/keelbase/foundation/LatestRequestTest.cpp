#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"

namespace {

using Keelbase::LatestRequest;

TEST(LatestRequest, OnlyTheNewestSelectionsReplyLands) {
    LatestRequest requests;
    std::vector<int> landed;
    auto first = requests.guard([&](int value) { landed.push_back(value); });
    auto second = requests.guard([&](int value) { landed.push_back(value); });
    second(2);
    first(1);  // slower, older: dropped
    EXPECT_EQ(landed, std::vector<int>{2});
}

TEST(LatestRequest, TicketsGoStaleOnDropOnANewRequestAndWithTheirOwner) {
    auto requests = std::make_unique<LatestRequest>();
    auto ticket = requests->begin();
    EXPECT_TRUE(ticket.current());
    EXPECT_TRUE(requests->latest().current());
    requests->drop();
    EXPECT_FALSE(ticket.current());

    auto next = requests->begin();
    auto page = requests->latest();
    EXPECT_TRUE(page.current());
    requests->begin();
    EXPECT_FALSE(next.current());
    EXPECT_FALSE(page.current());

    auto last = requests->begin();
    requests.reset();
    EXPECT_FALSE(last.current());
    EXPECT_FALSE(LatestRequest::Ticket{}.current());
}

}  // namespace
