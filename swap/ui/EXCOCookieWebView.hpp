#pragma once

#include <memory>

#include "platform/services/WKWebView.hpp"

namespace Swap {

// A web view that carries the cookies of its store across redirects: the
// request a redirect leads to gets the store's cookies for its own address.
// A "Cookie" header the first request carried does not follow it to another
// host, nor from https to plain http; the store's own matching (domain,
// path, Secure) decides what goes. Only with `useRedirectCookieHandling`.
class EXCOCookieWebView : public platform::WKWebView {
public:
    static std::shared_ptr<EXCOCookieWebView> create(const platform::CGRect& frame,
                                                     platform::WKWebViewConfiguration configuration,
                                                     bool useRedirectCookieHandling);
    EXCOCookieWebView(const platform::CGRect& frame, platform::WKWebViewConfiguration configuration,
                      bool useRedirectCookieHandling);

    const bool useRedirectCookieHandling;

    void load(const platform::URLRequest& request) { loadRequest(request); }
    // The request to follow when `previous` is redirected to `newRequest`.
    platform::URLRequest willPerformHTTPRedirection(const platform::URLRequest& previous,
                                                    platform::URLRequest newRequest) const;
};

}  // namespace Swap
