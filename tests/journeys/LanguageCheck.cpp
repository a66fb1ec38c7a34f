/*
 * Decides whether a text holds English that should not show under a chosen language, by cutting it
 * into runs of ASCII words and judging each run. The constructor picks one of two ways: for a
 * language in Latin letters it gathers the runs of the English and the chosen tables, and
 * foreignRun compares against those sets. For other languages it loads no tables; foreignRun
 * blanks addresses and listed names, then tests each remaining word with wordKept and isCode. The
 * lists and the exchange's codes are shared by the whole process, and codes must be added before
 * the texts that show them are checked.
 */
#include "tests/journeys/LanguageCheck.hpp"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include <boost/json.hpp>

namespace journey {
namespace {

// ASCII alone counts, so the bytes of a Chinese character or an accented letter in UTF-8 end a
// word.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that join two words into one run.
bool isJoiner(char c) {
    return c == ' ' || c == '-' || c == '/' || c == '\'';
}

void readRuns(const std::filesystem::path& file, std::set<std::string, std::less<>>& into) {
    for (const auto& [key, text] : LanguageCheck::readTable(file))
        for (auto& run : LanguageCheck::runs(text)) into.insert(std::move(run));
}

// The languages the program speaks in Latin letters, as English does.
bool writtenInLatin(const std::string& folder) {
    return folder == "en" || folder.starts_with("en-") || folder == "id-ID" || folder == "vi";
}

// A mail or web address, or an account shown with its middle hidden
// ("de****le"), is written the same in every language: blanked, so its words
// are not read as words.
std::string withoutAddresses(std::string_view text) {
    std::string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        const auto printable = [&](std::size_t at) { return out[at] > ' ' && out[at] < 0x7f; };
        if (!printable(i)) {
            ++i;
            continue;
        }
        // A chunk stretches over printable ASCII up to a space or a non-ASCII byte, so Chinese
        // text written right against an address is not blanked with it.
        std::size_t end = i;
        while (end < out.size() && printable(end)) ++end;
        const std::string_view chunk(out.data() + i, end - i);
        if (chunk.find('@') != std::string_view::npos || chunk.find("://") != std::string_view::npos ||
            chunk.starts_with("www.") || chunk.find("**") != std::string_view::npos)
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end),
                      ' ');
        i = end;
    }
    return out;
}

// A list of one entry a line beside the journeys, "#" starting a comment line.
std::set<std::string, std::less<>> listBesideTheJourneys(const char* file) {
    std::set<std::string, std::less<>> out;
    // A file that cannot be opened yields an empty list, not an error.
    std::ifstream in(testsupport::resourcesDir().parent_path() / "tests" / "journeys" / file);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && !line.starts_with("#")) out.insert(line);
    }
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LanguageCheck::readTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    // The error code keeps malformed JSON from throwing; such a table reads as empty, like a
    // missing one.
    const auto table = boost::json::parse(text.str(), ec);
    if (ec || !table.is_object()) return {};
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : table.as_object())
        if (value.is_string()) out.emplace_back(std::string(key), std::string(value.as_string()));
    return out;
}

const std::set<std::string, std::less<>>& LanguageCheck::wordsOfEveryLanguage() {
    static const auto words = listBesideTheJourneys("WordsOfEveryLanguage.txt");
    return words;
}

const std::set<std::string, std::less<>>& LanguageCheck::codesInCapitals() {
    static const auto codes = listBesideTheJourneys("CodesInCapitals.txt");
    return codes;
}

namespace {

// Filled while the program runs, unlike the lists read from files, so both reading and adding take
// the mutex.
struct ExchangeCodes {
    std::mutex mutex;
    std::set<std::string, std::less<>> codes;
};

ExchangeCodes& exchangeCodes() {
    static ExchangeCodes codes;
    return codes;
}

}  // namespace

bool LanguageCheck::isCode(std::string_view word) {
    if (codesInCapitals().contains(word)) return true;
    // An indicator with its period ("MA5", "EMA12"), a code with its number.
    const auto figures = word.find_last_not_of("0123456789");
    // For "MA5" the last non-figure is at 1, so "MA" is looked up. A word of figures alone gives
    // npos and skips this step.
    if (figures != std::string_view::npos && figures + 1 < word.size() &&
        codesInCapitals().contains(word.substr(0, figures + 1)))
        return true;
    auto& exchange = exchangeCodes();
    std::lock_guard lock(exchange.mutex);
    return exchange.codes.contains(word);
}

