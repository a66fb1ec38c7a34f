#include "tradehall/base/core/network/EXLoadingPlugin.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

namespace Tradehall {

namespace {

constexpr double kShowDelay = 0.5;
constexpr long long kSlowMilliseconds = 401;

}  // namespace

EXLoadingOverlay& EXLoadingOverlay::shared() {
    return platform::AppContext::current().get<EXLoadingOverlay>();
}

void EXLoadingOverlay::acquire() {
    if (waiting_++ == 0) {
        NetworkUI::shared().showLoadingOverlay();
    }
}

void EXLoadingOverlay::release() {
    if (waiting_ == 0) return;
    if (--waiting_ == 0) {
        NetworkUI::shared().hideLoadingOverlay();
    }
}

bool EXLoadingPlugin::isExcludedPath(const std::string& path) {
    static constexpr std::array<std::string_view, 5> kPaths = {"user_position", "get_liquidation_rate", "order_list",
                                                               "tag_price", "init_take_order"};
    return std::find(kPaths.begin(), kPaths.end(), path) != kPaths.end();
}

std::shared_ptr<LoadingStatusModel> EXLoadingPlugin::willSend(const Endpoint& endpoint) {
    const std::string key = endpoint.requestKey();
    trackItem[key] = platform::RunLoop::now();
    if (endpoint.quiet || !needLoading || isExcludedPath(endpoint.path)) return nullptr;
    auto entry = std::make_shared<LoadingStatusModel>();
    entry->identifer = key;
    loadings.push_back(entry);
    std::weak_ptr<LoadingStatusModel> weakEntry = entry;
    std::weak_ptr<EXLoadingPlugin> weakSelf = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(kShowDelay, [weakSelf, weakEntry] {
        auto self = weakSelf.lock();
        auto waiting = weakEntry.lock();
        if (!self || !waiting) return;
        auto& list = self->loadings;
        if (std::find(list.begin(), list.end(), waiting) == list.end()) return;
        waiting->loading = true;
        EXLoadingOverlay::shared().acquire();
    });
    return entry;
}

void EXLoadingPlugin::didReceive(const Endpoint& endpoint, const std::shared_ptr<LoadingStatusModel>& entry) {
    const std::string key = endpoint.requestKey();
    if (auto it = trackItem.find(key); it != trackItem.end()) {
        const auto elapsed = std::llround((platform::RunLoop::now() - it->second) * 1000.0);
        auto& ui = NetworkUI::shared();
        ui.track("httpTrack", {{"url", key}});
        if (elapsed >= kSlowMilliseconds) ui.track("httpTrackLow", {{"url", key}});
    }
    needLoading = true;
    if (isExcludedPath(endpoint.path) || !entry) return;
    auto it = std::find(loadings.begin(), loadings.end(), entry);
    if (it == loadings.end()) return;
    const bool shown = (*it)->loading;
    loadings.erase(it);
    if (shown) EXLoadingOverlay::shared().release();
}

}  // namespace Tradehall
