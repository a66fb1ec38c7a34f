/*
 * Judges, rewrites and formats short texts: phone and identity numbers, addresses, amounts being
 * typed, digests, distances and device names. The checks mostly hand the text to a whole-text
 * pattern and, where a pattern cannot decide, follow it with arithmetic on the digits; the small
 * helpers at the top do the lenient integer reading, trimming and clamped editing they share. The
 * functions are free of shared mutable state: what outlives a call is a constant pattern or table,
 * so they can be called in any order. Two act beyond their result: the money field check may
 * rewrite the text it is given, and call asks the system to open a URL.
 */
#include "swap/maths/EXSStringAdditions.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Regex.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/DeviceServices.hpp"

namespace Swap::NSStringAdditions {

namespace {

// A whole-text match against a pattern compiled on first use.
class Pattern {
public:
    explicit Pattern(std::string_view pattern, bool caseInsensitive = false)
        : regex_(platform::Regex::compile(pattern, platform::RegexOptions{.caseInsensitive = caseInsensitive})) {}
    // Without a regex to run, no text matches, so a check built on it refuses its input instead of
    // failing.
    bool matches(std::string_view text) const { return regex_ && regex_->matchesWhole(text); }

private:
    std::optional<platform::Regex> regex_;
};

constexpr std::string_view kAreaCodes[] = {"11", "12", "13", "14", "15", "21", "22", "23", "31", "32", "33", "34",
                                           "35", "36", "37", "41", "42", "43", "44", "45", "46", "50", "51", "52",
                                           "53", "54", "61", "62", "63", "64", "65", "71", "81", "82", "91"};

// Looks at the first two characters only; the size test comes first so that a shorter text is
// refused without being cut.
bool isAreaCode(std::string_view text) {
    return text.size() >= 2 &&
           std::find(std::begin(kAreaCodes), std::end(kAreaCodes), text.substr(0, 2)) != std::end(kAreaCodes);
}

// The lenient integer reading: leading digits, anything else 0.
long long leadingInt(std::string_view text) {
    // The loop stops taking digits once the value reaches 1,000,000,000,000, so the result stays
    // below ten times that and cannot overflow, however long the text is. A longer number is
    // therefore cut to its leading digits, not saturated.
    long long value = 0;
    std::size_t i = 0;
    bool negative = false;
    // The sign is stepped over whether it is plus or minus; only minus is remembered. A sign with
    // no digit after it reads as 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 1'000'000'000'000LL; ++i)
        value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// GB 11643 check character of an 18-character number.
bool checkCharacterHolds(std::string_view text) {
    // Each of the first 17 digits is multiplied by the weight at its place, and the sum modulo 11
    // picks the expected last character from kChecks. A sum of 167 leaves 2, so the number must
    // end in "X". The caller must have made sure of 18 characters, since text[17] is read without
    // a test.
    static constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr std::string_view kChecks = "10X98765432";
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += static_cast<int>(leadingInt(text.substr(static_cast<std::size_t>(i), 1))) * kWeights[i];
    return text[17] == kChecks[static_cast<std::size_t>(sum % 11)];
}

// Strips characters of the set from both ends and leaves those inside alone. A text made up of
// nothing else gives "", and past that test the search from the end is bound to find a character.
std::string trimmed(std::string_view text, std::string_view set) {
    const auto first = text.find_first_not_of(set);
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(set) - first + 1));
}

// Gives the text as it would be after an edit, without touching the original. Location and length
// count bytes.
std::string replaced(std::string_view text, std::size_t location, std::size_t length, std::string_view replacement) {
    std::string out(text);
    // The location is clamped before the length, because replace throws for a start past the end
    // and the subtraction below would wrap. A location past the end thus appends.
    location = std::min(location, out.size());
    out.replace(location, std::min(length, out.size() - location), replacement);
    return out;
}

// The format must consume exactly one double; the unit is joined on afterwards, so a percent sign
// in it is never read as a format.
std::string format(const char* fmt, double value, std::string_view unit) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, fmt, value);
    return buffer + std::string(unit);
}

}  // namespace

