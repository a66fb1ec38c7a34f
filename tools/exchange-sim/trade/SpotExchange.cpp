/*
 * Ties spot trading together: a model of pairs and orders, funds kept in a ledger, and the market
 * stream that supplies prices. Settling takes the stream's last price, derives the best levels
 * from it, lets the model fill orders against them and feeds the resulting deals back into the
 * stream. Balances, transfers and trades all go through the same ledger accounts, so they see the
 * same money. Which account a request belongs to is decided by a replaceable function guarded by
 * its own mutex.
 */
#include "exchange-sim/trade/SpotExchange.hpp"

#include <algorithm>
#include <cstdio>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/core/SpotMarket.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/trade/SpotLedgerFunds.hpp"
#include "exchange-sim/trade/SpotRoutes.hpp"

namespace ExchangeSim {

using Keelbase::Decimal;

namespace {

// The market's best levels lie this far from its price.
constexpr const char* kSpotSpread = "0.0005";

}  // namespace

// Each step needs the one before: the funds book on the ledger and the model trades on the funds.
// A null ledger gets a private new one; passing one in lets other parts share the balances. Until
// setAccountOf is called, the raw token header is the account.
SpotExchange::SpotExchange(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotMarket> market,
                           std::shared_ptr<Ledger> ledger)
    : ledger_(ledger ? std::move(ledger) : std::make_shared<Ledger>()),
      funds_(std::make_shared<SpotLedgerFunds>(ledger_, Decimal::parse(kStartingBalance))),
      model_(std::make_unique<SpotModel>(std::move(pairs), funds_)),
      market_(market),
      accountOf_([](const Request& request) { return request.header("exchange-token"); }) {}

std::shared_ptr<SpotExchange> SpotExchange::install(Server& server, ApiEndpoints& api,
                                                    std::map<std::string, PairQuote> pairs,
                                                    std::shared_ptr<SpotMarket> market,
                                                    std::shared_ptr<Ledger> ledger) {
    // The exchange does not keep the market alive, so the caller must hold its own pointer to it;
    // otherwise there are no levels and no deals are published.
    auto exchange = std::make_shared<SpotExchange>(std::move(pairs), std::move(market), std::move(ledger));
    SpotRoutes::install(server, api, exchange);
    return exchange;
}

void SpotExchange::setAccountOf(AccountOf accountOf) {
    std::lock_guard lock(accountMutex_);
    accountOf_ = std::move(accountOf);
}

void SpotExchange::tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts) {
    setAccountOf(accountOfSession(accounts));
}

std::string SpotExchange::accountOf(const Request& request) {
    // The function runs under the lock, so it cannot be replaced during a call, but a slow one
    // holds up other requests.
    std::lock_guard lock(accountMutex_);
    return accountOf_(request);
}

// Cuts trailing zeros after rounding to the given decimals: "1.500" becomes "1.5", "2.000" becomes
// "2", and "-0.000" shrinks to "-0" and is returned as "0".
std::string SpotExchange::plain(const Decimal& value, int decimals) {
    std::string text = Money::fixed(value, decimals);
    // Without a point the zeros are significant: "100" must not become "1". The point also stops
    // the trimming loop.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string SpotExchange::fixed(const Decimal& value, int decimals) {
    return Money::fixed(value, decimals);
}

std::string SpotExchange::available(const std::string& account, const std::string& coin) {
    return plain(funds_->available(account, coin));
}

void SpotExchange::setBalance(const std::string& account, const std::string& coin, const std::string& amount) {
    funds_->setAvailable(account, coin, Decimal::parse(amount));
}

// Lists the coins of the model's pairs, so a coin in no pair is left out even if the ledger has a
// balance of it. A coin shared by several pairs is read once.
std::map<std::string, SpotExchange::Holding> SpotExchange::holdings(const std::string& account) {
    std::map<std::string, Holding> out;
    for (const auto& [symbol, pair] : model_->pairs()) {
        for (const auto& coin : {pair.base, pair.quote}) {
            if (out.contains(coin)) continue;
            const auto balance = ledger_->balance(funds_->accountOf(account, coin));
            out[coin] = {plain(balance.available), plain(balance.frozen)};
        }
    }
    return out;
}

// The sign picks the direction: "5" moves 5 from the deposits house account to the user, "-5"
// moves 5 from the user to withdrawals. Zero, unreadable text and a ledger refusal all return
// false.
bool SpotExchange::transfer(const std::string& account, const std::string& coin, const std::string& amount) {
    const bool out = !amount.empty() && amount.front() == '-';
    const auto value = Money::read(out ? std::string_view(amount).substr(1) : std::string_view(amount));
    // Checked before any account is looked up. With the leading minus already cut off, what
    // remains must be positive.
    if (!value || value->sign() <= 0) return false;
    const auto id = funds_->accountOf(account, coin);
    const auto outside = ledger_->house(out ? HouseAccount::withdrawals : HouseAccount::deposits, coin);
    return (out ? ledger_->transfer(id, outside, *value) : ledger_->transfer(outside, id, *value)) == LedgerError::none;
}

std::shared_ptr<SpotFunds> SpotExchange::funds() const {
    return funds_;
}

// This is the account trades book on, so money moved through its id shows up in available().
Ledger::AccountId SpotExchange::ledgerAccount(const std::string& account, const std::string& coin) {
    return funds_->accountOf(account, coin);
}

SpotModel::Levels SpotExchange::levels(const std::string& symbol) const {
    auto stream = market_.lock();
    const auto* pair = model_->pair(symbol);
    if (!stream || !pair) return {};
    // The stream walks in binary; its price is read at a few more decimals than the pair shows.
    char text[64];
    // For a pair with 2 decimals this prints 8, so the spread is applied to a finer price than the
    // one shown.
    std::snprintf(text, sizeof text, "%.*f", pair->precision + 6, stream->lastPrice(symbol));
    const Decimal mid = Decimal::parse(text);
    const Decimal spread = Decimal::parse(kSpotSpread);
    const auto scale = static_cast<std::int16_t>(pair->precision);
    // Rounding goes outwards so the two levels cannot meet on a coarse scale: a price of 1.23 with
    // 2 decimals gives 1.230615, up to 1.24, and 1.229385, down to 1.22.
    return {
        mid.multiply(Decimal::fromInt64(1).add(spread), Keelbase::DecimalRounding{scale, Keelbase::RoundingMode::Up}),
        mid.multiply(Decimal::fromInt64(1).subtract(spread),
                     Keelbase::DecimalRounding{scale, Keelbase::RoundingMode::Down})};
}

// Prices keep the pair's fixed decimals, while volumes lose their trailing zeros. Deals are
// dropped when the stream is gone.
void SpotExchange::publish(const std::vector<SpotModel::Deal>& deals) const {
    auto stream = market_.lock();
    if (!stream) return;
    for (const auto& deal : deals) {
        const auto* pair = model_->pair(deal.symbol);
        if (!pair) continue;
        stream->addDeal(deal.symbol, deal.side, fixed(deal.price, pair->precision),
                        plain(deal.volume, pair->volumePrecision));
    }
}

void SpotExchange::settleNow(const std::string& symbol) {
    // An empty symbol means every symbol with open orders. The list is taken before the loop, so
    // orders closed while settling do not disturb it.
    const auto symbols = symbol.empty() ? model_->symbolsWithOpenOrders() : std::vector<std::string>{symbol};
    std::vector<SpotModel::Deal> deals;
    // Deals of all symbols are collected first and published once settling is done.
    for (const auto& each : symbols) model_->settle(each, levels(each), deals);
    publish(deals);
}

}  // namespace ExchangeSim
