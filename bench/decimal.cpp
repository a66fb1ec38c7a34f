// Decimal-text arithmetic on price and volume strings, beside a floor that
// parses the same strings to doubles and adds them (what the decimal type
// must not do, but the cheapest thing that reads two numbers).
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"

namespace {

// Measures parsing, arithmetic, comparison and cutting of decimal texts, each on the same ten
// strings of very different size and length. The two-operand runs walk the list with a counter and
// pair each text with the one three places on, wrapping at the end, so the floor and the text
// operations see the same pairs in the same order. The wide product is the exception and uses one
// fixed pair.
const std::vector<std::string>& prices() {
    static const std::vector<std::string> p = {
        "43012.57",         "0.00001234", "1.5",        "27.123456789012345678", "99999.9999", "0.1", "12345000000000",
        "3.14159265358979", "250.75",     "0.000000018"};
    return p;
}

void BM_FloorFromCharsAdd(benchmark::State& state) {
    const auto& p = prices();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& a = p[i % p.size()];
        // At i = 8 the second index is 11 % 10 = 1, so 250.75 is paired with 0.00001234.
        const std::string& b = p[(i + 3) % p.size()];
        // from_chars leaves its target untouched when it fails, so the zeros keep the sum defined.
        double x = 0, y = 0;
        std::from_chars(a.data(), a.data() + a.size(), x);
        std::from_chars(b.data(), b.data() + b.size(), y);
        benchmark::DoNotOptimize(x + y);
        ++i;
    }
}
BENCHMARK(BM_FloorFromCharsAdd);

void BM_DecimalParse(benchmark::State& state) {
    const auto& p = prices();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Keelbase::Decimal::parse(p[i++ % p.size()]));
}
BENCHMARK(BM_DecimalParse);

// Taking the operation as a template parameter lets the compiler inline the lambda, so little
// besides the operation is added to the time.
template <typename Op>
void runTextOp(benchmark::State& state, Op op) {
    const auto& p = prices();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(p[i % p.size()], p[(i + 3) % p.size()]));
        ++i;
    }
}

void BM_StringByAdding(benchmark::State& state) {
    runTextOp(state, [](const std::string& a, const std::string& b) { return Keelbase::stringByAdding(a, b, 8); });
}
BENCHMARK(BM_StringByAdding);

void BM_StringByMultiplying(benchmark::State& state) {
    runTextOp(state,
              [](const std::string& a, const std::string& b) { return Keelbase::stringByMultiplyingBy(a, b, 8); });
}
BENCHMARK(BM_StringByMultiplying);

// None of the ten texts is zero, so division by zero is never part of this time.
void BM_StringByDividing(benchmark::State& state) {
    runTextOp(state, [](const std::string& a, const std::string& b) { return Keelbase::stringByDividingBy(a, b, 8); });
}
BENCHMARK(BM_StringByDividing);

// Two 18-decimal values: the product needs more than 38 digits before it is cut.
void BM_WideProductAt18Decimals(benchmark::State& state) {
    // The pair stays the same on each turn, so the result is the cost of this one product and not
    // an average over mixed sizes.
    const std::string a = "27.123456789012345678";
    const std::string b = "1.987654321098765432";
    for (auto _ : state) benchmark::DoNotOptimize(Keelbase::stringByMultiplyingBy(a, b, 18));
}
BENCHMARK(BM_WideProductAt18Decimals);

void BM_IsBig(benchmark::State& state) {
    runTextOp(state, [](const std::string& a, const std::string& b) { return Keelbase::isBig(a, b); });
}
BENCHMARK(BM_IsBig);

// Works on one text only; the second parameter is there to fit the call in runTextOp and is
// ignored.
void BM_DecimalString1(benchmark::State& state) {
    runTextOp(state, [](const std::string& a, const std::string&) { return Keelbase::DecimalString1(a, 4); });
}
BENCHMARK(BM_DecimalString1);

}  // namespace

BENCHMARK_MAIN();
