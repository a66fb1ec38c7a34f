#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/Bundle.hpp"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The words a picture draws: the contents of its text elements.
std::vector<std::string> drawnWords(const std::string& svg) {
    static const std::regex element("<text[^>]*>([^<]*)</text>");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
        if (!(*it)[1].str().empty()) out.push_back((*it)[1].str());
    return out;
}

// A character of three UTF-8 bytes from U+3000 on: the Chinese scripts and their punctuation.
bool hasHan(const std::string& text) {
    for (const unsigned char c : text)
        if (c >= 0xE3 && c <= 0xE9) return true;
    return false;
}

bool hasLatinWord(const std::string& text) {
    static const std::regex word("[A-Za-z]{2,}");
    return std::regex_search(text, word);
}

// The shipped pictures made in an English and a Chinese version, found by
// their names: "x_en" beside "x_zh" or "x_cn", "x_english" beside
// "x_chinese" or plain "x".
std::vector<std::pair<fs::path, fs::path>> languagePairs() {
    const auto folder = platform::Bundle::main()->resourcePath();
    std::vector<std::pair<fs::path, fs::path>> pairs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().stem().string();
        if (entry.path().extension() != ".svg") continue;
        std::vector<std::string> partners;
        if (name.ends_with("_en")) {
            const auto base = name.substr(0, name.size() - 3);
            partners = {base + "_zh", base + "_cn"};
        } else if (name.ends_with("_english")) {
            const auto base = name.substr(0, name.size() - 8);
            partners = {base + "_chinese", base};
        }
        for (const auto& partner : partners)
            if (fs::exists(folder / (partner + ".svg"))) {
                pairs.emplace_back(entry.path(), folder / (partner + ".svg"));
                break;
            }
    }
    return pairs;
}

}  // namespace

// A picture made once per language is made so for its words: each version
// draws them, in its own language, and none stands in bars for a title.
TEST(ShippedArtwork, PicturesMadePerLanguageDrawTheirWordsInTheirLanguage) {
    const auto pairs = languagePairs();
    ASSERT_GE(pairs.size(), 5u);
    for (const auto& [english, chinese] : pairs) {
        SCOPED_TRACE(english.filename().string() + " / " + chinese.filename().string());
        const auto englishWords = drawnWords(readFile(english));
        const auto chineseWords = drawnWords(readFile(chinese));
        // The envelope's few letters are strokes of its art; the packet's
        // background carries none.
        const auto stem = chinese.stem().string();
        if (stem == "redenvelope" || stem == "background") continue;
        EXPECT_FALSE(englishWords.empty()) << "no words in the English picture";
        EXPECT_FALSE(chineseWords.empty()) << "no words in the Chinese picture";
        for (const auto& words : englishWords) EXPECT_FALSE(hasHan(words)) << words;
        for (const auto& words : chineseWords) {
            EXPECT_TRUE(hasHan(words)) << words;
            EXPECT_FALSE(hasLatinWord(words)) << "English in the Chinese picture: " << words;
        }
    }
}
