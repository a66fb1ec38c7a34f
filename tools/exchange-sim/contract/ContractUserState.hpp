#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ContractApi;
class ContractMarketData;

// The contract side of each logged-in user, keyed by token: the account and
// its configuration, balances, positions, open and finished orders with their
// fills, and plan orders. A limit order rests until cancelled; a market order
// fills at once at the contract's price and opens or adds to a position.
class ContractUserState : public std::enable_shared_from_this<ContractUserState> {
public:
    static std::shared_ptr<ContractUserState> install(Server& server, ContractApi& api);

    // Test hooks: a user's open orders of a contract, and a plan order placed
    // as the server's own.
    std::size_t openOrderCount(const std::string& token, std::int64_t contractId) const;
    void addPlanOrder(const std::string& token, std::int64_t contractId, const std::string& price);
    // A user's configuration as the server keeps it.
    boost::json::object config(const std::string& token) const;

private:
    struct User {
        boost::json::object config;
        std::map<std::int64_t, std::string> marginModel;
        std::map<std::int64_t, std::string> leverage;
        std::map<std::string, double> balances;
        std::vector<boost::json::object> positions;
        std::vector<boost::json::object> closedPositions;
        std::vector<boost::json::object> openOrders;
        std::vector<boost::json::object> finishedOrders;
        std::vector<boost::json::object> planOrders;
        std::vector<boost::json::object> fills;
        std::vector<boost::json::object> stopOrders;
        std::vector<boost::json::object> records;
    };
    User& user(const std::string& token);
    boost::json::object assets(User& user) const;
    void fill(User& user, boost::json::object order, double price);

    mutable std::mutex mutex_;
    std::map<std::string, User> users_;
    std::int64_t nextId_ = 1000;
};

}  // namespace ExchangeSim
