#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/text/NSAttributedString.hpp"

namespace Tradehall {

// A project's rules, HTML from the server, as rich text: text, line and
// paragraph breaks, bold, italics and underlines of a small set of tags, in
// the body font and one theme colour. Nothing is fetched (no images, styles,
// frames or scripts; links stay text), and rules past the size cap, or that
// do not parse, give an empty text.
class EXPosRulesText {
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static std::shared_ptr<platform::NSAttributedString> attributedRulesText(std::string_view html);
};

}  // namespace Tradehall
