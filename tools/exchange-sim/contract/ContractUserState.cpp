/*
 * Keeps the contract accounts, orders and prices of the simulated exchange behind one mutex and
 * offers them to tests, to the control endpoint and, as ContractBalances, to other parts of the
 * program. Methods that take a session first resolve it to its owner through ownerOf, then lock
 * and work on Impl. Once follow is called, each step of the stream's walks sets the prices here
 * and settles funding when a period has ended, while resting orders are laid back onto the
 * stream's book. Callbacks hold weak pointers, so they do nothing once their target is gone.
 */
#include "exchange-sim/contract/ContractUserState.hpp"

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <map>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace ContractRequests {

std::int64_t id(const Request& request, std::string_view key) {
    const std::string value = requestParamText(request, key);
    // Zero stands for a missing or malformed id alike, so "-5" and "12a" both give 0. Eighteen
    // digits always fit 64 bits, which keeps std::stoll from throwing.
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

Reply refuse(const ContractUserState::Impl::Refusal& refusal) {
    return refuse(refusal.code, refusal.message);
}

std::optional<Money::Decimal> sentNumber(const Request& request, std::string_view key) {
    const std::string value = requestParamText(request, key);
    // Three outcomes: nothing when the parameter is absent or empty, not-a-number when it cannot
    // be read, else the number. Callers have to tell the first two apart.
    if (value.empty()) return std::nullopt;
    return Money::read(value).value_or(Money::Decimal::notANumber());
}

std::optional<Reply> unknownContract(std::int64_t contractId) {
    // An empty result means there is nothing to refuse. That includes id 0, which the id helper
    // also gives for a missing or malformed parameter, so a caller that needs a contract must
    // check for 0 itself.
    if (contractId == 0 || ContractTerms::find(contractId)) return std::nullopt;
    return refuse(ContractUserState::kUnknownContractCode, "No such contract");
}

Page page(const Request& request) {
    Page page;
    const std::int64_t limit = id(request, "limit");
    if (limit > 0) page.limit = limit;
    // Pages count from 1 and a missing page is the first. Page 3 with a limit of 20 starts at row
    // 40. The limit has to be settled before this line, as the offset is made from it.
    page.first = (std::max<std::int64_t>(1, id(request, "page")) - 1) * page.limit;
    return page;
}

}  // namespace ContractRequests

using Impl = ContractUserState::Impl;

Impl::Impl() {
    // Every contract has a price from the start, so priceOf gives zero only for an id outside the
    // terms table.
    for (const auto& terms : ContractTerms::all()) prices[terms.id] = terms.startPrice;
}

std::int64_t Impl::nowMs() {
    return clockMillis();
}

// Takes no lock itself; the callers here hold the mutex.
Money::Decimal Impl::priceOf(std::int64_t contractId) const {
    auto it = prices.find(contractId);
    return it == prices.end() ? Decimal() : it->second;
}

ContractUserState::ContractUserState(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::shared_ptr<ContractUserState> ContractUserState::install(Server& server, ContractApi& api,
                                                              std::shared_ptr<Ledger> ledger) {
    auto impl = std::make_shared<Impl>();
    // Impl cannot obtain this pointer in its own constructor, as no shared_ptr owns it yet. It and
    // the ledger are set before the install calls that follow.
    impl->weak = impl;
    // Without a ledger from outside the state keeps its own books, and moveWith then has to carry
    // money across two ledgers.
    impl->ledger = ledger ? std::move(ledger) : std::make_shared<Ledger>();
    impl->installAccounts(server, api);
    impl->installOrders(server, api);
    impl->installPositions(server, api);
    auto state = std::make_shared<ContractUserState>(std::move(impl));
    // The server keeps the handler, so a strong pointer there would keep the state alive for as
    // long as the endpoint is registered.
    std::weak_ptr<ContractUserState> weak = state;
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& request) {
        auto self = weak.lock();
        if (!self) return failure("500", "server stopping", 500);
        const std::string action = requestParamText(request, "action");
        const std::int64_t contractId = ContractRequests::id(request, "contractId");
        // Stays false for an unknown action as well as for a refused one, and both are answered
        // with 400.
        bool done = false;
        if (action == "price") done = self->setPrice(contractId, requestParamText(request, "price"));
        if (action == "lot") done = self->setFillLot(contractId, requestParamText(request, "lot"));
        if (action == "funding") done = self->settleFunding(contractId, requestParamText(request, "rate"));
        if (action == "transfer")
            done = self->transfer(requestParamText(request, "token"), requestParamText(request, "coin"),
                                  requestParamText(request, "amount"));
        if (action == "open" && !requestParamText(request, "token").empty()) {
            self->openAccount(requestParamText(request, "token"));
            done = true;
        }
        // The books are checked after every control call, including one that was refused.
        self->ledger().checkAfter(kControlPath);
        return done ? success() : failure("400", "bad request", 400);
    });
    return state;
}

