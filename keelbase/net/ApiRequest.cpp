#include "keelbase/net/ApiRequest.hpp"

#include <vector>

#include "keelbase/net/RequestSigner.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase {

namespace {

// Whether `base` is an http(s) address with a host. Parsing is the dearest
// step of building a request and a line's base rarely changes, so the answer
// is kept for the text it was given on.
bool usableBase(std::string_view base) {
    thread_local std::string checked;
    thread_local bool usable = false;
    if (base != checked) {
        auto url = platform::URL::parse(base);
        usable = url && !url->host().empty() && (url->scheme() == "http" || url->scheme() == "https");
        checked.assign(base);
    }
    return usable;
}

bool plainPathChar(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '.':
        case '_':
        case '~':
        case '/':
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
        case ':':
        case '@':
        case '%':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::optional<std::string> ApiRequest::address(std::string_view base, std::string_view path) {
    if (!usableBase(base)) return std::nullopt;
    if (path.empty()) return std::string(base);
    // A base with a query or fragment keeps them after the joined path.
    if (base.find_first_of("?#") != std::string_view::npos) {
        auto url = platform::URL::parse(base);
        return url->appendingPathComponent(path).string();
    }
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string joined;
    joined.reserve(base.size() + 1 + path.size());
    joined.append(base).append(1, '/');
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (plainPathChar(c)) {
            joined += static_cast<char>(c);
        } else {
            joined += '%';
            joined += kHex[c >> 4];
            joined += kHex[c & 15];
        }
    }
    return joined;
}

platform::HTTPRequest ApiRequest::httpRequest() const {
    platform::HTTPRequest request;
    if (method == ApiMethod::Get) {
        std::vector<std::pair<std::string, std::string>> query;
        if (encoding == ParameterEncoding::Query) {
            query.reserve(params.size());
            for (const auto& [key, value] : params) query.emplace_back(key, RequestSigner::valueText(value));
        }
        request = platform::HTTPRequest::get(url, query);
    } else if (encoding == ParameterEncoding::JSONBody) {
        request.method = "POST";
        request.url = url;
        request.body = platform::json::serialize(platform::Value(params));
        request.headers.emplace_back("Content-Type", "application/json");
    } else {
        request.method = "POST";
        request.url = url;
    }
    request.timeout = timeout;
    request.headers.reserve(request.headers.size() + headers.size());
    for (const auto& [name, value] : headers) request.setHeader(name, value);
    return request;
}

}  // namespace Keelbase
