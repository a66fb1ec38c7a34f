#include "keelbase/foundation/StringValidation.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/TextPlatform.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/ui/UIPasteboard.hpp"

namespace Keelbase {

namespace {

using text_detail::characters;

std::string join(const std::vector<std::string_view>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) out.append(chars[i]);
    return out;
}

// Decodes one UTF-8 code point at `pos`; a truncated sequence reads as its first byte.
char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t& length) {
    auto byte = static_cast<unsigned char>(text[pos]);
    std::size_t extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (pos + extra >= text.size()) {
        length = 1;
        return byte;
    }
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    length = extra + 1;
    return cp;
}

bool isSpaceSeparatorOrTab(char32_t c) {
    return c == U'\t' || c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

template <typename Pred>
std::string trimBoth(std::string_view text, Pred isBlank) {
    std::vector<std::pair<std::size_t, std::size_t>> points;  // offset, length
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 1;
        decodeAt(text, pos, length);
        points.emplace_back(pos, length);
        pos += length;
    }
    std::size_t first = 0, last = points.size();
    auto blankAt = [&](std::size_t i) {
        std::size_t length = 1;
        return isBlank(decodeAt(text, points[i].first, length));
    };
    while (first < last && blankAt(first)) ++first;
    while (last > first && blankAt(last - 1)) --last;
    if (first == last) return {};
    auto begin = points[first].first;
    auto end = points[last - 1].first + points[last - 1].second;
    return std::string(text.substr(begin, end - begin));
}

