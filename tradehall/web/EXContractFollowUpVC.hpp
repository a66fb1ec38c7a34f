#pragma once

#include <memory>
#include <string>

#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

// The copy-trading page: the configured copy-trading address in a web page
// that stays on that page. Every main-frame navigation to another address
// opens as a new page pushed over it, with a data store of its own. The
// shell's tab bar keeps it behind a login; the bar has no such tab yet.
class EXContractFollowUpVC : public WebVC {
public:
    static std::shared_ptr<EXContractFollowUpVC> create() { return std::make_shared<EXContractFollowUpVC>(); }

    std::string webURLString;

    // The text after "//" up to the next "//", every "/?" read as "?": what
    // tells two addresses of one page apart, whatever their scheme.
    static std::string pageKey(const std::string& address);

    void viewDidLoad() override;
    platform::WKNavigationActionPolicy decidePolicyForNavigationAction(
        platform::WKWebView& webView, const platform::WKNavigationAction& action,
        platform::WKWebpagePreferences& preferences) override;
    using WebVC::decidePolicyForNavigationAction;
};

// A page the copy-trading page pushed: a copy-trading page too, on a data
// store of its own, so closing it wipes nothing of any other page.
class EXContractFollowPushedVC : public WebVC {
public:
    static std::shared_ptr<EXContractFollowPushedVC> create();
    // Loads the request as the page asked for it: no suffix and no cookie
    // header, the login cookies in its own store for an exchange page.
    void loadPageRequest(const platform::URLRequest& request);
    void loginSuccess() override;
    void viewDidLoad() override;

protected:
    std::shared_ptr<platform::WKWebsiteDataStore> dataStore() override;

private:
    platform::URLRequest request_;
    std::shared_ptr<platform::WKWebsiteDataStore> store_ = platform::WKWebsiteDataStore::nonPersistentDataStore();
};

}  // namespace Tradehall
