#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

namespace ExchangeSim {

// The exchange's web pages as tests see them: every page request with the
// host it was sent to and the cookies it carried, what the pages reported
// of their script bridge's answers, and the push client id of each account.
class WebPages {
public:
    // A request for one of the pages (or a page's report).
    struct PageRequest {
        std::string host;  // as the request named it: "127.0.0.1:PORT", "localhost:PORT"
        std::string path;
        std::string query;
        std::map<std::string, std::string> cookies;

        // The cookie of that name, or nothing.
        std::optional<std::string> cookie(std::string_view name) const;
    };
    // What a page reported its script bridge answered.
    struct Report {
        PageRequest request;
        std::string method;
        boost::json::value result;
        bool complete = false;
    };

    // The cookies of a "Cookie" header: "a=1; b=2" and "a=1;b=2" alike.
    static std::map<std::string, std::string> cookiesOf(std::string_view header);

    void record(PageRequest request);
    void report(Report report);
    // A page request the exchange refused, and why: a page a person sees as an error.
    void refused(PageRequest request, std::string why);
    std::vector<std::pair<PageRequest, std::string>> refusals() const;
    // Page requests of a path ("/web/account"), every page's when empty, oldest first.
    std::vector<PageRequest> requests(std::string_view path = {}) const;
    std::vector<Report> reports() const;

    void saveDevice(const std::string& account, const std::string& cid);
    // The push client id last saved for the account, or nothing.
    std::optional<std::string> cidOf(const std::string& account) const;

private:
    mutable std::mutex mutex_;
    std::vector<PageRequest> requests_;
    std::vector<Report> reports_;
    std::vector<std::pair<PageRequest, std::string>> refusals_;
    std::map<std::string, std::string> cids_;
};

}  // namespace ExchangeSim
