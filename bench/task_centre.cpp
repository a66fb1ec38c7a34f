// The task centre's reward page, beside its floor in the same run:
// (a) mapping a 20-record page of received rewards and one reload of its
//     table with row heights, beside a bare JSON parse of the same bytes.
//     Its share of a 16.7 ms frame is the path's time over 16 700 us.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/foundation/Json.hpp"
#include "tradehall/rewards/EXRewardListView.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"
#include "tradehall/rewards/EXTaskViewModel.hpp"

namespace {

using namespace Tradehall;

constexpr int kRecords = 20;

const std::string& rewardPage() {
    static const std::string text = [] {
        std::string out = R"({"list": [)";
        for (int i = 0; i < kRecords; ++i) {
            if (i) out += ",";
            out += R"({"id": )" + std::to_string(i) + R"(, "coin": "USDT", "taskType": 0, "taskCategory": 1,)" +
                   R"( "taskCycles": "1", "amount": "0.)" + std::to_string(i + 1) + R"(", "usdtAmount": "0.)" +
                   std::to_string(i + 1) + R"(", "rewardType": 0, "receiveTime": "17979840)" +
                   std::to_string(10 + i) + R"(000", "taskName": "Daily sign-in number )" + std::to_string(i) +
                   R"("})";
        }
        return out + "]}";
    }();
    return text;
}

void RewardPageMapAndReload(benchmark::State& state) {
    auto vm = EXTaskViewModel::create();
    auto page = EXRewardListView::initWithViewModel(vm);
    page->rewadType = RewardType::rewadDetail;
    page->setFrame({0, 0, 375, 600});
    page->tableView()->setFrame({0, 0, 375, 600});
    for (auto _ : state) {
        const auto parsed = platform::json::parse(rewardPage());
        vm->userRewardRecoardData = EXUserRewardRecoardData::fromDictionary(*parsed->object());
        page->tableView()->reloadData();
        page->layoutIfNeeded();
        benchmark::DoNotOptimize(page->tableView()->contentSize());
    }
}
BENCHMARK(RewardPageMapAndReload)->Unit(benchmark::kMicrosecond);

void FloorParseRewardPage(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = platform::json::parse(rewardPage());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(FloorParseRewardPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
