/*
 * Takes a request from its path to a journaled reply and builds the JSON envelopes that replies
 * carry. The path is normalised, the handler copied out of the endpoint table, `params` filled
 * from the query or body, the handler run, a refusal put in the asker's language and the result
 * journaled. A path that nothing serves gets a 404 that is not journaled. The endpoint table and
 * the journal have a mutex each, and neither is held while a handler runs.
 */
#include "exchange-sim/core/HttpRouter.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/object.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cctype>
#include <exception>

#include "exchange-sim/core/Messages.hpp"

namespace ExchangeSim {
namespace {

// Reads the text of an envelope's top-level "code" while the rest is only
// checked: the journal builds nothing of a reply that may be megabytes long.
class EnvelopeCodeReader {
public:
    // The parser asks its handler for these limits; the largest values mean that no reply is
    // turned down for its size.
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);

    std::string code;

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) { return enter(true); }
    bool on_object_end(std::size_t, boost::system::error_code&) { return --depth_, true; }
    bool on_array_begin(boost::system::error_code&) { return enter(false); }
    bool on_array_end(std::size_t, boost::system::error_code&) { return --depth_, true; }
    bool on_key_part(std::string_view s, std::size_t, boost::system::error_code&) {
        // Only keys at depth 1 matter. A long or escaped key can come in several parts, the last
        // of them through on_key.
        if (depth_ == 1) key_.append(s);
        return true;
    }
    bool on_key(std::string_view s, std::size_t, boost::system::error_code&) {
        if (depth_ != 1) return true;
        key_.append(s);
        // Decided anew at each top-level key: in {"data":{"code":"7"},"code":"0"} the inner key
        // sits at depth 2 and is passed over, so the result is "0".
        atCode_ = topIsObject_ && key_ == "code";
        key_.clear();
        return true;
    }
    bool on_string_part(std::string_view s, std::size_t, boost::system::error_code&) {
        if (atCodeValue()) text_.append(s);
        return true;
    }
    bool on_string(std::string_view s, std::size_t, boost::system::error_code&) {
        if (!atCodeValue()) return true;
        // The last piece completes the value. text_ is then emptied, so that a repeated "code"
        // starts afresh and replaces the earlier text.
        code = text_.append(s);
        text_.clear();
        return true;
    }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t, std::string_view, boost::system::error_code&) { return scalar(); }
    bool on_uint64(std::uint64_t, std::string_view, boost::system::error_code&) { return scalar(); }
    bool on_double(double, std::string_view, boost::system::error_code&) { return scalar(); }
    bool on_bool(bool, boost::system::error_code&) { return scalar(); }
    bool on_null(boost::system::error_code&) { return scalar(); }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    bool atCodeValue() const { return atCode_ && depth_ == 1; }
    // Looks at depth_ before it grows: 0 means the outermost value, 1 a container that is itself a
    // top-level value. The latter clears atCode_, since {"code":{}} has no text to read.
    bool enter(bool object) {
        if (depth_ == 0) topIsObject_ = object;
        if (depth_ == 1) atCode_ = false;
        return ++depth_, true;
    }
    // A number, true or null under "code" is not taken as text: {"code":0} yields "" and not "0".
    bool scalar() {
        if (depth_ == 1) atCode_ = false;
        return true;
    }

    int depth_ = 0;
    bool topIsObject_ = false;
    bool atCode_ = false;
    std::string key_;
    std::string text_;
};

// The code of a reply that is a JSON object; "" for any other body.
std::string envelopeCode(std::string_view body) {
    boost::json::basic_parser<EnvelopeCodeReader> parser(boost::json::parse_options{});
    boost::system::error_code ec;
    // The false says that no more input follows, so a body cut short is an error and not a wait
    // for the rest.
    const std::size_t used = parser.write_some(false, body.data(), body.size(), ec);
    // The parser can stop after the first complete value. Other text behind it means the body is
    // no envelope, while a trailing newline is accepted.
    if (ec || body.substr(used).find_first_not_of(" \t\r\n") != std::string_view::npos) return {};
    return parser.handler().code;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char above 127
        // can be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The -1 marks a character that is no hex digit; percentDecode tests for it before it uses the
// value.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in a single pass, so "%2541" becomes "%41" and goes no further. A "%" without two hex
// digits behind it is kept: "100%" comes out unchanged.
std::string percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // For "%4a" this is 4 * 16 + 10 = 74, the letter J.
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
    // Kept beside the body so that the journal need not parse back what was just written.
    reply.code = code;
    return reply;
}

}  // namespace

std::string Request::origin() const {
    return "http://" + header("host");
}

std::string Request::textParam(std::string_view key) const {
    // A POST may send an array or a bare number, and `params` is null after a failed parse, so an
    // object cannot be assumed.
    if (!params.is_object()) return {};
    const auto* v = params.as_object().if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Takes JSON numbers alone. The values of a query are texts, so "size=5" in an address gives the
// fallback here.
double Request::numberParam(std::string_view key, double fallback) const {
    if (!params.is_object()) return fallback;
    const auto* v = params.as_object().if_contains(key);
    if (!v) return fallback;
    if (v->is_double()) return v->as_double();
    if (v->is_int64()) return static_cast<double>(v->as_int64());
    // The JSON parser uses this kind for whole numbers above the signed 64-bit range.
    if (v->is_uint64()) return static_cast<double>(v->as_uint64());
    return fallback;
}

std::string Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return value;
    }
    return {};
}

