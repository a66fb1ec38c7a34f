#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

namespace ExchangeSim {

// A text the exchange writes in English and in Simplified Chinese.
struct Words {
    std::string en;
    std::string zh;
};

// One HTTP request as an endpoint sees it.
struct Request {
    std::string method;  // "GET", "POST", ...
    std::string path;    // normalised: one leading "/", no repeated "/"
    std::string query;   // raw text after "?", without it
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The JSON body of a POST (an empty object when there is none), the
    // query parameters of a GET as an object of texts, else an empty object.
    boost::json::value params;
    // When the server took it in, counted by `HttpRouter::arrive`; 0 when
    // routed without a server, which numbers it as it is routed.
    std::uint64_t arrival = 0;

    // The first header of that name (names compare without case), or "".
    std::string header(std::string_view name) const;
    // The language the program shows, as its "exchange-language" header
    // names it ("zh_CN"), or for a page the web engine asks for, its "lan"
    // or its "exchange-language" cookie; "en_US" when none names one.
    std::string language() const;
    // Whether that language is Simplified Chinese, the one the exchange
    // writes its own texts in besides English.
    bool asksChinese() const { return language() == "zh_CN"; }
    // The text in the language the request asks for: `zh` for Chinese, else `en`.
    std::string inLanguage(std::string_view en, std::string_view zh) const {
        return std::string(asksChinese() ? zh : en);
    }
    const std::string& inLanguage(const Words& words) const { return asksChinese() ? words.zh : words.en; }
    // A text parameter, or "" when absent or not a text.
    std::string textParam(std::string_view key) const;
    // A numeric parameter, or `fallback` when absent or not a number.
    double numberParam(std::string_view key, double fallback) const;
    // "http://HOST:PORT" as the request named the exchange: where its pages and pictures are.
    std::string origin() const;
};

struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // The envelope's code as written into `body`; empty: the journal reads
    // it from the body (megabytes, for a test's huge reply).
    std::string code;
};

// The exchange's reply envelope {"code", "msg", "data"}.
Reply success(boost::json::value data = nullptr);
Reply failure(std::string code, std::string msg, int httpStatus = 200);

using EndpointHandler = std::function<Reply(const Request&)>;

// A request that reached an endpoint, as tests read it back: what a user's
// taps actually sent.
struct ReceivedRequest {
    std::string method;
    std::string path;
    boost::json::value params;
    std::string token;          // the "exchange-token" header, "" when none
    int status = 0;             // the HTTP status answered
    std::string code;           // the envelope's code, "" when the reply had none
    std::uint64_t arrival = 0;  // see `Request::arrival`
};

// Routes requests by path to the endpoints that features register.
class HttpRouter {
public:
    // Replaces an earlier handler of the same path. Paths are normalised, so
    // "common/kv" and "/common/kv" are the same endpoint.
    void registerEndpoint(std::string path, EndpointHandler handler);
    bool hasEndpoint(std::string_view path) const;
    // The handler of a path; none when nothing serves it.
    EndpointHandler endpoint(std::string_view path) const;

    // Fills `params` from the body or query and runs the endpoint. Unknown
    // paths answer 404, bodies that are not JSON 400, a throwing handler 500,
    // each with an error envelope.
    Reply route(Request request) const;

    // Requests routed to an endpoint so far, oldest first; the journal keeps
    // the latest `kJournalSize`.
    std::vector<ReceivedRequest> received() const;
    // Those of them `keep` takes: a poll for a few requests copies only those.
    std::vector<ReceivedRequest> received(const std::function<bool(const ReceivedRequest&)>& keep) const;
    static constexpr std::size_t kJournalSize = 20000;
    // Numbers a request as it comes in. A delayed reply is journaled late, so
    // whoever asks what came after a moment compares arrivals, not places.
    std::uint64_t arrive() const { return ++arrivals_; }
    // How many requests have come in so far.
    std::uint64_t arrivals() const { return arrivals_.load(); }

    static std::string normalisePath(std::string_view path);
    // Decodes "a=1&b=x%20y" into an object of texts.
    static boost::json::value parseQuery(std::string_view query);

private:
    Reply dispatch(Request& request, const EndpointHandler& handler) const;
    void record(const Request& request, const Reply& reply) const;

    mutable std::mutex mutex_;
    std::map<std::string, EndpointHandler, std::less<>> endpoints_;
    mutable std::mutex journalMutex_;
    mutable std::deque<ReceivedRequest> journal_;
    mutable std::atomic<std::uint64_t> arrivals_{0};
};

}  // namespace ExchangeSim
