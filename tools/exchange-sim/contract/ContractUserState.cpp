#include "exchange-sim/contract/ContractUserState.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

std::string userStateText(const Request& request, std::string_view key) {
    if (!request.params.is_object()) return {};
    const auto* value = request.params.as_object().if_contains(key);
    if (!value) return {};
    if (value->is_string()) return std::string(value->as_string());
    if (value->is_int64()) return std::to_string(value->as_int64());
    if (value->is_uint64()) return std::to_string(value->as_uint64());
    if (value->is_double()) return std::to_string(value->as_double());
    if (value->is_bool()) return value->as_bool() ? "true" : "false";
    return {};
}

std::int64_t userStateId(const Request& request, std::string_view key) {
    const std::string text = userStateText(request, key);
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (...) {
        return 0;
    }
}

double userStateNumber(const std::string& text) {
    try {
        return text.empty() ? 0 : std::stod(text);
    } catch (...) {
        return 0;
    }
}

std::string userStateFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string userStateNow() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

const ContractPublicEndpoints::Contract* userStateContract(std::int64_t id) {
    for (const auto& contract : ContractPublicEndpoints::contracts())
        if (contract.id == id) return &contract;
    return nullptr;
}

json::array userStateList(const std::vector<json::object>& items, std::int64_t contractId) {
    json::array list;
    for (const auto& item : items) {
        const auto* id = item.if_contains("contractId");
        if (contractId <= 0 || (id && id->is_int64() && id->as_int64() == contractId)) list.push_back(item);
    }
    return list;
}

}  // namespace

