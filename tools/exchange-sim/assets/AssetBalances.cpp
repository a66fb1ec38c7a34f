#include "exchange-sim/assets/AssetBalances.hpp"

#include "exchange-sim/assets/AssetRoutes.hpp"

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;

namespace {

constexpr Keelbase::DecimalRounding kValueCut{8, Keelbase::RoundingMode::Down};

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
    bool moveWith(const std::string& token, const std::string& coin, const Decimal& amount, Ledger& books,
                  Ledger::AccountId counterpart) override {
        return state_->moveWith(token, coin, amount, books, counterpart);
    }

private:
    std::shared_ptr<ContractUserState> state_;
};

// An amount to move: a plain number above 0.
std::optional<Decimal> positiveAmount(const std::string& text) {
    auto value = ContractMoney::read(text);
    if (!value || value->sign() <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::shared_ptr<ContractBalances> ContractBalances::of(std::shared_ptr<ContractUserState> state) {
    return std::make_shared<ContractUserStateBalances>(std::move(state));
}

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
    std::map<std::string, std::string> rates;
    const auto reply = catalogue.rateReply("USD");
    if (const auto* table = reply.at("rate").as_object().if_contains("USD"); table && table->is_object()) {
        for (const auto& [coin, rate] : table->as_object()) {
            if (rate.is_string() && !std::string_view(coin).starts_with("lang_") &&
                !std::string_view(coin).starts_with("coin_"))
                rates[std::string(coin)] = std::string(rate.as_string());
        }
    }
    MarginPairs margin;
    const auto quotes = catalogue.pairQuotes();
    if (auto it = quotes.find(std::string(kMarginPair)); it != quotes.end())
        margin[it->first] = {it->second.base, it->second.quote};
    auto self = std::make_shared<AssetBalances>(std::move(rates), std::move(margin), std::move(spot),
                                                std::move(contract), std::move(accounts));
    AssetRoutes::install(server, api, self);
    return self;
}

std::string AssetBalances::accountOf(const std::string& token) {
    auto accounts = accounts_.lock();
    if (auto account = accounts ? accounts->accountOfToken(token) : std::nullopt) return *account;
    return token;
}

void AssetBalances::checkAfter(std::string_view what) {
    ledger_->checkAfter(what);
}

void AssetBalances::open(const std::string& account) {
    if (!opened_.insert(account).second) return;
    const auto payIn = [&](AccountKind kind, const std::string& coin, const std::string& sub, std::string_view amount) {
        const auto id = ledger_->account(account, kind, coin, sub);
        (void)ledger_->transfer(ledger_->house(HouseAccount::deposits, coin), id, Decimal::parse(amount));
    };
    payIn(AccountKind::otc, "USDT", {}, kStartingOtcUsdt);
    for (const auto& [symbol, coins] : marginPairs_) {
        payIn(AccountKind::margin, coins.first, symbol, kStartingMarginBase);
        payIn(AccountKind::margin, coins.second, symbol, kStartingMarginQuote);
    }
}

static Decimal valueIn(const std::map<std::string, std::string>& usdRates, const std::string& coin,
                       const Decimal& amount) {
    const auto rate = usdRates.find(coin);
    const auto btc = usdRates.find(std::string(AssetBalances::kValuationCoin));
    if (coin == AssetBalances::kValuationCoin) return amount.rounded(kValueCut);
    if (rate == usdRates.end() || btc == usdRates.end()) return Decimal();
    const auto worth = amount.multiply(Decimal::parse(rate->second)).divide(Decimal::parse(btc->second), kValueCut);
    return worth.isNaN() ? Decimal() : worth;
}

std::string AssetBalances::valueInBtc(const std::string& coin, const std::string& amount) const {
    return ContractMoney::plain(valueIn(usdRates_, coin, Decimal::parse(amount)));
}

json::object AssetBalances::spotReply(const std::string& token) {
    const auto holdings = spot_->holdings(accountOf(token));
    json::object coins;
    Decimal total;
    int sort = 0;
    for (const auto& [coin, held] : holdings) {
        const auto available = Decimal::parse(held.available);
        const auto all = available.add(Decimal::parse(held.locked));
        const auto worth = valueIn(usdRates_, coin, all);
        total = total.add(worth);
        // The stable coin and BTC first, as exchanges list them.
        const int order = coin == "USDT" ? 1 : coin == "BTC" ? 2 : 10 + sort++;
        coins[coin] = json::object{{"coinName", coin},
                                   {"normal_balance", held.available},
                                   {"lock_balance", held.locked},
                                   {"allBalance", ContractMoney::plain(all)},
                                   {"total_balance", ContractMoney::plain(all)},
                                   {"btcValuatin", ContractMoney::plain(valueIn(usdRates_, coin, available))},
                                   {"allBtcValuatin", ContractMoney::plain(worth)},
                                   {"sort", std::to_string(order)},
                                   {"exchange_symbol", coin},
                                   {"depositOpen", "1"},
                                   {"withdrawOpen", "1"},
                                   {"innerTransferOpen", "1"},
                                   {"otcOpen", coin == "USDT" ? "1" : "0"},
                                   {"depositMin", "0.0001"},
                                   {"coupon_balance", "0"},
                                   {"isFiat", "0"}};
    }
    return json::object{{"totalBalance", ContractMoney::plain(total)},
                        {"totalBalanceSymbol", kValuationCoin},
                        {"allCoinMap", std::move(coins)}};
}

json::object AssetBalances::otcReply(const std::string& token) {
    const auto account = accountOf(token);
    std::lock_guard lock(mutex_);
    open(account);
    json::array coins;
    Decimal total;
    for (const auto& [key, held] : ledger_->accountsOf(account, AccountKind::otc)) {
        const auto& coin = key.coin;
        const auto amount = held.available;
        const auto worth = valueIn(usdRates_, coin, amount);
        total = total.add(worth);
        coins.push_back(json::object{{"coinSymbol", coin},
                                     {"normal", ContractMoney::plain(amount)},
                                     {"exNormal", ContractMoney::plain(amount)},
                                     {"lock", "0"},
                                     {"total_balance", ContractMoney::plain(amount)},
                                     {"btcValuation", ContractMoney::plain(worth)},
                                     {"exchangeNormal", ContractMoney::plain(amount)}});
    }
    return json::object{{"allCoinMap", std::move(coins)},
                        {"totalBalance", ContractMoney::plain(total)},
                        {"totalBalanceSymbol", kValuationCoin},
                        {"withdrawTip", ""},
                        {"depositTip", ""}};
}

json::object AssetBalances::marginReply(const std::string& token) {
    const auto account = accountOf(token);
    std::lock_guard lock(mutex_);
    json::object pairs;
    Decimal total;
    open(account);
    for (const auto& [symbol, coins] : marginPairs_) {
        const auto baseHeld = ledger_->balance(ledger_->account(account, AccountKind::margin, coins.first, symbol));
        const auto quoteHeld = ledger_->balance(ledger_->account(account, AccountKind::margin, coins.second, symbol));
        const auto worth = valueIn(usdRates_, coins.first, baseHeld.available)
                               .add(valueIn(usdRates_, coins.second, quoteHeld.available));
        total = total.add(worth);
        const auto base = ContractMoney::plain(baseHeld.available);
        const auto quote = ContractMoney::plain(quoteHeld.available);
        pairs[symbol] = json::object{{"symbol", symbol},
                                     {"name", coins.first + "/" + coins.second},
                                     {"baseCoin", coins.first},
                                     {"quoteCoin", coins.second},
                                     {"multiple", "5"},
                                     {"riskRate", "999"},
                                     {"symbolBalance", ContractMoney::plain(worth)},
                                     {"baseTotalBalance", base},
                                     {"quoteTotalBalance", quote},
                                     {"baseNormalBalance", base},
                                     {"quoteNormalBalance", quote},
                                     {"baseLockBalance", "0"},
                                     {"quoteLockBalance", "0"},
                                     {"baseBorrowBalance", "0"},
                                     {"quoteBorrowBalance", "0"},
                                     {"baseCanTransfer", base},
                                     {"quoteCanTransfer", quote}};
    }
    const auto text = ContractMoney::plain(total);
    return json::object{{"leverMap", std::move(pairs)},
                        {"totalBalance", text},
                        {"netAssetBalance", text},
                        {"totalBalanceSymbol", kValuationCoin}};
}

json::object AssetBalances::summaryReply(const std::string& token) {
    const auto part = [](const json::object& reply) { return Decimal::parse(reply.at("totalBalance").as_string()); };
    Decimal futures;
    for (const auto& coin : contract_->marginCoins())
        futures = futures.add(valueIn(usdRates_, coin, Decimal::parse(contract_->balance(token, coin))));
    const auto total = part(spotReply(token)).add(part(otcReply(token))).add(part(marginReply(token))).add(futures);
    return json::object{{"totalBalance", ContractMoney::plain(total)},
                        {"totalBalanceSymbol", kValuationCoin},
                        {"assetSymbol", kValuationCoin},
                        {"futuresTotalBalance", ContractMoney::plain(futures)}};
}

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
            if (it == marginPairs_.end() || (coin != it->second.first && coin != it->second.second))
                return std::nullopt;
            std::lock_guard lock(mutex_);
            open(user);
            return ledger_->account(user, AccountKind::margin, coin, pair);
        }
        case AssetAccount::contract:
            return std::nullopt;
    }
    return std::nullopt;
}