std::string ContractUserState::price(std::int64_t contractId) const {
    std::lock_guard lock(impl_->mutex);
    const auto* terms = ContractTerms::find(contractId);
    return terms ? terms->priceText(impl_->priceOf(contractId)) : std::string();
}

bool ContractUserState::setPrice(std::int64_t contractId, std::string_view price) {
    const auto value = Money::read(price);
    // Zero, negative and unreadable prices are refused before anything changes, and so is an
    // unknown contract.
    if (!value || value->sign() <= 0 || !ContractTerms::find(contractId)) return false;
    std::lock_guard lock(impl_->mutex);
    // The price is stored before priceMoved and holdMargins run, all under one lock, so no other
    // holder of the mutex sees a new price with its consequences half applied.
    impl_->prices[contractId] = *value;
    impl_->priceMoved(contractId);
    impl_->holdMargins();
    return true;
}

void ContractUserState::follow(ContractStream& stream, ContractMarketData& market) {
    // The stream and the market keep the callbacks made here. Weak pointers let this state be
    // destroyed before them: the price callback then returns an empty text and the book overlay no
    // levels.
    std::weak_ptr<ContractUserState> weak = weak_from_this();
    market.followPrices([weak](std::int64_t contractId) {
        auto self = weak.lock();
        return self ? self->price(contractId) : std::string();
    });
    // Resting orders show on the contract's book, summed by price.
    stream.setBookOverlay([weak](const std::string& symbol) {
        std::vector<ContractStream::BookLevel> levels;
        auto self = weak.lock();
        if (!self) return levels;
        // The stream calls this with its own mutex released, so the two locks are not nested here.
        std::lock_guard lock(self->impl_->mutex);
        for (const auto& row : ContractPublicEndpoints::contracts()) {
            if (symbol != row.subSymbol) continue;
            // The terms table is made row by row from this same contract list, so the lookup finds
            // an entry.
            const auto& terms = *ContractTerms::find(row.id);
            // Keyed by side and price, so a buy and a sell at one price stay separate levels.
            std::map<std::pair<bool, Money::Decimal>, Money::Decimal> sums;
            for (const auto& order : self->impl_->book) {
                if (order.contractId != row.id) continue;
                auto& sum = sums[{order.buy, order.price}];
                // Only the unfilled part counts: an order of 10 with 4 dealt and another of 5 at
                // the same price show as one level of 11.
                sum = sum.add(order.volume.subtract(order.dealVolume));
            }
            for (const auto& [key, volume] : sums)
                levels.push_back({key.first, terms.priceText(key.second), Money::plain(volume)});
        }
        return levels;
    });
    // The walk is the stream's own; the exchange trades at it to the contract's price step.
    const auto tradeAtWalks = [](ContractUserState& self, ContractStream& stream) {
        for (const auto& row : ContractPublicEndpoints::contracts()) {
            const auto& terms = *ContractTerms::find(row.id);
            char text[64];
            // At one decimal a walk price of 61234.5678 becomes "61234.6". A price that rounds to
            // zero is refused by setPrice, and the former one stays. lastPrice has released the
            // stream's lock before setPrice takes this state's.
            std::snprintf(text, sizeof text, "%.*f", terms.priceDecimals, stream.lastPrice(row.subSymbol));
            self.setPrice(row.id, text);
        }
    };
    // From the start, not only from the first step: no order fills at a price the stream never showed.
    tradeAtWalks(*this, stream);
    // The stream stores the listener, so a strong pointer to the stream inside it would be a cycle
    // that keeps the stream alive for good.
    std::weak_ptr<ContractStream> weakStream = stream.weak_from_this();
    std::weak_ptr<ContractMarketData> weakMarket = market.weak_from_this();
    stream.setStepListener([weak, weakStream, weakMarket, tradeAtWalks] {
        auto self = weak.lock();
        auto stream = weakStream.lock();
        auto market = weakMarket.lock();
        if (!self || !stream || !market) return;
        // Prices move before funding is settled, so funding works on the state that this step's
        // fills and liquidations have left.
        tradeAtWalks(*self, *stream);
        // Whole division numbers the periods, so the value changes exactly when a funding period
        // ends.
        const std::int64_t period = Impl::nowMs() / ContractMarketData::kFundingPeriodMs;
        for (const auto& terms : ContractTerms::all()) {
            std::int64_t last = 0;
            {
                // The period is read and replaced in one locked stretch, and the lock ends before
                // settleFunding, which takes the same mutex. Going from period 100 to 101 settles
                // 100 once, and further steps within 101 find nothing to do.
                std::lock_guard lock(self->impl_->mutex);
                auto& settled = self->impl_->fundedPeriod[terms.id];
                last = settled;
                settled = period;
            }
            // The period that just ended, at its own rate; the first step only takes note of the period.
            if (last != 0 && last < period)
                self->settleFunding(terms.id,
                                    market->fundingRate(terms.id, last * ContractMarketData::kFundingPeriodMs));
        }
        // Fills, liquidations and funding of the step moved money outside any request.
        self->ledger().checkAfter("contract price step");
    });
}