std::string Request::language() const {
    auto code = header("exchange-language");
    // A page the web engine asks for names it in its address, or in the
    // cookies the program keeps for the exchange's pages.
    if (code.empty() && method == "GET") code = textParam("lan");
    if (code.empty()) {
        const std::string cookies = header("cookie");
        constexpr std::string_view name = "exchange-language=";
        for (auto at = cookies.find(name); at != std::string::npos; at = cookies.find(name, at + 1)) {
            // The name must begin a cookie: in "my-exchange-language=zh_CN" the match at 3 follows
            // a "-", so the search goes on.
            if (at > 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';') continue;
            const auto from = at + name.size();
            // With no ";" behind the value the count is npos - from, which substr cuts down to the
            // rest of the text.
            code = cookies.substr(from, cookies.find(';', from) - from);
            break;
        }
    }
    return code.empty() ? "en_US" : code;
}

Reply success(boost::json::value data) {
    return envelope("0", "suc", std::move(data), 200);
}

Reply failure(std::string code, std::string msg, int httpStatus) {
    return envelope(code, msg, nullptr, httpStatus);
}

// A request already under way keeps the copy of the handler it took; a replacement counts from the
// next lookup.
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
        // Copied under the lock and run after it, so a handler may itself register endpoints or
        // route requests, and a slow one holds up no lookup.
        std::lock_guard lock(mutex_);
        auto it = endpoints_.find(request.path);
        if (it != endpoints_.end()) handler = it->second;
    }
    if (!handler) {
        Reply unknown = failure("404", "not found", 404);
        speakRefusal(request, unknown);
        return unknown;
    }
    Reply reply = dispatch(request, handler);
    // The exchange refuses in the language the request asks for.
    speakRefusal(request, reply);
    // Runs after the handler, so entries stand in the order in which requests finished. dispatch
    // has filled request.params in place, and those are the values journaled.
    record(request, reply);
    return reply;
}

// The handler runs only once `params` is set, and a body that fails to parse does not reach it.
// Exceptions end here as replies, so route still journals the request.
Reply HttpRouter::dispatch(Request& request, const EndpointHandler& handler) const {
    if (request.method == "GET" || request.method == "HEAD") {
        request.params = parseQuery(request.query);
    } else if (request.method != "POST" || request.body.find_first_not_of(" \t\r\n") == std::string::npos) {
        // Uploads (PUT) carry raw bytes; only POST bodies are JSON.
        request.params = boost::json::object();
    } else if (request.header("content-type").starts_with("application/x-www-form-urlencoded")) {
        // A web page's form, sent without a script.
        request.params = parseQuery(request.body);
    } else {
        boost::system::error_code ec;
        request.params = boost::json::parse(request.body, ec);
        if (ec) return failure("400", "bad request", 400);
    }
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return failure("500", error.what(), 500);
    } catch (...) {
        return failure("500", "internal error", 500);
    }
}

void HttpRouter::record(const Request& request, const Reply& reply) const {
    // A request with arrival 0 draws its number here, after its handler has run.
    ReceivedRequest entry{request.method,
                          request.path,
                          request.params,
                          request.header("exchange-token"),
                          reply.status,
                          {},
                          request.arrival != 0 ? request.arrival : arrive()};
    // Read before the lock is taken, so that parsing a huge body does not hold up other requests.
    if (reply.contentType == "application/json")
        entry.code = reply.code.empty() ? envelopeCode(reply.body) : reply.code;
    std::lock_guard lock(journalMutex_);
    journal_.push_back(std::move(entry));
    // One entry goes in and at most one comes out, which keeps the bound: the 20001st pushes out
    // the first.
    if (journal_.size() > kJournalSize) journal_.pop_front();
}

std::vector<ReceivedRequest> HttpRouter::received() const {
    std::lock_guard lock(journalMutex_);
    return {journal_.begin(), journal_.end()};
}

// `keep` runs with the journal locked, so it must not call received or route on this router: the
// mutex is not recursive.
std::vector<ReceivedRequest> HttpRouter::received(const std::function<bool(const ReceivedRequest&)>& keep) const {
    std::lock_guard lock(journalMutex_);
    std::vector<ReceivedRequest> kept;
    for (const auto& entry : journal_)
        if (keep(entry)) kept.push_back(entry);
    return kept;
}

// Starting from "/" turns a leading slash of the input into a repeat, which is skipped. A closing
// slash stays: "a//b/" becomes "/a/b/", a different endpoint from "/a/b".
std::string HttpRouter::normalisePath(std::string_view path) {
    std::string out = "/";
    for (char c : path) {
        if (c == '/' && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

// Splits first and decodes afterwards, so an encoded "&" or "=" stays inside its text:
// "a=1%262&&b" gives "1&2" for a and "" for b.
boost::json::value HttpRouter::parseQuery(std::string_view query) {
    boost::json::object object;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        // Only the first "=" separates: "k=a=b" has the value "a=b".
        const auto eq = pair.find('=');
        const std::string key = percentDecode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        // A repeated key keeps its last value.
        object[key] = value;
    }
    return object;
}

}  // namespace ExchangeSim