ContractUserState::User& ContractUserState::user(const std::string& token) {
    auto [it, added] = users_.try_emplace(token);
    if (added) {
        it->second.config = json::object{{"openContract", "0"}, {"positionModel", "1"}, {"coUnit", "1"},
                                         {"priceBasis", "0"},   {"expireTime", "7"},    {"pcSecondConfirm", "1"}};
        it->second.balances = {{"USDT", 10'000.0}, {"BTC", 1.0}};
    }
    return it->second;
}

json::object ContractUserState::config(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = users_.find(token);
    return it == users_.end() ? json::object{} : it->second.config;
}

std::size_t ContractUserState::openOrderCount(const std::string& token, std::int64_t contractId) const {
    std::lock_guard lock(mutex_);
    auto it = users_.find(token);
    return it == users_.end() ? 0 : userStateList(it->second.openOrders, contractId).size();
}

void ContractUserState::addPlanOrder(const std::string& token, std::int64_t contractId, const std::string& price) {
    std::lock_guard lock(mutex_);
    user(token).planOrders.push_back(json::object{{"id", ++nextId_},
                                                  {"contractId", contractId},
                                                  {"triggerPrice", price},
                                                  {"status", 0},
                                                  {"memo", 0},
                                                  {"avgPrice", ""}});
}

json::object ContractUserState::assets(User& user) const {
    json::array accounts;
    for (const auto& [coin, total] : user.balances) {
        double locked = 0;
        for (const auto& position : user.positions)
            if (position.at("marginCoin").as_string() == coin)
                locked += userStateNumber(std::string(position.at("holdAmount").as_string()));
        accounts.push_back(json::object{{"symbol", coin},
                                        {"originalCoin", coin},
                                        {"totalAmount", userStateFixed(total, 4)},
                                        {"canUseAmount", userStateFixed(total - locked, 4)},
                                        {"unRealizedAmount", "0"}});
    }
    json::array positions;
    for (const auto& position : user.positions) positions.push_back(position);
    return json::object{{"accountList", std::move(accounts)},
                        {"positionList", std::move(positions)},
                        {"assetUiUrl", "https://contract.invalid/profit"}};
}

void ContractUserState::fill(User& user, json::object order, double price) {
    const std::int64_t contractId = order.at("contractId").as_int64();
    const auto* contract = userStateContract(contractId);
    const std::string side(order.at("side").as_string());
    const double volume = userStateNumber(std::string(order.at("volume").as_string()));
    order["status"] = 2;
    order["avgPrice"] = userStateFixed(price, 4);
    order["dealVolume"] = order.at("volume");
    user.fills.push_back(json::object{{"orderId", order.at("id")},
                                      {"contractId", contractId},
                                      {"id", std::to_string(++nextId_)},
                                      {"price", userStateFixed(price, 1)},
                                      {"volume", order.at("volume")},
                                      {"fee", userStateFixed(price * volume * 0.001 * 0.0005, 6)},
                                      {"feeCoin", contract->marginCoin},
                                      {"feeCoinPrecision", 6},
                                      {"side", side},
                                      {"ctime", userStateNow()}});
    // One position per contract and side.
    const std::string positionSide = side == "BUY" ? "BUY" : "SELL";
    auto position = std::find_if(user.positions.begin(), user.positions.end(), [&](const json::object& p) {
        return p.at("contractId").as_int64() == contractId && p.at("side").as_string() == positionSide;
    });
    const std::string leverage = user.leverage.contains(contractId) ? user.leverage[contractId] : "20";
    const double margin = price * volume * 0.001 / std::max(1.0, userStateNumber(leverage));
    if (position == user.positions.end()) {
        user.positions.push_back(
            json::object{{"id", ++nextId_},
                         {"instrument_id", contractId},
                         {"contractId", contractId},
                         {"side", positionSide},
                         {"positionVolume", userStateFixed(volume, 0)},
                         {"openAvgPrice", userStateFixed(price, 1)},
                         {"leverageLevel", leverage},
                         {"marginCoin", contract->marginCoin},
                         {"holdAmount", userStateFixed(margin, 4)},
                         {"positionType", user.marginModel.contains(contractId) ? user.marginModel[contractId] : "1"}});
    } else {
        auto& p = *position;
        const double held = userStateNumber(std::string(p.at("positionVolume").as_string()));
        const double average = userStateNumber(std::string(p.at("openAvgPrice").as_string()));
        p["openAvgPrice"] = userStateFixed((average * held + price * volume) / (held + volume), 1);
        p["positionVolume"] = userStateFixed(held + volume, 0);
        p["holdAmount"] = userStateFixed(userStateNumber(std::string(p.at("holdAmount").as_string())) + margin, 4);
    }
    user.records.push_back(json::object{{"ctime", userStateNow()},
                                        {"type", "fee"},
                                        {"amount", user.fills.back().at("fee")},
                                        {"contractName", contract->symbol}});
    user.finishedOrders.push_back(std::move(order));
}

std::shared_ptr<ContractUserState> ContractUserState::install(Server& server, ContractApi& api) {
    std::shared_ptr<ContractUserState> state(new ContractUserState);
    std::weak_ptr<ContractUserState> weak = state;
    // Runs `body` on the caller's user under the lock.
    auto on = [weak](auto body) {
        return [weak, body](const Request& request) {
            auto self = weak.lock();
            if (!self) return failure("500", "server stopping", 500);
            std::lock_guard lock(self->mutex_);
            return body(*self, self->user(request.header("exchange-token")), request);
        };
    };
    auto add = [&](const char* path, auto body) { api.add(server, path, on(body), true); };

    add("user/get_user_config", [](ContractUserState&, User& user, const Request& request) {
        json::object config = user.config;
        config["contractId"] = userStateId(request, "contractId");
        // The mode is locked while anything is held or resting.
        config["positionModelCanSwitch"] = user.positions.empty() && user.openOrders.empty() ? "1" : "0";
        return success(std::move(config));
    });
    add("user/create_co_id", [](ContractUserState&, User& user, const Request&) {
        user.config["openContract"] = "1";
        return success();
    });
    add("user/edit_user_page_config", [](ContractUserState&, User& user, const Request& request) {
        // Only what was sent changes.
        for (const char* key : {"positionModel", "coUnit", "expireTime", "priceBasis", "pcSecondConfirm"})
            if (request.params.as_object().contains(key)) user.config[key] = userStateText(request, key);
        return success();
    });
    add("user/margin_model_edit", [](ContractUserState&, User& user, const Request& request) {
        user.marginModel[userStateId(request, "contractId")] = userStateText(request, "marginModel");
        return success();
    });
    add("user/level_edit", [](ContractUserState&, User& user, const Request& request) {
        const std::string level = userStateText(request, "nowLevel");
        if (userStateNumber(level) < 1 || userStateNumber(level) > 125) return failure("1010", "Leverage out of range");
        user.leverage[userStateId(request, "contractId")] = level;
        return success();
    });
    auto assets = [](ContractUserState& self, User& user, const Request&) { return success(self.assets(user)); };
    add("position/get_assets_list", assets);
    add("/position/close_or_open_position", assets);
    add("position/change_position_margin", [](ContractUserState&, User& user, const Request& request) {
        const std::int64_t positionId = userStateId(request, "positionId");
        for (auto& position : user.positions) {
            if (position.at("id").as_int64() != positionId) continue;
            const double change = userStateNumber(userStateText(request, "amount"));
            const double held = userStateNumber(std::string(position.at("holdAmount").as_string()));
            const double next = userStateText(request, "type") == "2" ? held - change : held + change;
            if (next <= 0) return failure("1011", "Margin too low");
            position["holdAmount"] = userStateFixed(next, 4);
            return success();
        }
        return failure("1012", "No such position");
    });
    add("record/get_transaction_list", [](ContractUserState&, User& user, const Request&) {
        json::array list;
        for (auto it = user.records.rbegin(); it != user.records.rend(); ++it) list.push_back(*it);
        return success(json::object{{"transList", std::move(list)}});
    });

    add("order/order_create", [](ContractUserState& self, User& user, const Request& request) {
        const std::int64_t contractId = userStateId(request, "contractId");
        const auto* contract = userStateContract(contractId);
        if (!contract) return failure("1001", "No such contract");
        if (user.config.at("openContract").as_string() != "1") return failure("10065", "Open a contract account first");
        const double volume = userStateNumber(userStateText(request, "volume"));
        if (volume <= 0) return failure("1013", "Volume too small");
        json::object order{{"id", ++self.nextId_},
                           {"contractId", contractId},
                           {"side", userStateText(request, "side")},
                           {"open", userStateText(request, "open")},
                           {"type", userStateText(request, "type")},
                           {"price", userStateText(request, "price")},
                           {"volume", userStateText(request, "volume")},
                           {"status", 0},
                           {"memo", 0},
                           {"avgPrice", ""},
                           {"ctime", userStateNow()}};
        // Type 1 is a limit order and rests; anything else fills at the contract's price.
        if (userStateText(request, "type") == "1") {
            user.openOrders.push_back(std::move(order));
        } else {
            self.fill(user, std::move(order), contract->startPrice);
        }
        return success();
    });
    add("order/order_cancel", [](ContractUserState&, User& user, const Request& request) {
        const std::int64_t orderId = userStateId(request, "orderId");
        auto& list = userStateText(request, "isConditionOrder") == "true" ? user.planOrders : user.openOrders;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const json::object& order) { return order.at("id").as_int64() == orderId; });
        if (it == list.end()) return failure("1014", "No such order");
        json::object order = std::move(*it);
        list.erase(it);
        order["status"] = 4;
        user.finishedOrders.push_back(std::move(order));
        return success();
    });
    auto orders = [](std::vector<json::object> User::*list, bool trigger) {
        return [list, trigger](ContractUserState&, User& user, const Request& request) {
            auto items = userStateList(user.*list, userStateId(request, "contractId"));
            const auto count = items.size();
            json::object reply{{"count", count}};
            reply[trigger ? "trigOrderList" : "orderList"] = std::move(items);
            reply[trigger ? "orderList" : "trigOrderList"] = json::array{};
            return success(std::move(reply));
        };
    };
    add("order/current_order_list", orders(&User::openOrders, false));
    add("order/history_order_list", orders(&User::finishedOrders, false));
    add("order/trigger_order_list", orders(&User::planOrders, true));
    add("order/history_trigger_order_list", orders(&User::finishedOrders, true));
    add("order/get_trade_info", [](ContractUserState&, User& user, const Request& request) {
        const std::int64_t orderId = userStateId(request, "orderId");
        json::array list;
        for (const auto& fill : user.fills)
            if (fill.at("orderId").as_int64() == orderId) list.push_back(fill);
        return success(json::object{{"tradeList", std::move(list)}});
    });
    add("position/history_position_list", [](ContractUserState&, User& user, const Request& request) {
        return success(
            json::object{{"positionList", userStateList(user.closedPositions, userStateId(request, "contractId"))}});
    });
    // Take-profit and stop-loss orders: each is refused on its own when its
    // trigger price is not positive.
    add("order/condition_create", [](ContractUserState& self, User& user, const Request& request) {
        boost::system::error_code ec;
        auto list = json::parse(userStateText(request, "orderListStr"), ec);
        if (ec || !list.is_array()) return failure("1015", "Bad order list");
        json::array replies;
        for (const auto& entry : list.as_array()) {
            const auto* order = entry.if_object();
            const auto* trigger = order ? order->if_contains("triggerPrice") : nullptr;
            const double price =
                trigger && trigger->is_string() ? userStateNumber(std::string(trigger->as_string())) : 0;
            if (price <= 0) {
                replies.push_back(json::object{{"code", "1020"}, {"msg", "Trigger price invalid"}, {"succ", false}});
                continue;
            }
            json::object stop = *order;
            stop["id"] = ++self.nextId_;
            stop["contractId"] = userStateId(request, "contractId");
            stop["side"] = userStateText(request, "side");
            user.stopOrders.push_back(std::move(stop));
            replies.push_back(json::object{{"code", "0"}, {"succ", true}});
        }
        return success(json::object{{"respList", std::move(replies)}});
    });
    add("order/take_profit_stop_loss", [](ContractUserState&, User& user, const Request& request) {
        json::array takeProfit, stopLoss;
        for (const auto& stop : userStateList(user.stopOrders, userStateId(request, "contractId"))) {
            const auto* type = stop.as_object().if_contains("type");
            (type && type->is_string() && type->as_string() == "STOP_LOSS" ? stopLoss : takeProfit).push_back(stop);
        }
        return success(json::object{{"takeProfitList", std::move(takeProfit)}, {"stopLossList", std::move(stopLoss)}});
    });
    add("order/order_tpsl_cancel", [](ContractUserState&, User& user, const Request& request) {
        const std::string ids = "," + userStateText(request, "orderIds") + ",";
        std::erase_if(user.stopOrders, [&](const json::object& stop) {
            return ids.find("," + std::to_string(stop.at("id").as_int64()) + ",") != std::string::npos;
        });
        return success();
    });
    return state;
}

}  // namespace ExchangeSim
