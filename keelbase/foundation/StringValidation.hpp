#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Keelbase {

// Validators, masking and address helpers for the forms, account screens and
// line switching. Positions and lengths count user-perceived characters.

// Validators: each pattern must match the whole text.
bool isNumber(std::string_view text);
bool isValidTransactionpPwd(std::string_view text);
bool isValidChars8to20(std::string_view text);
bool isValidRegisterPassword(std::string_view text);
// The rule applied while a quantity or price is typed: digits, at most one
// "," or "." and at most `decimal` digits after it; with 0 a positive whole number.
bool isValidInputAmount(std::string_view text, int decimal);
bool isChinese(std::string_view text);
bool isEmail(std::string_view text);
bool isPhone(std::string_view text);
bool isChinaPhone(std::string_view text);

// Masking.
std::string privacyString();  // "*****"
std::string desensitizedPhone(std::string_view text);
std::string desensitizedMail(std::string_view text);
// Replaces the characters from `startIndex` up to `endindex` with copies of `cover`.
void coverStringWithString(std::string& text, std::string_view cover, int startIndex, int endindex);

// Addresses.
bool isIpUrl(std::string_view text);
std::string iphostStr(std::string_view text);
std::string hostStr(std::string_view text);
std::string ipPortStr(std::string_view text);
std::string fullDomain(std::string_view text);
std::string hostCompany(std::string_view text, bool path);
// Percent-encodes every character outside the query set, and "#".
std::string urlStr(std::string_view text);

// White space.
std::string removeHeadAndTailSpace(std::string_view text);
std::string removeHeadAndTailSpacePro(std::string_view text);
std::string removeAllSapce(std::string_view text);
std::string beginSpaceNum(std::string_view text, int num);

// Small text utilities.
int positionOf(std::string_view text, std::string_view sub, bool backwards = false);
// The text inside a range of UTF-16 units.
std::string extStringSub(std::string_view text, std::size_t location, std::size_t length);
std::string util_subString(std::string_view text, int end);
std::string util_characterAtIndex(std::string_view text, int index);
// text[a...b]: from a up to min(b, length), b itself excluded.
std::string substringClosed(std::string_view text, int a, int b);
// text[a..<b]: from a up to b - 1; to the end when b exceeds the length.
std::string substringHalfOpen(std::string_view text, int a, int b);
// A seconds or milliseconds timestamp text written with a date format in the
// current locale and time zone.
std::string fmtTimeStr(std::string_view text, std::string_view dateFormat);
std::string md5PngFileName(std::string_view text);
// Puts the text on the general pasteboard.
void copyToPasteBoard(std::string_view text);

}  // namespace Keelbase
