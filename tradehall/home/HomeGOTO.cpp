/*
 * Turns a tapped item's two texts into at most one router call. A non-empty in-app target decides
 * the outcome alone: when its action key is unknown the tap ends there, with no fall back to the
 * web address.
 */
#include "tradehall/home/HomeGOTO.hpp"

#include <cctype>

#include "platform/foundation/URL.hpp"
#include "tradehall/base/kit/navigation/EXCommonJumpAction.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"

namespace Tradehall {

std::string HomeGOTO::encodeAlphanumerics(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // isalnum depends on the locale, so the second test keeps bytes from 0x80 up escaped
        // everywhere: "a/b" becomes "a%2Fb".
        if (std::isalnum(byte) && byte < 0x80) {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xF]);
    }
    return out;
}

bool HomeGOTO::isWebAddress(std::string_view address) {
    const auto url = platform::URL::parse(address);
    if (!url) return false;
    std::string scheme = url->scheme();
    // Lower case first, so "HTTPS" passes the comparison too.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && !url->host().empty();
}

void HomeGOTO::open(const std::shared_ptr<platform::UIViewController>& from, const std::string& nativeUrl,
                    const std::string& webUrl, const std::string& title) {
    if (!from) return;
    vc = from;
    if (nativeUrl.empty()) {
        // Server addresses open as web pages only when they are http(s).
        if (!isWebAddress(webUrl)) return;
        EXScreenNavigator::shared().openCommonJump("web", encodeAlphanumerics(webUrl), title);
        return;
    }
    const auto mark = nativeUrl.find('?');
    const std::string action = nativeUrl.substr(0, mark);
    if (mark != std::string::npos) {
        const auto next = nativeUrl.find('?', mark + 1);
        // Only the text between the first and second question mark is kept: "a?b?c" gives action
        // "a" and parameter "b", and "c" is dropped.
        coinMap = nativeUrl.substr(mark + 1, next == std::string::npos ? std::string::npos : next - mark - 1);
    }
    // Only the router's own action keys: a server text never names a route.
    if (!commonJumpAction(action)) return;
    EXScreenNavigator::shared().openCommonJump(action, coinMap, "");
}

}  // namespace Tradehall
