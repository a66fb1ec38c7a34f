/*
 * Turns a text list of expected screen faults into entries and answers two questions about a
 * test's faults from it. Both constructors and `fromText` go through `read`, which sorts lines
 * into `entries_` and `malformed_`; the queries afterwards change neither. `holds` asks whether
 * some entry covers one fault, while `unmet` goes the other way and looks for entries that no
 * fault of the test met. Both rest on the same entry comparison, so they cannot disagree about
 * what a match is.
 */
#include "tests/journeys/KnownScreenFaults.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/TestSupport.hpp"

namespace journey {

namespace {

// The carriage return counts only at the end, since `getline` leaves it there when a file has CRLF
// line ends.
std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

}  // namespace

KnownScreenFaults::KnownScreenFaults()
    : KnownScreenFaults(testsupport::resourcesDir().parent_path() / "tests" / "journeys" / "KnownScreenFaults.txt") {}

KnownScreenFaults::KnownScreenFaults(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    read(text.str());
}

KnownScreenFaults KnownScreenFaults::fromText(const std::string& text) {
    // An empty path opens no file, so the list starts with no entries and holds just those of
    // `text`.
    KnownScreenFaults list(std::filesystem::path{});
    list.read(text);
    return list;
}

void KnownScreenFaults::read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so that `Entry::line` is the line's place in the
    // file, from 1.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = trimmed(line);
        if (content.empty() || content.starts_with("#")) continue;
        // Four bars part the fields; the text after them may hold bars of its own,
        // and a fault of no view or no text leaves its field empty.
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Stops at the fourth bar: `T|r|s|v|a|b` gives the text `a|b`, and a line with fewer bars
        // ends up short of five fields and is malformed.
        for (std::size_t bar; fields.size() < 4 && (bar = content.find('|', start)) != std::string::npos;
             start = bar + 1)
            fields.push_back(trimmed(content.substr(start, bar - start)));
        fields.push_back(trimmed(content.substr(start)));
        if (fields.size() != 5 || fields[0].empty() || fields[1].empty()) {
            malformed_.push_back(std::to_string(number) + ": " + content);
            continue;
        }
        entries_.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], number});
    }
}

bool KnownScreenFaults::matches(const std::string& pattern, const std::string& text) {
    // Glob with "*" only, by the usual backtracking over the last star.
    std::size_t p = 0, t = 0, star = std::string::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            // Lets the last star take one more character and tries again: for `a*c` on `abcc`, the
            // star takes `b`, then `bc`, before the end fits.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string KnownScreenFaults::oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

bool KnownScreenFaults::matches(const Entry& entry, const std::string& test, const ScreenFault& fault) {
    // The rule is compared exactly, so a star in it stands for itself. An empty pattern matches
    // only an empty field.
    return matches(entry.test, test) && entry.rule == fault.rule && matches(entry.screen, fault.screen) &&
           matches(entry.view, fault.view) && matches(entry.text, oneLine(fault.text));
}

bool KnownScreenFaults::holds(const std::string& test, const ScreenFault& fault) const {
    for (const auto& entry : entries_)
        if (matches(entry, test, fault)) return true;
    return false;
}

std::vector<KnownScreenFaults::Entry> KnownScreenFaults::unmet(const std::string& test,
                                                               const std::vector<ScreenFault>& faults) const {
    std::vector<Entry> out;
    for (const auto& entry : entries_) {
        // An entry of every test is met somewhere, not by each.
        if (entry.test == "*" || !matches(entry.test, test)) continue;
        bool met = false;
        for (const auto& fault : faults) met = met || matches(entry, test, fault);
        if (!met) out.push_back(entry);
    }
    return out;
}

}  // namespace journey
