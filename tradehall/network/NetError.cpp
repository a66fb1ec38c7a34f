#include "tradehall/network/NetError.hpp"

#include <utility>

namespace Tradehall {

NetError NetError::server(std::int64_t code, std::string message) {
    NetError error;
    error.kind = Kind::Server;
    error.domain = kServerDomain;
    error.code = code;
    error.message = std::move(message);
    return error;
}

NetError NetError::mapping(CustomNetworkError custom) {
    NetError error;
    error.kind = Kind::Mapping;
    error.message = rawValue(custom);
    error.custom = custom;
    return error;
}

NetError NetError::layer(Kind kind, std::int64_t code, std::string message, std::string failingURL) {
    NetError error;
    error.kind = kind;
    error.code = code;
    error.message = std::move(message);
    error.failingURL = std::move(failingURL);
    return error;
}

rx::Error makeError(NetError error) {
    const auto code = static_cast<int>(error.code);
    auto message = error.message;
    return rx::Error::wrapping(std::move(error), code, std::move(message));
}

rx::Error makeError(CustomNetworkError error) {
    return makeError(NetError::mapping(error));
}

const NetError* netError(const rx::Error& error) {
    return error.as<NetError>();
}

const CustomNetworkError* customError(const rx::Error& error) {
    const auto* net = netError(error);
    return net && net->custom ? &*net->custom : nullptr;
}

const NetError* serverError(const rx::Error& error) {
    const auto* net = netError(error);
    return net && net->kind == NetError::Kind::Server ? net : nullptr;
}

const NetError* requestLayerError(const rx::Error& error) {
    const auto* net = netError(error);
    if (!net) return nullptr;
    using K = NetError::Kind;
    return net->kind == K::Transport || net->kind == K::RequestMapping || net->kind == K::JSONDecoding ? net : nullptr;
}

}  // namespace Tradehall
