#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/net/RequestCore.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/network/NetError.hpp"

namespace Tradehall {

// A request's parameters: text values, and a few integers that travel as
// JSON numbers. Signing adds "time" and "sign".
using RequestParams = platform::Value::Object;
// The common request headers, name to value.
using HeaderParams = std::map<std::string, std::string>;

// Where the common headers take their values from. The token, network,
// language and time zone are read afresh on every request; the facts of the
// device and build (bundle version, model, system version, channel, UUID)
// once per set of sources. Tests replace them.
struct HeaderSources {
    std::function<std::optional<std::string>()> savedLoginToken;
    // The Info property "exTrovaneBundleVersion", if any.
    std::function<std::optional<platform::Value>()> bundleVersionProperty;
    std::function<std::string()> deviceVersion;
    std::function<std::string()> phoneModel;
    std::function<std::string()> channel;
    std::function<std::string()> uuid;
    std::function<std::string()> networkStatus;  // "WIFI", "WWAN" or "NONE"
    std::function<std::string()> language;
    std::function<std::string()> timeZone;

    // The program's own sources: settings, bundle, device, reachability, language.
    static HeaderSources standard();
};

enum class NetRequestResultState { Success, NetFailure, ServerFailure, SendRequestFailure };
std::string rawValue(NetRequestResultState state);
std::optional<NetRequestResultState> netRequestResultStateFromRaw(std::string_view raw);

// A direct request fails with the server's code under domain "1", an empty
// error for an expired login, or the transport error's code and text.

enum class HTTPMethod { GET, POST };

// Builds the common headers and sends the direct requests. One shared instance.
class NetManager : public std::enable_shared_from_this<NetManager> {
public:
    // Reading it writes the device's marketing model name into `deviceID`.
    static std::shared_ptr<NetManager> sharedInstance();
    static std::shared_ptr<NetManager> create(HeaderSources sources = HeaderSources::standard());

    // Replaces the sources of the shared instance (tests), or restores the
    // standard ones when given none.
    static void setSharedSources(std::optional<HeaderSources> sources);

    std::optional<std::string> deviceID;

    // 28 entries, 29 when the build names its bundle version.
    HeaderParams getHeaderParams() const;

    using Success = std::function<void(const platform::Value& reply)>;
    using Failure = std::function<void(NetRequestResultState, const std::optional<NetError>&)>;

    // Sends one request outside the endpoint sets and answers through exactly
    // one of the callbacks, on the main queue. No headers given: the common
    // ones. GET sends no parameters (callers put theirs in the address).
    // `showLoading` shows the shared overlay after half a second and toasts
    // transport failures.
    void request(const std::string& url, std::optional<HeaderParams> headers, std::optional<RequestParams> params,
                 HTTPMethod method, bool showLoading, double timeout, Success success, Failure failure);
    // Requests in flight.
    std::size_t inFlight() const { return inFlight_; }

    explicit NetManager(HeaderSources sources) : sources_(std::move(sources)) {}

private:
    struct DeviceFacts {
        std::string phoneModel;
        // The headers that only these facts and constants decide.
        HeaderParams fixedHeaders;
    };
    const DeviceFacts& deviceFacts() const;

    HeaderSources sources_;
    mutable std::mutex factsMutex_;
    mutable std::optional<DeviceFacts> facts_;
    std::size_t inFlight_ = 0;
};

// An address as a log line may show it: scheme, host and path, without the
// user part, the query or the fragment, which can carry tokens and codes.
using Keelbase::loggableURL;

// Adds "time" (whole epoch seconds, as text) and "sign" to the parameters.
RequestParams signRequestParams(RequestParams params);
// Upper-case hex MD5 of the keys in code-point order, each followed by its
// value's text, then the signing constant.
std::string requestSign(const RequestParams& params);
// The text the signature digests, without the constant: for tests and the
// benchmark, never for logs.
std::string requestSignText(const RequestParams& params);

// The signing constant of this build. Never print it.
const std::string& requestSigningConstant();

}  // namespace Tradehall
