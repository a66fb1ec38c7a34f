#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One "name=value" pair of a query. An item written without "=" has no value.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

// Which characters percent-encoding leaves as they are.
enum class PercentEncodeSet {
    Unreserved,    // letters, digits and "-._~": safe inside any component
    QueryAllowed,  // what a whole query may hold unencoded (pchar, "/" and "?")
    PathAllowed,   // what a path may hold unencoded (pchar and "/")
    FragmentAllowed,
};

std::string percentEncode(std::string_view text, PercentEncodeSet allowed = PercentEncodeSet::Unreserved);
// Decodes "%XX" escapes; "+" stays "+". Nothing when an escape is malformed.
std::optional<std::string> percentDecode(std::string_view text);

// An RFC 3986 URI reference, held as its encoded text. Parsed by a real URL
// parser, so readers never look at substrings.
class URL {
public:
    // Nothing when the text is not a valid URI reference (absolute or relative)
    // or its port does not fit 16 bits.
    static std::optional<URL> parse(std::string_view text);

    const std::string& string() const { return text_; }

    std::string scheme() const;  // as written; "" when relative
    bool hasHost() const;
    std::string host() const;  // decoded; an IPv6 address without brackets
    // The host as written, escapes kept: the name a connection resolves, so
    // host checks look at this one ("evil.test%2Eex.com" is not within "ex.com").
    std::string encodedHost() const;
    std::optional<std::uint16_t> port() const;
    std::string user() const;
    std::string password() const;
    std::string path() const;  // decoded
    std::string encodedPath() const;
    std::optional<std::string> query() const;  // encoded, without "?"; nothing when there is no "?"
    // Names and values percent-decoded, "+" kept; empty when there is no query.
    std::vector<URLQueryItem> queryItems() const;
    std::optional<std::string> fragment() const;  // decoded; nothing when there is no "#"

    // Adds a path component with exactly one "/" between the present path and
    // it. "/" inside the component separates segments; everything else that
    // is not unreserved is percent-encoded. A trailing "/" is kept.
    URL appendingPathComponent(std::string_view component) const;
    // Adds items after any present ones, each name and value percent-encoded.
    URL appendingQueryItems(const std::vector<URLQueryItem>& items) const;

    bool operator==(const URL&) const = default;

private:
    URL(std::string text, std::size_t schemeLength, bool hasAuthority)
        : text_(std::move(text)), schemeLength_(schemeLength), hasAuthority_(hasAuthority) {}
    friend class URLComponents;

    std::string text_;
    // Facts of the parse kept beside the text, so the commonest questions
    // need no second parse.
    std::size_t schemeLength_ = 0;
    bool hasAuthority_ = false;
};

// Builds a URL from decoded parts, percent-encoding every one of them.
class URLComponents {
public:
    URLComponents() = default;
    explicit URLComponents(const URL& url);
    static std::optional<URLComponents> parse(std::string_view text);

    std::string scheme;
    std::string user;
    std::string password;
    std::string host;  // a name or an IP address; IPv6 without brackets
    std::optional<std::uint16_t> port;
    std::string path;  // decoded, "/" separates segments
    std::optional<std::vector<URLQueryItem>> queryItems;
    std::optional<std::string> fragment;

    // Nothing when the scheme is not a valid scheme, or a host is given with
    // a path that does not start with "/".
    std::optional<URL> url() const;
    std::string string() const;  // the URL's text, or "" when it cannot be built
};

// Whether `host` is `domain` or one of its subdomains, compared whole labels at
// a time without regard to ASCII case: "api.ex.com" is within "ex.com", while
// "badex.com" and "ex.com.evil.net" are not. An empty domain matches nothing.
bool isHostWithinDomain(std::string_view host, std::string_view domain);

// Whether the host names this machine's loopback interface: "localhost",
// "127.0.0.1" or "::1" (any case, brackets and a final dot allowed). Plain
// http is only ever trusted there, where the local exchange runs.
bool isLoopbackHost(std::string_view host);

}  // namespace platform
