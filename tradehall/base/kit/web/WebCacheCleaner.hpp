#pragma once

#include <memory>

#include "platform/core/NotificationCenter.hpp"

namespace platform {
class WKWebsiteDataStore;
}  // namespace platform

namespace Tradehall {

// Clears what web pages left behind.
class WebCacheCleaner {
public:
    // Every cookie and every website data record of the store, the shared
    // default store when none is given; the removals do not wait for one another.
    static void clearAll(const std::shared_ptr<platform::WKWebsiteDataStore>& store = nullptr);

    // The login cookies the web page screen gave the exchange's pages (named
    // as the request headers), out of the shared default store.
    static void clearLoginCookies();
    // Clears them each time the saved login token goes (every logout and
    // expiry), for as long as the token lives.
    [[nodiscard]] static platform::ObserverToken clearLoginCookiesAtLogout();
};

}  // namespace Tradehall
