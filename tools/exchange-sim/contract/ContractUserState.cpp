#include "exchange-sim/contract/ContractUserState.hpp"

#include <chrono>

#include "exchange-sim/RequestSigning.hpp"
#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace ContractRequests {

std::int64_t id(const Request& request, std::string_view key) {
    const std::string value = requestParamText(request, key);
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18) return 0;
    return std::stoll(value);
}

std::string text(const Request& request, std::string_view key) {
    return requestParamText(request, key);
}

bool flag(const Request& request, std::string_view key) {
    const std::string value = requestParamText(request, key);
    return value == "true" || value == "1";
}

Reply refuse(std::string_view code, std::string msg) {
    return failure(std::string(code), std::move(msg));
}

}  // namespace ContractRequests

using Impl = ContractUserState::Impl;

Impl::Impl() {
    for (const auto& terms : ContractTerms::all()) prices[terms.id] = terms.startPrice;
}

std::int64_t Impl::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ContractMoney::Decimal Impl::priceOf(std::int64_t contractId) const {
    auto it = prices.find(contractId);
    return it == prices.end() ? Decimal() : it->second;
}

ContractUserState::ContractUserState(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::shared_ptr<ContractUserState> ContractUserState::install(Server& server, ContractApi& api) {
    auto impl = std::make_shared<Impl>();
    impl->weak = impl;
    impl->installAccounts(server, api);
    impl->installOrders(server, api);
    impl->installPositions(server, api);
    return std::make_shared<ContractUserState>(std::move(impl));
}

std::string ContractUserState::price(std::int64_t contractId) const {
    std::lock_guard lock(impl_->mutex);
    const auto* terms = ContractTerms::find(contractId);
    return terms ? terms->priceText(impl_->priceOf(contractId)) : std::string();
}

bool ContractUserState::setPrice(std::int64_t contractId, std::string_view price) {
    const auto value = ContractMoney::read(price);
    if (!value || value->sign() <= 0 || !ContractTerms::find(contractId)) return false;
    std::lock_guard lock(impl_->mutex);
    impl_->prices[contractId] = *value;
    impl_->priceMoved(contractId);
    return true;
}

std::string ContractUserState::balance(const std::string& token, const std::string& coin) const {
    std::lock_guard lock(impl_->mutex);
    const auto* user = impl_->findUser(token);
    return user ? ContractMoney::plain(impl_->balanceOf(*user, coin)) : "0";
}

std::string ContractUserState::available(const std::string& token, const std::string& coin) const {
    std::lock_guard lock(impl_->mutex);
    const auto* user = impl_->findUser(token);
    return user ? ContractMoney::plain(impl_->availableOf(token, *user, coin)) : "0";
}

bool ContractUserState::transfer(const std::string& token, const std::string& coin, std::string_view amount) {
    const auto value = ContractMoney::read(amount);
    if (!value || coin.empty()) return false;
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    if (value->sign() < 0 && value->negated() > impl_->availableOf(token, user, coin)) return false;
    impl_->credit(user, coin, *value, "transfer", "");
    return true;
}

std::size_t ContractUserState::openOrderCount(const std::string& token, std::int64_t contractId) const {
    std::lock_guard lock(impl_->mutex);
    std::size_t count = 0;
    for (const auto& order : impl_->book)
        if (order.token == token && (contractId <= 0 || order.contractId == contractId)) ++count;
    return count;
}

void ContractUserState::addPlanOrder(const std::string& token, std::int64_t contractId, const std::string& price) {
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    Impl::Order order;
    order.id = ++impl_->nextId;
    order.token = token;
    order.contractId = contractId;
    order.plan = true;
    order.type = Impl::kMarket;
    order.volume = ContractMoney::number("1");
    order.triggerPrice = ContractMoney::number(price);
    order.triggerAbove = order.triggerPrice > impl_->priceOf(contractId);
    order.expireTime = user.expireTime;
    order.lever = impl_->leverOf(user, contractId);
    order.ctime = order.mtime = Impl::nowMs();
    user.planOrders.push_back(std::move(order));
}

json::object ContractUserState::config(const std::string& token) const {
    std::lock_guard lock(impl_->mutex);
    const auto* user = impl_->findUser(token);
    return user ? impl_->configReply(*user, 0) : json::object{};
}

}  // namespace ExchangeSim
