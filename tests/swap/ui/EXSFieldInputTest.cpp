/*
 * Checks which edits EXSFieldInput accepts, mostly by calling allowsChange directly and then once
 * through a real text field. A table drives the main test: each row configures new rules, turns
 * its offset and typed text into an edit range, and compares the verdict with the expected one.
 * The last test makes an EXSNewBaseField the delegate of a UITextField, so the limits are met
 * through insertText and deleteBackward, while setText puts an over-long text in place directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/ui/EXSFieldInput.hpp"
#include "swap/ui/EXSNewBaseField.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using platform::UIKeyboardType;
using Swap::EXSFieldInput;

namespace {

struct FieldCase {
    const char* what;
    UIKeyboardType keyboard;
    std::string symbol;
    // Counted in characters as the user sees them, unlike `from`, which counts UTF-16 units.
    int maxLenth;
    // Makes the limit hold on the default keyboard too, which otherwise ignores it.
    bool force;
    std::string current;
    // Replaces the whole text from `from` (in UTF-16 units) to its end with `typed`.
    std::size_t from;
    std::string typed;
    bool allowed;
};

// Covers everything from `from` to the end: 12 characters with `from` 11 give {11, 1}, and with 0
// give {0, 12}. `from` must not exceed the length, or the subtraction yields no valid count.
platform::NSRange tailRange(const std::string& current, std::size_t from) {
    const auto length = platform::TextUnits::utf16Length(current);
    return {from, length - from};
}

// An empty range behind the last character, as when typing there. It counts UTF-16 units, so an
// "a" followed by a flag gives 5, not its 9 bytes.
platform::NSRange endRange(const std::string& current) {
    const auto length = platform::TextUnits::utf16Length(current);
    return {length, 0};
}

}  // namespace

// The rules a field applies to each edit, one row per rule.
TEST(EXSFieldInputRules, DecimalsMaximumPasteAndDeletionAtTheLimit) {
    const auto pad = UIKeyboardType::decimalPad;
    const auto digits = UIKeyboardType::numberPad;
    const auto text = UIKeyboardType::defaultType;
    // Eight characters past the limit of 32 in its row, so that row passes only if the limit is
    // not applied.
    const std::string forty(40, 'a');
    const std::vector<FieldCase> rows = {
        // decimals: eight fraction digits at most, whatever `decimal` says
        {"8th fraction digit", pad, "USDT", 32, false, "0.1234567", 9, "8", true},
        {"9th fraction digit", pad, "USDT", 32, false, "0.12345678", 10, "9", false},
        {"leading zero then digit", pad, "USDT", 32, false, "0", 1, "1", false},
        {"zero and a point", pad, "USDT", 32, false, "0", 1, ".", true},
        {"lone point", pad, "USDT", 32, false, "", 0, ".", false},
        {"comma separator", pad, "USDT", 32, false, "1", 1, ",5", true},
        {"letters on the number pad", digits, "USDT", 32, false, "1", 1, "a", false},
        {"no unit: anything that fits", pad, "", 32, false, "1.", 2, "..x", true},
        // maximum
        {"tenth character over 9", pad, "USDT", 9, false, "123456789", 9, "0", false},
        {"ninth character of 9", pad, "USDT", 9, false, "12345678", 8, "9", true},
        {"default keyboard ignores the limit", text, "", 32, false, forty, 40, "b", true},
        {"forced limit on the default keyboard", text, "", 32, true, std::string(32, 'a'), 32, "b", false},
        {"first character never counts as over", pad, "", 0, false, "", 0, "12", true},
        // paste: judged whole, never cut
        {"paste past the limit", pad, "USDT", 9, false, "1234", 4, "567890", false},
        {"paste that fits", pad, "USDT", 9, false, "1234", 4, "56789", true},
        // deletion at the limit: always allowed
        {"delete one of an over-long text", pad, "USDT", 9, false, "123456789012", 11, "", true},
        {"clear an over-long text", pad, "USDT", 9, false, "123456789012", 0, "", true},
        {"delete under a forced limit", text, "", 3, true, "abcdef", 5, "", true},
    };
    for (const auto& row : rows) {
        EXSFieldInput rules;
        rules.symbol = row.symbol;
        rules.maxLenth = row.maxLenth;
        rules.forceInputLenth = row.force;
        // An empty `typed` is a deletion up to the end of the text. Otherwise the range has length
        // 0, so the text is inserted at `from` and nothing is replaced.
        const auto range = row.typed.empty() ? tailRange(row.current, row.from) : platform::NSRange{row.from, 0};
        EXPECT_EQ(rules.allowsChange(row.keyboard, row.current, range, row.typed), row.allowed) << row.what;
    }
}

// Characters count as the user sees them, so a flag is one character.
TEST(EXSFieldInputRules, LengthCountsWhatTheUserSees) {
    EXSFieldInput rules;
    rules.forceInputLenth = true;
    // "a" and the flag together reach this limit exactly, although the flag alone takes four
    // UTF-16 units. The "b" after them is the third character and is refused.
    rules.maxLenth = 2;
    const std::string flag = "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5";
    EXPECT_TRUE(rules.allowsChange(UIKeyboardType::defaultType, "a", endRange("a"), flag));
    EXPECT_FALSE(rules.allowsChange(UIKeyboardType::defaultType, "a" + flag, endRange("a" + flag), "b"));
}

namespace {
class EXSNewBaseFieldTest : public swapui::SwapUIFixture {};
}  // namespace

// A field that is its input's delegate refuses what the rules refuse and
// lets a typed deletion shorten an over-long text.
TEST_F(EXSNewBaseFieldTest, TypingThroughTheInputFollowsTheRules) {
    auto field = Swap::EXCOCustomBaseView::create<Swap::EXSNewBaseField>(platform::CGRect{0, 0, 200, 40});
    field->symbol = "USDT";
    // "1.25" fills this limit, point included. The "5" after it would be only a third decimal, so
    // it is the length that refuses it.
    field->maxLenth = 4;
    auto input = platform::UITextField::create({0, 0, 200, 40});
    input->setKeyboardType(UIKeyboardType::decimalPad);
    input->setDelegate(field->asDelegate());
    window->addSubview(field);
    field->addSubview(input);
    ASSERT_TRUE(input->becomeFirstResponder());
    input->insertText("1.25");
    input->insertText("5");
    EXPECT_EQ(input->text(), "1.25");
    // Text set in code is not cut to the limit. The deletion leaves five characters, still over 4,
    // and must be accepted all the same.
    input->setText("123456");
    input->deleteBackward();
    EXPECT_EQ(input->text(), "12345");
}
