#pragma once

#include <string_view>

namespace platform {

// The order a person expects in a list of names: the collation of the locale
// current at first use, with runs of digits compared by value ("2" before
// "10"). Answers -1, 0 or 1. The collator is kept per thread.
int localizedStandardCompare(std::string_view a, std::string_view b);

}  // namespace platform
