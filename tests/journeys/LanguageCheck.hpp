#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/TestSupport.hpp"

namespace journey {

// Finds English on a screen set in another language, wherever the text came
// from (a table, the code, the exchange's data or a web page). On a screen of
// another script every Latin word is foreign save the codes in capitals
// `CodesInCapitals.txt` lists (a coin, a currency, a chain, a unit, a name
// such as "KYC"), words of one letter ("24h", "10x"), an address, a mail, a
// masked account or a long id, and the whole names `WordsOfEveryLanguage.txt`
// lists (the system's own names, names of payment services). A
// language of Latin letters shares its words with English: there a run of
// words (joined by a space, "-", "/" or "'") is foreign when an English
// text holds it and no text of the chosen tables does.
class LanguageCheck {
public:
    // The English tables, the tables of `folder` ("zh-Hans"), the program's
    // and the contract framework's, and the list of words kept as written.
    explicit LanguageCheck(const std::string& folder);
    // The same with the chosen language's tables given.
    LanguageCheck(const std::string& folder, const std::vector<std::filesystem::path>& chosenTables);

    // The first foreign run of `text`; "" when it has none.
    std::string foreignRun(std::string_view text) const;

    // Each text of a table of the chosen language that holds a foreign run,
    // as "key = text".
    std::vector<std::string> foreignTexts(const std::filesystem::path& table) const;

    // The runs of Latin words in a text, each of at least two letters.
    static std::vector<std::string> runs(std::string_view text);

    // A string table's keys and texts; nothing when it cannot be read.
    static std::vector<std::pair<std::string, std::string>> readTable(const std::filesystem::path& file);

    // The names written the same in every language, from their list, each
    // whole ("Token Pocket": neither word alone).
    static const std::set<std::string, std::less<>>& wordsOfEveryLanguage();
    // The codes the program shows in capitals in every language, from their list.
    static const std::set<std::string, std::less<>>& codesInCapitals();
    // True for a word of capitals (and figures) that list holds ("USDT",
    // "TRC20", "KYC") or that the exchange of this run lists as a coin or a
    // currency (its made-up coins, "AIG").
    static bool isCode(std::string_view word);
    // The coins and currencies the exchange of this run lists, in capitals.
    static void addExchangeCodes(const std::vector<std::string>& codes);
    // The text with every whole name of the list blanked out.
    static std::string withoutNames(std::string_view text);

private:
    bool wordKept(std::string_view word) const;

    bool latinScript_ = false;
    std::set<std::string, std::less<>> english_;
    std::set<std::string, std::less<>> chosen_;
};

}  // namespace journey
