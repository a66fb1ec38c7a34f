/*
 * Keeps a user's OTC and margin accounts on the ledger shared with the spot exchange, values the
 * holdings of all account kinds in BTC, and moves money between them. A request's token is first
 * resolved to an account name. OTC and margin accounts are then opened on first use, under a mutex
 * that also guards the record of opened accounts. Reads collect ledger balances and pass each
 * amount through one valuation function, while moves resolve both ends to ledger accounts and
 * leave the transfer to the ledger. Contract money is the exception: its balances and moves go
 * through the contract balances object.
 */
#include "exchange-sim/assets/AssetBalances.hpp"

#include "exchange-sim/assets/AssetRoutes.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/catalogue/MarketValues.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;

namespace {

// Cuts rather than rounds, so a holding is never shown above its worth: 0.123456789 becomes
// 0.12345678.
constexpr Keelbase::DecimalRounding kValueCut{8, Keelbase::RoundingMode::Down};

// An amount to move: a plain number above 0.
std::optional<Decimal> positiveAmount(const std::string& text) {
    // Text that is no number, "0" and "-1" all give nullopt, so callers refuse them with a single
    // check.
    auto value = Money::read(text);
    if (!value || value->sign() <= 0) return std::nullopt;
    return value;
}

}  // namespace

// `ledger_` is read through the member `spot_`, as the parameter has been moved from by then. This
// relies on `spot_` being declared before `ledger_`, and on `spot` not being null. The account
// endpoints are held weakly, so this object does not keep them alive.
AssetBalances::AssetBalances(std::map<std::string, std::string> usdRates, MarginPairs marginPairs,
                             std::shared_ptr<SpotExchange> spot, std::shared_ptr<ContractBalances> contract,
                             std::shared_ptr<AccountEndpoints> accounts)
    : usdRates_(std::move(usdRates)),
      marginPairs_(std::move(marginPairs)),
      spot_(std::move(spot)),
      contract_(std::move(contract)),
      accounts_(accounts),
      ledger_(spot_->sharedLedger()) {}

std::shared_ptr<AssetBalances> AssetBalances::install(Server& server, ApiEndpoints& api, const Catalogue& catalogue,
                                                      std::shared_ptr<SpotExchange> spot,
                                                      std::shared_ptr<ContractBalances> contract,
                                                      std::shared_ptr<AccountEndpoints> accounts) {
    auto rates = MarketValues::usdRatesOf(catalogue);
    MarginPairs margin;
    const auto quotes = catalogue.pairQuotes();
    // Only pairs whose quote has `lever` set can have margin accounts; for any other symbol,
    // margin lookups find nothing.
    for (const auto& [symbol, quote] : quotes)
        if (quote.lever) margin[symbol] = {quote.base, quote.quote};
    auto self = std::make_shared<AssetBalances>(std::move(rates), std::move(margin), std::move(spot),
                                                std::move(contract), std::move(accounts));
    AssetRoutes::install(server, api, self);
    return self;
}

// A token that resolves to no account, or any token once the account endpoints are gone, serves as
// the account name itself.
std::string AssetBalances::accountOf(const std::string& token) {
    auto accounts = accounts_.lock();
    if (auto account = accounts ? accounts->accountOfToken(token) : std::nullopt) return *account;
    return token;
}

// The caller must hold `mutex_`, which guards `opened_`. The insert succeeds once per account, so
// the starting money is not paid again on later calls.
void AssetBalances::open(const std::string& account) {
    if (!opened_.insert(account).second) return;
    // Starting money is transferred from the house's deposits account, so it has a source in the
    // ledger like any other payment.
    const auto payIn = [&](AccountKind kind, const std::string& coin, const std::string& sub, std::string_view amount) {
        const auto id = ledger_->account(account, kind, coin, sub);
        (void)ledger_->transfer(ledger_->house(HouseAccount::deposits, coin), id, Decimal::parse(amount));
    };
    payIn(AccountKind::otc, "USDT", {}, kStartingOtcUsdt);
    // Only the demo's margin pair starts with money; the others open empty.
    if (const auto it = marginPairs_.find(std::string(kMarginPair)); it != marginPairs_.end()) {
        // The pair's symbol is the sub-account, which keeps the same coin separate from pair to
        // pair.
        payIn(AccountKind::margin, it->second.first, it->first, kStartingMarginBase);
        payIn(AccountKind::margin, it->second.second, it->first, kStartingMarginQuote);
    }
}

