#include "tradehall/network/NetWorkService.hpp"

#include "platform/core/Log.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/NetError.hpp"

namespace Tradehall {

struct RequestSender::Impl {
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
};

namespace {

const char* methodText(HTTPMethod method) {
    return method == HTTPMethod::GET ? "GET" : "POST";
}

platform::HTTPRequest makeRequest(const Endpoint& endpoint, const std::string& url) {
    platform::HTTPRequest request;
    if (endpoint.method == HTTPMethod::GET) {
        std::vector<std::pair<std::string, std::string>> query;
        if (endpoint.encoding == ParameterEncoding::Query) {
            for (const auto& [key, value] : endpoint.params) query.emplace_back(key, value.toText());
        }
        request = platform::HTTPRequest::get(url, query);
    } else if (endpoint.encoding == ParameterEncoding::JSONBody) {
        request = platform::HTTPRequest::postJSON(url, platform::Value(endpoint.params));
    } else {
        request.method = "POST";
        request.url = url;
    }
    for (const auto& [name, value] : endpoint.headers) request.setHeader(name, value);
    return request;
}

// One request in flight: its plugin entry and its task, ended exactly once.
struct InFlight {
    std::shared_ptr<platform::HTTPTask> task;
    std::shared_ptr<LoadingStatusModel> entry;
    bool ended = false;
};

}  // namespace

std::shared_ptr<RequestSender> RequestSender::create(std::shared_ptr<EXLoadingPlugin> plugin) {
    return std::make_shared<RequestSender>(std::make_shared<Impl>(), std::move(plugin));
}

RequestSender::~RequestSender() = default;

rx::Single<NetResponse> RequestSender::send(std::function<std::optional<Endpoint>()> build) {
    auto impl = impl_;
    auto plugin = plugin_;
    return rx::Single<NetResponse>::create([impl, plugin, build](const rx::SingleObserver<NetResponse>& observer) {
        auto endpoint = build();
        std::optional<std::string> url = endpoint ? endpoint->url() : std::nullopt;
        if (!endpoint || !url) {
            // Nothing can be sent; the caller still gets its one answer, and a
            // silencing meant for this request must not silence the next one.
            plugin->needLoading = true;
            observer.onFailure(
                makeError(NetError::layer(NetError::Kind::RequestMapping, 0, "The request could not be built",
                                          endpoint ? endpoint->baseURL : std::string())));
            return rx::Disposable();
        }
        auto flight = std::make_shared<InFlight>();
        flight->entry = plugin->willSend(*endpoint);
        const std::string loggedURL = loggableURL(*url);
        platform::log(platform::LogLevel::Debug,
                      std::string("request ") + methodText(endpoint->method) + " " + loggedURL);
        auto shared = std::make_shared<const Endpoint>(std::move(*endpoint));
        const std::string sentURL = *url;
        flight->task = impl->client->send(makeRequest(*shared, sentURL), [flight, plugin, shared, sentURL, loggedURL,
                                                                          observer](const platform::HTTPResult& r) {
            if (flight->ended) return;
            flight->ended = true;
            plugin->didReceive(*shared, flight->entry);
            if (r.response) {
                platform::log(platform::LogLevel::Debug,
                              "reply " + std::to_string(r.response->statusCode) + " " + loggedURL);
                observer.onSuccess(
                    NetResponse{r.response->statusCode, r.response->body, sentURL, methodText(shared->method)});
                return;
            }
            const auto& error = *r.error;
            platform::log(platform::LogLevel::Debug, "failure " + std::to_string(error.code) + " " + loggedURL);
            observer.onFailure(
                makeError(NetError::layer(NetError::Kind::Transport, error.code, error.message, sentURL)));
        });
        return rx::Disposable::create([flight, plugin, shared] {
            if (flight->ended) return;
            flight->ended = true;
            flight->task->cancel();
            // A cancelled request ends for the plugin too, so its overlay entry goes.
            plugin->didReceive(*shared, flight->entry);
        });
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