void LanguageCheck::addExchangeCodes(const std::vector<std::string>& codes) {
    auto& exchange = exchangeCodes();
    std::lock_guard lock(exchange.mutex);
    for (const auto& code : codes) {
        // isCode compares exactly, so a code sent as "usdt" must be stored as "USDT" to be found.
        std::string upper = code;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        exchange.codes.insert(std::move(upper));
    }
}

std::string LanguageCheck::withoutNames(std::string_view text) {
    std::string out(text);
    for (const auto& name : wordsOfEveryLanguage()) {
        for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            // Whole: no letter or figure runs on into the name on either side.
            if ((at > 0 && isWordChar(out[at - 1])) || (end < out.size() && isWordChar(out[end]))) continue;
            // Spaces of equal length keep the text's size and the positions after the name
            // unchanged while the search goes on.
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(end),
                      ' ');
        }
    }
    return out;
}

LanguageCheck::LanguageCheck(const std::string& folder) : LanguageCheck(folder, testsupport::languageTables(folder)) {}

LanguageCheck::LanguageCheck(const std::string& folder, const std::vector<std::filesystem::path>& chosenTables)
    : latinScript_(writtenInLatin(folder)) {
    if (!latinScript_) return;
    // With "en" as the folder and its own tables, both sets come out the same and no run is
    // foreign.
    for (const auto& file : testsupport::languageTables("en")) readRuns(file, english_);
    for (const auto& file : chosenTables) readRuns(file, chosen_);
}

std::vector<std::string> LanguageCheck::runs(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t from = i;
        // The end stays behind the last word, so a run never closes on a joiner. "Log in / up"
        // gives "Log in" and "up": the space before the slash has no word after it.
        std::size_t end = i;
        while (i < text.size()) {
            while (i < text.size() && isWordChar(text[i])) ++i;
            end = i;
            // A joiner counts only with a word on both sides.
            if (i + 1 < text.size() && isJoiner(text[i]) && isWordChar(text[i + 1]))
                ++i;
            else
                break;
        }
        std::string run(text.substr(from, end - from));
        int letters = 0;
        for (char c : run) letters += isLetter(c) ? 1 : 0;
        // Counted over the whole run: "24h" alone is dropped, while "24h High" stays in one piece.
        if (letters >= 2) out.push_back(std::move(run));
    }
    return out;
}

bool LanguageCheck::wordKept(std::string_view word) const {
    int letters = 0, lower = 0;
    for (const char c : word) {
        letters += isLetter(c) ? 1 : 0;
        lower += c >= 'a' && c <= 'z' ? 1 : 0;
    }
    // A unit of one letter ("24h"), an address, a hash or an id that runs
    // letters and figures together, a code the program shows in capitals
    // ("USDT", "TRC20"): capitals alone make no code ("NEW" is English).
    if (letters < 2) return true;
    // Every character is a letter or a figure here, so the rest are figures. "a1b2c3d4" is kept
    // for its length; "Top10", with two figures and five characters, falls through and fails on
    // its lower case.
    const int digits = static_cast<int>(word.size()) - letters;
    if (digits > 0 && (word.size() >= 8 || digits >= 4)) return true;
    return lower == 0 && isCode(word);
}

std::string LanguageCheck::foreignRun(std::string_view text) const {
    // Whole runs are compared, case included, so a run that differs from the English table's by
    // one word is not reported.
    if (latinScript_) {
        for (const auto& run : runs(text))
            if (english_.count(run) && !chosen_.count(run)) return run;
        return {};
    }
    for (const auto& run : runs(withoutNames(withoutAddresses(text)))) {
        std::size_t i = 0;
        while (i < run.size()) {
            std::size_t end = i;
            while (end < run.size() && isWordChar(run[end])) ++end;
            // One foreign word condemns its whole run, so "USDT Balance" is returned entire
            // although "USDT" is kept.
            if (end > i && !wordKept(std::string_view(run).substr(i, end - i))) return run;
            // Exactly one joiner stands between two words of a run, so one step past the end
            // reaches the next word.
            i = end + 1;
        }
    }
    return {};
}

std::vector<std::string> LanguageCheck::foreignTexts(const std::filesystem::path& table) const {
    std::vector<std::string> out;
    for (const auto& [key, text] : readTable(table))
        if (!foreignRun(text).empty()) out.push_back(key + " = " + text);
    return out;
}

}  // namespace journey
