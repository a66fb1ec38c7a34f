// Margin accounts, the account's opening and the user's configuration:
// leverage and margin mode per contract, position mode, units and defaults.

#include <algorithm>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using ContractMoney::Decimal;
namespace req = ContractRequests;

namespace {

constexpr int kDefaultLever = 20;

bool accountsOneOf(const std::string& value, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* option) { return value == option; });
}

}  // namespace

Impl::User& Impl::user(const std::string& token) {
    auto [it, added] = users.try_emplace(token);
    if (added) {
        it->second.token = token;
        for (const auto& [coin, amount] : {std::pair{"USDT", kStartingUsdt}, std::pair{"BTC", kStartingBtc}}) {
            (void)ledger->transfer(ledger->house(HouseAccount::deposits, coin),
                                   ledger->account(token, AccountKind::contract, coin), ContractMoney::number(amount));
        }
    }
    return it->second;
}

const Impl::User* Impl::findUser(const std::string& token) const {
    auto it = users.find(token);
    return it == users.end() ? nullptr : &it->second;
}

int Impl::leverOf(const User& user, std::int64_t contractId) const {
    auto it = user.lever.find(contractId);
    return it == user.lever.end() ? kDefaultLever : it->second;
}

int Impl::marginModeOf(const User& user, std::int64_t contractId) const {
    auto it = user.marginMode.find(contractId);
    return it == user.marginMode.end() ? kCross : it->second;
}

Ledger::AccountId Impl::accountOf(const User& user, const std::string& coin) const {
    return ledger->account(user.token, AccountKind::contract, coin);
}

Decimal Impl::balanceOf(const User& user, const std::string& coin) const {
    const auto id = ledger->find(user.token, AccountKind::contract, coin);
    return id ? ledger->balance(*id).total() : Decimal();
}

Decimal Impl::lockedOf(const std::string& token, const User& user, const std::string& coin) const {
    Decimal locked;
    for (const auto& position : user.positions)
        if (ContractTerms::find(position.contractId)->marginCoin == coin) locked = locked.add(position.margin);
    for (const auto& order : book)
        if (order.token == token && ContractTerms::find(order.contractId)->marginCoin == coin)
            locked = locked.add(order.frozen);
    return locked;
}

Decimal Impl::unrealizedOf(const User& user, const std::string& coin) const {
    Decimal total;
    for (const auto& position : user.positions) {
        const auto& terms = *ContractTerms::find(position.contractId);
        if (terms.marginCoin != coin) continue;
        total = total.add(terms.profit(position.isLong, position.volume, position.avgPrice, priceOf(terms.id)));
    }
    return total;
}

Decimal Impl::availableOf(const std::string& token, const User& user, const std::string& coin) const {
    // Losses of cross positions come out of what is free; profits stay until realised.
    Decimal crossLoss;
    for (const auto& position : user.positions) {
        const auto& terms = *ContractTerms::find(position.contractId);
        if (terms.marginCoin != coin || position.positionType != kCross) continue;
        const Decimal gain = terms.profit(position.isLong, position.volume, position.avgPrice, priceOf(terms.id));
        if (gain.sign() < 0) crossLoss = crossLoss.add(gain);
    }
    const Decimal free = balanceOf(user, coin).subtract(lockedOf(token, user, coin)).add(crossLoss);
    return free.sign() < 0 ? Decimal() : free;
}

void Impl::credit(User& user, const std::string& coin, const Decimal& amount, const char* type,
                  const std::string& contractName) {
    const std::string_view kind = type;
    const HouseAccount role = kind == kOpenFeeRecord || kind == kCloseFeeRecord ? HouseAccount::fees
                              : kind == kTransferInRecord                       ? HouseAccount::deposits
                              : kind == kTransferOutRecord                      ? HouseAccount::withdrawals
                                                                                : HouseAccount::market;
    const auto account = accountOf(user, coin);
    const auto counterpart = ledger->house(role, coin);
    using Part = Ledger::Part;
    Decimal moved = amount;
    const Decimal held = ledger->balance(account).available;
    if (amount.sign() >= 0) {
        (void)ledger->transfer(counterpart, account, amount);
    } else if (amount.negated() <= held) {
        (void)ledger->transfer(account, counterpart, amount.negated());
    } else {
        // The account pays what it holds; the rest of the loss is the exchange's.
        moved = held.negated();
        (void)ledger->apply({{account, Part::available, held.negated()},
                             {ledger->house(HouseAccount::insurance, coin), Part::available, amount.add(held)},
                             {counterpart, Part::available, amount.negated()}});
    }
    user.records.push_back({nowMs(), type, moved, coin, contractName});
}