// Character index of the character that starts at or contains byte `offset`.
int characterIndexOfOffset(const std::vector<std::string_view>& chars, std::string_view text, std::size_t offset) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
        auto start = static_cast<std::size_t>(chars[i].data() - text.data());
        if (offset < start + chars[i].size()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

bool isNumber(std::string_view text) {
    return !text.empty() && text_detail::wholeMatch("[0-9]*", text);
}

bool isValidTransactionpPwd(std::string_view text) {
    return text_detail::wholeMatch("^(?![0-9]+$)(?![a-zA-Z]+$)[0-9A-Za-z]{8,20}$", text);
}

bool isValidChars8to20(std::string_view text) {
    return text_detail::wholeMatch("^.{8,20}$", text);
}

bool isValidRegisterPassword(std::string_view text) {
    return text_detail::wholeMatch("^(?=.*[0-9])(?=.*[a-zA-Z]).{8,20}$", text);
}

bool isValidInputAmount(std::string_view text, int decimal) {
    if (decimal < 0) return false;
    if (decimal == 0) return text_detail::wholeMatch("^\\+?[1-9][0-9]*$", text);
    if (text_detail::wholeMatch("^[0][0-9]+$", text) || text_detail::wholeMatch("^[.]+$", text)) return false;
    return text_detail::wholeMatch("^([0-9]*)?([\\,\\.])?([0-9]{0," + std::to_string(decimal) + "})?$", text);
}

bool isChinese(std::string_view text) {
    return text_detail::wholeMatch("(^[\\u4e00-\\u9fa5]+$)", text);
}

bool isEmail(std::string_view text) {
    return text_detail::wholeMatch("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{0,25}", text);
}

bool isPhone(std::string_view text) {
    return text_detail::wholeMatch("^[0-9]{5,11}$", text);
}

bool isChinaPhone(std::string_view text) {
    return text_detail::wholeMatch("^1[0-9]{10}$", text);
}

std::string privacyString() {
    return "*****";
}

std::string desensitizedPhone(std::string_view text) {
    auto chars = characters(text);
    if (chars.size() <= 6) return std::string(text);
    return join(chars, 0, 3) + std::string(chars.size() - 5, '*') + join(chars, chars.size() - 2, chars.size());
}

std::string desensitizedMail(std::string_view text) {
    auto at = text.find('@');
    auto name = text.substr(0, at);
    auto rest = at == std::string_view::npos ? std::string_view{} : text.substr(at);
    auto chars = characters(name);
    // A one-character name has nothing to hide; an empty one nothing to mask.
    if (chars.size() <= 1) return std::string(text);
    std::size_t keep = chars.size() > 3 ? 3 : 1;
    return join(chars, 0, keep) + "****" + std::string(rest);
}

void coverStringWithString(std::string& text, std::string_view cover, int startIndex, int endindex) {
    if (startIndex < 0) return;
    auto chars = characters(text);
    const auto length = static_cast<int>(chars.size());
    int coverEnd;
    if (endindex < length && startIndex < endindex) {
        coverEnd = endindex;
    } else if (startIndex < endindex && startIndex < length) {
        coverEnd = length;
    } else {
        return;
    }
    std::string out = join(chars, 0, static_cast<std::size_t>(startIndex));
    for (int i = startIndex; i < coverEnd; ++i) out.append(cover);
    out += join(chars, static_cast<std::size_t>(coverEnd), chars.size());
    text = std::move(out);
}

bool isIpUrl(std::string_view text) {
    return platform::strings::split(text, ':').size() > 2;
}

std::string iphostStr(std::string_view text) {
    auto parts = platform::strings::split(text, ':');
    if (parts.size() < 3) return {};
    auto host = parts[1];
    if (host.starts_with("//")) host.remove_prefix(2);
    return std::string(host);
}

std::string hostStr(std::string_view text) {
    if (isIpUrl(text)) return iphostStr(text);
    auto host = text_detail::urlHost(text);
    if (!host) return std::string(text);
    auto labels = platform::strings::split(*host, '.');
    if (labels.size() == 3) return std::string(labels[1]) + "." + std::string(labels[2]);
    return *host;
}

std::string ipPortStr(std::string_view text) {
    auto last = platform::strings::split(text, ':').back();
    // The port runs up to the first "/"; a port that ends the text is kept whole.
    auto slash = last.find('/');
    if (slash != std::string_view::npos) last = last.substr(0, slash);
    return std::string(last);
}

std::string fullDomain(std::string_view text) {
    auto host = text_detail::urlHost(text);
    return host ? *host : std::string(text);
}

std::string hostCompany(std::string_view text, bool path) {
    auto host = text_detail::urlHost(text);
    if (!host) return std::string(text);
    if (!path) return std::string(platform::strings::split(*host, '.').front());
    auto urlPath = text_detail::urlPath(text);
    std::string_view p = urlPath;
    if (p.starts_with('/')) p.remove_prefix(1);
    return std::string(platform::strings::split(p, '/').front());
}

std::string urlStr(std::string_view text) {
    return text_detail::percentEncodeQuery(text);
}

std::string removeHeadAndTailSpace(std::string_view text) {
    return trimBoth(text, isSpaceSeparatorOrTab);
}

std::string removeHeadAndTailSpacePro(std::string_view text) {
    return trimBoth(text, [](char32_t c) { return isSpaceSeparatorOrTab(c) || isLineBreak(c); });
}

std::string removeAllSapce(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::string beginSpaceNum(std::string_view text, int num) {
    return std::string(static_cast<std::size_t>(std::max(num, 0)), ' ') + removeHeadAndTailSpacePro(text);
}

int positionOf(std::string_view text, std::string_view sub, bool backwards) {
    if (sub.empty()) return -1;
    auto offset = backwards ? text.rfind(sub) : text.find(sub);
    if (offset == std::string_view::npos) return -1;
    return characterIndexOfOffset(characters(text), text, offset);
}

std::string extStringSub(std::string_view text, std::size_t location, std::size_t length) {
    auto begin = platform::TextUnits::utf8Offset(text, location);
    auto end = platform::TextUnits::utf8Offset(text, location + length);
    if (!begin || !end || *begin >= *end) return {};
    return std::string(text.substr(*begin, *end - *begin));
}

std::string util_subString(std::string_view text, int end) {
    auto chars = characters(text);
    if (end < 0) return {};
    return join(chars, 0, static_cast<std::size_t>(end));
}

std::string util_characterAtIndex(std::string_view text, int index) {
    auto chars = characters(text);
    if (index < 0 || static_cast<std::size_t>(index) >= chars.size()) return {};
    return std::string(chars[static_cast<std::size_t>(index)]);
}

std::string substringClosed(std::string_view text, int a, int b) {
    auto chars = characters(text);
    if (a < 0) return {};
    auto to = std::min(static_cast<std::size_t>(std::max(b, 0)), chars.size());
    return join(chars, static_cast<std::size_t>(a), to);
}

std::string substringHalfOpen(std::string_view text, int a, int b) {
    return substringClosed(text, a, b);
}

std::string fmtTimeStr(std::string_view text, std::string_view dateFormat) {
    // The same reading as the date helpers', so a leading "+" is a sign here too.
    return DateTools::strToTimeString(text, dateFormat);
}

std::string md5PngFileName(std::string_view text) {
    return text_detail::md5Hex(text) + "@2x";
}

void copyToPasteBoard(std::string_view text) {
    platform::UIPasteboard::general().setString(std::string(text));
}

}  // namespace Keelbase
