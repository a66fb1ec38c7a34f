// Building and signing one request of each host on the shared request core:
// the parameters, "time" and "sign", the common headers, the address and the
// JSON body, for a case of the program's main endpoint set and an order of the
// contract framework. Each sits beside its floor in the same run: MD5 of the
// same signed text and constant, which any signed request must pay.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "keelbase/net/RequestSigner.hpp"
#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXContractApiEndPoint.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"

namespace {

// Settings and credentials of a throwaway folder, never the user's.
struct BenchData {
    BenchData() {
        const auto dir = std::filesystem::temp_directory_path() / "tradehall-bench-request-sign";
        std::filesystem::create_directories(dir);
        platform::Folders::setDataDirectory(dir);
        platform::UserDefaults::resetStandard();
        platform::CredentialStore::resetStandard();
        Swap::EXSwapPrivateConfig::shared().base_host = "https://co.tradehall.example/";
    }
};
const BenchData benchData;

Tradehall::AppAPIEndPoint appCase() {
    return Tradehall::AppAPIEndPoint::getHistoryEntrustList("btcusdt", "20", "1", "1", "BUY", "1", "1700000000",
                                                            "1700086400", std::string("2"));
}

Swap::EXContractApiEndPoint contractCase() {
    Swap::EXContractCreatOrder order;
    order.contractId = 101;
    order.open = "OPEN";
    order.side = "BUY";
    order.leverageLevel = "20";
    order.price = "64250.5";
    order.volume = "12";
    order.priceType = "1";
    return Swap::EXContractApiEndPoint::creatOrder(order);
}

std::string signedText(platform::ValueObject params, const std::string& constant) {
    params.set("time", "1700000000");
    return Keelbase::RequestSigner::signText(params) + constant;
}

void BM_AppFloorMd5OfSignedText(benchmark::State& state) {
    const std::string text = signedText(appCase().params, Tradehall::requestSigningConstant());
    for (auto _ : state) benchmark::DoNotOptimize(platform::Digest::md5Hex(text, platform::HexCase::Upper));
}
BENCHMARK(BM_AppFloorMd5OfSignedText);

void BM_AppSignParams(benchmark::State& state) {
    auto c = appCase();
    for (auto _ : state) benchmark::DoNotOptimize(Tradehall::signRequestParams(c.params));
}
BENCHMARK(BM_AppSignParams);

void BM_AppBuildSignedRequest(benchmark::State& state) {
    for (auto _ : state) {
        auto c = appCase();
        auto endpoint = Tradehall::buildSignedEndpoint(c, Tradehall::AppAPIEndPoint::baseURL(c), false);
        benchmark::DoNotOptimize(endpoint->url());
        benchmark::DoNotOptimize(platform::json::serialize(platform::Value(endpoint->params)));
    }
}
BENCHMARK(BM_AppBuildSignedRequest);

void BM_ContractFloorMd5OfSignedText(benchmark::State& state) {
    const std::string text = signedText(contractCase().parameters(), Swap::contractSigningConstant());
    for (auto _ : state) benchmark::DoNotOptimize(platform::Digest::md5Hex(text, platform::HexCase::Lower));
}
BENCHMARK(BM_ContractFloorMd5OfSignedText);

void BM_ContractSignParams(benchmark::State& state) {
    auto c = contractCase();
    for (auto _ : state) benchmark::DoNotOptimize(c.task());
}
BENCHMARK(BM_ContractSignParams);

void BM_ContractBuildSignedRequest(benchmark::State& state) {
    for (auto _ : state) {
        auto c = contractCase();
        benchmark::DoNotOptimize(c.url());
        auto headers = Swap::EXContractApiEndPoint::headers();
        benchmark::DoNotOptimize(headers);
        benchmark::DoNotOptimize(platform::json::serialize(platform::Value(c.task())));
    }
}
BENCHMARK(BM_ContractBuildSignedRequest);

}  // namespace

BENCHMARK_MAIN();
