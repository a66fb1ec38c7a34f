/*
 * Reduces a request to its method, path and the name and form of each parameter, then lets the
 * declared table judge it; an empty result lets the request pass.
 */
#include "exchange-sim/core/ApiTableGate.hpp"

#include <vector>

#include "keelbase/api/ApiTable.hpp"

namespace ExchangeSim {

std::optional<Reply> ApiTableGate::check(Side side, const Request& request) {
    using Keelbase::ApiHost;
    static const std::vector<ApiHost> apiHosts = {ApiHost::App, ApiHost::Contract, ApiHost::Otc,
                                                  ApiHost::RedPacket, ApiHost::PayUrl};
    static const std::vector<ApiHost> contractHosts = {ApiHost::ContractSdk};
    std::vector<Keelbase::ApiSentParam> sent;
    // Parameters that are no object leave the list empty, but method and path are still checked.
    if (request.params.is_object()) {
        for (const auto& [key, value] : request.params.as_object()) {
            // Strings, nulls, arrays and objects all count as Text: {"a": true, "b": 5, "c": "5"}
            // gives Flag, Number, Text.
            const auto form = value.is_bool()     ? Keelbase::ApiForm::Flag
                              : value.is_number() ? Keelbase::ApiForm::Number
                                                  : Keelbase::ApiForm::Text;
            sent.push_back({std::string(key), form});
        }
    }
    const auto refusal =
        Keelbase::ApiTable::refusal(side == Side::Api ? apiHosts : contractHosts, request.method, request.path, sent);
    if (!refusal) return std::nullopt;
    return failure(std::string(kRefusedCode), "request not declared: " + *refusal);
}

}  // namespace ExchangeSim
