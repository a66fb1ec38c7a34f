#include "tests/journeys/LanguageCheck.hpp"

#include <fstream>
#include <sstream>

#include <boost/json.hpp>

namespace journey {
namespace {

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

}  // namespace

std::vector<std::pair<std::string, std::string>> LanguageCheck::readTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    const auto table = boost::json::parse(text.str(), ec);
    if (ec || !table.is_object()) return {};
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : table.as_object())
        if (value.is_string()) out.emplace_back(std::string(key), std::string(value.as_string()));
    return out;
}

LanguageCheck::LanguageCheck(const std::string& folder) {
    for (const auto& file : testsupport::languageTables("en")) readRuns(file, english_);
    for (const auto& file : testsupport::languageTables(folder)) readRuns(file, chosen_);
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
        if (letters >= 2) out.push_back(std::move(run));
    }
    return out;
}

std::string LanguageCheck::foreignRun(std::string_view text) const {
    for (const auto& run : runs(text))
        if (english_.count(run) && !chosen_.count(run)) return run;
    return {};
}

}  // namespace journey