bool validateMobileNumber(std::string_view text) {
    static const Pattern p(R"(^1(3[0-9]|4[0-9]|5[0-9]|7[0-9]|8[0-9])\d{8}$)");
    return p.matches(text);
}

// Looser than validateMobileNumber: any second digit will do, so a number starting with 19 passes
// here and fails there.
bool isPhoneNumber(std::string_view text) {
    static const Pattern p(R"(^((1[0-9]))\d{9}$)");
    return p.matches(text);
}

bool isTelephoneNumber(std::string_view text) {
    static const Pattern p(R"(^\d{8}$|^\d{11}$)");
    return p.matches(text);
}

bool validateEmailAddress(std::string_view text) {
    static const Pattern p(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,8})");
    return p.matches(text);
}

bool verifyEmail(std::string_view text) {
    static const Pattern p(R"([A-Z0-9a-z_%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
    return p.matches(text);
}

bool validateURL(std::string_view text) {
    static const Pattern p(
        R"((([a-zA-Z0-9._-]+.[a-zA-Z]{2,6})|([0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}.[0-9]{1,3}))(:[0-9]{1,4})*(/[a-zA-Z0-9&%_./-~-]*)?)");
    return p.matches(text);
}

bool isNumber(std::string_view text) {
    static const Pattern p("^[0-9]+$");
    return p.matches(text);
}

bool isAlphanumeric(std::string_view text) {
    static const Pattern p("^[a-zA-Z0-9]+$");
    return p.matches(text);
}

// The byte count equals the character count here, because the pattern has already limited the text
// to ASCII.
bool isFlightOrTrainNumber(std::string_view text) {
    return isAlphanumeric(text) && text.size() <= 10;
}

bool isChineseAlphabet(std::string_view text) {
    static const Pattern p(R"(^([A-Za-z]|[\u4e00-\u9fa5])+$)");
    return p.matches(text);
}

// Length is counted in UTF-16 units, so a character outside the basic plane, such as most emoji,
// counts as two.
bool validatePassword(std::string_view text) {
    const std::size_t n = platform::TextUnits::utf16Length(text);
    return n >= 6 && n <= 20;
}

bool isValidPassword(std::string_view text) {
    static const Pattern p("^[a-zA-Z0-9]{6,20}+$");
    return validatePassword(text) && p.matches(text);
}

// Accepts leading white space and one sign, then needs digits up to the end: " -12" passes, "12 "
// and "-" do not. The size of the number is not limited.
bool isPureInt(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\n\r");
    if (i == std::string_view::npos) return false;
    if (text[i] == '-' || text[i] == '+') ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > digits && i == text.size();
}

bool isContainSpecailText(std::string_view text) {
    return text.find("#:=") != std::string_view::npos || text.find("@:=") != std::string_view::npos;
}

// The carrier patterns do not overlap, so their order does not change the answer. The prefix 134
// is split by its fourth digit: 1340 to 1348 belong to the first pattern, 1349 to the telecom one.
std::string mobileNumberServiceName(std::string_view number) {
    static const Pattern any(R"(^1(3[0-9]|5[0-35-9]|8[025-9])\d{8}$)");
    static const Pattern mobile(R"(^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\d)\d{7}$)");
    static const Pattern unicom(R"(^1(3[0-2]|5[256]|8[56])\d{8}$)");
    static const Pattern telecom(R"(^1((33|53|8[09])[0-9]|349)\d{7}$)");
    if (mobile.matches(number)) return "China Mobile";
    if (telecom.matches(number)) return "China Telecom";
    if (unicom.matches(number)) return "China Unicom";
    (void)any;  // a number only the general pattern knows has no named carrier
    return "Unknow";
}

bool validateIDCardNumber(std::string_view raw) {
    const std::string text = trimmed(raw, " \t\n\r");
    // The length is settled before anything else because it selects the pattern and makes the
    // fixed positions below valid to read.
    if (text.size() != 18 && text.size() != 15) return false;
    if (!isAreaCode(text)) return false;
    // Born in either century: numbers of people born from 2000 are valid too.
    static const Pattern leap18(
        R"(^[1-9][0-9]{5}(19|20)[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|[1-2][0-9]))[0-9]{3}[0-9Xx]$)",
        true);
    // Same shape as the pattern above, except that February ends at 28.
    static const Pattern common18(
        R"(^[1-9][0-9]{5}(19|20)[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|1[0-9]|2[0-8]))[0-9]{3}[0-9Xx]$)",
        true);
    static const Pattern leap15(
        R"(^[1-9][0-9]{5}[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|[1-2][0-9]))[0-9]{3}$)",
        true);
    static const Pattern common15(
        R"(^[1-9][0-9]{5}[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|1[0-9]|2[0-8]))[0-9]{3}$)",
        true);
    if (text.size() == 18) {
        const bool leap = leadingInt(text.substr(6, 4)) % 4 == 0;
        if (!(leap ? leap18 : common18).matches(text)) return false;
        // The pattern has proved that the first 17 characters are digits, so the weighted sum has
        // no unreadable character counted as 0.
        return checkCharacterHolds(text);
    }
    const bool leap = leadingInt(text.substr(6, 2)) % 4 == 0;
    return (leap ? leap15 : common15).matches(text);
}

bool isValidPersonIDCardNumber(std::string_view text) {
    if (text.size() == 18) return checkCharacterHolds(text);
    if (text.size() != 15) return false;
    if (!isNumber(text) || !isAreaCode(text)) return false;
    // The 15-digit form holds two year digits, read as 19xx: "96" gives 1996.
    const long long year = 1900 + leadingInt(text.substr(6, 2));
    const long long month = leadingInt(text.substr(8, 2));
    const long long day = leadingInt(text.substr(10, 2));
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return day <= 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return day <= 30;
        case 2: {
            // With years from 1900 to 1999 the century test matters for one of them: "00" gives
            // 1900, which is divisible by 4 but has no 29 February.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return day <= (leap ? 29 : 28);
        }
        default:
            return false;
    }
}

