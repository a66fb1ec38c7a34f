// One depth frame of the contract on screen into the trading screen's order
// book at 9 rows a side: both sides stored as the stream stores them, the
// rows rebuilt (volumes in contracts or in coin, the bar scale, 0, 20 or 200
// of the user's open orders marked) and the table laid out again. Beside it,
// the floor: the data work alone, the same rows filled from doubles prepared
// beforehand (printed prices and volumes, orders matched as doubles), so a
// slower data side shows undiluted (aim: within 3x of the floor). The rows
// shown and laid out again without new data are timed for scale. The
// "frame_share" counter is the time as a share of a 16.7 ms frame;
// "vs_floor" the ratio to the floor timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ScratchFolder.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"

namespace {

using namespace Swap;

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr std::int64_t kId = 3;
constexpr int kRowsASide = 9;
constexpr int kLevels = kRowsASide * 2 + 1;  // what the store hands over

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

double askPrice(int i) {
    return 27000.5 + i * 0.5;
}
double bidPrice(int i) {
    return 27000.0 - i * 0.5;
}
double levelQty(int i) {
    return 1234 + i * 37;
}

struct BookSetup {
    BookSetup(int orders, bool coin) {
        platform::Folders::setDataDirectory(benchsupport::scratchFolder("contract-order-book"));
        platform::UserDefaults::resetStandard();
        platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", coin);
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        EXLanguageTools::shareInstance().initUserLanguage();
        EXContractsModel contract;
        contract.instrument_id = kId;
        contract.symbol = "BTC-USDT";
        contract.face_value = "0.001";
        contract.qty_unit = "0.001";
        contract.px_unit = "0.1";
        contract.base_coin = "BTC";
        contract.quote_coin = "USDT";
        contract.coinResultVo.depth = {"1", "0"};
        EXSwapPublicInfo::shared().setSwapInfo({contract});
        auto& person = EXSwapPersonInfo::shared();
        person.clearUserData();
        EXSwapPersonInfo::Records open;
        for (int i = 0; i < orders; ++i) {
            const bool buy = i % 2 == 0;
            const double px = buy ? bidPrice(i / 2 % 30) : askPrice(i / 2 % 30);
            open.push_back(platform::ValueObject{{"side", platform::Value(buy ? "BUY" : "SELL")},
                                                 {"price", platform::Value(fixed(px, 2))}});
            orderPrices.push_back(px);
        }
        if (orders > 0) person.swapOrderDict.set(kId, std::move(open));
        std::sort(orderPrices.begin(), orderPrices.end());
        for (int i = 0; i < kLevels; ++i) {
            EXOrderBookModel ask, bid;
            ask.px = fixed(askPrice(i), 1);
            ask.qty = fixed(levelQty(i), 0);
            bid.px = fixed(bidPrice(i), 1);
            bid.qty = fixed(levelQty(kLevels - i), 0);
            asks.push_back(std::move(ask));
            bids.push_back(std::move(bid));
        }
        book = EXSwapMarketPriceView::create(
            {0, 0, 160, static_cast<platform::CGFloat>(EXSwapMarketPriceView::getViewHeight(kRowsASide * 2))});
        book->maximumDataCount = kRowsASide * 2;
        EXSwapItemModel item;
        item.instrument_id = kId;
        book->setItemModel(item);
        book->updateMiddleTCRowData();
        book->layoutIfNeeded();
        this->coin = coin;
    }
    void frame() {
        EXSwapPublicInfo::shared().setOrderBookAsks(asks);
        EXSwapPublicInfo::shared().setOrderBookBids(bids);
        book->updateDepthData(kId);
        book->layoutIfNeeded();
    }

    // The same rows from doubles: printed, scaled and matched without texts of decimals.
    void floorFrame() {
        const int m = book->maximumDataCount;
        const int h = m / 2;
        const double face = coin ? 0.001 : 1;
        double max = 0;
        for (int i = 0; i < kLevels; ++i) max = std::max({max, levelQty(i), levelQty(kLevels - i)});
        const std::string maxText = fixed(max * face, coin ? 3 : 0);
        auto& rows = book->tableViewRowDatas;
        rows.assign(m + 1, EXOrderBookModel{});
        auto fill = [&](EXOrderBookModel& row, double px, double qty, const char* way) {
            row.px = fixed(px, 1);
            row.qty = fixed(qty * face, coin ? 3 : 0);
            row.max_volume = maxText;
            row.way = way;
            row.shouldTip = std::binary_search(orderPrices.begin(), orderPrices.end(), px);
        };
        for (int i = 0; i < h; ++i) fill(rows[h - 1 - i], askPrice(i), levelQty(i), "2");
        for (int j = 0; j < h; ++j) fill(rows[h + 1 + j], bidPrice(j), levelQty(kLevels - j), "1");
        benchmark::DoNotOptimize(rows.data());
    }

    // The rows as they stand, shown and laid out again: the view's share of a frame.
    void showRows() {
        book->reloadRows();
        book->layoutIfNeeded();
    }

    // First, so it begins before and ends after everything the setup makes.
    platform::AppContext run;
    std::vector<double> orderPrices;
    std::vector<EXOrderBookModel> asks, bids;
    std::shared_ptr<EXSwapMarketPriceView> book;
    bool coin = false;
};

void unitsAndOrders(benchmark::internal::Benchmark* bench) {
    for (int coin : {0, 1})
        for (int orders : {0, 20, 200}) bench->Args({orders, coin});
    bench->ArgNames({"orders", "coin"});
}

void BM_FloorBookFromDoubles(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    BookSetup setup(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) setup.floorFrame();
    platform::RunLoop::reset();
}
BENCHMARK(BM_FloorBookFromDoubles)->Apply(unitsAndOrders)->Unit(benchmark::kMicrosecond);

void BM_RowsShownAndLaidOut(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    BookSetup setup(static_cast<int>(state.range(0)), state.range(1) != 0);
    setup.frame();
    for (auto _ : state) setup.showRows();
    platform::RunLoop::reset();
}
BENCHMARK(BM_RowsShownAndLaidOut)->Apply(unitsAndOrders)->Unit(benchmark::kMicrosecond);

void BM_DepthFrameIntoBook(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    {
        BookSetup setup(static_cast<int>(state.range(0)), state.range(1) != 0);
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) setup.frame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (state.iterations() > 0) {
            const double perFrame = spent.count() / static_cast<double>(state.iterations());
            state.counters["frame_share"] = perFrame / kFrameBudgetMs;
            // The floor of the same frame, timed here too so the ratio comes from one run.
            constexpr int rounds = 200;
            const auto floorStart = std::chrono::steady_clock::now();
            for (int i = 0; i < rounds; ++i) setup.floorFrame();
            const std::chrono::duration<double, std::milli> floorSpent = std::chrono::steady_clock::now() - floorStart;
            state.counters["vs_floor"] = perFrame / (floorSpent.count() / rounds);
        }
        setup.frame();
        int marked = 0;
        for (const auto& row : setup.book->tableViewRowDatas) marked += row.shouldTip ? 1 : 0;
        if (setup.book->tableViewRowDatas[8].px != "27000.5" || (state.range(0) > 0 && marked == 0))
            state.SkipWithError("the book was not filled");
    }
    platform::RunLoop::reset();
}
BENCHMARK(BM_DepthFrameIntoBook)->Apply(unitsAndOrders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
