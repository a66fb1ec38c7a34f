// The contract framework's hot paths beside their floors, in one run:
// - a pushed frame from its bytes to the screen's streams (a depth of 150
//   asks and 150 bids, one ticker, a batch of 200 tickers), beside inflating
//   and parsing the same bytes;
// - building and signing one request (signed parameters, the header family,
//   the address and the JSON body), beside an MD5 of the same signing text;
// - a warm text lookup, beside an unordered_map lookup of the same key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/NSDataBase64.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace {

// Settings of a throwaway folder, a configured host, a logged-in account,
// the English texts and one shown contract with its channels recorded.
struct ContractBenchSetup {
    // Built once, through setup(). The steps write to shared objects that the benchmarks read
    // later, so a change here reaches each benchmark that calls setup(). The language is chosen
    // before initUserLanguage() runs, and the shown contract is set before its channels are asked
    // for.
    ContractBenchSetup() {
        const auto dir = std::filesystem::temp_directory_path() / "tradehall-bench-contract-core";
        std::filesystem::create_directories(dir);
        platform::Folders::setDataDirectory(dir);
        platform::UserDefaults::resetStandard();
        Swap::EXSwapPrivateConfig::shared().base_host = "https://futures.example.com/";
        Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"0123456789abcdef0123456789abcdef"};
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();

        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.symbol = "BTC-USDT";
        // The frames built below name this contract by the same text, in
        // market_e_btcusdt_depth_step0 and market_e_btcusdt_ticker, so the three have to change
        // together.
        btc.subSymbol = "e_btcusdt";
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
        auto manager = Swap::EXSwapSocketManager::shared();
        // The .invalid domain is reserved and never resolves, so no live server can mix its frames
        // into the run. The benchmarks hand their frames straight to handleBinaryFrame() instead.
        manager->connectServer("ws://placeholder.invalid/contract-ws");
        manager->currentItemModel = Swap::EXSwapItemModel{1, "BTC-USDT"};
        ticker = manager->getCurrentTicker();
        book = manager->currentBuySellFiveData(0);
    }
    Keelbase::MarketSubscription ticker;
    Keelbase::MarketSubscription book;
};
const ContractBenchSetup& setup() {
    // A function-local static is built on the first call only. The library may enter a benchmark
    // function several times while it settles the iteration count, and later calls just return the
    // same instance.
    static const ContractBenchSetup instance;
    return instance;
}

