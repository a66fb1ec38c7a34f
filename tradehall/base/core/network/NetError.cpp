#include "tradehall/base/core/network/NetError.hpp"

namespace Tradehall {

rx::Error makeError(const NetError& error) {
    return error.wrapped();
}

rx::Error makeError(CustomNetworkError error) {
    return NetError::mapping(error).wrapped();
}

const NetError* netError(const rx::Error& error) {
    return NetError::from(error);
}

std::optional<CustomNetworkError> customError(const rx::Error& error) {
    const auto* net = netError(error);
    if (!net || !net->custom) return std::nullopt;
    return customNetworkErrorFromRaw(net->custom->raw);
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
