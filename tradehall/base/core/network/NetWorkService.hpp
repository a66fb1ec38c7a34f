#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "keelbase/net/RequestCore.hpp"
#include "libs/rx/Single.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/Endpoint.hpp"
#include "tradehall/base/core/network/NetResponse.hpp"

namespace Tradehall {

// Sends built endpoints through the request core on an HTTP client of its
// own and runs its plugin around each exchange. The typed providers below
// share it.
class RequestSender {
public:
    static std::shared_ptr<RequestSender> create(std::shared_ptr<EXLoadingPlugin> plugin);

    // Cold: `build` runs when the result is subscribed, so the base address,
    // headers and signature are those of that moment. Exactly one reply or
    // failure is emitted on the main queue; disposal cancels the request.
    rx::Single<NetResponse> send(std::function<std::optional<Endpoint>()> build);

    const std::shared_ptr<EXLoadingPlugin>& plugin() const { return plugin_; }

    RequestSender(std::shared_ptr<Keelbase::RequestCore> core, std::shared_ptr<EXLoadingPlugin> plugin)
        : core_(std::move(core)), plugin_(std::move(plugin)) {}

private:
    std::shared_ptr<Keelbase::RequestCore> core_;
    std::shared_ptr<EXLoadingPlugin> plugin_;
};

// The endpoint of a signed case: base, path, method, signed parameters and the
// common headers, all read now.
std::optional<Endpoint> buildSignedEndpoint(const EndpointCase& c, const std::string& baseURL, bool quiet);

// The request provider of one endpoint set. A signed set type offers
// `static std::string baseURL(const Set&)` and `static bool isQuiet(const std::string&)`.
template <typename Set>
class NetWorkService {
public:
    // One provider per set, made on first use and kept for the run.
    static std::shared_ptr<NetWorkService> shared() {
        return platform::AppContext::current().getShared<NetWorkService>(
            [] { return std::make_shared<NetWorkService>(EXLoadingPlugin::create()); });
    }

    explicit NetWorkService(std::shared_ptr<EXLoadingPlugin> plugin)
        : plugin(plugin), sender_(RequestSender::create(std::move(plugin))) {}

    // The loading and timing plugin; callers may clear `needLoading` just
    // before a request that must show no indicator.
    std::shared_ptr<EXLoadingPlugin> plugin;

    // A set that builds its own endpoint (`static std::optional<Endpoint> endpoint(const Set&)`)
    // skips the signature and the common headers.
    rx::Single<NetResponse> request(const Set& c) const {
        if constexpr (requires { Set::endpoint(c); }) {
            return sender_->send([c] { return Set::endpoint(c); });
        } else {
            return sender_->send([c] { return buildSignedEndpoint(c, Set::baseURL(c), Set::isQuiet(c.name)); });
        }
    }

private:
    std::shared_ptr<RequestSender> sender_;
};

}  // namespace Tradehall