// Converts by way of USD: amount times the coin's rate, divided by BTC's rate. With USDT at 1 and
// BTC at 30000, 100 USDT gives 0.00333333.
static Decimal valueIn(const std::map<std::string, std::string>& usdRates, const std::string& coin,
                       const Decimal& amount) {
    const auto rate = usdRates.find(coin);
    const auto btc = usdRates.find(std::string(AssetBalances::kValuationCoin));
    // BTC is answered before the rates are checked, so it has a value even when the catalogue
    // gives no rate for it.
    if (coin == AssetBalances::kValuationCoin) return amount.rounded(kValueCut);
    if (rate == usdRates.end() || btc == usdRates.end()) return Decimal();
    const auto worth = amount.multiply(Decimal::parse(rate->second)).divide(Decimal::parse(btc->second), kValueCut);
    // A result that is not a number counts as zero, as it would otherwise spread into every total
    // it is added to.
    return worth.isNaN() ? Decimal() : worth;
}

// Passing null goes back to the catalogue's rates, since `worth` picks its source by whether
// `market_` is set.
void AssetBalances::valueAt(std::shared_ptr<const MarketValues> market) {
    market_ = std::move(market);
}

Keelbase::Decimal AssetBalances::worth(const std::string& coin, const Decimal& amount) const {
    return market_ ? market_->inBtc(coin, amount) : valueIn(usdRates_, coin, amount);
}

std::string AssetBalances::valueInBtc(const std::string& coin, const std::string& amount) const {
    return Money::plain(worth(coin, Decimal::parse(amount)));
}

// Takes no lock and opens nothing, as the holdings come straight from the spot exchange.
AssetBalances::SpotAccount AssetBalances::spot(const std::string& token) {
    SpotAccount out;
    int sort = 0;
    for (const auto& [coin, held] : spot_->holdings(accountOf(token))) {
        SpotCoin line{coin, Decimal::parse(held.available), Decimal::parse(held.locked)};
        line.availableValue = worth(coin, line.available);
        line.value = worth(coin, line.available.add(line.locked));
        // The counter advances only for other coins, so their numbers have no gaps: BTC, ETH, LTC,
        // USDT get 2, 10, 11, 1.
        line.sort = coin == "USDT" ? 1 : coin == "BTC" ? 2 : 10 + sort++;
        // Adds up the line values as already worked out, so the total agrees with the lines
        // listed.
        out.total = out.total.add(line.value);
        out.coins.push_back(std::move(line));
    }
    return out;
}

AssetBalances::OtcAccount AssetBalances::otc(const std::string& token) {
    const auto account = accountOf(token);
    std::lock_guard lock(mutex_);
    // Must come before the ledger is read, or a new user's first request would miss the starting
    // money.
    open(account);
    OtcAccount out;
    for (const auto& [key, held] : ledger_->accountsOf(account, AccountKind::otc)) {
        OtcCoin line{key.coin, held.available, worth(key.coin, held.available)};
        out.total = out.total.add(line.value);
        out.coins.push_back(std::move(line));
    }
    return out;
}

AssetBalances::MarginAccount AssetBalances::margin(const std::string& token) {
    const auto account = accountOf(token);
    std::lock_guard lock(mutex_);
    open(account);
    MarginAccount out;
    // The pairs the user holds a margin account in; what their orders hold counts too.
    std::set<std::string> held;
    for (const auto& [key, balance] : ledger_->accountsOf(account, AccountKind::margin)) held.insert(key.sub);
    // Walks the known pairs rather than the ledger's accounts, so a pair gives one line with both
    // coins even if only one of them has an account.
    for (const auto& [symbol, coins] : marginPairs_) {
        if (!held.contains(symbol)) continue;
        MarginPair line{symbol, coins.first, coins.second};
        line.baseAmount = ledger_->balance(ledger_->account(account, AccountKind::margin, coins.first, symbol)).total();
        line.quoteAmount =
            ledger_->balance(ledger_->account(account, AccountKind::margin, coins.second, symbol)).total();
        line.value = worth(coins.first, line.baseAmount).add(worth(coins.second, line.quoteAmount));
        out.total = out.total.add(line.value);
        out.pairs.push_back(std::move(line));
    }
    return out;
}

