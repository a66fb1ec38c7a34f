// Text lookup by key on a 5,000-key downloaded pack: hits in the pack, and
// fallbacks that the pack lacks and the language bundle answers, beside the
// floor of a plain hash-map lookup that copies its answer out the same way.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"

namespace {

constexpr int kPackKeys = 5000;
constexpr int kBundleKeys = 1000;

// Even the shortest result has 35 characters, beyond the inline buffer of the common standard
// libraries' strings, so copying an answer out includes a heap allocation.
std::string textFor(int i) {
    return "Localised text number " + std::to_string(i) + " for a label";
}

// Keys are built beforehand and kept in order, so the timed loops only index them and spend
// nothing on making strings.
struct Fixture {
    std::vector<std::string> packKeys, bundleKeys;
    std::unordered_map<std::string, std::string> plain;

    Fixture() {
        const auto root = std::filesystem::temp_directory_path() / "tradehall-bench-text-lookup";
        // Clears what an earlier run left at this fixed path, so stored files from it cannot
        // affect the lookups.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        std::filesystem::create_directories(root / "res/zh-Hans.lproj");
        std::filesystem::create_directories(root / "res/en.lproj");
        platform::Folders::setDataDirectory(root / "data");
        platform::UserDefaults::resetStandard();
        platform::Bundle::setMainPath(root / "res");

        platform::Value::Object pack, table;
        for (int i = 0; i < kPackKeys; ++i) {
            packKeys.push_back("pack_key_" + std::to_string(i));
            pack.set(packKeys.back(), textFor(i));
            // The floor's map gets the same keys and texts as the pack, so both benchmarks copy
            // equal strings.
            plain.emplace(packKeys.back(), textFor(i));
        }
        for (int i = 0; i < kBundleKeys; ++i) {
            bundleKeys.push_back("bundle_key_" + std::to_string(i));
            table.set(bundleKeys.back(), textFor(i));
        }
        // The temporary stream closes at the end of the statement, so the table is fully on disk
        // before the bundle is opened on its folder below.
        std::ofstream(root / "res/zh-Hans.lproj/Localizable.json") << platform::json::serialize(platform::Value(table));
        std::ofstream(root / "res/en.lproj/Localizable.json") << "{}";
        // `pack` is moved from here and must not be read afterwards. The entry's name ends in the
        // same language code that is set as the phone's language next.
        platform::UserDefaults::standard().set("dl_zh_CN", platform::Value(std::move(pack)));
        Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
        Keelbase::LanguageHandler::shareInstance().bundle = platform::Bundle::withPath(root / "res/zh-Hans.lproj");
    }
};

// Built on the first call and shared by all three benchmarks; each calls it before its loop, so
// the setup is never timed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Returns by value, so a hit costs a copy of the text; an absent key comes back as its own text.
std::string plainLookup(const std::unordered_map<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found != map.end() ? found->second : key;
}

void BM_FloorHashMapLookup(benchmark::State& state) {
    auto& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainLookup(f.plain, f.packKeys[i]));
        // Steps through the keys in turn and wraps by comparison, avoiding a division: after index
        // 4999 the next is 0.
        if (++i == f.packKeys.size()) i = 0;
    }
}
BENCHMARK(BM_FloorHashMapLookup);

// Walks the same keys in the same order as the floor, so the two times differ by what `getString`
// adds to a plain lookup.
void BM_GetStringPackHit(benchmark::State& state) {
    auto& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tradehall::LanguageTools::getString(f.packKeys[i]));
        if (++i == f.packKeys.size()) i = 0;
    }
}
BENCHMARK(BM_GetStringPackHit);

// The "bundle_key_" names never occur in the pack, so none of these lookups can be answered from
// it. The walk wraps after 1,000 keys, not 5,000.
void BM_GetStringBundleFallback(benchmark::State& state) {
    auto& f = fixture();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tradehall::LanguageTools::getString(f.bundleKeys[i]));
        if (++i == f.bundleKeys.size()) i = 0;
    }
}
BENCHMARK(BM_GetStringBundleFallback);

}  // namespace

BENCHMARK_MAIN();
