#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/journeys/ScreenAudit.hpp"

namespace journey {

// The faults the screen audit finds today that wait for their mends, read
// from `KnownScreenFaults.txt` beside the journeys. Each entry names the test
// that meets it, the rule, the screen, the view and the text ("*" stands for
// any run of characters). A fault no entry names fails its test; an entry
// its test no longer meets is said at the test's end, and its mend removes it.
class KnownScreenFaults {
public:
    struct Entry {
        std::string test;
        std::string rule;
        std::string screen;
        std::string view;
        std::string text;
        int line = 0;
    };

    // The list shipped beside the journeys.
    KnownScreenFaults();
    explicit KnownScreenFaults(const std::filesystem::path& file);
    static KnownScreenFaults fromText(const std::string& text);

    // Whether an entry for the test holds the fault.
    bool holds(const std::string& test, const ScreenFault& fault) const;
    // The entries for the test that none of its faults matched.
    std::vector<Entry> unmet(const std::string& test, const std::vector<ScreenFault>& faults) const;
    // Lines that are no entry.
    const std::vector<std::string>& malformed() const { return malformed_; }
    const std::vector<Entry>& entries() const { return entries_; }

    // A text of several lines as an entry writes it: its lines joined by spaces.
    static std::string oneLine(std::string text);
    // "*" matches any run of characters, everything else itself.
    static bool matches(const std::string& pattern, const std::string& text);

private:
    void read(const std::string& text);
    static bool matches(const Entry& entry, const std::string& test, const ScreenFault& fault);
    std::vector<Entry> entries_;
    std::vector<std::string> malformed_;
};

}  // namespace journey
