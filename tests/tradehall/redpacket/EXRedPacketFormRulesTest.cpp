/*
 * Checks the rules of the red packet send form: which input is refused and with what text, how
 * much is sent, and how the total line and the wish come out. The table test judges each row
 * twice, through checkInput and through an oracle that repeats the six comparisons in exact
 * fractions, so the expected rule number does not rest on the form's own arithmetic. Entries come
 * from formEntry and expected messages from tr, and each test builds its own data.
 */
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <vector>

#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/redpacket/EXRedPacketFormRules.hpp"

using namespace Tradehall;

namespace {

using Rational = boost::multiprecision::cpp_rational;

// Drops the dot and divides by ten for each digit behind it, so "1.50" becomes 150/100 with no
// rounding. Empty text counts as 0, which is how the oracle sees a limit that is not set.
Rational formRational(const std::string& text) {
    if (text.empty()) return 0;
    const auto dot = text.find('.');
    if (dot == std::string::npos) return Rational(boost::multiprecision::cpp_int(text));
    const std::string digits = text.substr(0, dot) + text.substr(dot + 1);
    boost::multiprecision::cpp_int scale = 1;
    for (std::size_t i = dot + 1; i < text.size(); ++i) scale *= 10;
    return Rational(boost::multiprecision::cpp_int(digits), scale);
}

// The first failing rule of 5 to 7 (1-based among the six comparisons), 0
// when all pass, computed in exact rationals.
int formRationalOracle(EXSendRedPacketType type, const std::string& input, const std::string& count,
                       const EXRedPakcetPublicInfoManagerEntity& e) {
    const Rational in = formRational(input), n = formRational(count);
    boost::multiprecision::cpp_int scale = 1;
    for (int i = 0; i < e.precision; ++i) scale *= 10;
    // Scaling before the whole-number division cuts the share to the entry's precision instead of
    // rounding it: 10 over 3 at precision 2 gives 1000/3, cut to 333, so 3.33. The count must not
    // be 0 here, because the rational type throws on division by zero.
    const Rational scaled = in / n * scale;
    const Rational average(boost::multiprecision::cpp_int(numerator(scaled) / denominator(scaled)), scale);
    const Rational product = in * n;
    const Rational max = formRational(e.singleAmountMax), min = formRational(e.singleAmountMin);
    const bool lucky = type == EXSendRedPacketType::spellLuck;
    // The typed amount is the whole packet for spellLuck and a single share otherwise: 4 with a
    // count of 3 sends 4 in the first case and 12 in the second.
    const Rational sent = lucky ? in : product, each = lucky ? average : in;
    // The order decides what is reported when several rules fail. An identical 6 x 2 against
    // formEntry sends 12, over both the balance of 10 and the 5 x 2 allowed by the share maximum,
    // and counts as rule 2.
    const bool fails[] = {formRational(e.singleCountMax) < n,
                          formRational(e.amount) < sent,
                          max * n < sent,
                          sent < min,
                          max < each,
                          each < min};
    for (int i = 0; i < 6; ++i)
        if (fails[i]) return i + 1;
    return 0;
}

EXRedPakcetPublicInfoManagerEntity formEntry(std::string min = "0.01", std::string countMax = "100") {
    EXRedPakcetPublicInfoManagerEntity e;
    e.coinSymbol = "QQQ";
    e.amount = "10";
    e.precision = 2;
    e.singleAmountMin = std::move(min);
    e.singleAmountMax = "5";
    e.singleCountMax = std::move(countMax);
    return e;
}

// Looks expected texts up by key instead of spelling them out, so the tests hold in whichever
// language is active.
std::string tr(const char* key) {
    return LanguageTools::getString(key);
}

}  // namespace

