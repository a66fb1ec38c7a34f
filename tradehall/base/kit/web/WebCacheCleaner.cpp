/*
 * Removes cookies and stored website data, either all of a store or just the login cookies in the
 * default one. The logout observer ties the second kind to the removal of the saved token. Data
 * records are fetched and removed through callbacks, so clearAll returns without waiting for them.
 */
#include "tradehall/base/kit/web/WebCacheCleaner.hpp"

#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/WKWebView.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

void WebCacheCleaner::clearAll(const std::shared_ptr<platform::WKWebsiteDataStore>& given) {
    auto store = given ? given : platform::WKWebsiteDataStore::defaultDataStore();
    const auto cookies = store->httpCookieStore()->all();
    for (const auto& cookie : cookies) store->httpCookieStore()->deleteCookie(cookie);
    platform::log(platform::LogLevel::Debug, "[WebCacheCleaner] All cookies deleted");
    const auto types = platform::WKWebsiteDataStore::allWebsiteDataTypes();
    // The callback holds the store weakly: if its last owner lets go before the records arrive,
    // their removal is skipped.
    std::weak_ptr<platform::WKWebsiteDataStore> weak = store;
    store->fetchDataRecordsOfTypes(types, [weak, types](std::vector<platform::WKWebsiteDataRecord> records) {
        auto held = weak.lock();
        if (!held) return;
        for (const auto& record : records) {
            held->removeDataOfTypes(record.dataTypes, {record}, [name = record.displayName] {
                platform::log(platform::LogLevel::Debug, "[WebCacheCleaner] Record " + name + " deleted");
            });
        }
    });
}

void WebCacheCleaner::clearLoginCookies() {
    const auto headers = NetManager::sharedInstance()->getHeaderParams();
    auto store = platform::WKWebsiteDataStore::defaultDataStore()->httpCookieStore();
    // Matches are collected first and deleted afterwards, so the store does not change while its
    // cookies are being walked. A cookie must be host-only and http-only and bear a request
    // header's name; one that merely shares the name stays.
    std::vector<platform::WKHTTPCookie> gone;
    for (const auto& cookie : store->all())
        if (cookie.hostOnly && cookie.httpOnly && headers.contains(cookie.name)) gone.push_back(cookie);
    for (const auto& cookie : gone) store->deleteCookie(cookie);
}

platform::ObserverToken WebCacheCleaner::clearLoginCookiesAtLogout() {
    return platform::NotificationCenter::defaultCenter().addObserver(
        XUserDefault::kLoginTokenRemovedNotification, nullptr, [](const platform::Notification&) {
            // The token may go on any thread; the cookie store is the main thread's.
            platform::DispatchQueue::main().async([] { clearLoginCookies(); });
        });
}

}  // namespace Tradehall
