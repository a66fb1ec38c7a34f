#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/TestSupport.hpp"

namespace journey {

// Finds English of the shipped tables on a screen set in another language:
// what a label shows when the chosen table lacks its key, or when a screen
// kept a text from before the switch. Words of Latin letters are read in
// runs (words joined by a space, "-", "/" or "'"); a run that an English text
// holds is foreign unless the chosen language's texts use it too (a coin
// code, a brand, a unit).
class LanguageCheck {
public:
    // The English tables and the tables of `folder` ("zh-Hans"), the
    // program's and the contract framework's.
    explicit LanguageCheck(const std::string& folder);

    // The first foreign run of `text`; "" when it has none.
    std::string foreignRun(std::string_view text) const;

    // The runs of Latin words in a text, each of at least two letters.
    static std::vector<std::string> runs(std::string_view text);

    // A string table's keys and texts; nothing when it cannot be read.
    static std::vector<std::pair<std::string, std::string>> readTable(const std::filesystem::path& file);

private:
    std::set<std::string, std::less<>> english_;
    std::set<std::string, std::less<>> chosen_;
};

}  // namespace journey
