// The folded benchmarks' main: Google Benchmark's own, or with
// --fold_main=<source> the main that source brought, which registers its
// benchmarks itself (the smoke test's filter keeps the other sources' out).
// The choice is kept in the environment, so that a run that starts this
// program again for a part of its work (a fresh process) reaches the same main.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "bench/support/EndOfRun.hpp"
#include "bench/support/FoldedMains.hpp"

namespace benchfold {
namespace {

std::map<std::string, Main>& mains() {
    static std::map<std::string, Main> kept;
    return kept;
}

}  // namespace

bool addMain(const char* source, Main main) {
    mains()[source] = main;
    return true;
}

}  // namespace benchfold

int main(int argc, char** argv) {
    constexpr const char* kFlag = "--fold_main=";
    constexpr const char* kVariable = "BENCH_FOLD_MAIN";
    std::string source;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) != 0) continue;
        source = argv[i] + std::strlen(kFlag);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        argv[--argc] = nullptr;
        setenv(kVariable, source.c_str(), 1);
        break;
    }
    if (const char* kept = std::getenv(kVariable); source.empty() && kept) source = kept;
    if (!source.empty()) {
        const auto found = benchfold::mains().find(source);
        if (found == benchfold::mains().end()) {
            std::fprintf(stderr, "no benchmark source \"%s\" brought its own main\n", source.c_str());
            return 2;
        }
        return found->second(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchsupport::endTheRun();
    benchmark::Shutdown();
    return 0;
}