bool isValidBankCardNumber(std::string_view text) {
    // An empty number or one with other characters is no card number.
    if (!isNumber(text)) return false;
    int total = 0;
    bool doubled = false;
    // Luhn sum, walked from the right because the doubling is anchored at the last digit, which
    // itself is not doubled. "18" gives 8 + 2 = 10 and passes.
    for (auto it = text.rbegin(); it != text.rend(); ++it, doubled = !doubled) {
        int digit = *it - '0';
        // Subtracting 9 adds up the two digits of a doubled value: 7 becomes 14, and 14 - 9 = 5 =
        // 1 + 4.
        if (doubled) digit = digit > 4 ? digit * 2 - 9 : digit * 2;
        total += digit;
    }
    return total % 10 == 0;
}

// Walks the parts between dots and requires exactly four, each from 0 to 255. A trailing dot
// leaves an empty last part, which isNumber refuses; leading zeros such as "001" are accepted.
bool isValildIPAddress(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // Digits only: a part of letters is no address.
        if (!isNumber(part) || part.size() > 3 || leadingInt(part) > 255) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts == 4;
}

// At most five digits, so the reading is exact before it is compared; "0" passes and "65536" does
// not.
bool isValidIPPort(std::string_view text) {
    if (!isNumber(text) || text.size() > 5) return false;
    return leadingInt(text) <= 65535;
}

bool isValidMaxLength(std::string_view text, std::size_t maxLength, std::size_t location, std::size_t length,
                      std::string_view replacement) {
    // A limit of 0 means no limit. Otherwise the text is measured as it would stand after the
    // edit, so replacing a selection in a full field can still pass.
    if (maxLength == 0) return true;
    return platform::TextUnits::utf16Length(replaced(text, location, length, replacement)) <= maxLength;
}

bool isValidMoneyWithRange(std::string_view text, std::size_t location, std::size_t length,
                           std::string_view replacement) {
    // Admits unfinished amounts, since it runs on each edit: "12." passes, "05" and "1.234" do
    // not. The whole part holds at most 13 digits.
    static const Pattern money(R"((((^[0-9])|(^[1-9][0-9]{0,12}))(\.[0-9]{0,2})?$))");
    const std::string result = replaced(text, location, length, replacement);
    return result.empty() || money.matches(result);
}