// Must not hold `mutex_` here: `otc` and `margin` each lock it themselves, and a std::mutex cannot
// be locked twice by the same thread.
AssetBalances::Summary AssetBalances::summary(const std::string& token) {
    Summary out;
    for (const auto& coin : contract_->marginCoins())
        out.futures = out.futures.add(worth(coin, Decimal::parse(contract_->balance(token, coin))));
    out.total = spot(token).total.add(otc(token).total).add(margin(token).total).add(out.futures);
    return out;
}

// Locks `mutex_` for the OTC and margin kinds, so callers must not hold it. Those kinds are opened
// first, which lets a user's very first move spend the starting money.
std::optional<Ledger::AccountId> AssetBalances::ledgerAccount(const std::string& token, AssetAccount account,
                                                              const std::string& coin, const std::string& pair) {
    const auto user = accountOf(token);
    switch (account) {
        case AssetAccount::spot:
            return spot_->ledgerAccount(user, coin);
        case AssetAccount::otc: {
            std::lock_guard lock(mutex_);
            open(user);
            return ledger_->account(user, AccountKind::otc, coin);
        }
        case AssetAccount::margin: {
            const auto it = marginPairs_.find(pair);
            // The coin must be one of the pair's two: ETH with "btcusdt" gives nullopt, as does an
            // unknown or empty pair.
            if (it == marginPairs_.end() || (coin != it->second.first && coin != it->second.second))
                return std::nullopt;
            std::lock_guard lock(mutex_);
            open(user);
            return ledger_->account(user, AccountKind::margin, coin, pair);
        }
        // Contract accounts get no id here; `available` and `move` deal with them through
        // `contract_` before or instead of asking for one.
        case AssetAccount::contract:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string AssetBalances::available(const std::string& token, AssetAccount account, const std::string& coin,
                                     const std::string& pair) {
    if (account == AssetAccount::contract) return contract_->available(token, coin);
    const auto id = ledgerAccount(token, account, coin, pair);
    return id ? Money::plain(ledger_->balance(*id).available) : "0";
}

bool AssetBalances::move(const std::string& token, AssetAccount from, AssetAccount to, const std::string& coin,
                         const std::string& amount, const std::string& pair) {
    const auto moved = positiveAmount(amount);
    // Refusing equal kinds also rules out margin to margin, where the single `pair` could not name
    // two different accounts.
    if (!moved || from == to) return false;
    if (to == AssetAccount::contract || from == AssetAccount::contract) {
        const auto coins = contract_->marginCoins();
        if (std::find(coins.begin(), coins.end(), coin) == coins.end()) return false;
        // Looks up the side that is not the contract account; the check above has ensured that
        // there is exactly one.
        const auto other = ledgerAccount(token, to == AssetAccount::contract ? from : to, coin, pair);
        if (!other) return false;
        // The contract side holds its margin back from what may leave it.
        return contract_->moveWith(token, coin, to == AssetAccount::contract ? *moved : moved->negated(), *ledger_,
                                   *other);
    }
    const auto source = ledgerAccount(token, from, coin, pair);
    const auto destination = ledgerAccount(token, to, coin, pair);
    // Both ends must resolve before the ledger is called, so an unknown destination leaves the
    // source untouched.
    return source && destination && ledger_->transfer(*source, *destination, *moved) == LedgerError::none;
}

bool AssetBalances::moveToUser(const std::string& token, const std::string& recipient, const std::string& coin,
                               const std::string& amount) {
    const auto moved = positiveAmount(amount);
    auto accounts = accounts_.lock();
    if (!moved || !accounts || !accounts->hasAccount(recipient)) return false;
    const auto sender = accountOf(token);
    // Compares resolved account names, not the token, so users cannot send to themselves under
    // their own account name.
    if (sender == recipient) return false;
    return ledger_->transfer(spot_->ledgerAccount(sender, coin), spot_->ledgerAccount(recipient, coin), *moved) ==
           LedgerError::none;
}

// The amount goes to the house's withdrawals account, so money that leaves the exchange still has
// a place in the ledger.
bool AssetBalances::sendOut(const std::string& token, const std::string& coin, const std::string& amount) {
    const auto moved = positiveAmount(amount);
    return moved && ledger_->transfer(spot_->ledgerAccount(accountOf(token), coin),
                                      ledger_->house(HouseAccount::withdrawals, coin), *moved) == LedgerError::none;
}

}  // namespace ExchangeSim
