// Two margin lists against a catalogue of 2,000 pairs and 1,000 coins.
// (b) A margin balance reply of 300 pair accounts decoded into the sorted
// account list (each account's catalogue sort value looked up, a stable
// sort, each record pointed at its account in the reply), beside the floor:
// stable-sorting 300 keys already resolved (aim: within 2x). (c) 100 borrow rows configured with their borrowings
// (time, coin name, four amounts at 8 decimals, rate), beside the floor:
// formatting the same decimals alone (aim: within 2x). (d) The same balance
// as the server sends it, its envelope read by the request core, checked and
// mapped into the account list as the balance store maps it, beside the
// floor: the request core reading the body alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ProgramSeams.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/margin/EXLeverageAccountListModel.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/margin/EXCoinBorrowRecordVc.hpp"

namespace {

using namespace Tradehall;

constexpr int kPairs = 2000;
constexpr int kCoins = 1000;
constexpr int kAccounts = 300;
constexpr int kRows = 100;

void fillListCatalogue() {
    auto& vm = *EXAppMarketManager::shared()->marketVm;
    vm.marketList.clear();
    vm.coinList.clear();
    for (int i = 0; i < kCoins; ++i) {
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = "C" + std::to_string(i);
        coin->showName = coin->name;
        vm.coinList.push_back(coin);
    }
    for (int i = 0; i < kPairs; ++i) {
        auto pair = std::make_shared<CoinMapEntity>();
        pair->symbol = "c" + std::to_string(i) + "usdt";
        pair->name = "C" + std::to_string(i) + "/USDT";
        pair->doubleSort = (i * 7919) % kPairs;
        vm.marketList.push_back(pair);
    }
    vm.rebuildIndexes();
}

const std::string& accountsReply() {
    static const std::string text = [] {
        std::string out = R"({"totalBalance":"12.5","netAssetBalance":"11.25","totalBalanceSymbol":"BTC","leverMap":{)";
        for (int i = 0; i < kAccounts; ++i) {
            if (i) out += ",";
            // Every other pair from the back of the catalogue; some it does not list.
            const int pair = i % 10 == 9 ? kPairs + i : kPairs - 1 - 2 * i;
            const std::string n = std::to_string(pair);
            out += "\"c" + n + "usdt\":{\"name\":\"C" + n + "/USDT\",\"symbol\":\"c" + n +
                   R"(usdt","baseCoin":"C)" + n + R"(","quoteCoin":"USDT","riskRate":"150.5","burstPrice":"1.2345",)"
                   R"("baseNormalBalance":"0.12345678","quoteNormalBalance":"1000.5","baseBorrowBalance":"0",)"
                   R"("quoteBorrowBalance":"100","symbolBalance":"0.0123","rate":"0.0005","multiple":"5"})";
        }
        return out + "}}";
    }();
    return text;
}

void BM_FloorSortResolvedKeys(benchmark::State& state) {
    std::vector<std::pair<double, int>> keys;
    for (int i = 0; i < kAccounts; ++i) keys.emplace_back(static_cast<double>((i * 7919) % kPairs), i);
    for (auto _ : state) {
        auto sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_FloorSortResolvedKeys)->Unit(benchmark::kMicrosecond);

void BM_AccountListFromLeverMap(benchmark::State& state) {
    benchsupport::installProgramSeams();
    fillListCatalogue();
    const auto reply = platform::json::parse(accountsReply());
    const auto& data = *reply->object();
    std::size_t size = 0;
    for (auto _ : state) {
        // The model is handed a data object of its own, just written, as a
        // reply's parse leaves it. The copy and the model's end are not timed:
        // a batch of copies made ahead would be read cold from memory, which
        // the program never does.
        auto handed = data;
        const auto start = std::chrono::steady_clock::now();
        auto model = EXLeverageAccountListModel::fromDictionary(std::move(handed));
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        size = model.leverCoinMapListArr.size();
        benchmark::DoNotOptimize(model);
    }
    if (size != kAccounts) state.SkipWithError("the list lost accounts");
}
BENCHMARK(BM_AccountListFromLeverMap)->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);

NetResponse balanceReply() {
    NetResponse reply;
    reply.statusCode = 200;
    reply.url = "https://appapi.tradehall.example/lever/finance/balance";
    reply.method = "POST";
    reply.body = R"({"code":"0","msg":"suc","data":)" + accountsReply() + "}";
    return reply;
}

void BM_FloorDecodeBalanceReply(benchmark::State& state) {
    const auto sent = balanceReply();
    for (auto _ : state) {
        auto reply = sent;
        Keelbase::decodeReply(reply, {});
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_FloorDecodeBalanceReply)->Unit(benchmark::kMicrosecond);

void BM_BalanceReplyCheckedAndMapped(benchmark::State& state) {
    benchsupport::installProgramSeams();
    fillListCatalogue();
    const auto sent = balanceReply();
    std::size_t size = 0;
    for (auto _ : state) {
        auto reply = sent;
        Keelbase::decodeReply(reply, {});
        auto result = checkEnvelope(reply, MapOptions{});
        if (!result.object) {
            state.SkipWithError("the envelope was refused");
            break;
        }
        const auto model = EXLeverageAccountListModel::fromDictionary(result.object);
        size = model.leverCoinMapListArr.size();
        benchmark::DoNotOptimize(model);
    }
    if (size != kAccounts) state.SkipWithError("the list lost accounts");
}
BENCHMARK(BM_BalanceReplyCheckedAndMapped)->Unit(benchmark::kMicrosecond);

// Shared as the borrow screens keep them.
std::vector<EXBorrowRow> borrowRows() {
    std::vector<EXCurrentBorrowListModel> rows;
    for (int i = 0; i < kRows; ++i) {
        EXCurrentBorrowListModel row;
        row.id = std::to_string(7000 + i);
        row.coin = "C" + std::to_string(i);
        row.ctime = std::to_string(1765000000000LL + i * 1000);
        row.borrowMoney = "1000." + std::to_string(i);
        row.oweAmount = "999.12345678" + std::to_string(i);
        row.oweInterest = "0.5" + std::to_string(i);
        row.interest = "0.75";
        row.interestRate = "0.05%";
        rows.push_back(row);
    }
    return leverBorrowRows(rows);
}

void BM_FloorFormatBorrowDecimals(benchmark::State& state) {
    const auto rows = borrowRows();
    for (auto _ : state) {
        for (const auto& row : rows) {
            auto a = Keelbase::decimalStringAlwaysRounding(row->borrowMoney, 8, true);
            auto b = Keelbase::decimalStringAlwaysRounding(row->oweAmount, 8, true);
            auto c = Keelbase::decimalStringAlwaysRounding(row->oweInterest, 8, true);
            benchmark::DoNotOptimize(a);
            benchmark::DoNotOptimize(b);
            benchmark::DoNotOptimize(c);
        }
    }
}
BENCHMARK(BM_FloorFormatBorrowDecimals)->Unit(benchmark::kMicrosecond);

void BM_ConfigureBorrowRows(benchmark::State& state) {
    platform::RunLoop::adoptCurrentThread();
    benchsupport::installProgramSeams();
    fillListCatalogue();
    const auto rows = borrowRows();
    auto cell = EXBaseCell::create<EXCoinBorrowRecordCell>();
    cell->type = EXCoinBorrowType::record;
    cell->configureTitles();
    for (auto _ : state) {
        for (const auto& row : rows) cell->configure(row);
    }
    if (cell->amountLab->text() != "1000.99000000") state.SkipWithError("the row was not filled");
    platform::RunLoop::reset();
}
BENCHMARK(BM_ConfigureBorrowRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
