// The task centre's reward page, beside its floor in the same run:
// (a) mapping a 20-record page of received rewards and one reload of its
//     table with row heights, beside a bare JSON parse of the same bytes.
//     Two pages are taken in turn, so every row's texts change on each
//     reload, as a page of other records does. Its share of a 16.7 ms frame
//     is the path's time over 16 700 us.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/foundation/Json.hpp"
#include "tradehall/rewards/EXRewardListView.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace {

using namespace Tradehall;

constexpr int kRecords = 20;

// Records from `first` on: a page starting elsewhere gives every row other texts.
std::string rewardPageFrom(int first) {
    std::string out = R"({"list": [)";
    for (int i = first; i < first + kRecords; ++i) {
        if (i > first) out += ",";
        out += R"({"id": )" + std::to_string(i) + R"(, "coin": "USDT", "taskType": 0, "taskCategory": 1,)" +
               R"( "taskCycles": "1", "amount": "0.)" + std::to_string(i + 1) + R"(", "usdtAmount": "0.)" +
               std::to_string(i + 1) + R"(", "rewardType": 0, "receiveTime": "17979840)" + std::to_string(10 + i) +
               R"(000", "taskName": "Daily sign-in number )" + std::to_string(i) + R"("})";
    }
    return out + "]}";
}

// Two pages taken in turn, so each reload binds every row anew.
const std::string& rewardPage(std::size_t turn) {
    static const std::string pages[2] = {rewardPageFrom(0), rewardPageFrom(kRecords)};
    return pages[turn % 2];
}

void RewardPageMapAndReload(benchmark::State& state) {
    auto vm = EXTaskViewModel::create();
    auto view = EXRewardListView::initWithViewModel(vm);
    view->rewadType = RewardType::rewadDetail;
    view->setFrame({0, 0, 375, 600});
    view->tableView()->setFrame({0, 0, 375, 600});
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto parsed = platform::json::parse(rewardPage(turn++));
        vm->userRewardRecoardData = EXUserRewardRecoardData::fromDictionary(*parsed->object());
        view->tableView()->reloadData();
        view->layoutIfNeeded();
        benchmark::DoNotOptimize(view->tableView()->contentSize());
    }
}
BENCHMARK(RewardPageMapAndReload)->Unit(benchmark::kMicrosecond);

void FloorParseRewardPage(benchmark::State& state) {
    std::size_t turn = 0;
    for (auto _ : state) {
        auto parsed = platform::json::parse(rewardPage(turn++));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(FloorParseRewardPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