json::object Impl::configReply(const User& user, std::int64_t contractId) const {
    bool busy = !user.positions.empty();
    bool contractBusy = false;
    for (const auto& position : user.positions) contractBusy |= position.contractId == contractId;
    for (const auto& order : book) {
        if (&users.at(order.token) != &user) continue;
        busy = true;
        contractBusy |= order.contractId == contractId;
    }
    const auto* terms = ContractTerms::find(contractId);
    const int maxLever = terms ? terms->maxLever() : ContractTerms::all().front().maxLever();
    json::object ceilings, valueCeilings;
    if (terms) {
        const Decimal price = priceOf(contractId);
        for (const auto& tier : terms->tiers) {
            const std::string lever = std::to_string(tier.maxLever);
            // The most coin (or, for the coin-margined contract, value) the leverage may hold.
            const Decimal coin =
                terms->inverse
                    ? tier.maxValue
                    : tier.maxValue.divide(price, Keelbase::DecimalRounding{0, Keelbase::RoundingMode::Down});
            ceilings[lever] = std::stoll(ContractMoney::plain(coin));
            valueCeilings[lever] = std::stoll(ContractMoney::plain(tier.maxValue));
        }
    }
    std::string base = terms ? terms->symbol.substr(0, terms->symbol.find('-')) : "BTC";
    return json::object{{"contractId", contractId},
                        {"marginModel", marginModeOf(user, contractId)},
                        {"openContract", user.opened ? "1" : "0"},
                        {"marginModelCanSwitch", contractBusy ? "0" : "1"},
                        {"nowLevel", std::to_string(leverOf(user, contractId))},
                        {"minLevel", std::to_string(ContractTerms::kMinLever)},
                        {"maxLevel", std::to_string(maxLever)},
                        {"levelCanSwitch", "1"},
                        {"positionModel", user.positionModel},
                        // The mode is locked while anything is held or resting.
                        {"positionModelCanSwitch", busy ? "0" : "1"},
                        {"coUnit", user.coUnit},
                        {"currentTimeMillis", std::to_string(nowMs())},
                        {"userMaxLevel", std::to_string(maxLever)},
                        {"multiplierCoin", terms && terms->inverse ? "USD" : base},
                        {"leverCeiling", std::move(ceilings)},
                        {"leverOriginCeiling", std::move(valueCeilings)},
                        {"futuresLocalLimit", user.futuresLocalLimit},
                        {"authLevel", user.authLevel},
                        {"brokerType", "1"},
                        {"forceKycOpen", "0"},
                        {"limitDomesticUserTrade", "0"},
                        {"couponTag", "1"},
                        {"expireTime", user.expireTime},
                        {"priceBasis", user.priceBasis},
                        {"pcSecondConfirm", user.pcSecondConfirm}};
}

json::object Impl::assetsReply(const std::string& token, const User& user, const std::string& coin,
                               bool onlyAccount) const {
    json::array accounts;
    for (const auto& [key, held] : ledger->accountsOf(user.token, AccountKind::contract)) {
        const auto& symbol = key.coin;
        const Decimal balance = held.total();
        if (!coin.empty() && symbol != coin) continue;
        const int decimals = symbol == "USDT" ? 4 : 8;
        const Decimal unrealized = unrealizedOf(user, symbol);
        accounts.push_back(
            json::object{{"symbol", symbol},
                         {"originalCoin", symbol},
                         {"totalAmount", ContractMoney::fixed(balance.add(unrealized), decimals)},
                         {"canUseAmount", ContractMoney::fixed(availableOf(token, user, symbol), decimals)},
                         {"lockAmount", ContractMoney::fixed(lockedOf(token, user, symbol), decimals)},
                         {"unRealizedAmount", ContractMoney::fixed(unrealized, decimals)}});
    }
    json::array positions;
    if (!onlyAccount)
        for (const auto& position : user.positions)
            if (coin.empty() || ContractTerms::find(position.contractId)->marginCoin == coin)
                positions.push_back(positionReply(token, user, position));
    return json::object{{"accountList", std::move(accounts)},
                        {"positionList", std::move(positions)},
                        {"assetUiUrl", "https://contract.invalid/profit"}};
}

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
