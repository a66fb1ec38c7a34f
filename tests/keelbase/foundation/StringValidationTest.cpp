/*
 * These tests feed short sample texts to the string helpers and compare the results, mostly from
 * tables that a loop walks while adding the input to the failure message. The tables double as a
 * record of the accepted edge cases: empty text, ranges past the end, and characters made of
 * several bytes or code points. There is no fixture, so a test that touches shared state handles
 * it itself: the timestamp test sets the current time zone and clears it at its end, and the copy
 * test writes to the general pasteboard.
 */
#include <gtest/gtest.h>

#include <functional>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/ui/UIPasteboard.hpp"

using namespace Keelbase;

namespace {

// Holding the validator as a std::function lets functions with the same signature share one table.
// The name is stored beside it because a function cannot print itself when a row fails.
struct ValidatorCase {
    const char* name;
    std::function<bool(std::string_view)> validator;
    std::string text;
    bool expected;
};

}  // namespace

// A match on part of the text is not enough: "1.5" contains digits and "中a" contains a Chinese
// character, yet both fail. The length limits are tested on both sides, such as 4 and 5 or 11 and
// 12 digits for isPhone.
TEST(StringValidation, ValidatorsMatchTheWholeText) {
    const std::vector<ValidatorCase> cases = {
        {"isNumber", isNumber, "", false},
        {"isNumber", isNumber, "007", true},
        {"isNumber", isNumber, "1.5", false},
        {"isNumber", isNumber, "١٢", false},  // Arabic-Indic digits are not ASCII digits
        {"isValidTransactionpPwd", isValidTransactionpPwd, "abcdefgh", false},
        {"isValidTransactionpPwd", isValidTransactionpPwd, "12345678", false},
        {"isValidTransactionpPwd", isValidTransactionpPwd, "abcd1234", true},
        {"isValidTransactionpPwd", isValidTransactionpPwd, "abcd_1234", false},
        {"isValidTransactionpPwd", isValidTransactionpPwd, "abcdefghij1234567890k", false},  // 21
        {"isValidRegisterPassword", isValidRegisterPassword, "abc12345!", true},
        {"isValidRegisterPassword", isValidRegisterPassword, "abcdefgh!", false},
        {"isValidChars8to20", isValidChars8to20, "abcd\nefgh", false},
        {"isValidChars8to20", isValidChars8to20, "密码密码密码密码", true},  // characters, not bytes
        {"isChinese", isChinese, "", false},
        {"isChinese", isChinese, "中文", true},
        {"isChinese", isChinese, "中a", false},
        {"isEmail", isEmail, "a.b@example.com", true},
        {"isEmail", isEmail, "a@example.", true},                             // the top-level part may be empty
        {"isEmail", isEmail, "a@example.abcdefghijklmnopqrstuvwxyz", false},  // 26 letters
        {"isEmail", isEmail, "a@example.abcdefghijklmnopqrstuvwxy", true},    // 25
        {"isEmail", isEmail, "no-at-sign.com", false},
        {"isPhone", isPhone, "1234", false},
        {"isPhone", isPhone, "12345", true},
        {"isPhone", isPhone, "12345678901", true},
        {"isPhone", isPhone, "123456789012", false},
        {"isChinaPhone", isChinaPhone, "13800138000", true},
        {"isChinaPhone", isChinaPhone, "23800138000", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.validator(c.text), c.expected) << c.name << "(" << c.text << ")";
}

// The number of decimals selects the rule. With 0 the text must be a whole amount without a
// leading zero, and empty text fails. With 2 or 4 the text may still be half typed, so "12."
// passes at 2. A negative count refuses even "1".
TEST(StringValidation, AmountTypingRuleByDecimals) {
    struct Case {
        std::string text;
        int decimal;
        bool expected;
    };
    // At 2 decimals "1.234" fails for its third decimal, while at 4 "0.1234" passes and "0.12345"
    // fails. Leading zeros also depend on the count: "01" fails at 2, but "00.1" passes at 4.
    const std::vector<Case> cases = {
        {"5", 0, true},      {"+5", 0, true},  {"0", 0, false},     {"05", 0, false},  {"", 0, false},
        {"5.", 0, false},    {"", 2, true},    {"12", 2, true},     {"12.", 2, true},  {"0,55", 2, true},
        {"1.234", 2, false}, {"01", 2, false}, {"0.1234", 4, true}, {"00.1", 4, true}, {"0.12345", 4, false},
        {"...", 4, false},   {".", 4, false},  {"1.2.3", 4, false}, {"-1", 4, false},  {"1", -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidInputAmount(c.text, c.decimal), c.expected) << c.text << " @" << c.decimal;
    }
}

// The phone mask keeps the length of the text, while the mail mask puts in four stars however many
// characters it hides, so a masked mail does not show how long the name was.
TEST(StringValidation, MasksPhonesAndMails) {
    EXPECT_EQ(privacyString(), "*****");
    struct Case {
        std::string text;
        std::string phone;
        std::string mail;
    };
    // For phones, seven characters keep the first three and last two, which leaves two stars:
    // "123**67". Six characters stay as they are. For mails only the name before the "@" is
    // masked: "abc" keeps one character and "abcdefghij" keeps three.
    const std::vector<Case> cases = {
        {"123456", "123456", "123****"},  // no "@": masked as a name
        {"1234567", "123**67", "123****"},
        {"a@x.com", "a@x**om", "a@x.com"},  // one-character name: unchanged
        {"ab@x.com", "ab@***om", "a****@x.com"},
        {"abc@x.com", "abc****om", "a****@x.com"},
        {"abcdefghij@x.com", "abc***********om", "abc****@x.com"},
        {"@x.com", "@x.com", "@x.com"},  // empty name: nothing to mask
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desensitizedPhone(c.text), c.phone) << c.text;
        EXPECT_EQ(desensitizedMail(c.text), c.mail) << c.text;
    }
}

