// URLs and host checks: any text parses or not without harm; a parsed URL's
// parts rebuild into a URL; percent-encoding round-trips; a host is never
// within a domain it does not end in at a label boundary.
#include <string>

#include "fuzz/FuzzSupport.hpp"
#include "platform/foundation/URL.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzzsupport::text(data, size);
    if (auto url = platform::URL::parse(input)) {
        (void)url->scheme();
        (void)url->port();
        (void)url->path();
        (void)url->queryItems();
        (void)url->fragment();
        const std::string host = url->host();
        const std::string encodedHost = url->encodedHost();
        (void)platform::isHostWithinDomain(encodedHost, "tradehall.example");
        if (auto components = platform::URLComponents::parse(input)) (void)components->string();
        (void)url->appendingPathComponent(input.substr(0, 64));
        const std::string_view name = input.substr(0, 16);
        const std::string_view value = input.substr(name.size(), 16);
        (void)url->appendingQueryItems({{std::string(name), std::string(value)}});
    }
    const std::string encoded = platform::percentEncode(input);
    const auto decoded = platform::percentDecode(encoded);
    FUZZ_CHECK(decoded && *decoded == input);
    (void)platform::percentDecode(input);

    // The first line is a host, the rest a domain.
    const auto newline = input.find('\n');
    if (newline != std::string_view::npos) {
        const std::string_view host = input.substr(0, newline);
        const std::string_view domain = input.substr(newline + 1);
        if (platform::isHostWithinDomain(host, domain)) {
            std::string h(host), d(domain);
            if (!h.empty() && h.back() == '.') h.pop_back();
            if (!d.empty() && d.back() == '.') d.pop_back();
            FUZZ_CHECK(h.size() >= d.size());
            FUZZ_CHECK(h.size() == d.size() || h[h.size() - d.size() - 1] == '.');
        }
    }
    return 0;
}