bool isValidMoneyWithTextField(std::string& t, std::size_t maxLength, std::size_t location, std::size_t length,
                               std::optional<std::string_view> r) {
    // Tested before the length, so that a text already over its limit can still be shortened.
    if (r && r->empty()) return true;  // a deletion is always allowed
    if (!isValidMaxLength(t, maxLength, location, length, r.value_or(""))) return false;
    const std::size_t point = t.find('.');
    if (!r) {
        // With no replacement given, a text of exactly "0." is cleared as a unit, and false tells
        // the caller that the change has been made here.
        if (t == "0.") {
            t.clear();
            return false;
        }
        return true;
    }
    const char c = r->front();
    const bool digit = c >= '0' && c <= '9';
    if (c != '.' && !digit) return false;
    if (t.empty()) {
        if (c == '.' || c == '0') {
            // A leading "." or "0" is completed to "0.". The answer is false because the text
            // already holds the result; applying the typed character as well would add it a second
            // time.
            t = "0.";
            return false;
        }
        return true;
    }
    if (c == '.') return point == std::string::npos;
    if (point == std::string::npos) return true;
    // Typing at the end of "1.2" has location 3 and point 1, a distance of 2, and is allowed; at
    // the end of "1.23" the distance is 3 and it is refused. Comparing with the point first keeps
    // the unsigned subtraction from wrapping.
    return location >= point && location - point < 3;
}

bool isEmpty(std::string_view text) {
    return trimmed(text, " \t\n\r\v\f").empty();
}

bool isNullOrEmpty(const std::optional<std::string>& text) {
    return !text || isEmpty(*text);
}

// Counts the space character alone, so a tab or line break makes it false; an empty text gives
// true.
bool isAllSpaceString(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Unlike isEmpty, a line break counts as content here.
bool isEmptyOrWhitespace(std::string_view text) {
    return trimmed(text, " \t").empty();
}

std::string md5_32(std::string_view text) {
    // The digest covers the text up to its first NUL, as a C string would end; without one, npos
    // takes the whole text.
    const auto zero = text.find('\0');
    return platform::Digest::md5Hex(text.substr(0, zero));
}

std::string md5_16(std::string_view text) {
    // The middle half of the 32 hex digits.
    return md5_32(text).substr(8, 16);
}

std::string stringWithDecial(std::optional<std::string_view> decimals, double value) {
    // The count is read as a number, never spliced into a format.
    const long long places = decimals ? std::clamp<long long>(leadingInt(*decimals), 0, 20) : 0;
    // Room for the longest result: 309 whole digits of the largest double, a sign, a point and 20
    // decimals.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(places), value);
    return buffer;
}

std::string meterStringWithCGFloatMeter(double meter) {
    // Zero, negative, NaN and infinite distances become 0 before the cast, which is undefined for
    // values that an integer cannot hold.
    const unsigned long m = meter > 0 && std::isfinite(meter) ? static_cast<unsigned long>(meter) : 0;
    unsigned long shown = m;
    // The steps test m, not shown, so a value already reduced is not reduced again. 57 gives 50,
    // 2500 gives 2 and 25000 gives 20: from 1000 on the number counts thousands, and the text does
    // not say so, so the caller has to supply the unit by the same limits.
    if (m >= 11 && m <= 999) shown = m / 10 * 10;
    if (m >= 1000 && m <= 10999) shown = m / 1000;
    if (m >= 11000) shown = m / 10000 * 10;
    return std::to_string(shown);
}

std::string roundUpNum(double value, std::string_view unit) {
    if (value < 1000) return format("%.0f", value, unit);
    // Rounds up to a tenth of a thousand: 1234 becomes 12.34, then 13, and prints "1.3k" before
    // the unit.
    return format("%.1fk", std::ceil(value / 1000 * 10) / 10, unit);
}

std::string roundUpFloorfNum(double value, std::string_view unit) {
    if (value < 1000) return format("%.0f", value, unit);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(static_cast<float>(value / 1000)));
    const std::string_view q(buffer);
    const std::size_t point = q.find('.');
    std::string whole(q.substr(0, point));
    // Keeps the point and one decimal by cutting the text, where roundUpNum rounds up: 1290 prints
    // as "1.290000" and gives "1.2k". A ".0" is dropped, so 2050 gives "2k".
    std::string fraction = point == std::string_view::npos ? "" : std::string(q.substr(point, 2));
    if (fraction == ".0") fraction.clear();
    return whole + fraction + "k" + std::string(unit);
}

