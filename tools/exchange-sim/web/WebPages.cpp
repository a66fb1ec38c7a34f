#include "exchange-sim/web/WebPages.hpp"

namespace ExchangeSim {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> WebPages::PageRequest::cookie(std::string_view name) const {
    const auto it = cookies.find(std::string(name));
    if (it == cookies.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, std::string> WebPages::cookiesOf(std::string_view header) {
    std::map<std::string, std::string> cookies;
    while (!header.empty()) {
        const auto semi = header.find(';');
        const std::string_view pair = trimmed(header.substr(0, semi));
        header = semi == std::string_view::npos ? std::string_view{} : header.substr(semi + 1);
        const auto eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        // The first of a name wins, as a server reads them.
        cookies.emplace(std::string(trimmed(pair.substr(0, eq))), std::string(trimmed(pair.substr(eq + 1))));
    }
    return cookies;
}

void WebPages::record(PageRequest request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

void WebPages::report(Report report) {
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(report));
}

void WebPages::refused(PageRequest request, std::string why) {
    std::lock_guard lock(mutex_);
    refusals_.emplace_back(std::move(request), std::move(why));
}

std::vector<std::pair<WebPages::PageRequest, std::string>> WebPages::refusals() const {
    std::lock_guard lock(mutex_);
    return refusals_;
}

std::vector<WebPages::PageRequest> WebPages::requests(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<PageRequest> out;
    for (const auto& request : requests_)
        if (path.empty() || request.path == path) out.push_back(request);
    return out;
}

std::vector<WebPages::Report> WebPages::reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

void WebPages::saveDevice(const std::string& account, const std::string& cid) {
    std::lock_guard lock(mutex_);
    cids_[account] = cid;
}

std::optional<std::string> WebPages::cidOf(const std::string& account) const {
    std::lock_guard lock(mutex_);
    const auto it = cids_.find(account);
    if (it == cids_.end()) return std::nullopt;
    return it->second;
}

}  // namespace ExchangeSim
