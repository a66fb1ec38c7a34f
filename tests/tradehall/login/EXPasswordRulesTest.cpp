#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tradehall/login/EXPasswordRuleView.hpp"

namespace Tradehall {
namespace {

using Status = EXPasswordRuleStatus;

// The rules judge the text that will be sent, so a blank counts as one more
// character and never as a letter or a digit.
TEST(PasswordRules, JudgeTheTextAsTypedBlanksIncluded) {
    struct Case {
        std::string typed;
        Status length, mixture;
    };
    for (const auto& c : std::vector<Case>{
             {"", Status::normal, Status::normal},
             {"abc1234", Status::error, Status::error},
             {"abcdefgh", Status::pass, Status::error},
             {"abcdefg1", Status::pass, Status::pass},
             {" Newpass12 ", Status::pass, Status::pass},
             {" abcde1 ", Status::pass, Status::pass},  // six marks and two blanks make eight
             {"   abc1", Status::error, Status::error},
             {"        ", Status::pass, Status::error},
             {" abcdefghijklmnopqr1 ", Status::error, Status::error},  // 19 marks, 21 with the blanks
         }) {
        const auto rules = EXPasswordRules::judge(c.typed);
        EXPECT_EQ(rules.length, c.length) << "\"" << c.typed << "\"";
        EXPECT_EQ(rules.mixture, c.mixture) << "\"" << c.typed << "\"";
        EXPECT_EQ(rules.allPass(), c.length == Status::pass && c.mixture == Status::pass) << "\"" << c.typed << "\"";
    }
}

}  // namespace
}  // namespace Tradehall