std::string bankCardNumberHidePrivacyInfo(std::string_view text) {
    // Up to eight characters the first four and last four would already show everything, so the
    // text is returned as it is. Longer ones get five stars whatever their length.
    if (text.size() <= 8) return std::string(text);
    return std::string(text.substr(0, 4)) + "*****" + std::string(text.substr(text.size() - 4));
}

// Replaces one character by one, so the length is kept and a CR LF pair becomes two spaces.
std::string stringByReplaceWrapToSpace(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '\r', ' ');
    std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

std::string URLWithBaseURLString(std::string_view base, std::string_view method,
                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string out(base);
    out += "?method=";
    out += platform::percentEncode(method);
    for (const auto& [key, value] : parameters) {
        out += '&';
        out += platform::percentEncode(value);
    }
    return out;
}

// Keeps digits and plus signs and drops all other characters: "+1 (2) 3" gives "tel:+123". None
// when nothing remains.
std::optional<std::string> telURL(std::string_view text) {
    std::string number;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '+') number += c;
    if (number.empty()) return std::nullopt;
    return "tel:" + number;
}

// Does nothing, and reports nothing, when the text has no number or the system cannot open the
// URL.
void call(std::string_view text) {
    const auto url = telURL(text);
    if (url && platform::UIApplicationURLs::canOpenURL(*url)) platform::UIApplicationURLs::open(*url);
}

std::string getCurrentDeviceModel(std::string_view machine) {
    static const std::map<std::string_view, std::string_view> kNames = {
        {"iPhone1,1", "iPhone 2G"},   {"iPhone1,2", "iPhone 3G"},    {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},    {"iPhone3,2", "iPhone 4"},     {"iPhone3,3", "iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},   {"iPhone5,1", "iPhone 5"},     {"iPhone5,2", "iPhone 5"},
        {"iPhone5,3", "iPhone 5c"},   {"iPhone5,4", "iPhone 5c"},    {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"},   {"iPhone7,1", "iPhone 6Plus"}, {"iPhone7,2", "iPhone 6"},
        {"iPod1,1", "iPod Touch 1G"}, {"iPod2,1", "iPod Touch 2G"},  {"iPod3,1", "iPod Touch 3G"},
        {"iPod4,1", "iPod Touch 4G"}, {"iPod5,1", "iPod Touch 5G"},  {"iPad1,1", "iPad 1G"},
        {"iPad2,1", "iPad 2"},        {"iPad2,2", "iPad 2"},         {"iPad2,3", "iPad 2"},
        {"iPad2,4", "iPad 2"},        {"iPad2,5", "iPad Mini 1G"},   {"iPad2,6", "iPad Mini 1G"},
        {"iPad2,7", "iPad Mini 1G"},  {"iPad3,1", "iPad 3"},         {"iPad3,2", "iPad 3"},
        {"iPad3,3", "iPad 3"},        {"iPad3,4", "iPad 4"},         {"iPad3,5", "iPad 4"},
        {"iPad3,6", "iPad 4"},        {"iPad4,1", "iPad Air"},       {"iPad4,2", "iPad Air"},
        {"iPad4,3", "iPad Air"},      {"iPad4,4", "iPad Mini 2G"},   {"iPad4,5", "iPad Mini 2G"},
        {"iPad4,6", "iPad Mini 2G"},  {"i386", "iPhone Simulator"},  {"x86_64", "iPhone Simulator"},
    };
    const auto found = kNames.find(machine);
    // An identifier that is not in the table is returned as it came, so an unlisted device still
    // gets a name. The result is an own string and does not depend on the caller's view.
    return std::string(found == kNames.end() ? machine : found->second);
}

}  // namespace Swap::NSStringAdditions
