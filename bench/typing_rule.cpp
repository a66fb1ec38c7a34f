// One keystroke's decision on an amount field (explicit decimals, so no store
// read) beside two floors: the bare whole-text match of the amount pattern
// compiled once, and the same match with the pattern compiled per keystroke,
// which is what an uncached rule would pay.
#include <benchmark/benchmark.h>

#include <string>

#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/Regex.hpp"
#include "platform/text/NSString.hpp"
#include "tradehall/base/kit/fields/EXInputRule.hpp"

namespace {

const std::string kCurrent = "12345.678";
const std::string kNext = "12345.6789";
const char* const kPattern = "^([0-9]*)?([\\,\\.])?([0-9]{0,8})?$";

void BM_FloorPrecompiledMatch(benchmark::State& state) {
    const auto regex = platform::Regex::compile(kPattern);
    for (auto _ : state) benchmark::DoNotOptimize(regex->matchesWhole(kNext));
}
BENCHMARK(BM_FloorPrecompiledMatch);

void BM_FloorCompileAndMatch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::Regex::wholeMatch(kPattern, kNext));
}
BENCHMARK(BM_FloorCompileAndMatch);

void BM_KitAmountRule(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Keelbase::isValidInputAmount(kNext, 8));
}
BENCHMARK(BM_KitAmountRule);

void BM_ReplaceRange(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            platform::NSString::stringByReplacingCharactersInRange(kCurrent, {kCurrent.size(), 0}, "9"));
}
BENCHMARK(BM_ReplaceRange);

void BM_KeystrokeDecision(benchmark::State& state) {
    Tradehall::EXInputRule rule;
    rule.keyboard = platform::UIKeyboardType::decimalPad;
    rule.decimal = "8";
    const Tradehall::EXPrecisionLookup lookup{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Tradehall::decideInput(rule, kCurrent, {kCurrent.size(), 0}, "9", lookup));
}
BENCHMARK(BM_KeystrokeDecision);

}  // namespace

BENCHMARK_MAIN();
