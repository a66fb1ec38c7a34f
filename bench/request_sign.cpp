// Building and signing a request of the main endpoint set (parameters, the
// captcha-free task, "time" and "sign", the common headers and the JSON body)
// beside a floor that only digests the same signed text with MD5.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/foundation/CredentialStore.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/NetWorkService.hpp"

namespace {

// Settings and credentials of a throwaway folder, never the user's.
struct BenchData {
    BenchData() {
        const auto dir = std::filesystem::temp_directory_path() / "tradehall-bench-request-sign";
        std::filesystem::create_directories(dir);
        platform::Folders::setDataDirectory(dir);
        platform::UserDefaults::resetStandard();
        platform::CredentialStore::resetStandard();
    }
};
const BenchData benchData;

Tradehall::AppAPIEndPoint sampleCase() {
    return Tradehall::AppAPIEndPoint::getHistoryEntrustList("btcusdt", "20", "1", "1", "BUY", "1", "1700000000",
                                                            "1700086400", std::string("2"));
}

void BM_FloorMd5OfSignedText(benchmark::State& state) {
    auto c = sampleCase();
    auto params = c.params;
    params.set("time", "1700000000");
    const std::string text = Tradehall::requestSignText(params) + Tradehall::requestSigningConstant();
    for (auto _ : state) benchmark::DoNotOptimize(platform::Digest::md5Hex(text, platform::HexCase::Upper));
}
BENCHMARK(BM_FloorMd5OfSignedText);

void BM_SignParams(benchmark::State& state) {
    auto c = sampleCase();
    for (auto _ : state) benchmark::DoNotOptimize(Tradehall::signRequestParams(c.params));
}
BENCHMARK(BM_SignParams);

void BM_BuildSignedRequest(benchmark::State& state) {
    for (auto _ : state) {
        auto c = sampleCase();
        auto endpoint = Tradehall::buildSignedEndpoint(c, Tradehall::AppAPIEndPoint::baseURL(c), false);
        benchmark::DoNotOptimize(endpoint->url());
        benchmark::DoNotOptimize(platform::json::serialize(platform::Value(endpoint->params)));
    }
}
BENCHMARK(BM_BuildSignedRequest);

}  // namespace

BENCHMARK_MAIN();
