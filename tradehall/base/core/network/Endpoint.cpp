#include "tradehall/base/core/network/Endpoint.hpp"

#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace Tradehall {

std::optional<std::string> Endpoint::url() const {
    return Keelbase::ApiRequest::address(baseURL, path);
}

EndpointCase declaredCase(std::string_view set, std::string name, const ApiValues& values, bool mergesCaptcha,
                          std::size_t variant) {
    RequestParams params = Keelbase::keyedParams(set, name, variant, values);
    return declaredCaseWithMap(set, std::move(name), std::move(params), mergesCaptcha, variant);
}

EndpointCase orderedCase(std::string_view set, std::string name, const ApiOrdered& values, bool mergesCaptcha,
                         std::size_t variant) {
    const auto* row = Keelbase::ApiTable::row(set, name, variant);
    // A case missing from the table is named by the keyed path's own fault.
    const ApiValues keyed = row ? Keelbase::inRowOrder(*row, values) : ApiValues{};
    return declaredCase(set, std::move(name), keyed, mergesCaptcha, variant);
}

EndpointCase declaredCaseWithMap(std::string_view set, std::string name, RequestParams params, bool mergesCaptcha,
                                 std::size_t variant) {
    EndpointCase c;
    // A case missing from the table goes nowhere: no path, and the shape test names it.
    if (const auto* row = Keelbase::ApiTable::row(set, name, variant)) {
        c.tableRow = row;
        c.path = row->path;
        c.method = row->method == Keelbase::ApiMethod::Get ? HTTPMethod::GET : HTTPMethod::POST;
        c.host = row->host;
    }
    c.name = std::move(name);
    c.params = std::move(params);
    c.mergesCaptcha = mergesCaptcha;
    return c;
}

std::string declaredHostAddress(Keelbase::ApiHost host) {
    auto doctor = EXNetworkDoctor::shared();
    switch (host) {
        case Keelbase::ApiHost::App:
            return doctor->appApihost;
        case Keelbase::ApiHost::Otc:
            return doctor->otcApi;
        case Keelbase::ApiHost::Contract:
            return doctor->contractApiV2;
        case Keelbase::ApiHost::RedPacket:
            return doctor->redpackApi;
        case Keelbase::ApiHost::PayUrl:
        case Keelbase::ApiHost::ContractSdk:
        case Keelbase::ApiHost::Line:
        case Keelbase::ApiHost::Web:
            break;
    }
    return {};
}

}  // namespace Tradehall
