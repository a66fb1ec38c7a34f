// The card purchase, each path beside its floor in the same run:
// (a) the quick-buy conversion (`convertToCoin` at 8 decimals) and the x100
//     percentages through the decimal text helpers, beside the kit's bare
//     decimal division and multiplication of the same operands;
// (b) mapping a 20-record page of payment history and one reload of its
//     table with row heights, beside a bare JSON parse of the same bytes.
//     Two pages are taken in turn, so every row's texts change on each
//     reload. Its share of a 16.7 ms frame is the path's time over 16 700 us.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/cardbuy/EXCrditCardPayHistoryViewController.hpp"
#include "tradehall/cardbuy/EXCreditCardViewModel.hpp"

namespace {

using namespace Tradehall;

constexpr int kRecords = 20;

const std::vector<std::string>& amounts() {
    static const std::vector<std::string> list{"100", "250.5", "999.99", "12", "4321.123", "10", "73.7", "5000"};
    return list;
}
const std::vector<std::string>& shares() {
    static const std::vector<std::string> list{"0.0125", "0.5", "0.333333", "0.07", "1.2", "0.0001", "0.25", "0.9"};
    return list;
}
constexpr const char* kRate = "43017.3";

void ConvertAndPercent(benchmark::State& state) {
    auto vm = EXCreditCardViewModel::create();
    vm->rateModel = EXCoinRate{"Bankly", kRate, "", ""};
    for (auto _ : state) {
        for (std::size_t i = 0; i < amounts().size(); ++i) {
            auto coin = vm->convertToCoin(amounts()[i], 8);
            auto percent = Swap::bigMul(shares()[i], "100", 2, false);
            benchmark::DoNotOptimize(coin);
            benchmark::DoNotOptimize(percent);
        }
    }
}
BENCHMARK(ConvertAndPercent)->Unit(benchmark::kMicrosecond);

void FloorBareDivideAndMultiply(benchmark::State& state) {
    using Keelbase::Decimal;
    const Keelbase::DecimalRounding eight{8, Keelbase::RoundingMode::Down};
    const Keelbase::DecimalRounding two{2, Keelbase::RoundingMode::Down};
    for (auto _ : state) {
        for (std::size_t i = 0; i < amounts().size(); ++i) {
            auto coin = Decimal::parse(amounts()[i]).divide(Decimal::parse(kRate), eight).toString();
            auto percent = Decimal::parse(shares()[i]).multiply(Decimal::parse("100"), two).toString();
            benchmark::DoNotOptimize(coin);
            benchmark::DoNotOptimize(percent);
        }
    }
}
BENCHMARK(FloorBareDivideAndMultiply)->Unit(benchmark::kMicrosecond);

// Records from `first` on: a page starting elsewhere gives every row other texts.
std::string historyPageFrom(int first) {
    std::string out = R"({"orderList": [)";
    for (int i = first; i < first + kRecords; ++i) {
        if (i > first) out += ",";
        out += R"({"side": "BUY", "totalPrice": "1)" + std::to_string(i) + R"(0", "volume": "0.00)" +
               std::to_string(i + 1) + R"(2345", "sequence": ")" + std::to_string(9000 + i) +
               R"(", "coinSymbol": "BTC", "price": "43017.3", "status_text": "Processing", "status": "1",)" +
               R"( "payCoin": "USD", "orderType": "credit_card", "url": "", "nickName": "Bankly",)" +
               R"( "realName": "Bankly", "ctime": "17979840)" + std::to_string(10 + i) + R"(000"})";
    }
    return out + "]}";
}

// Two first pages taken in turn, as a refresh finds new records: each
// reload binds every row anew.
const std::string& historyPage(std::size_t turn) {
    static const std::string pages[2] = {historyPageFrom(0), historyPageFrom(kRecords)};
    return pages[turn % 2];
}

// The list's side of the paging, reloading the screen's table.
struct BenchHistoryTable : EXPayHistoryTable {
    std::shared_ptr<platform::UITableView> table;
    void endHeaderRefreshing(bool) override {}
    void endFooterRefreshing(bool) override {}
    void reloadData() override { table->reloadData(); }
};

// The flow's model answering its records request with the page the bench read.
struct BenchHistoryVm : EXCreditCardViewModel {
    PayHistoryData page;
    rx::Single<PayHistoryData> payHistoryRequest(const std::string&, const std::string&) override {
        return rx::Single<PayHistoryData>::just(page);
    }
};

void HistoryPageMapAndReload(benchmark::State& state) {
    auto screen = EXCrditCardPayHistoryViewController::create();
    auto vm = std::make_shared<BenchHistoryVm>();
    screen->vm = vm;
    const auto& table = screen->tableView();
    table->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(screen));
    table->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(screen));
    table->setFrame({0, 0, 375, 700});
    auto paging = std::make_shared<BenchHistoryTable>();
    paging->table = table;
    std::size_t turn = 0;
    for (auto _ : state) {
        const auto parsed = platform::json::parse(historyPage(turn++));
        vm->page = PayHistoryData::fromDictionary(*parsed->object());
        vm->loadPayHistory(true, paging);
        table->layoutIfNeeded();
        benchmark::DoNotOptimize(table->contentSize());
    }
}
BENCHMARK(HistoryPageMapAndReload)->Unit(benchmark::kMicrosecond);

void FloorParseHistoryPage(benchmark::State& state) {
    std::size_t turn = 0;
    for (auto _ : state) {
        auto parsed = platform::json::parse(historyPage(turn++));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(FloorParseHistoryPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