std::string AssetBalances::available(const std::string& token, AssetAccount account, const std::string& coin,
                                     const std::string& pair) {
    if (account == AssetAccount::contract) return contract_->available(token, coin);
    const auto id = ledgerAccount(token, account, coin, pair);
    return id ? ContractMoney::plain(ledger_->balance(*id).available) : "0";
}

bool AssetBalances::move(const std::string& token, AssetAccount from, AssetAccount to, const std::string& coin,
                         const std::string& amount, const std::string& pair) {
    const auto moved = positiveAmount(amount);
    if (!moved || from == to) return false;
    if (to == AssetAccount::contract || from == AssetAccount::contract) {
        const auto coins = contract_->marginCoins();
        if (std::find(coins.begin(), coins.end(), coin) == coins.end()) return false;
        const auto other = ledgerAccount(token, to == AssetAccount::contract ? from : to, coin, pair);
        if (!other) return false;
        // The contract side holds its margin back from what may leave it.
        return contract_->moveWith(token, coin, to == AssetAccount::contract ? *moved : moved->negated(), *ledger_,
                                   *other);
    }
    const auto source = ledgerAccount(token, from, coin, pair);
    const auto destination = ledgerAccount(token, to, coin, pair);
    return source && destination && ledger_->transfer(*source, *destination, *moved) == LedgerError::none;
}

bool AssetBalances::moveToUser(const std::string& token, const std::string& recipient, const std::string& coin,
                               const std::string& amount) {
    const auto moved = positiveAmount(amount);
    auto accounts = accounts_.lock();
    if (!moved || !accounts || !accounts->hasAccount(recipient)) return false;
    const auto sender = accountOf(token);
    if (sender == recipient) return false;
    return ledger_->transfer(spot_->ledgerAccount(sender, coin), spot_->ledgerAccount(recipient, coin), *moved) ==
           LedgerError::none;
}

bool AssetBalances::sendOut(const std::string& token, const std::string& coin, const std::string& amount) {
    const auto moved = positiveAmount(amount);
    return moved && ledger_->transfer(spot_->ledgerAccount(accountOf(token), coin),
                                      ledger_->house(HouseAccount::withdrawals, coin), *moved) == LedgerError::none;
}

}  // namespace ExchangeSim
