/*
 * Turns a request into a reply by looking its path up in a table of handlers and wrapping failures
 * in the same JSON envelope of code, msg and data that successes use. A routed request has its
 * path normalised, its handler copied out, its parameters parsed into JSON, its handler run and
 * the outcome added to a bounded journal. The handler table and the journal have separate mutexes,
 * and neither is held while a handler runs.
 */
#include "exchange-sim/HttpRouter.hpp"

#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cctype>
#include <exception>

namespace ExchangeSim {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes both query keys and values. An incomplete or non-hex escape stays as written: "%41+b%4"
// becomes "A b%4".
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

Reply envelope(std::string_view code, std::string_view msg, boost::json::value data, int status) {
    boost::json::object object;
    object["code"] = code;
    object["msg"] = msg;
    object["data"] = std::move(data);
    Reply reply;
    reply.status = status;
    reply.body = boost::json::serialize(object);
    return reply;
}

}  // namespace

std::string Request::origin() const {
    return "http://" + header("host");
}

// Returns empty for a missing key, a value that is not a string, or a body that is not an object,
// so callers cannot tell these apart.
std::string Request::textParam(std::string_view key) const {
    if (!params.is_object()) return {};
    const auto* v = params.as_object().if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Accepts JSON numbers only. Query parameters are stored as strings, so a GET with "n=5" yields
// the fallback here and "5" from textParam.
double Request::numberParam(std::string_view key, double fallback) const {
    if (!params.is_object()) return fallback;
    const auto* v = params.as_object().if_contains(key);
    if (!v) return fallback;
    if (v->is_double()) return v->as_double();
    if (v->is_int64()) return static_cast<double>(v->as_int64());
    if (v->is_uint64()) return static_cast<double>(v->as_uint64());
    return fallback;
}

std::string Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return value;
    }
    return {};
}

Reply success(boost::json::value data) {
    return envelope("0", "suc", std::move(data), 200);
}

Reply failure(std::string code, std::string msg, int httpStatus) {
    return envelope(code, msg, nullptr, httpStatus);
}

// Registering a path again replaces its handler; "a//b" and "/a/b" are the same entry.
void HttpRouter::registerEndpoint(std::string path, EndpointHandler handler) {
    std::lock_guard lock(mutex_);
    endpoints_[normalisePath(path)] = std::move(handler);
}

bool HttpRouter::hasEndpoint(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return endpoints_.find(normalisePath(path)) != endpoints_.end();
}

EndpointHandler HttpRouter::endpoint(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = endpoints_.find(normalisePath(path));
    return it == endpoints_.end() ? EndpointHandler{} : it->second;
}

Reply HttpRouter::route(Request request) const {
    request.path = normalisePath(request.path);
    EndpointHandler handler;
    {
        // The handler is copied so that it runs after the lock is released. A handler may then
        // register or look up endpoints without deadlocking, and replacing its entry meanwhile
        // does not destroy the copy in use.
        std::lock_guard lock(mutex_);
        auto it = endpoints_.find(request.path);
        if (it != endpoints_.end()) handler = it->second;
    }
    // Unknown paths return before record, so they leave no journal entry.
    if (!handler) return failure("404", "not found", 404);
    Reply reply = dispatch(request, handler);
    record(request, reply);
    return reply;
}

Reply HttpRouter::dispatch(Request& request, const EndpointHandler& handler) const {
    if (request.method == "GET" || request.method == "HEAD") {
        request.params = parseQuery(request.query);
    } else if (request.method != "POST" || request.body.find_first_not_of(" \t\r\n") == std::string::npos) {
        // Uploads (PUT) carry raw bytes; only POST bodies are JSON.
        request.params = boost::json::object();
    } else {
        boost::system::error_code ec;
        // With an error code, malformed JSON does not throw. Params are then null, and the 400 is
        // still journalled by route.
        request.params = boost::json::parse(request.body, ec);
        if (ec) return failure("400", "bad request", 400);
    }
    try {
        // Exceptions stop here, so a throwing handler still gives route a reply to record.
        return handler(request);
    } catch (const std::exception& error) {
        return failure("500", error.what(), 500);
    } catch (...) {
        return failure("500", "internal error", 500);
    }
}

void HttpRouter::record(const Request& request, const Reply& reply) const {
    ReceivedRequest entry{request.method, request.path, request.params, request.header("exchange-token"),
                          reply.status, {}, request.arrival != 0 ? request.arrival : arrive()};
    // The envelope code is read back from the serialised body; it stays empty when the reply is
    // not JSON or has no string code.
    if (reply.contentType == "application/json") {
        boost::system::error_code ec;
        const auto body = boost::json::parse(reply.body, ec);
        if (!ec && body.is_object())
            if (const auto* code = body.as_object().if_contains("code"); code && code->is_string())
                entry.code = std::string(code->as_string());
    }
    std::lock_guard lock(journalMutex_);
    journal_.push_back(std::move(entry));
    // Drops the oldest entry once the limit is passed, so received lists the latest requests,
    // oldest first.
    if (journal_.size() > kJournalSize) journal_.pop_front();
}

std::vector<ReceivedRequest> HttpRouter::received() const {
    std::lock_guard lock(journalMutex_);
    return {journal_.begin(), journal_.end()};
}

// Adds a leading slash and collapses runs, but keeps a trailing one: "a//b/" becomes "/a/b/", a
// different key from "/a/b".
std::string HttpRouter::normalisePath(std::string_view path) {
    std::string out = "/";
    for (char c : path) {
        if (c == '/' && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its value. "a=1&&b&a=x=y" gives a
// as "x=y", since the last duplicate wins and only the first "=" separates, and b as an empty
// string.
boost::json::value HttpRouter::parseQuery(std::string_view query) {
    boost::json::object object;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        const std::string key = percentDecode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        object[key] = value;
    }
    return object;
}

}  // namespace ExchangeSim
