#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tradehall/margin/EXLeverageReturnVc.hpp"

namespace Tradehall {

using Kind = EXLeverageReturnRules::Check::Kind;

// A loan is held to what may still be borrowed and to the smallest loan,
// both cut to the form's three decimals.
TEST(LeverBorrowRules, ALoanStaysWithinTheCutLimits) {
    struct Case {
        std::string text;
        std::string canBorrow;
        std::string minimum;
        Kind kind;
        std::string message;
    };
    const std::vector<Case> cases{
        {"", "5", "0.01", Kind::nothing, ""},
        {"1.234", "1.23456", "0.01", Kind::send, ""},
        {"1.235", "1.23456", "0.01", Kind::refuse, "More than you can borrow"},
        {"0.009", "5", "0.01", Kind::refuse, "Borrow at least 0.010 USDT"},
        {"0.010", "5", "0.01", Kind::send, ""},
        // An empty limit counts as nothing to borrow.
        {"1", "", "0.01", Kind::refuse, "More than you can borrow"},
    };
    for (const auto& c : cases) {
        const auto check = EXLeverageReturnRules::borrow(c.text, c.canBorrow, c.minimum, "USDT", "3");
        EXPECT_EQ(check.kind, c.kind) << c.text;
        EXPECT_EQ(check.message, c.message) << c.text;
    }
    EXPECT_EQ(EXLeverageReturnRules::cut("1.23456", "3"), "1.234");
    // A limit that is no amount is unknown, and nothing can be borrowed against it.
    for (const char* none : {"NaN", "inf", "-1", "1e400", "abc"}) {
        EXPECT_EQ(EXLeverageReturnRules::cut(none, "3"), "--") << none;
        EXPECT_EQ(EXLeverageReturnRules::borrow("1", none, "0.01", "USDT", "3").kind, Kind::refuse) << none;
    }
}

TEST(LeverRepayRules, AnEmptyAmountIsSilentAndNothingAboveZeroIsRefused) {
    EXPECT_EQ(EXLeverageReturnRules::repay("").kind, Kind::nothing);
    for (const char* none : {"0", "0.000"}) {
        const auto check = EXLeverageReturnRules::repay(none);
        EXPECT_EQ(check.kind, Kind::refuse) << none;
        EXPECT_EQ(check.message, "Enter an amount above 0") << none;
    }
    EXPECT_EQ(EXLeverageReturnRules::repay("0.5").kind, Kind::send);
}

TEST(LeverRepayRules, AllRepaysNoMoreThanIsOwed) {
    // Available 5, owed 3 + 0.2: "all" takes what is owed.
    EXPECT_EQ(EXLeverageReturnRules::repayAll("5.00000000", "5.00000000", "3", "0.2"), "3.20000000");
    // Available 2 is less than owed: it stays.
    EXPECT_EQ(EXLeverageReturnRules::repayAll("2.00000000", "2.00000000", "3", "0.2"), "2.00000000");
    // A typed amount is the user's, even above what is owed.
    EXPECT_EQ(EXLeverageReturnRules::repayAll("4", "5.00000000", "3", "0.2"), "4");
}

// The owed sum the form shows is the one "all" repays, each part missing counting as 0.
TEST(LeverRepayRules, TheOwedSumIsTheAmountAndTheInterest) {
    struct Case {
        const char* amount;
        const char* interest;
        const char* owed;
        const char* repaid;  // at the form's eight decimals
    };
    const Case cases[] = {{"3", "0.2", "3.2", "3.20000000"},
                          {"", "0.1", "0.1", "0.10000000"},
                          {"2", "", "2", "2.00000000"},
                          {"0.123456789", "0.000000011", "0.1234568", "0.12345680"}};
    for (const auto& c : cases) {
        EXPECT_EQ(EXLeverageReturnVm::owed(c.amount, c.interest), c.owed) << c.amount << " + " << c.interest;
        EXPECT_EQ(EXLeverageReturnRules::repayAll("100", "100", c.amount, c.interest), c.repaid);
    }
}

TEST(LeverBorrowRules, ALoanFromTheAssetPagesReturnsThreeScreensDown) {
    EXPECT_EQ(EXLeverageReturnRules::popTarget(4), std::optional<std::size_t>(1));
    EXPECT_EQ(EXLeverageReturnRules::popTarget(3), std::optional<std::size_t>(0));
    EXPECT_EQ(EXLeverageReturnRules::popTarget(2), std::nullopt);
}

}  // namespace Tradehall
