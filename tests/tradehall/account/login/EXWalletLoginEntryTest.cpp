/*
 * Checks that the second-factor text is read whole as a signed decimal that fits an int, and which
 * operation code follows: 3 gives 4, 2 gives 25, and 1, 0 and -1 give an empty text.
 */
#include <gtest/gtest.h>

#include "tradehall/account/login/EXWalletLoginEntry.hpp"

namespace Tradehall {
namespace {

TEST(WalletLoginEntry, TheSecondFactorIsReadAsASignedDecimalAndPicksItsCodeRequest) {
    struct Case {
        std::string type;
        std::optional<int> value;
        std::string operation;
    };
    const std::vector<Case> cases = {
        {"3", 3, "4"},  {"2", 2, "25"}, {"1", 1, ""},  {"0", 0, ""},   {"+2", 2, "25"}, {"-1", -1, ""},
        {"2a", {}, ""}, {"", {}, ""},   {"+", {}, ""}, {" 2", {}, ""}, {"1.0", {}, ""}, {"99999999999", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(walletlogin::decimalInteger(c.type), c.value) << c.type;
        if (c.value) {
            EXPECT_EQ(walletlogin::codeOperationType(*c.value), c.operation) << c.type;
        }
    }
}

}  // namespace
}  // namespace Tradehall
