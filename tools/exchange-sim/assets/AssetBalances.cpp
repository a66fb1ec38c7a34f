#include "exchange-sim/assets/AssetBalances.hpp"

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

private:
    std::shared_ptr<ContractUserState> state_;
};

// An amount to move: a plain number above 0.
std::optional<Decimal> positiveAmount(const std::string& text) {
    auto value = ContractMoney::read(text);
    if (!value || value->sign() <= 0) return std::nullopt;
    return value;
}

std::string tokenOf(const Request& request) {
    return request.header("exchange-token");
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
      accounts_(accounts) {}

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
    std::weak_ptr<AssetBalances> weak = self;
    const auto route = [&](const char* path, json::object (AssetBalances::*reply)(const std::string&)) {
        api.add(
            server, path,
            [weak, reply](const Request& request) {
                auto balances = weak.lock();
                if (!balances) return failure("500", "assets stopped", 500);
                return success(((*balances).*reply)(tokenOf(request)));
            },
            true);
    };
    route("finance/v5/account_balance", &AssetBalances::spotReply);
    route("finance/v4/otc_account_list", &AssetBalances::otcReply);
    route("lever/finance/balance", &AssetBalances::marginReply);
    route("finance/features/total_account_balance", &AssetBalances::summaryReply);
    return self;
}

std::string AssetBalances::accountOf(const std::string& token) {
    auto accounts = accounts_.lock();
    if (auto account = accounts ? accounts->accountOfToken(token) : std::nullopt) return *account;
    return token;
}

AssetBalances::Holder& AssetBalances::holder(const std::string& account) {
    auto [it, fresh] = holders_.try_emplace(account);
    if (fresh) {
        it->second.otc["USDT"] = std::string(kStartingOtcUsdt);
        for (const auto& [symbol, coins] : marginPairs_) {
            it->second.margin[symbol] = {coins.first, coins.second, std::string(kStartingMarginBase),
                                         std::string(kStartingMarginQuote)};
        }
    }
    return it->second;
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
    json::array coins;
    Decimal total;
    for (const auto& [coin, text] : holder(account).otc) {
        const auto amount = Decimal::parse(text);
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
    for (const auto& [symbol, pair] : holder(account).margin) {
        const auto worth = valueIn(usdRates_, pair.base, Decimal::parse(pair.baseBalance))
                               .add(valueIn(usdRates_, pair.quote, Decimal::parse(pair.quoteBalance)));
        total = total.add(worth);
        const auto& base = pair.baseBalance;
        const auto& quote = pair.quoteBalance;
        pairs[symbol] = json::object{{"symbol", symbol},
                                     {"name", pair.base + "/" + pair.quote},
                                     {"baseCoin", pair.base},
                                     {"quoteCoin", pair.quote},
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

std::string* AssetBalances::slot(const std::string& token, AssetAccount account, const std::string& coin,
                                 const std::string& pair) {
    auto& held = holder(accountOf(token));
    if (account == AssetAccount::otc) return &held.otc[coin];
    if (account != AssetAccount::margin) return nullptr;
    const auto it = held.margin.find(pair);
    if (it == held.margin.end()) return nullptr;
    if (coin == it->second.base) return &it->second.baseBalance;
    if (coin == it->second.quote) return &it->second.quoteBalance;
    return nullptr;
}

std::string AssetBalances::available(const std::string& token, AssetAccount account, const std::string& coin,
                                     const std::string& pair) {
    switch (account) {
        case AssetAccount::spot: {
            const auto holdings = spot_->holdings(accountOf(token));
            const auto it = holdings.find(coin);
            return it == holdings.end() ? "0" : it->second.available;
        }
        case AssetAccount::contract:
            return contract_->available(token, coin);
        default: {
            std::lock_guard lock(mutex_);
            const auto* held = slot(token, account, coin, pair);
            return held && !held->empty() ? *held : "0";
        }
    }
}

bool AssetBalances::takeOut(const std::string& token, AssetAccount account, const std::string& coin,
                            const std::string& amount, const std::string& pair) {
    switch (account) {
        case AssetAccount::spot:
            return spot_->transfer(accountOf(token), coin, "-" + amount);
        case AssetAccount::contract:
            return contract_->transfer(token, coin, "-" + amount);
        default: {
            std::lock_guard lock(mutex_);
            auto* held = slot(token, account, coin, pair);
            const auto want = Decimal::parse(amount);
            if (!held || Decimal::parse(held->empty() ? "0" : *held) < want) return false;
            *held = ContractMoney::plain(Decimal::parse(*held).subtract(want));
            return true;
        }
    }
}

void AssetBalances::payIn(const std::string& token, AssetAccount account, const std::string& coin,
                          const std::string& amount, const std::string& pair) {
    switch (account) {
        case AssetAccount::spot:
            spot_->transfer(accountOf(token), coin, amount);
            return;
        case AssetAccount::contract:
            contract_->transfer(token, coin, amount);
            return;
        default: {
            std::lock_guard lock(mutex_);
            if (auto* held = slot(token, account, coin, pair))
                *held = ContractMoney::plain(Decimal::parse(held->empty() ? "0" : *held).add(Decimal::parse(amount)));
            return;
        }
    }
}

bool AssetBalances::move(const std::string& token, AssetAccount from, AssetAccount to, const std::string& coin,
                         const std::string& amount, const std::string& pair) {
    const auto moved = positiveAmount(amount);
    if (!moved || from == to) return false;
    // The destination must take the coin before anything leaves the source.
    if (to == AssetAccount::margin) {
        std::lock_guard lock(mutex_);
        if (!slot(token, to, coin, pair)) return false;
    }
    if (to == AssetAccount::contract) {
        const auto coins = contract_->marginCoins();
        if (std::find(coins.begin(), coins.end(), coin) == coins.end()) return false;
    }
    const auto text = ContractMoney::plain(*moved);
    if (!takeOut(token, from, coin, text, pair)) return false;
    payIn(token, to, coin, text, pair);
    return true;
}

bool AssetBalances::moveToUser(const std::string& token, const std::string& recipient, const std::string& coin,
                               const std::string& amount) {
    const auto moved = positiveAmount(amount);
    auto accounts = accounts_.lock();
    if (!moved || !accounts || !accounts->hasAccount(recipient)) return false;
    const auto sender = accountOf(token);
    if (sender == recipient) return false;
    const auto text = ContractMoney::plain(*moved);
    if (!spot_->transfer(sender, coin, "-" + text)) return false;
    spot_->transfer(recipient, coin, text);
    return true;
}

bool AssetBalances::sendOut(const std::string& token, const std::string& coin, const std::string& amount) {
    const auto moved = positiveAmount(amount);
    return moved && spot_->transfer(accountOf(token), coin, "-" + ContractMoney::plain(*moved));
}

}  // namespace ExchangeSim
