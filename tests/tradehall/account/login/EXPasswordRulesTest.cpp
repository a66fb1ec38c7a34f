#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tradehall/account/login/EXPasswordRuleView.hpp"

namespace Tradehall {
namespace {

using RuleStatus = EXPasswordRuleStatus;

// The rules judge the text that will be sent, so a blank counts as one more
// character and never as a letter or a digit.
TEST(PasswordRules, JudgeTheTextAsTypedBlanksIncluded) {
    struct Case {
        std::string typed;
        RuleStatus length, mixture;
    };
    for (const auto& c : std::vector<Case>{
             {"", RuleStatus::normal, RuleStatus::normal},
             {"abc1234", RuleStatus::error, RuleStatus::error},
             {"abcdefgh", RuleStatus::pass, RuleStatus::error},
             {"abcdefg1", RuleStatus::pass, RuleStatus::pass},
             {" Newpass12 ", RuleStatus::pass, RuleStatus::pass},
             {" abcde1 ", RuleStatus::pass, RuleStatus::pass},  // six marks and two blanks make eight
             {"   abc1", RuleStatus::error, RuleStatus::error},
             {"        ", RuleStatus::pass, RuleStatus::error},
             {" abcdefghijklmnopqr1 ", RuleStatus::error, RuleStatus::error},  // 19 marks, 21 with the blanks
         }) {
        const auto rules = EXPasswordRules::judge(c.typed);
        EXPECT_EQ(rules.length, c.length) << "\"" << c.typed << "\"";
        EXPECT_EQ(rules.mixture, c.mixture) << "\"" << c.typed << "\"";
        EXPECT_EQ(rules.allPass(), c.length == RuleStatus::pass && c.mixture == RuleStatus::pass)
            << "\"" << c.typed << "\"";
    }
}

}  // namespace
}  // namespace Tradehall
