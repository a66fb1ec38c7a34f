#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kit's text helpers reach the platform's regular expressions, URLs,
// digests and dates through these few calls.
namespace Keelbase::text_detail {

// The user-perceived characters of a text, as views into it.
std::vector<std::string_view> characters(std::string_view text);
// The pattern (ICU syntax) matches the whole text; compiled patterns are cached.
bool wholeMatch(const std::string& pattern, std::string_view text);
// The host of the text read as a URL; nothing when it does not read or has none.
std::optional<std::string> urlHost(std::string_view text);
std::string urlPath(std::string_view text);
std::string percentEncodeQuery(std::string_view text);
std::string md5Hex(std::string_view text);

}  // namespace Keelbase::text_detail