// The end index is exclusive and the cover is repeated once for each covered character. From 2 to
// 9 in an 11-digit number, seven digits are covered and two remain on either side; "xy" over two
// characters gives "xyxy", so the text can grow.
TEST(StringValidation, CoversByCharacterRange) {
    struct Case {
        std::string text;
        std::string cover;
        int start;
        int end;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"13800138000", "*", 2, 9, "13*******00"},  // the stored number: first and last two kept
        {"abcdef", "*", 2, 10, "ab****"},           // end past the text: covered to the end
        {"abcdef", "#", 4, 2, "abcdef"},            // start after end
        {"abcdef", "*", -1, 3, "abcdef"},           // negative start
        {"abcdef", "*", 6, 8, "abcdef"},            // start at the end
        {"abcdef", "xy", 1, 3, "axyxydef"},        {"名字很长的人", "*", 1, 3, "名**长的人"},  // characters, not bytes
    };
    for (const auto& c : cases) {
        // The helper changes its argument in place, so it works on a copy and the row stays intact
        // for the failure message.
        std::string text = c.text;
        coverStringWithString(text, c.cover, c.start, c.end);
        EXPECT_EQ(text, c.expected) << c.text << " " << c.start << ".." << c.end;
    }
    // The application's use: cover from 2 to the "@" found backwards.
    std::string mail = "someone@x.com";
    coverStringWithString(mail, "*", 2, positionOf(mail, "@", true));
    EXPECT_EQ(mail, "so*****@x.com");
}

