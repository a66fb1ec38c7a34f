/*
 * Checks the translation tables as plain data, without going through the lookup code. Each JSON
 * file is read into a sorted map from key to text, and the tests compare those maps. One test
 * walks the English and Chinese tables side by side; the other collects Chinese texts without an
 * ideograph and holds them against a fixed list of keys. The side-by-side walk pairs files by
 * position, so it needs both file lists in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using Table = std::map<std::string, std::string>;

Table readTable(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Table table;
    auto parsed = platform::json::parse(text.str());
    // ASSERT macros cannot be used in a function that returns a value, and EXPECT lets it run on,
    // so the explicit return below is what keeps a failed parse from being dereferenced.
    EXPECT_TRUE(parsed && parsed->object()) << file;
    if (!parsed || !parsed->object()) return table;
    for (const auto& [key, value] : *parsed->object()) {
        EXPECT_TRUE(value.string()) << file << ": " << key << " is not a text";
        // A value that is not a text is reported and left out, so the key comparison later sees
        // that key as absent.
        if (value.string()) table.emplace(key, *value.string());
    }
    return table;
}

// The placeholders the substitution routine fills, in their order.
std::vector<std::string> placeholders(const std::string& text) {
    // Matches %@, %s and %d, with or without a position: "%2$@ of %d" yields {"%2$@", "%d"}. It is
    // static so that the pattern is compiled once, not for every text.
    static const std::regex placeholder("%(\\d+\\$)?[@sd]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Whether a UTF-8 text holds a CJK ideograph.
bool holdsHan(const std::string& text) {
    // Written as i + 2 < size() because size() - 2 would wrap around for texts shorter than three
    // bytes.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Lead bytes of three-byte sequences have the form 1110xxxx; ASCII, continuation bytes and
        // other lead bytes are passed over.
        if ((c & 0xF0) != 0xE0) continue;
        // 取 is E5 8F 96: 0x5000 from the lead byte, 0x3C0 and 0x16 from the other two, together
        // 0x53D6, which lies in the range below.
        const unsigned code = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                              (static_cast<unsigned char>(text[i + 2]) & 0x3F);
        // Full-width punctuation such as U+3002 lies outside this range, so it does not make a
        // text count as Chinese.
        if (code >= 0x4E00 && code <= 0x9FFF) return true;
    }
    return false;
}

}  // namespace

// Each Chinese table answers every key its English table has, with a text
// that keeps the placeholders in kind, count and order and the same line
// breaks; it holds no key English lacks.
TEST(LanguageTables, TheChineseTablesMatchTheEnglishOnesKeyForKey) {
    const auto english = testsupport::languageTables("en");
    const auto chinese = testsupport::languageTables("zh-Hans");
    // Must stop the test, since the loop indexes both lists with the same counter.
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t t = 0; t < english.size(); ++t) {
        SCOPED_TRACE(chinese[t].string());
        const Table en = readTable(english[t]);
        const Table zh = readTable(chinese[t]);
        // An empty table would let the key loop pass without checking anything.
        ASSERT_FALSE(en.empty());
        for (const auto& [key, text] : en) {
            const auto found = zh.find(key);
            if (found == zh.end()) {
                ADD_FAILURE() << "no Chinese text for " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << key;
            // Compared as written and in order, so "%1$@" does not match "%@", and swapping "%@"
            // and "%d" in a translation fails.
            EXPECT_EQ(placeholders(found->second), placeholders(text)) << key << ": " << found->second;
            EXPECT_EQ(std::count(found->second.begin(), found->second.end(), '\n'),
                      std::count(text.begin(), text.end(), '\n'))
                << key;
        }
        for (const auto& [key, text] : zh) EXPECT_TRUE(en.count(key)) << "a key English lacks: " << key;
    }
}

// A Chinese text without a Chinese character is a brand, a code or a unit
// written the same in every language, never a text left in English.
TEST(LanguageTables, OnlyBrandsCodesAndUnitsAreWrittenWithoutChinese) {
    const std::set<std::string> keptAsWritten{"Interact",
                                              "Paypal",
                                              "customSetting_title_apiSpeed",
                                              "kline_action_boll",
                                              "kline_action_ma",
                                              "kyc_page_benefits_amount",
                                              "login_16",
                                              "login_17",
                                              "mainTab_text_otc",
                                              "otc_4",
                                              "otc_text_IFSC",
                                              "otc_text_SWIFT",
                                              "otc_text_UPI",
                                              "cp_extra_text160",
                                              "cp_extra_text161"};
    // Gathers the offenders from all tables first, so one failure lists them together in sorted
    // order.
    std::set<std::string> unlisted;
    for (const auto& file : testsupport::languageTables("zh-Hans"))
        for (const auto& [key, text] : readTable(file))
            if (!holdsHan(text) && !keptAsWritten.count(key)) unlisted.insert(key + " = " + text);
    EXPECT_TRUE(unlisted.empty()) << [&] {
        std::string all;
        for (const auto& line : unlisted) all += line + "\n";
        return all;
    }();
}
