// The contract framework's decimal-text arithmetic beside its floor, in one
// run: add, multiply, divide and compare at 12 decimals, a price brought to a
// contract's precision, a quantity shown in coins and a rate as a percentage,
// each beside the same text-in, text-out work done on __int128 numbers
// scaled by 10^12.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/ScaledInt128.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace {

using namespace benchscaled;

// Inputs the optimiser cannot see through, so the floors do their work.
std::string_view opaque(const char* text) {
    // Short texts may sit inside the string object itself, so a container that moved its strings
    // on growth would leave the earlier views dangling. Being local, the deque is built on the
    // first call, before any constant below needs it.
    static std::deque<std::string> kept;  // never moves what it holds
    kept.emplace_back(text);
    benchmark::DoNotOptimize(kept.back().data());
    return kept.back();
}
// Twelve decimals, the finest step the 10^12 scale holds: as a scaled integer this is
// 27123456789012345, with nothing lost.
const std::string_view kPrice = opaque("27123.456789012345");
const std::string_view kOther = opaque("1.000618");
const std::string_view kRate = opaque("0.000123456");
const std::string_view kQuantity = opaque("1250");
// The same figure as the face value stored in Setup; change both together, or the volume benchmark
// and its floor no longer do the same sum.
const std::string_view kFace = opaque("0.0001");
// Equal as doubles: the comparison needs its exact stage.
const std::string_view kPriceNear = opaque("27123.456789012344");
// About 123 below kPrice, so the two already differ as doubles.
const std::string_view kPriceFar = opaque("27000.5");

struct Setup {
    Setup() {
        const auto dir = std::filesystem::temp_directory_path() / "tradehall-bench-contract-maths";
        std::filesystem::create_directories(dir);
        platform::Folders::setDataDirectory(dir);
        platform::UserDefaults::resetStandard();
        platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.face_value = "0.0001";
        btc.coinResultVo.symbolPricePrecision = "2";
        // Needs the fields above filled in, and must run before the contract is handed over in the
        // list, which takes a copy.
        btc.afterFill();  // as a contract from the server: px_unit "0.01", qty_unit "0.0001"
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
    }
};
// The contract is stored once per process, on the first call. Benchmarks that look it up call this
// ahead of their timed loop, so the cost stays out of the figures.
const Setup& setup() {
    static const Setup instance;
    return instance;
}

void DecimalAdd(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::bigAdd(kPrice, kOther, 12, false));
}
void Int128Add(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(formatScaled(parseScaled(kPrice) + parseScaled(kOther), 12, false));
}
void DecimalMultiply(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::bigMul(kPrice, kOther, 12, false));
}
void Int128Multiply(benchmark::State& state) {
    // The product of two scaled numbers carries the scale twice, so one is divided out. Here it
    // peaks near 2.7e28, well inside the 1.7e38 an __int128 holds; much larger inputs would
    // overflow.
    for (auto _ : state)
        benchmark::DoNotOptimize(formatScaled(floorDiv(parseScaled(kPrice) * parseScaled(kOther), kScale), 12, false));
}
void DecimalDivide(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::bigDiv(kPrice, kOther, 12, false));
}
void Int128Divide(benchmark::State& state) {
    // Scaling the dividend up first keeps the 12 decimals; dividing the scaled numbers directly
    // would leave just the whole part, 27106.
    for (auto _ : state)
        benchmark::DoNotOptimize(formatScaled(floorDiv(parseScaled(kPrice) * kScale, parseScaled(kOther)), 12, false));
}
void DecimalCompare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::greaterThan(kPrice, kPriceFar));
}
void Int128Compare(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseScaled(kPrice) > parseScaled(kPriceFar));
}
void DecimalCompareNear(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::greaterThan(kPrice, kPriceNear));
}
void Int128CompareNear(benchmark::State& state) {
    // The scaled integers end in 345 and 344, so one integer comparison tells them apart.
    for (auto _ : state) benchmark::DoNotOptimize(parseScaled(kPrice) > parseScaled(kPriceNear));
}
void ToPricePrecision(benchmark::State& state) {
    setup();
    for (auto _ : state) benchmark::DoNotOptimize(Swap::toPricePrecision(kPrice, 1));
}
void Int128PricePrecision(benchmark::State& state) {
    // The 2 matches the symbolPricePrecision given to contract 1 in Setup.
    for (auto _ : state) benchmark::DoNotOptimize(formatScaled(parseScaled(kPrice), 2, true));
}
void VolumeDisplay(benchmark::State& state) {
    setup();
    // Looked up once, outside the loop; the reference relies on the stored contracts not being
    // replaced meanwhile.
    const Swap::EXContractsModel& btc = *Swap::EXSwapPublicInfo::shared().contract(1);
    for (auto _ : state) benchmark::DoNotOptimize(Swap::volumeDisplay(btc, kQuantity));
}
void Int128VolumeDisplay(benchmark::State& state) {
    // 1250 contracts at 0.0001 make 0.125 coins, written to 4 decimals.
    for (auto _ : state)
        benchmark::DoNotOptimize(formatScaled(floorDiv(parseScaled(kQuantity) * parseScaled(kFace), kScale), 4, true));
}
void ToPercentString(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Swap::toPercentString(kRate, 2, false));
}
void Int128PercentString(benchmark::State& state) {
    for (auto _ : state) {
        // Multiplying by a plain 100 leaves the scale unchanged: 0.000123456 becomes 0.0123456
        // before it is cut to two decimals.
        std::string text = formatScaled(parseScaled(kRate) * 100, 2, true);
        text += '%';
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

// Each floor is registered right after its counterpart, so the pairs stand together in the report.
BENCHMARK(DecimalAdd);
BENCHMARK(Int128Add);
BENCHMARK(DecimalMultiply);
BENCHMARK(Int128Multiply);
BENCHMARK(DecimalDivide);
BENCHMARK(Int128Divide);
BENCHMARK(DecimalCompare);
BENCHMARK(Int128Compare);
BENCHMARK(DecimalCompareNear);
BENCHMARK(Int128CompareNear);
BENCHMARK(ToPricePrecision);
BENCHMARK(Int128PricePrecision);
BENCHMARK(VolumeDisplay);
BENCHMARK(Int128VolumeDisplay);
BENCHMARK(ToPercentString);
BENCHMARK(Int128PercentString);
BENCHMARK_MAIN();