TEST(RedPacketFormRules, TheInputCheckFollowsTheRulesInOrder) {
    const auto lucky = EXSendRedPacketType::spellLuck;
    const auto identical = EXSendRedPacketType::normal;
    struct Case {
        EXSendRedPacketType type;
        std::string input, count;
        EXRedPakcetPublicInfoManagerEntity entry;
        std::optional<std::string> message;  // none: passes
        int rule;                            // the oracle's first failing comparison
    };
    // The last rule needs the cut share: a lucky 1 over 3 passes the total minimum of 0.5, but
    // each share is 0.33 and fails it.
    const std::vector<Case> cases{
        {lucky, "10", "3", formEntry(), std::nullopt, 0},
        {lucky, "16", "3", formEntry(), tr("redpacket_send_noMoney"), 2},
        {identical, "6", "1", formEntry(), tr("redpacket_send_notExceed") + "5 QQQ", 3},
        {identical, "4", "3", formEntry(), tr("redpacket_send_noMoney"), 2},
        {identical, "4", "2", formEntry(), std::nullopt, 0},
        {lucky, "1", "3", formEntry("0.5"), tr("redpacket_send_notLess") + "0.5 QQQ", 6},
        {lucky, "1", "101", formEntry(), tr("redpacket_send_numNotExceed") + "100", 1},
        // An empty limit counts as 0: every count is refused with the bare text.
        {lucky, "1", "3", formEntry("0.01", ""), tr("redpacket_send_numNotExceed"), 1},
    };
    for (const auto& c : cases) {
        const auto verdict = EXRedPacketFormRules::checkInput(c.type, c.input, c.count, c.entry);
        EXPECT_EQ(verdict.passes, !c.message.has_value()) << c.input << " x " << c.count;
        EXPECT_EQ(verdict.message, c.message) << c.input << " x " << c.count;
        EXPECT_EQ(formRationalOracle(c.type, c.input, c.count, c.entry), c.rule) << c.input << " x " << c.count;
    }
}

TEST(RedPacketFormRules, EmptyZeroAndUncomputableInputsAreRefused) {
    const auto e = formEntry();
    const auto lucky = EXSendRedPacketType::spellLuck;
    EXPECT_EQ(EXRedPacketFormRules::checkInput(lucky, "", "3", e).message, tr("redpacket_send_inputAmount"));
    EXPECT_EQ(EXRedPacketFormRules::checkInput(lucky, "1", "", e).message, tr("redpacket_send_enterNumber"));
    // A count of 0 is caught as a missing number, before any share is computed from it.
    EXPECT_EQ(EXRedPacketFormRules::checkInput(lucky, "1", "0", e).message, tr("redpacket_send_enterNumber"));
    // A count that is no number cannot be divided: refused without a message.
    const auto silent = EXRedPacketFormRules::checkInput(lucky, "1", "x", e);
    EXPECT_FALSE(silent.passes);
    EXPECT_FALSE(silent.message);
    // A balance that is no number cannot be compared: refused, never passed.
    auto broken = formEntry();
    broken.amount = "lots";
    EXPECT_EQ(EXRedPacketFormRules::checkInput(lucky, "1", "3", broken).message, tr("redpacket_send_noMoney"));
}

TEST(RedPacketFormRules, AmountSentTotalLineAndWish) {
    EXPECT_EQ(EXRedPacketFormRules::amountSent(EXSendRedPacketType::spellLuck, "10", "3", 2), "10");
    // An identical packet multiplies, 1.5 x 3 = 4.5, while the lucky one above returns the typed
    // total whatever the count.
    EXPECT_EQ(EXRedPacketFormRules::amountSent(EXSendRedPacketType::normal, "1.5", "3", 2), "4.5");
    EXPECT_EQ(EXRedPacketFormRules::amountSent(EXSendRedPacketType::normal, "", "3", 2), std::nullopt);
    const auto e = formEntry();
    EXPECT_EQ(EXRedPacketFormRules::totalLine("", "3", e), tr("redpacket_send_total") + " --");
    EXPECT_EQ(EXRedPacketFormRules::totalLine("1.50", "2", e), tr("redpacket_send_total") + " 3 QQQ");
    // The first character is one code point but two UTF-16 units and four bytes, so this wish has
    // 25 code points and 28 bytes. It stays whole; one more letter brings it down to 24 code
    // points, which are 25 UTF-16 units, and the four-byte character is not split.
    const std::string wish25 = "\xF0\x9F\x8E\x89" + std::string(24, 'a');
    EXPECT_EQ(EXRedPacketFormRules::cutWish(wish25), wish25);
    EXPECT_EQ(EXRedPacketFormRules::cutWish(wish25 + "b"), "\xF0\x9F\x8E\x89" + std::string(23, 'a'));
}
