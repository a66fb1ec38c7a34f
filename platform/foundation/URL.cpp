/*
 * Reads, edits and builds URLs around one stored piece of encoded text, and compares host names.
 * URL::parse checks the text once and records the scheme length and whether there is an authority;
 * the other component readers parse the stored text again through view() and copy out what they
 * need. The appending methods splice encoded pieces into that text and construct a URL directly,
 * while URLComponents encodes its decoded fields and sends the assembled text back through
 * URL::parse. The host comparisons at the end work on plain strings and decode no escapes.
 */
#include "platform/foundation/URL.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <boost/url/ipv4_address.hpp>
#include <boost/url/ipv6_address.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

// ASCII classes written out: <cctype> follows the process locale.
bool isAsciiAlpha(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiAlnum(unsigned char c) {
    return isAsciiAlpha(c) || (c >= '0' && c <= '9');
}

bool isUnreserved(unsigned char c) {
    return isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelim(unsigned char c) {
    return std::string_view("!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}
bool isPchar(unsigned char c) {
    return isUnreserved(c) || isSubDelim(c) || c == ':' || c == '@';
}

// Bytes from 0x80 up are in no set, so each byte of a UTF-8 character gets its own escape. "%" is
// in no set either, so text that is already encoded gets encoded again: "%20" becomes "%2520".
bool isAllowed(unsigned char c, PercentEncodeSet set) {
    if (c >= 0x80) return false;
    switch (set) {
        case PercentEncodeSet::Unreserved:
            return isUnreserved(c);
        case PercentEncodeSet::QueryAllowed:
        case PercentEncodeSet::FragmentAllowed:
            return isPchar(c) || c == '/' || c == '?';
        case PercentEncodeSet::PathAllowed:
            return isPchar(c) || c == '/';
    }
    return false;
}

// The view points into `text` and owns nothing, so the string must outlive it. The URL methods
// pass text_ and copy what they need before they return.
std::optional<boost::urls::url_view> view(const std::string& text) {
    auto r = boost::urls::parse_uri_reference(text);
    if (!r) return std::nullopt;
    return *r;
}

// A lenient decode for text the parser already accepted.
std::string decoded(std::string_view text) {
    // A malformed escape makes percentDecode give nothing; the whole text is then returned as it
    // stands, not partly decoded.
    return percentDecode(text).value_or(std::string(text));
}

// Encodes each segment of a path, keeping the "/" between them.
std::string encodePath(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // For the last segment slash is npos, and the huge count that slash - start gives is cut
        // by substr to what is left. Empty segments survive, so "a//b c" gives "a//b%20c".
        out += percentEncode(path.substr(start, slash - start), PercentEncodeSet::Unreserved);
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

// An item without a value is written as "a" and one with an empty value as "a=". URL::queryItems
// reads the two back as different, so they must not be merged here.
std::string encodeQueryItems(const std::vector<URLQueryItem>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += '&';
        out += percentEncode(items[i].name);
        if (items[i].value) {
            out += '=';
            out += percentEncode(*items[i].value);
        }
    }
    return out;
}

// The first character must be a letter, so "3x" is refused while "x3" and "x+y" pass.
bool isValidScheme(std::string_view s) {
    if (s.empty() || !isAsciiAlpha(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return isAsciiAlnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

// Digits only, at most 65535; an empty port (as in "http://h:/") counts as none.
std::optional<std::uint16_t> portNumber(std::string_view digits) {
    // The zero only tells URL::parse that the port is acceptable. URL::port tests for an empty
    // port before it calls, so this zero never reaches its callers.
    if (digits.empty()) return std::uint16_t{0};
    unsigned value = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is not a digit without reporting an error, so
    // "80a" is caught only by checking that the whole text was used. A number too large for
    // unsigned is reported in ec.
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// The whole text must be an address, and an IPv6 one must come without its brackets.
bool isIpAddress(std::string_view s) {
    const boost::urls::string_view text(s.data(), s.size());
    return boost::urls::parse_ipv4_address(text).has_value() || boost::urls::parse_ipv6_address(text).has_value();
}

// Bytes outside "A" to "Z" pass through unchanged, those of UTF-8 characters included.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::string percentEncode(std::string_view text, PercentEncodeSet allowed) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be negative, and the shift below would then give a negative index into
        // kHex. With the cast, a space (0x20) picks kHex[2] and kHex[0] and becomes "%20".
        const auto c = static_cast<unsigned char>(ch);
        if (isAllowed(c, allowed)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two characters must follow the "%". In "%4" the test is 0 + 2 >= 2, so it is refused; in
        // "%41" it is 2 >= 3, and the escape becomes the single byte 0x41, "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = strings::hexValue(text[i + 1]);
        const int lo = strings::hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::optional<URL> URL::parse(std::string_view text) {
    auto r = boost::urls::parse_uri_reference(boost::urls::string_view(text.data(), text.size()));
    if (!r) return std::nullopt;
    // The parser can split "host:8x/" into port "8" and path "x/"; after an
    // authority a path must be empty or start with "/".
    const auto path = r->encoded_path();
    if (r->has_authority() && !path.empty() && path.front() != '/') return std::nullopt;
    // A port that does not fit is refused here, so URL::port can later hand on the result of
    // portNumber without an error case of its own.
    if (r->has_port()) {
        if (!portNumber(r->port())) return std::nullopt;
    }
    // The text is kept exactly as given. Equality compares it, so two spellings of one address are
    // different URLs.
    return URL(std::string(text), r->has_scheme() ? r->scheme().size() : 0, r->has_authority());
}

std::string URL::scheme() const {
    return text_.substr(0, schemeLength_);
}

bool URL::hasHost() const {
    return hasAuthority_;
}

std::string URL::host() const {
    auto v = view(text_);
    if (!v || !v->has_authority()) return {};
    return decoded(v->encoded_host_address());
}

std::string URL::encodedHost() const {
    auto v = view(text_);
    if (!v || !v->has_authority()) return {};
    return std::string(v->encoded_host_address());
}

std::optional<std::uint16_t> URL::port() const {
    auto v = view(text_);
    if (!v || !v->has_port() || v->port().empty()) return std::nullopt;
    return portNumber(v->port());
}

std::string URL::user() const {
    auto v = view(text_);
    return v && v->has_userinfo() ? decoded(v->encoded_user()) : std::string();
}

// A missing password and an empty one ("u:@h") both come back as "".
std::string URL::password() const {
    auto v = view(text_);
    return v && v->has_password() ? decoded(v->encoded_password()) : std::string();
}

// Decoding loses the difference between a separator and an escaped slash: "/a%2Fb" reads as
// "/a/b". Use encodedPath() where that matters.
std::string URL::path() const {
    return decoded(encodedPath());
}

std::string URL::encodedPath() const {
    auto v = view(text_);
    return v ? std::string(v->encoded_path()) : std::string();
}

std::optional<std::string> URL::query() const {
    auto v = view(text_);
    if (!v || !v->has_query()) return std::nullopt;
    return std::string(v->encoded_query());
}

// The text is split first and decoded afterwards, so "%26" or "%3D" inside a value cannot split
// it. Empty items are kept: "a=1&&b" gives a with value "1", an item with an empty name, and b
// without a value.
std::vector<URLQueryItem> URL::queryItems() const {
    std::vector<URLQueryItem> items;
    const auto q = query();
    if (!q || q->empty()) return items;
    std::string_view rest = *q;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        const std::size_t eq = item.find('=');
        URLQueryItem out;
        out.name = decoded(item.substr(0, eq));
        // Only the first "=" separates, so "a=b=c" has the name "a" and the value "b=c".
        if (eq != std::string_view::npos) out.value = decoded(item.substr(eq + 1));
        items.push_back(std::move(out));
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return items;
}

std::optional<std::string> URL::fragment() const {
    auto v = view(text_);
    if (!v || !v->has_fragment()) return std::nullopt;
    return decoded(v->encoded_fragment());
}

URL URL::appendingPathComponent(std::string_view component) const {
    auto v = view(text_);
    if (!v) return *this;
    std::string path(v->encoded_path());
    while (!component.empty() && component.front() == '/') component.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.pop_back();
    // An authority needs an absolute path after it.
    if (!path.empty() || v->has_authority()) path += '/';
    path += encodePath(component);

    std::string out;
    if (v->has_scheme()) out += std::string(v->scheme()) + ':';
    if (v->has_authority()) out += "//" + std::string(v->encoded_authority());
    out += path;
    if (v->has_query()) out += '?' + std::string(v->encoded_query());
    if (v->has_fragment()) out += '#' + std::string(v->encoded_fragment());
    // The scheme and the presence of an authority are carried over unchanged, so the recorded
    // facts still describe the new text and no second parse is made.
    return URL(std::move(out), schemeLength_, hasAuthority_);
}

URL URL::appendingQueryItems(const std::vector<URLQueryItem>& items) const {
    auto v = view(text_);
    if (!v || items.empty()) return *this;
    std::string out(v->data(), v->size());
    std::string fragment;
    if (v->has_fragment()) {
        fragment = '#' + std::string(v->encoded_fragment());
        // The fragment has to end the text, so it is cut off here with its "#" and put back after
        // the new items.
        out.resize(out.size() - fragment.size());
    }
    // Three cases: "h" gets a "?", "h?a=1" gets an "&", and "h?" gets neither, because its "?" is
    // already waiting for the first item.
    if (!v->has_query()) {
        out += '?';
    } else if (!v->encoded_query().empty()) {
        out += '&';
    }
    out += encodeQueryItems(items);
    out += fragment;
    return URL(std::move(out), schemeLength_, hasAuthority_);
}

URLComponents::URLComponents(const URL& url)
    : scheme(url.scheme()),
      user(url.user()),
      password(url.password()),
      host(url.host()),
      port(url.port()),
      path(url.path()),
      fragment(url.fragment()) {
    // Without a "?" queryItems stays unset. A bare "?" gives an empty list instead, for which
    // url() writes the "?" again.
    if (url.query()) queryItems = url.queryItems();
}

std::optional<URLComponents> URLComponents::parse(std::string_view text) {
    auto url = URL::parse(text);
    if (!url) return std::nullopt;
    return URLComponents(*url);
}

std::optional<URL> URLComponents::url() const {
    if (!scheme.empty() && !isValidScheme(scheme)) return std::nullopt;
    // A port or a user alone is enough to need the "//" part, even when the host is empty.
    const bool hasAuthority = !host.empty() || !user.empty() || !password.empty() || port;
    if (hasAuthority && !path.empty() && path.front() != '/') return std::nullopt;
    std::string out;
    // The fields are decoded and encoded afresh, so a parsed URL can come back spelled
    // differently: "HTTP" turns into "http", and ":" in a path into "%3A".
    if (!scheme.empty()) out += lowerAscii(scheme) + ':';
    if (hasAuthority) {
        out += "//";
        if (!user.empty() || !password.empty()) {
            out += percentEncode(user);
            if (!password.empty()) out += ':' + percentEncode(password);
            out += '@';
        }
        if (host.find(':') != std::string::npos) {
            // An IPv6 address; the parser below refuses anything else with ":".
            out += '[' + host + ']';
        } else {
            out += percentEncode(host);
        }
        if (port) out += ':' + std::to_string(*port);
    } else if (path.rfind("//", 0) == 0) {
        return std::nullopt;  // would read back as an authority
    }
    out += encodePath(path);
    if (queryItems) out += '?' + encodeQueryItems(*queryItems);
    if (fragment) out += '#' + percentEncode(*fragment);
    // Parsing the result checks what was not checked above, such as the bracketed address, and
    // records the scheme length and authority for the new URL.
    return URL::parse(out);
}

std::string URLComponents::string() const {
    auto u = url();
    return u ? u->string() : std::string();
}

bool isHostWithinDomain(std::string_view host, std::string_view domain) {
    // A fully qualified name may end in one dot.
    if (!host.empty() && host.back() == '.') host.remove_suffix(1);
    if (!domain.empty() && domain.back() == '.') domain.remove_suffix(1);
    // Tested after the dots are removed, so a domain of "." counts as empty too.
    if (domain.empty() || host.empty()) return false;
    const std::string h = lowerAscii(host);
    const std::string d = lowerAscii(domain);
    if (h == d) return true;
    // An IP address has no subdomains: "1.2.3.4" is not within "2.3.4".
    if (isIpAddress(h) || isIpAddress(d)) return false;
    // The suffix must start right after a dot. For "api.ex.com" and "ex.com" the sizes are 10 and
    // 6, the tail from index 4 is equal and h[3] is "."; for "badex.com" the character before the
    // tail is "d", so it is refused.
    return h.size() > d.size() && h.compare(h.size() - d.size(), d.size(), d) == 0 && h[h.size() - d.size() - 1] == '.';
}

// Brackets go before the dot, so "[::1]" and "LOCALHOST." both match. The comparison is by text:
// other spellings of the same address, such as "0:0:0:0:0:0:0:1", do not.
bool isLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (!host.empty() && host.back() == '.') host.remove_suffix(1);
    const std::string h = lowerAscii(host);
    return h == "localhost" || h == "127.0.0.1" || h == "::1";
}

}  // namespace platform
