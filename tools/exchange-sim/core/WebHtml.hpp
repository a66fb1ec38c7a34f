#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

// The exchange's web pages share one look, sized for a phone: a heading, text
// and rows of links, by day or by night as the program's bridge says (the
// page shows once it knows). `body` and `script` are the page's own markup
// and code, written in `language` ("en", "zh-CN").
std::string htmlDocument(std::string_view title, std::string_view body, std::string_view script = {},
                         std::string_view language = "en");
// A document of `htmlDocument` drawn at night from the start, for a page
// whose request named the night theme.
std::string nightDocument(std::string html);
Reply htmlReply(std::string_view title, std::string_view body, std::string_view script = {},
                std::string_view language = "en");
// The language a page answering the request is written in, as a page names it.
std::string pageLanguage(const Request& request);

// Text made safe inside HTML: "&", "<", ">" and quotes escaped.
std::string htmlEscaped(std::string_view text);

// Why a page request is refused: what no declared page request sends, as
// the API host refuses it; none for a declared one.
std::optional<std::string> webPageRefusal(const Request& request);

}  // namespace ExchangeSim
