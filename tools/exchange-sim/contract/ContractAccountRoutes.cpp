// The requests of the margin accounts and the user's configuration, mapped
// onto the contract exchange's rules.

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using ContractMoney::Decimal;
using ContractMoney::kStep;
namespace req = ContractRequests;

namespace {

bool accountsOneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* option) { return value == option; });
}

}  // namespace

void Impl::installAccounts(Server& server, ContractApi& api) {
    add(server, api, "user/get_user_config", [](Impl& self, const std::string&, User& user, const Request& request) {
        const std::int64_t contractId = req::id(request, "contractId");
        if (auto refusal = req::unknownContract(contractId)) return *refusal;
        return success(self.configReply(user, contractId));
    });
    // Opening is idempotent: a second request finds the account open.
    add(server, api, "user/create_co_id", [](Impl&, const std::string&, User& user, const Request&) {
        // Only a verified user outside the limited regions may open one.
        if (user.authLevel != "1" || user.futuresLocalLimit == "1")
            return req::refuse(kNoAccountCode, "Identity verification or region does not allow contract trading");
        user.opened = true;
        return success(json::object{{"openContract", "1"}});
    });
    add(server, api, "user/edit_user_page_config",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            struct Setting {
                const char* key;
                std::string User::*field;
                std::initializer_list<const char*> allowed;
            };
            const Setting settings[] = {{"positionModel", &User::positionModel, {"1", "2"}},
                                        {"coUnit", &User::coUnit, {"1", "2"}},
                                        {"expireTime", &User::expireTime, {"1", "7", "14", "30"}},
                                        {"priceBasis", &User::priceBasis, {"0", "1"}},
                                        {"pcSecondConfirm", &User::pcSecondConfirm, {"0", "1"}}};
            // Every value is checked before any is taken: a refusal changes nothing.
            const auto& params = request.params.as_object();
            for (const auto& setting : settings) {
                if (!params.contains(setting.key)) continue;
                if (!accountsOneOf(req::text(request, setting.key), setting.allowed))
                    return req::refuse(kBadNumberCode, std::string("Invalid ") + setting.key);
            }
            if (params.contains("positionModel") && req::text(request, "positionModel") != user.positionModel &&
                self.configReply(user, 0).at("positionModelCanSwitch").as_string() != "1")
                return req::refuse(kModeLockedCode,
                                   "Close positions and cancel orders before changing the position mode");
            (void)token;
            for (const auto& setting : settings)
                if (params.contains(setting.key)) user.*setting.field = req::text(request, setting.key);
            return success();
        });
    add(server, api, "user/margin_model_edit", [](Impl& self, const std::string&, User& user, const Request& request) {
        const std::int64_t contractId = req::id(request, "contractId");
        if (!ContractTerms::find(contractId)) return req::refuse(kUnknownContractCode, "No such contract");
        const std::string mode = req::text(request, "marginModel");
        if (mode != "1" && mode != "2") return req::refuse(kBadNumberCode, "Invalid margin mode");
        if (std::stoi(mode) != self.marginModeOf(user, contractId) &&
            self.configReply(user, contractId).at("marginModelCanSwitch").as_string() != "1")
            return req::refuse(kModeLockedCode, "Close positions and cancel orders before changing the margin mode");
        user.marginMode[contractId] = std::stoi(mode);
        return success();
    });
    add(server, api, "user/level_edit", [](Impl& self, const std::string& token, User& user, const Request& request) {
        const std::int64_t contractId = req::id(request, "contractId");
        const auto* terms = ContractTerms::find(contractId);
        if (!terms) return req::refuse(kUnknownContractCode, "No such contract");
        const std::string text = req::text(request, "nowLevel");
        const bool whole =
            !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
        const int lever = whole ? std::stoi(text) : 0;
        if (!terms->ceiling(lever)) return req::refuse(kLeverageCode, "Leverage out of range");
        // What the contract holds and has resting must fit the leverage's step,
        // and the margin the new leverage asks of positions must be there.
        const Decimal price = self.priceOf(contractId);
        Decimal held, extra;
        for (const auto& position : user.positions) {
            if (position.contractId != contractId) continue;
            const Decimal value = terms->value(position.volume, position.avgPrice);
            held = held.add(terms->value(position.volume, price));
            extra = extra.add(value.divide(Decimal::fromInt64(lever), ContractMoney::kStep).subtract(position.margin));
        }
        for (const auto& order : self.book)
            if (order.token == token && order.contractId == contractId && order.open) {
                const Decimal value = terms->value(order.volume.subtract(order.dealVolume), order.price);
                held = held.add(value);
                extra = extra.add(value.divide(Decimal::fromInt64(lever), ContractMoney::kStep).subtract(order.frozen));
            }
        if (held > *terms->ceiling(lever))
            return req::refuse(kLeverageCode, "The position is too large for this leverage");
        if (extra > self.availableOf(token, user, terms->marginCoin))
            return req::refuse(kInsufficientCode, "Insufficient balance for this leverage");
        user.lever[contractId] = lever;
        for (auto& position : user.positions)
            if (position.contractId == contractId) {
                position.lever = lever;
                position.margin = terms->value(position.volume, position.avgPrice)
                                      .divide(Decimal::fromInt64(lever), ContractMoney::kStep);
            }
        for (auto& order : self.book)
            if (order.token == token && order.contractId == contractId && order.open) {
                order.lever = lever;
                order.frozen = terms->value(order.volume.subtract(order.dealVolume), order.price)
                                   .divide(Decimal::fromInt64(lever), ContractMoney::kStep);
            }
        return success();
    });
    auto assets = [](Impl& self, const std::string& token, User& user, const Request& request) {
        return success(
            self.assetsReply(token, user, req::text(request, "marginCoin"), req::text(request, "onlyAccount") == "1"));
    };
    add(server, api, "position/get_assets_list", assets);
    add(server, api, "/position/close_or_open_position", assets);
    // The journal, newest first, of one contract ("symbol") or all, of one type or all, by page.
    add(server, api, "record/get_transaction_list", [](Impl&, const std::string&, User& user, const Request& request) {
        const std::string symbol = req::text(request, "symbol");
        const std::string type = req::text(request, "type");
        const auto page = req::page(request);
        json::array list;
        std::int64_t index = 0;
        for (auto it = user.records.rbegin(); it != user.records.rend(); ++it) {
            if ((!symbol.empty() && it->contractName != symbol) || (!type.empty() && it->type != type)) continue;
            if (!page.holds(index++)) continue;
            list.push_back(json::object{{"ctime", std::to_string(it->ctime)},
                                        {"timeLong", std::to_string(it->ctime)},
                                        {"type", it->type},
                                        {"amount", ContractMoney::plain(it->amount)},
                                        {"symbol", it->coin},
                                        {"contractName", it->contractName}});
        }
        return success(json::object{{"transList", std::move(list)}});
    });
}

}  // namespace ExchangeSim
