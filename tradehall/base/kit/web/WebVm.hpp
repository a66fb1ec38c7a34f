#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tradehall {

// The web page screen's rules, apart from the web view: what address a text
// loads, which cookies a page is given and where, and what a navigation
// comes to. Only the exchange's own pages (`isExchangeAddress`) get the login.
class WebVm {
public:
    // A login cookie kept as a session cookie of one host alone.
    struct StoredCookie {
        std::string name;
        std::string value;
        std::string host;
        bool secure = false;
    };
    // What a page's first request carries and what its host keeps.
    struct PageCookies {
        // "key=value" each: the login's (an exchange page only), then the load's own.
        std::vector<std::string> header;
        std::vector<StoredCookie> stored;
    };
    // What a navigation comes to: shown in the page, handed to the system
    // once the user confirms, or neither.
    enum class Navigation { show, askToOpenOutside, refuse };

    // The login cookies of the exchange's pages: every common request header
    // as key "=" value, the token among them.
    static std::vector<std::string> headerCookies();

    // What a load of `address` is given: `login` only on an exchange page,
    // stored for its exact host; `custom` with that load alone.
    static PageCookies cookiesFor(const std::string& address, const std::vector<std::string>& login,
                                  const std::vector<std::string>& custom);
    // Where a navigation to `address`, asked from a frame at `from`, goes.
    static Navigation navigationTo(const std::string& address, bool fromMainFrame, const std::string& from);
    // Whether a page at `address` runs scripts: the exchange's own alone.
    static bool runsScripts(const std::string& address);

    // What a text loads: the address (suffixed and, on a selected line, moved
    // onto it), or none when the text is shown as HTML.
    static std::optional<std::string> composeAddress(const std::string& given);
    // Percent-encodes with the set of a URL query, "#" kept.
    static std::string percentEncode(const std::string& text);
};

}  // namespace Tradehall
