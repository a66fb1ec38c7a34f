#include "tradehall/base/core/network/NetWorkService.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetError.hpp"

namespace Tradehall {

namespace {

Keelbase::ApiRequest endpointWireRequest(const Endpoint& endpoint, std::string url) {
    Keelbase::ApiRequest request;
    request.name = endpoint.caseName;
    request.method = endpoint.method == HTTPMethod::GET ? Keelbase::ApiMethod::Get : Keelbase::ApiMethod::Post;
    request.url = std::move(url);
    request.encoding = endpoint.encoding;
    request.params = endpoint.params;
    request.headers.reserve(endpoint.headers.size());
    for (const auto& [name, value] : endpoint.headers) request.headers.emplace_back(name, value);
    return request;
}

}  // namespace

std::shared_ptr<RequestSender> RequestSender::create(std::shared_ptr<EXLoadingPlugin> plugin) {
    return std::make_shared<RequestSender>(Keelbase::RequestCore::create(), std::move(plugin));
}

rx::Single<NetResponse> RequestSender::send(std::function<std::optional<Endpoint>()> build) {
    auto plugin = plugin_;
    return core_->send([plugin, build]() -> std::variant<Keelbase::RequestCore::Prepared, NetError> {
        auto endpoint = build();
        std::optional<std::string> url = endpoint ? endpoint->url() : std::nullopt;
        if (!endpoint || !url) {
            // Nothing can be sent; the caller still gets its one answer, and a
            // silencing meant for this request must not silence the next one.
            plugin->needLoading = true;
            return NetError::layer(NetError::Kind::RequestMapping, 0, "The request could not be built",
                                   endpoint ? endpoint->baseURL : std::string());
        }
        auto entry = plugin->willSend(*endpoint);
        auto request = endpointWireRequest(*endpoint, std::move(*url));
        auto sent = std::make_shared<const Endpoint>(std::move(*endpoint));
        return Keelbase::RequestCore::Prepared{std::move(request),
                                               [plugin, sent, entry] { plugin->didReceive(*sent, entry); }};
    });
}

std::optional<Endpoint> buildSignedEndpoint(const EndpointCase& c, const std::string& baseURL, bool quiet) {
    Endpoint endpoint;
    endpoint.caseName = c.name;
    endpoint.baseURL = baseURL;
    endpoint.path = c.path;
    endpoint.method = c.method;
    endpoint.encoding = c.method == HTTPMethod::GET ? ParameterEncoding::Query : ParameterEncoding::JSONBody;
    endpoint.quiet = quiet;
    RequestParams params = c.params;
    if (c.mergesCaptcha) mergeCaptchaParams(params);
    auto manager = NetManager::sharedInstance();
    endpoint.params = signRequestParams(std::move(params));
    endpoint.headers = manager->getHeaderParams();
    return endpoint;
}

}  // namespace Tradehall
