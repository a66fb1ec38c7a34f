// One keystroke of the region picker's search over the whole catalogue:
// with the transliterator made once and each name's initial remembered,
// beside a transliterator made per call. The floor is a plain substring scan
// over names transliterated in advance, collecting the matches.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "tradehall/base/core/config/CountryList.hpp"
#include "tradehall/base/kit/region/RegionVM.hpp"

namespace {

using namespace Tradehall;

const std::array<std::string, 5> kKeystrokes{"c", "ch", "chi", "+8", "an"};

RegionGroups fullGroups() {
    RegionVM vm;
    return vm.groupByEnName(CountryList::allowedRegions({}));
}

void BM_RegionSearchCached(benchmark::State& state) {
    const RegionSearchIndex index(fullGroups(), false);
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = index.search(kKeystrokes[i++ % kKeystrokes.size()]);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RegionSearchCached);

// What a picker that transliterates as it regroups costs: a transliterator
// made for every matching name.
void BM_RegionSearchTransliteratorPerCall(benchmark::State& state) {
    const auto all = fullGroups();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& text = kKeystrokes[i++ % kKeystrokes.size()];
        RegionGroups out;
        for (const auto& [initial, rows] : all) {
            for (const auto& r : rows) {
                if (regionNameUpper(r.enName).find(text) == std::string::npos &&
                    regionNameLower(r.enName).find(text) == std::string::npos &&
                    r.dialingCode.find(text) == std::string::npos)
                    continue;
                const auto first = RegionVM::initialOfUncached(r.enName);
                if (!first.empty()) out[first].push_back(r);
            }
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_RegionSearchTransliteratorPerCall);

// The floor: names prepared in advance, a substring test each, the matches kept.
void BM_FloorSubstringScan(benchmark::State& state) {
    struct Prepared {
        RegionEntity entity;
        std::string upper, lower, initial;
    };
    std::vector<Prepared> rows;
    for (const auto& [initial, group] : fullGroups())
        for (const auto& r : group) rows.push_back({r, regionNameUpper(r.enName), regionNameLower(r.enName), initial});
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& text = kKeystrokes[i++ % kKeystrokes.size()];
        std::vector<RegionEntity> out;
        for (const auto& p : rows) {
            if (p.upper.find(text) != std::string::npos || p.lower.find(text) != std::string::npos ||
                p.entity.dialingCode.find(text) != std::string::npos)
                out.push_back(p.entity);
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FloorSubstringScan);

}  // namespace

BENCHMARK_MAIN();
