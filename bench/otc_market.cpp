// The OTC home's hot paths, each beside its floor in the same run:
// (a) one 20-advert search page decoded into its records and configured into
//     a reused advert row, beside a bare parse of the same bytes (aim 2x);
// (b) a second 20-row page merged into the page's list and the filter's five
//     sections built, beside appending the parsed rows to a vector (aim 2x).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/ProgramSeams.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"

namespace {

using namespace Tradehall;

// Sets both the size of the built page and the merged size that BM_MergePageAndBuildFilter checks.
constexpr int kAdverts = 20;

// A page as the exchange sends it: ids and counts as numbers, amounts as text.
const std::string& advertPage() {
    // The lambda runs once, on the first call. The adverts differ only in their numbers: for i =
    // 19 the name is "Merchant 19", the userId 30020, the advertId 1019 and the completed orders
    // 119.
    static const std::string text = [] {
        std::string out = R"({"count":47,"advertList":[)";
        for (int i = 0; i < kAdverts; ++i) {
            if (i) out += ",";
            const auto n = std::to_string(i);
            out += R"({"side":"SELL","otcNickName":"Merchant )" + n + R"(","loginStatus":"1","userId":)" +
                   std::to_string(30001 + i) + R"(,"advertId":)" + std::to_string(1000 + i) +
                   R"(,"volume":"1500.25","volumeBalance":"1200.123456","payCoin":"CNY","paySymbol":"¥",)"
                   R"("imageUrl":"","completeOrders":)" +
                   std::to_string(100 + i) + R"(,"isBlockTrade":"0","minTrade":"100","maxTrade":"10329.5",)"
                   R"("price":"7.0821","creditGrade":0.9567,"payments":[{"key":"otc.payment.swift","title":"SWIFT",)"
                   R"("icon":""},{"key":"otc.payment.imps","title":"IMPS","icon":""}]})";
        }
        return out + "]}";
    }();
    return text;
}

// Assigns whole lists and never appends, so a second benchmark that calls it starts from the same
// market as the first.
void fillOtcMarket() {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    auto usdt = std::make_shared<CoinListEntity>();
    usdt->name = "USDT";
    usdt->showName = "USDT";
    usdt->showPrecision = "2";
    // Both lists hold the same entity, so a change made through one shows in the other.
    vm.coinList = {usdt};
    vm.otcCoinList = {usdt};
    vm.appCoinRate = *platform::json::parse(R"({"cny": {"lang_coin": "CNY", "coin_fiat_precision": "2"}})")->object();
    // Must follow the direct writes above, since indexes built earlier would still describe the
    // previous lists.
    vm.rebuildIndexes();
    // A reference, so the assignment below replaces the shared manager's own record.
    auto& info = OTCPulbicManager::shared()->publicInfo;
    info = EXOTCPublicInfo::fromDictionary(*platform::json::parse(R"({
        "payments": [{"key": "a", "title": "Bank transfer"}, {"key": "b", "title": "SWIFT"}, {"key": "c", "title": "IMPS"}],
        "countryNumberInfo": [{"title": "China", "numberCode": "86"}, {"title": "India", "numberCode": "91"}],
        "paycoins": [{"key": "CNY", "title": "CNY", "hide": "0"}, {"key": "USD", "title": "USD", "hide": "0"}]})")
                                               ->object());
}

void BM_FloorParseAdvertPage(benchmark::State& state) {
    // Fetched before the loop, so that building the text on first use is not timed.
    const auto& bytes = advertPage();
    for (auto _ : state) {
        auto value = platform::json::parse(bytes);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloorParseAdvertPage)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndConfigureAdvertPage(benchmark::State& state) {
    // The thread's run loop, the seams and the market are set up before the cell is made, and all
    // of it stays outside the timed loop.
    platform::RunLoop::adoptCurrentThread();
    benchsupport::installProgramSeams();
    fillOtcMarket();
    const auto& bytes = advertPage();
    auto cell = EXBaseCell::create<EXOTCHomeCell>();
    for (auto _ : state) {
        // The parse is repeated in every round, so this time contains the floor's work and the
        // ratio shows what decoding and configuring add.
        auto page = EXOTCSearch::fromDictionary(*platform::json::parse(bytes)->object());
        for (auto& advert : page.advertList) cell->configure(advert, "USDT");
        benchmark::DoNotOptimize(page);
    }
    // Keeps a row that was never filled from passing as a fast result. All adverts share the
    // limits "100" and "10329.5", so the last one configured must end with both at two decimals;
    // ends_with allows for a caption in front.
    if (!cell->tradeLimitRange->text().ends_with("¥100.00-¥10329.50")) state.SkipWithError("the row was not filled");
    // Pairs with adoptCurrentThread above, so the next benchmark can adopt the thread afresh.
    platform::RunLoop::reset();
}
BENCHMARK(BM_DecodeAndConfigureAdvertPage)->Unit(benchmark::kMicrosecond);

void BM_FloorAppendRows(benchmark::State& state) {
    const auto first = EXOTCSearch::fromDictionary(*platform::json::parse(advertPage())->object());
    const auto second = first;
    std::vector<OTCSearchListItem> rows;
    for (auto _ : state) {
        // The vector lives outside the loop and keeps its capacity, so after the first round this
        // measures mainly the copying of 40 records, not the growth of the vector.
        rows = first.advertList;
        rows.insert(rows.end(), second.advertList.begin(), second.advertList.end());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FloorAppendRows)->Unit(benchmark::kMicrosecond);

void BM_MergePageAndBuildFilter(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    benchsupport::installProgramSeams();
    fillOtcMarket();
    const auto first = EXOTCSearch::fromDictionary(*platform::json::parse(advertPage())->object());
    const auto second = first;
    auto home = EXOTCHomeContainerVc::create();
    auto page = home->buyVc;
    std::size_t sections = 0;
    for (auto _ : state) {
        // Puts the list back to 20 rows before each merge; without it the list would grow from
        // round to round. The copy is timed, as the floor's assignment is.
        page->searchModel = first;
        // The second page carries the same advert ids as the first, and the check after the loop
        // still expects all 40 rows, so a merge that dropped repeated ids would fail it.
        page->applyAdverts(2, second);
        sections = home->filterDataSource().size();
        benchmark::DoNotOptimize(sections);
    }
    // Stops a merge that did nothing from being reported as a time: 2 x 20 rows and five sections
    // must be there after the last round.
    if (page->searchModel.advertList.size() != 2 * kAdverts || sections != 5) state.SkipWithError("not merged");
    platform::RunLoop::reset();
}
BENCHMARK(BM_MergePageAndBuildFilter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