// Keeps trailing zeros, so every price or size in a column has the same number of decimals:
// decimalText(61235, 1) gives "61235.0".
std::string decimalText(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Asks climb in steps of 0.5 from 61235.0 to 61309.5 and bids fall from 61233.5 to 61159.0, so the
// two sides never cross. Sizes grow with the level, for asks from 0.123 to 18.450. Only the stamp
// differs between two calls.
std::string depthJson(long long ts) {
    std::string asks;
    std::string bids;
    for (int i = 1; i <= 150; ++i) {
        if (i > 1) {
            asks += ',';
            bids += ',';
        }
        asks += "[\"" + decimalText(61234.5 + i * 0.5, 1) + "\",\"" + decimalText(0.123 * i, 3) + "\"]";
        bids += "[\"" + decimalText(61234.0 - i * 0.5, 1) + "\",\"" + decimalText(0.321 * i, 3) + "\"]";
    }
    // In these raw literals the parenthesis next to each outer quote is a delimiter and does not
    // reach the JSON. The bids go out under the key "buys".
    return R"({"channel":"market_e_btcusdt_depth_step0","ts":)" + std::to_string(ts) + R"(,"tick":{"asks":[)" + asks +
           R"(],"buys":[)" + bids + "]}}";
}

// The symbol lands inside the channel name, so "e_c7usdt" gives market_e_c7usdt_ticker. The prices
// are the same for all symbols.
std::string tickerJson(const std::string& symbol, long long ts) {
    return R"({"channel":"market_)" + symbol + R"(_ticker","ts":)" + std::to_string(ts) +
           R"(,"tick":{"amount":"123456.78","close":"61234.5","high":"62000.1","low":"60000.2","open":"60500.3","rose":"0.0121","vol":"2345.678"}})";
}

using Frames = std::vector<std::vector<std::uint8_t>>;

// Depth frames with distinct stamps, so none is taken for a repeat.
const Frames& depthFrames() {
    // Built and compressed on the first call, which happens while the benchmark's arguments are
    // evaluated, so none of this work is timed. The stamps run from 1700000000000 to
    // 1700000000063.
    static const Frames frames = [] {
        Frames out;
        for (int i = 0; i < 64; ++i) out.push_back(platform::Compression::gzip(depthJson(1700000000000 + i)));
        return out;
    }();
    return frames;
}

const Frames& tickerFrames() {
    static const Frames frames = {platform::Compression::gzip(tickerJson("e_btcusdt", 1700000000000))};
    return frames;
}

// The ticker batch: 200 contracts, each update its own frame.
const Frames& batchFrames() {
    static const Frames frames = [] {
        Frames out;
        // The count of 200 is also the mark by which floorInflateAndParse() and pipeline()
        // recognise a batch. With another count here and the old test there, an iteration would
        // handle one frame instead of the whole batch.
        for (int i = 0; i < 200; ++i)
            out.push_back(platform::Compression::gzip(tickerJson("e_c" + std::to_string(i) + "usdt", 1700000000000)));
        return out;
    }();
    return frames;
}

// One iteration handles all frames of a batch, or else a single frame. The index carries on across
// iterations and wraps by the remainder: with 64 depth frames, the 65th iteration takes frame 0
// again. pipeline() walks its frames the same way, which keeps the two times comparable.
void floorInflateAndParse(benchmark::State& state, const Frames& frames) {
    std::size_t at = 0;
    for (auto _ : state) {
        for (std::size_t n = 0; n < (frames.size() == 200 ? 200 : 1); ++n) {
            const auto& bytes = frames[at++ % frames.size()];
            auto inflated = Keelbase::uncompressZippedData(bytes);
            auto parsed = platform::json::parse(
                std::string_view(reinterpret_cast<const char*>(inflated->data()), inflated->size()));
            // Without this the compiler could drop a parse whose result is never read.
            benchmark::DoNotOptimize(parsed);
        }
    }
}

void pipeline(benchmark::State& state, const Frames& frames) {
    setup();
    auto manager = Swap::EXSwapSocketManager::shared();
    std::size_t published = 0;
    // Declared after the counter, so it is destroyed first and the listeners, which hold the
    // counter by reference, go before it does. The manager and the data streams are shared and
    // outlive this call.
    rx::DisposeBag bag;
    auto& data = Swap::EXSwapSocketDataManager::manager();
    data.tickPriceData.subscribe([&](const Swap::EXCOTickerModel&) { ++published; }).disposed(bag);
    data.depthData.subscribe([&](const auto&) { ++published; }).disposed(bag);
    manager->onwsEventCallback.subscribe([&](const Swap::EXCOMarketWsMessage&) { ++published; }).disposed(bag);
    std::size_t at = 0;
    for (auto _ : state) {
        for (std::size_t n = 0; n < (frames.size() == 200 ? 200 : 1); ++n) {
            manager->handleBinaryFrame(frames[at++ % frames.size()]);
        }
    }
    // A run in which no listener fired would time frames being dropped, so it is reported as an
    // error rather than as a fast result.
    if (published == 0) state.SkipWithError("nothing was published");
    // Every frame reaches a listener: one event a frame.
    state.counters["published_per_iteration"] =
        static_cast<double>(published) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_FloorDepthFrame(benchmark::State& state) {
    floorInflateAndParse(state, depthFrames());
}
void BM_DepthFramePipeline(benchmark::State& state) {
    pipeline(state, depthFrames());
}
void BM_FloorTickerFrame(benchmark::State& state) {
    floorInflateAndParse(state, tickerFrames());
}
void BM_TickerFramePipeline(benchmark::State& state) {
    pipeline(state, tickerFrames());
}
void BM_FloorTickerBatch200(benchmark::State& state) {
    floorInflateAndParse(state, batchFrames());
}
void BM_TickerBatch200Pipeline(benchmark::State& state) {
    pipeline(state, batchFrames());
}
// Benchmarks run in the order they are registered by default, which puts each floor right before
// the pipeline it is compared with.
BENCHMARK(BM_FloorDepthFrame);
BENCHMARK(BM_DepthFramePipeline);
BENCHMARK(BM_FloorTickerFrame);
BENCHMARK(BM_TickerFramePipeline);
BENCHMARK(BM_FloorTickerBatch200);
BENCHMARK(BM_TickerBatch200Pipeline);

// Used by both the MD5 floor and the full build, so the two work from the same order parameters.
Swap::EXContractApiEndPoint sampleRequest() {
    return Swap::EXContractApiEndPoint::cancelOrder(1, 1234567890123, false);
}

void BM_FloorMd5OfSignText(benchmark::State& state) {
    setup();
    auto params = sampleRequest().parameters();
    // A fixed time keeps the signing text identical from run to run. The text is put together
    // before the loop, so only the hash is timed.
    params.set("time", "1700000000");
    const std::string text = Swap::EXNetParameterGenerator::signText(params) + Swap::contractSigningConstant();
    for (auto _ : state) benchmark::DoNotOptimize(Swap::EXNetParameterGenerator::md5(text));
}
BENCHMARK(BM_FloorMd5OfSignText);

void BM_BuildAndSignRequest(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        // The endpoint is made anew inside the loop, so its construction counts towards the
        // request's time along with the address, body and headers.
        auto endpoint = sampleRequest();
        auto url = endpoint.url();
        auto body = platform::json::serialize(platform::Value(endpoint.task()));
        auto headers = Swap::EXContractApiEndPoint::headers();
        benchmark::DoNotOptimize(url);
        benchmark::DoNotOptimize(body);
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_BuildAndSignRequest);

void BM_FloorUnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, std::string> texts;
    for (int i = 0; i < 2000; ++i)
        texts.emplace("cp_extra_text" + std::to_string(i), "Text number " + std::to_string(i));
    // Inserted after the 2,000 filler entries, which guarantees that the find() below hits and its
    // result can be dereferenced without a check. Each iteration also copies the text out, as the
    // lookup it is compared with yields a string too.
    texts["cp_overview_text56"] = "Cancel";
    const std::string key = "cp_overview_text56";
    for (auto _ : state) {
        std::string text = texts.find(key)->second;
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FloorUnorderedMapLookup);

void BM_WarmGetString(benchmark::State& state) {
    setup();
    // One lookup before the loop keeps any first-use cost out of the timing.
    benchmark::DoNotOptimize(Swap::EXLanguageTools::getString("cp_overview_text56"));
    for (auto _ : state) {
        std::string text = Swap::EXLanguageTools::getString("cp_overview_text56");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WarmGetString);

}  // namespace

// Expands to main(), which has to be a global function and therefore stands outside the unnamed
// namespace.
BENCHMARK_MAIN();