bool ContractUserState::settleFunding(std::int64_t contractId, std::string_view rate) {
    const auto value = Money::read(rate);
    // Unlike a price, a rate may be zero or negative; only an unreadable one or an unknown
    // contract is refused.
    if (!value || !ContractTerms::find(contractId)) return false;
    std::lock_guard lock(impl_->mutex);
    impl_->settleFunding(contractId, *value);
    impl_->holdMargins();
    return true;
}

// Turns a session token into the name its account is kept under. It has a mutex of its own and
// calls a copy of the function with that released. Public methods call it before they take the
// main mutex, so the account lookup does not run under either lock. Until tradeForAccounts is
// called, each token is its own owner.
std::string ContractUserState::Impl::ownerOf(const std::string& token) const {
    std::function<std::string(const std::string&)> owner;
    {
        std::lock_guard lock(ownerMutex);
        owner = ownerOfToken;
    }
    return owner ? owner(token) : token;
}

void ContractUserState::tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<AccountEndpoints> weak = accounts;
    std::lock_guard lock(impl_->ownerMutex);
    impl_->ownerOfToken = [weak](const std::string& token) {
        auto known = weak.lock();
        // Sessions of one account resolve to the same name and so share balances and orders. A
        // token the accounts do not know, or one asked about after they are gone, stands for
        // itself.
        if (auto account = known ? known->accountOfToken(token) : std::nullopt) return *account;
        return token;
    };
}

std::string ContractUserState::balance(const std::string& session, const std::string& coin) const {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    // Reading looks the user up without creating one, so a session that never traded gets "0" and
    // leaves no trace.
    const auto* user = impl_->findUser(token);
    return user ? Money::plain(impl_->balanceOf(*user, coin)) : "0";
}

