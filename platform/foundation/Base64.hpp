#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::base64 {

// Standard alphabet with padding. `lineLength` > 0 wraps the output with
// "\r\n" every that many characters, as the platform's line-length options do.
std::string encode(const std::uint8_t* data, std::size_t size, std::size_t lineLength = 0);
std::string encode(std::string_view bytes, std::size_t lineLength = 0);

// Decodes standard base64; line breaks and other whitespace are ignored.
// Nothing when the text is not valid base64.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace platform::base64
