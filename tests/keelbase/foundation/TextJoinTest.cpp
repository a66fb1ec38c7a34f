#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/TextJoin.hpp"

namespace {

TEST(TextJoin, AFigureStandsApartFromItsCaptionAndUnitExceptInWritingWithoutSpaces) {
    struct Case {
        std::string first, second, joined;
    };
    const std::vector<Case> cases = {
        {"Minimum", "0.001", "Minimum 0.001"},
        {"0.00000000", "BTC", "0.00000000 BTC"},
        {"Value", "$24562.43", "Value $24562.43"},
        {"(89s)", "Resend", "(89s) Resend"},
        {"Cross", "10X", "Cross 10X"},
        {"USDT", "1000", "USDT 1000"},
        // Already spaced, or nothing to set apart.
        {"Minimum ", "0.001", "Minimum 0.001"},
        {"Minimum", " 0.001", "Minimum 0.001"},
        {"", "0.001", "0.001"},
        {"Minimum", "", "Minimum"},
        // Brackets and punctuation keep to their figure.
        {"(", "5", "(5"},
        {"5", ")", "5)"},
        {"Available", ":", "Available:"},
        {"12", "%", "12%"},
        // Chinese sets no spaces, neither does full-width punctuation.
        {"最小", "0.001", "最小0.001"},
        {"0.5", "个", "0.5个"},
        {"数量", "（BTC）", "数量（BTC）"},
        {"(89s)", "重新发送", "(89s)重新发送"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Keelbase::joinedText(c.first, c.second), c.joined) << c.first << "|" << c.second;
    EXPECT_EQ(Keelbase::joinedText({"Value", "$24562.43", "USD"}), "Value $24562.43 USD");
    // A broken sequence is left as it is, with no space guessed.
    EXPECT_EQ(Keelbase::joinedText("a\xC3", "b"),
              "a\xC3"
              "b");
}

}  // namespace