std::string ContractUserState::available(const std::string& session, const std::string& coin) const {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    const auto* user = impl_->findUser(token);
    return user ? Money::plain(impl_->availableOf(token, *user, coin)) : "0";
}

bool ContractUserState::transfer(const std::string& session, const std::string& coin, std::string_view amount) {
    const std::string token = impl_->ownerOf(session);
    const auto value = Money::read(amount);
    if (!value || coin.empty()) return false;
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    // The sign gives the direction, and only money going out is checked: -50 with 40 available is
    // refused, while a positive amount always passes. What counts is the available amount, not the
    // whole balance.
    if (value->sign() < 0 && value->negated() > impl_->availableOf(token, user, coin)) return false;
    impl_->credit(user, coin, *value, value->sign() < 0 ? Impl::kTransferOutRecord : Impl::kTransferInRecord, "");
    impl_->holdMargin(user);
    return true;
}

// Moves money between this state and an account in another part's ledger; a positive amount comes
// in, a negative one goes out. False means that nothing was moved or recorded. The counterpart is
// an account of books, not of this state's ledger.
bool ContractUserState::moveWith(const std::string& session, const std::string& coin, const Keelbase::Decimal& amount,
                                 Ledger& books, Ledger::AccountId counterpart) {
    const std::string token = impl_->ownerOf(session);
    if (amount.isNaN() || amount.isZero() || coin.empty()) return false;
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    auto& own = *impl_->ledger;
    const auto account = impl_->accountOf(user, coin);
    const bool in = amount.sign() > 0;
    const auto size = in ? amount : amount.negated();
    if (!in && size > impl_->availableOf(token, user, coin)) return false;
    // Compared by address: one shared ledger needs a single transfer, while two ledgers need one
    // in each so that both stay balanced.
    if (&books == &own) {
        const auto moved = in ? own.transfer(counterpart, account, size) : own.transfer(account, counterpart, size);
        if (moved != LedgerError::none) return false;
    } else {
        // Separate books: the money leaves one through its outside account and enters the other through its own.
        const auto otherOut = books.house(in ? HouseAccount::withdrawals : HouseAccount::deposits, coin);
        const auto ownOut = own.house(in ? HouseAccount::deposits : HouseAccount::withdrawals, coin);
        // The side that pays goes first, because its refusal must leave both ledgers untouched.
        // For 100 coming in, books moves 100 from the counterpart to its withdrawals account, then
        // the own ledger moves 100 from its deposits account to the user. Going out runs the other
        // way round.
        if (in) {
            if (books.transfer(counterpart, otherOut, size) != LedgerError::none) return false;
            (void)own.transfer(ownOut, account, size);
        } else {
            if (own.transfer(account, ownOut, size) != LedgerError::none) return false;
            (void)books.transfer(otherOut, counterpart, size);
        }
    }
    // Reached only after the money has moved, so a refused move leaves no record. The amount keeps
    // its sign.
    user.records.push_back(
        {Impl::nowMs(), in ? Impl::kTransferInRecord : Impl::kTransferOutRecord, amount, coin, std::string()});
    // Comes last, as it has to see the new balance.
    impl_->holdMargin(user);
    return true;
}

Ledger& ContractUserState::ledger() const {
    return *impl_->ledger;
}

std::size_t ContractUserState::openOrderCount(const std::string& session, std::int64_t contractId) const {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    // A contractId of zero or less counts the orders of all contracts. Plan orders are kept with
    // the user and not in book, so they are not counted.
    std::size_t count = 0;
    for (const auto& order : impl_->book)
        if (order.token == token && (contractId <= 0 || order.contractId == contractId)) ++count;
    return count;
}

