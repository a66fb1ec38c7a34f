#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Keelbase {

// Texts shown as one where a figure meets its caption or its unit ("Minimum"
// and "0.001", "0.5" and "BTC", "(59s)" and "Resend"): each pair set apart by
// one space, as words are. No space where a side is empty or already spaced
// there, after an opening bracket, before closing punctuation, or beside
// Chinese, Japanese or Korean writing, which sets no spaces between words.
std::string joinedText(std::string_view first, std::string_view second);
std::string joinedText(std::initializer_list<std::string_view> parts);

}  // namespace Keelbase
