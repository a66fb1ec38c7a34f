/*
 * Settles what a web page may load, carry, run and open, with no state of its own, so each answer
 * rests on the arguments plus the shared settings it reads. A text goes through composeAddress
 * first, and the address that comes out is what cookiesFor judges. Login cookies, scripts and the
 * program's own command schemes all depend on isExchangeAddress, so a change to that test shifts
 * all three at once. Schemes are compared in lower case throughout.
 */
#include "tradehall/base/kit/web/WebVm.hpp"

#include <algorithm>
#include <cctype>
#include <set>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/foundation/URL.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/kit/web/EXExchangeAddress.hpp"

namespace Tradehall {

namespace {

std::string lowered(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
    // char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A text that does not parse gives an empty scheme, which is in none of the lists of navigationTo
// and so ends as a refusal.
std::string schemeOf(const std::string& address) {
    auto url = platform::URL::parse(address);
    return url ? lowered(url->scheme()) : std::string();
}

}  // namespace

std::vector<std::string> WebVm::headerCookies() {
    std::vector<std::string> cookies;
    for (const auto& [key, value] : NetManager::sharedInstance()->getHeaderParams())
        cookies.push_back(key + "=" + value);
    return cookies;
}

WebVm::PageCookies WebVm::cookiesFor(const std::string& address, const std::vector<std::string>& login,
                                     const std::vector<std::string>& custom) {
    PageCookies out;
    const auto url = platform::URL::parse(address);
    if (url && isExchangeAddress(address)) {
        out.header = login;
        // Session cookies of this host alone, never sent to another page, so
        // the page's own requests carry the login as the first one does.
        const bool secure = lowered(url->scheme()) == "https";
        for (const auto& cookie : login) {
            // Split at the first "=" only, so "token=a=b" is stored as name "token" with value
            // "a=b". An entry with no "=" or with an empty name cannot be stored, though it stays
            // in the header.
            const auto eq = cookie.find('=');
            if (eq == std::string::npos || eq == 0) continue;
            out.stored.push_back({cookie.substr(0, eq), cookie.substr(eq + 1), url->host(), secure});
        }
    }
    // Custom cookies come after the login, go to a page of any host, and are never added to the
    // stored ones.
    out.header.insert(out.header.end(), custom.begin(), custom.end());
    return out;
}

WebVm::Navigation WebVm::navigationTo(const std::string& address, bool fromMainFrame, const std::string& from) {
    const std::string scheme = schemeOf(address);
    if (scheme == "http" || scheme == "https" || scheme == "about") return Navigation::show;
    // Schemes any page may hand to the system; the program's own command
    // schemes only from the exchange's own pages.
    static const std::set<std::string> anyPage = {"tel", "mailto", "sms"};
    static const std::set<std::string> ownSchemes = {"vorrelcommand", "vorrelindoorjump", "trovane"};
    if (anyPage.contains(scheme)) return Navigation::askToOpenOutside;
    // The asking frame counts here, not the target: a command scheme passes only from the main
    // frame of an exchange page, so a frame embedded in that page is refused.
    if (ownSchemes.contains(scheme) && fromMainFrame && isExchangeAddress(from)) return Navigation::askToOpenOutside;
    return Navigation::refuse;
}

bool WebVm::runsScripts(const std::string& address) {
    // The engine takes no security updates: only the exchange's own pages run scripts.
    return isExchangeAddress(address);
}

std::string WebVm::percentEncode(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        // Each stretch between "#" signs is encoded by itself and the sign is put back as it was:
        // "a b#c d" becomes "a%20b#c%20d". With no further "#", the length passed to substr is
        // larger than what remains and is cut to the end of the text.
        const auto hash = text.find('#', start);
        out += platform::percentEncode(std::string_view(text).substr(start, hash - start),
                                       platform::PercentEncodeSet::QueryAllowed);
        if (hash == std::string::npos) return out;
        out += '#';
        start = hash + 1;
    }
}

std::optional<std::string> WebVm::composeAddress(const std::string& given) {
    const std::string encoded = percentEncode(given);
    const auto url = platform::URL::parse(encoded);
    // Only an http(s) address with a host is loaded, whatever the case of
    // its scheme; every other text is the page's HTML.
    const std::string scheme = url ? lowered(url->scheme()) : std::string();
    if (!url || (scheme != "http" && scheme != "https") || !url->hasHost() || url->host().empty()) return std::nullopt;
    std::string fiat = Swap::EXSwapPrivateConfig::shared().fiatCoinSymbol;
    std::transform(fiat.begin(), fiat.end(), fiat.begin(), [](unsigned char c) { return std::toupper(c); });
    std::string composed = encoded + (url->query() ? "&" : "?") +
                           "isapp=1&ua=ios&lan=" + Keelbase::LanguageHandler::priviatePhoneLanguage() +
                           "&cover=2&lang_coin=" + fiat;
    auto doctor = EXNetworkDoctor::shared();
    // The host is swapped only if all four hold: not the overseas version, a line is selected, the
    // given text is not on that line already, and its host is one of the doctor's own. A page of
    // any other host keeps its address.
    if (!Keelbase::KeelbaseStanders::isOverSeasVersion() && !doctor->currentHost.empty() &&
        Keelbase::hostStr(given) != doctor->currentHost && doctor->isOwnHost(url->encodedHost()))
        composed = rewriteUrlDomain(doctor->currentHost, composed);
    return composed;
}

}  // namespace Tradehall
