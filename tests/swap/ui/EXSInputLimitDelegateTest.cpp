/*
 * Checks the keystroke filter of EXSInputLimitDelegate, which takes its number of decimals from a
 * template such as 0.01 and judges the whole text an edit would leave. Most rules are tested by
 * passing keyboard, text, range and replacement to accepts. One test goes through
 * shouldChangeCharactersIn instead, where the current text and keyboard come from a field.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"

namespace {

using platform::UIKeyboardType;

struct LimitCase {
    const char* decail;
    UIKeyboardType keyboard;
    // No value means there is no text at all, which is not the same as an empty text: typing "5"
    // is refused for the former, while "7" into the latter can pass.
    std::optional<std::string> current;
    platform::NSRange range;
    std::string replacement;
    bool accepted;
};

// Typing appends at the end of the current text.
LimitCase typed(const char* decail, UIKeyboardType keyboard, std::string before, std::string typedText, bool ok) {
    // size() counts bytes, which is a valid range position here because the texts are plain ASCII.
    const auto at = before.size();
    return {decail, keyboard, before, {at, 0}, std::move(typedText), ok};
}

TEST(EXSInputLimitDelegateTest, DecimalsFollowTheTemplate) {
    Swap::EXSInputLimitDelegate limit;
    EXPECT_EQ(limit.limetValue, 2);
    // The digits behind the point count, so 0.00001 gives 5, and a template without a point gives
    // 0. A point with nothing behind it still gives 1.
    const std::pair<const char*, int> cases[] = {{"0.01", 2}, {"0.1", 1}, {"1.", 1}, {"0.00001", 5}, {"10", 0},
                                                 {"", 0}};
    for (const auto& [decail, decimals] : cases) {
        // The same object takes each template in turn, so a new one must fully replace the last: 5
        // decimals drop to 0 when "10" follows.
        limit.setDecail(decail);
        EXPECT_EQ(limit.limetValue, decimals) << decail;
    }
}

TEST(EXSInputLimitDelegateTest, KeystrokeRules) {
    const auto dec = UIKeyboardType::decimalPad;
    const auto num = UIKeyboardType::numberPad;
    // The candidate text decides, not the typed part: "12.34" plus "5" would have three decimals
    // against two allowed, and "0" plus "12" would start with a needless zero. With no decimals
    // allowed, a lone "0" is refused but "7" passes. The default keyboard is not checked.
    const LimitCase cases[] = {
        typed("0.01", dec, "12.3", "4", true),
        typed("0.01", dec, "0.", "5", true),
        typed("0.01", dec, "", ",5", true),
        typed("0.01", dec, "12.34", "5", false),
        typed("0.01", dec, "0", "12", false),
        typed("0.01", dec, "", ".", false),
        typed("0.01", dec, "123456789.1", "2", true),     // 12 characters
        typed("0.01", dec, "123456789.12", "3", false),   // a 13th is one too many
        typed("0.01", dec, "1234567890.1", "2", false),   // 13 characters, well formed
        {"0.01", dec, std::string("12.34"), {4, 1}, "", true},  // deleting
        typed("0.01", dec, "", "12.345", false),          // a paste is judged whole
        {"0.01", dec, std::nullopt, {0, 0}, "5", false},  // no text: no candidate
        {"0.01", dec, std::nullopt, {0, 0}, "", true},
        typed("", dec, "", "0", false),
        typed("", dec, "", "7", true),
        typed("", dec, "", "+7", true),
        typed("10", dec, "7", ".5", false),
        typed("", num, "12", "3", true),
        typed("", num, "12", "a", false),
        {"", num, std::string("12"), {0, 2}, "", true},
        {"", num, std::nullopt, {0, 0}, "", true},
        typed("0.01", UIKeyboardType::defaultType, "abc", "!!!", true),
    };
    for (const auto& c : cases) {
        Swap::EXSInputLimitDelegate limit;
        limit.setDecail(c.decail);
        EXPECT_EQ(limit.accepts(c.keyboard, c.current, c.range, c.replacement), c.accepted)
            << "template " << c.decail << " text " << c.current.value_or("<none>") << " + " << c.replacement;
    }
}

TEST(EXSInputLimitDelegateTest, ServesTheFieldsItIsDelegateOf) {
    auto limit = std::make_shared<Swap::EXSInputLimitDelegate>();
    limit->setDecail("0.1");
    auto field = platform::UITextField::create();
    field->setKeyboardType(UIKeyboardType::decimalPad);
    field->setDelegate(limit);
    field->setText("3.2");
    // These calls only ask for a verdict and leave the field at "3.2". Inserting "1" at 3 would
    // give "3.21", one decimal too many, while replacing the "2" gives "3.9".
    EXPECT_FALSE(limit->shouldChangeCharactersIn(*field, {3, 0}, "1"));
    EXPECT_TRUE(limit->shouldChangeCharactersIn(*field, {2, 1}, "9"));
    field->setText("");
    EXPECT_TRUE(limit->shouldChangeCharactersIn(*field, {0, 0}, "26000")) << "an empty field takes a price";
    EXPECT_FALSE(limit->shouldChangeCharactersIn(*field, {0, 0}, "2.55"));
}

TEST(EXSInputLimitDelegateTest, IsNumberTakesTheEmptyText) {
    // Digits alone pass, leading zeros included, while a point or a sign fails.
    EXPECT_TRUE(Swap::isNumber(""));
    EXPECT_TRUE(Swap::isNumber("0123"));
    EXPECT_FALSE(Swap::isNumber("1.2"));
    EXPECT_FALSE(Swap::isNumber("-1"));
}

}  // namespace