// Adds a market order for one contract that waits for its trigger price. It goes straight into the
// user's plan orders, without the checks of placeOrder.
void ContractUserState::addPlanOrder(const std::string& session, std::int64_t contractId, const std::string& price) {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    Impl::Order order;
    order.id = ++impl_->nextId;
    order.token = token;
    order.contractId = contractId;
    order.plan = true;
    order.type = Impl::kMarket;
    order.volume = Money::number("1");
    order.triggerPrice = Money::number(price);
    // The side is fixed by the price at this moment: a trigger of 62000 with the contract at 61000
    // waits for a rise. A trigger equal to the current price counts as one to be reached from
    // above.
    order.triggerAbove = order.triggerPrice > impl_->priceOf(contractId);
    order.expireTime = user.expireTime;
    order.lever = impl_->leverOf(user, contractId);
    order.ctime = order.mtime = Impl::nowMs();
    user.planOrders.push_back(std::move(order));
}

bool ContractUserState::openAtMarket(const std::string& session, std::int64_t contractId, bool buy,
                                     std::string_view value) {
    const std::string token = impl_->ownerOf(session);
    Impl::NewOrder order;
    order.contractId = contractId;
    order.buy = buy;
    order.open = true;
    order.type = Impl::kMarket;
    // An unreadable value leaves the volume empty, and placeOrder gets it that way.
    order.volume = Money::read(value);
    bool placed = false;
    {
        std::lock_guard lock(impl_->mutex);
        order.lever = Keelbase::Decimal::fromInt64(impl_->leverOf(impl_->user(token), contractId));
        // placeOrder returns a refusal or nothing, so nothing means success. The reason is dropped
        // here, and the caller learns only that the order was not placed.
        placed = !impl_->placeOrder(token, impl_->user(token), order);
    }
    // Runs once the lock is released, and after a refused order too.
    ledger().checkAfter("contract market opening");
    return placed;
}

void ContractUserState::openAccount(const std::string& session) {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    impl_->user(token).opened = true;
}

void ContractUserState::setIdentity(const std::string& session, const std::string& authLevel,
                                    const std::string& futuresLocalLimit) {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    auto& user = impl_->user(token);
    user.authLevel = authLevel;
    user.futuresLocalLimit = futuresLocalLimit;
}

json::object ContractUserState::config(const std::string& session) const {
    const std::string token = impl_->ownerOf(session);
    std::lock_guard lock(impl_->mutex);
    const auto* user = impl_->findUser(token);
    // A session without a user gets an empty object, and none is created for it.
    return user ? impl_->configReply(*user, 0) : json::object{};
}

namespace {

// Offers the state through the ContractBalances interface, so its holder needs only that
// interface. Every call passes straight on, which means sessions are resolved and locks taken in
// ContractUserState. It owns the state and keeps it alive, unlike the callbacks above.
class ContractUserStateBalances final : public ContractBalances {
public:
    explicit ContractUserStateBalances(std::shared_ptr<ContractUserState> state) : state_(std::move(state)) {}
    std::vector<std::string> marginCoins() const override { return {"BTC", "USDT"}; }
    std::string balance(const std::string& token, const std::string& coin) const override {
        return state_->balance(token, coin);
    }
    std::string available(const std::string& token, const std::string& coin) const override {
        return state_->available(token, coin);
    }
    bool transfer(const std::string& token, const std::string& coin, std::string_view amount) override {
        return state_->transfer(token, coin, amount);
    }
    bool moveWith(const std::string& token, const std::string& coin, const Keelbase::Decimal& amount, Ledger& books,
                  Ledger::AccountId counterpart) override {
        return state_->moveWith(token, coin, amount, books, counterpart);
    }

private:
    std::shared_ptr<ContractUserState> state_;
};

}  // namespace

std::shared_ptr<ContractBalances> balancesOf(std::shared_ptr<ContractUserState> state) {
    // Each call makes a new adapter, but all of them share the one state and hold no balances of
    // their own.
    return std::make_shared<ContractUserStateBalances>(std::move(state));
}

}  // namespace ExchangeSim
