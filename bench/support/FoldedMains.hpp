#pragma once

// The folded benchmarks' program (debug builds): a benchmark source that
// registers its benchmarks in its own `main` hands that main in here, and
// the program runs it when started with --fold_main=<source>.
namespace benchfold {

using Main = int (*)(int, char**);

// Kept for `source`; true, so that a static can hold the call.
bool addMain(const char* source, Main main);

}  // namespace benchfold