// One address goes through all the readers, so a row shows how their answers differ. hostStr drops
// the first label of the three-label name but keeps names of two or four labels, which also keeps
// an IP address whole. hostCompany gives the first label, or with true the first path segment.
// Text without a scheme, such as "abc", comes back unchanged from the host, port and company
// readers.
TEST(StringValidation, ReadsHostsPortsAndLabels) {
    struct Case {
        std::string text;
        bool ipUrl;
        std::string iphost;
        std::string host;
        std::string port;
        std::string domain;
        std::string company;
        std::string companyPath;
    };
    const std::vector<Case> cases = {
        {"http://10.0.0.1:8080/", true, "10.0.0.1", "10.0.0.1", "8080", "10.0.0.1", "10", ""},
        {"http://10.0.0.1:8080/api/v1", true, "10.0.0.1", "10.0.0.1", "8080", "10.0.0.1", "10", "api"},
        {"http://10.0.0.1:8080", true, "10.0.0.1", "10.0.0.1", "8080", "10.0.0.1", "10", ""},  // port ends the text
        {"https://api.example.com/abc/def", false, "", "example.com", "", "api.example.com", "api", "abc"},
        {"https://a.b.example.com", false, "", "a.b.example.com", "", "a.b.example.com", "a", ""},
        {"https://example.com", false, "", "example.com", "", "example.com", "example", ""},
        {"abc", false, "", "abc", "abc", "abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isIpUrl(c.text), c.ipUrl) << c.text;
        EXPECT_EQ(iphostStr(c.text), c.iphost) << c.text;
        EXPECT_EQ(hostStr(c.text), c.host) << c.text;
        EXPECT_EQ(ipPortStr(c.text), c.port) << c.text;
        EXPECT_EQ(fullDomain(c.text), c.domain) << c.text;
        EXPECT_EQ(hostCompany(c.text, false), c.company) << c.text;
        EXPECT_EQ(hostCompany(c.text, true), c.companyPath) << c.text;
    }
    // A colon with nothing after it gives an empty port, unlike text with no colon at all, where
    // "abc" is returned whole.
    EXPECT_EQ(ipPortStr("http://h:"), "");
}

// The trimming helpers differ in what they count as space. The plain one takes tabs and the wide
// U+3000 space but stops at line breaks, and the Pro one takes line breaks too. removeAllSapce
// drops spaces anywhere but leaves tabs and line breaks. beginSpaceNum trims first and then puts
// the given number of spaces in front.
TEST(StringValidation, TrimsAndRemovesSpaces) {
    EXPECT_EQ(removeHeadAndTailSpace("\t a b \u3000"), "a b");
    EXPECT_EQ(removeHeadAndTailSpace("\n a \n"), "\n a \n");  // line breaks stay
    EXPECT_EQ(removeHeadAndTailSpacePro("\n\t a b \r\n"), "a b");
    EXPECT_EQ(removeHeadAndTailSpacePro(" \n "), "");
    EXPECT_EQ(removeAllSapce(" a\tb\nc d "), "a\tb\ncd");
    EXPECT_EQ(beginSpaceNum("\n x \n", 3), "   x");
    EXPECT_EQ(urlStr("a b#c&d=é"), "a%20b%23c&d=%C3%A9");
}

// Positions count what a reader sees as one character, so an emoji with a skin tone is a single
// step. Both substring helpers stop before the end index, and an end past the text is cut to its
// length. extStringSub instead takes a start and a length in UTF-16 units: in "a😀b" the emoji
// fills units 1 and 2, so "b" is at 3.
TEST(StringValidation, PositionsAndSubstringsCountCharacters) {
    EXPECT_EQ(positionOf("a.b.c", "."), 1);
    EXPECT_EQ(positionOf("a.b.c", ".", true), 3);
    EXPECT_EQ(positionOf("a.b.c", "x"), -1);
    EXPECT_EQ(positionOf("👍🏽a", "a"), 1);  // one character of two code points
    EXPECT_EQ(util_subString("héllo", 2), "hé");
    EXPECT_EQ(util_subString("hi", 5), "hi");
    EXPECT_EQ(util_characterAtIndex("a👍🏽b", 1), "👍🏽");
    EXPECT_EQ(substringClosed("abcdef", 1, 3), "bc");
    EXPECT_EQ(substringClosed("abcdef", 4, 99), "ef");
    EXPECT_EQ(substringHalfOpen("abcdef", 1, 3), "bc");
    EXPECT_EQ(substringHalfOpen("abcdef", 2, 10), "cdef");
    // Ranges of UTF-16 units: the emoji takes two.
    EXPECT_EQ(extStringSub("a😀b", 1, 2), "😀");
    EXPECT_EQ(extStringSub("a😀b", 3, 1), "b");
    EXPECT_EQ(extStringSub("abc", 0, 0), "");
}

// The name is the MD5 digest in hexadecimal with "@2x" added and no file extension.
TEST(StringValidation, PngFileNameIsTheLowerCaseDigest) {
    EXPECT_EQ(md5PngFileName("abc"), "900150983cd24fb0d6963f7d28e17f72@2x");
}

TEST(StringValidation, CopyPutsTheTextOnTheGeneralPasteboard) {
    copyToPasteBoard("0xABC");
    EXPECT_EQ(platform::UIPasteboard::general().string(), "0xABC");
}

TEST(StringValidation, TimestampsReadAsSecondsOrMilliseconds) {
    // The expected texts are local times, so the zone must be fixed. Shanghai is eight hours ahead
    // of UTC, which is why the epoch reads 08:00:00.
    platform::TimeZone::setCurrent(platform::TimeZone::named("Asia/Shanghai"));
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"1700000000", "2023-11-15 06:13:20"},
        {"1700000000123", "2023-11-15 06:13:20"},  // 13 digits: the first ten are seconds
        {"1700000000999999", "2023-11-15 06:13:20"},
        {"170000000012", "7357-01-31 22:13:32"},  // 12 characters are still seconds
        {"+1715961600", "2024-05-18 00:00:00"},   // a leading "+" is a sign, as the date helpers read it
        {"abc", "1970-01-01 08:00:00"},           // unreadable: the epoch
        {"", "1970-01-01 08:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fmtTimeStr(c.text, "yyyy-MM-dd HH:mm:ss"), c.expected) << c.text;
        // Both formatters must give the same text, including for unreadable input, so a change to
        // one has to be matched in the other.
        EXPECT_EQ(fmtTimeStr(c.text, "yyyy-MM-dd HH:mm:ss"), DateTools::strToTimeString(c.text, "yyyy-MM-dd HH:mm:ss"))
            << c.text;
    }
    // The zone is shared by the whole process; left set, it would shift the local times of tests
    // that run later.
    platform::TimeZone::setCurrent(std::nullopt);
}
