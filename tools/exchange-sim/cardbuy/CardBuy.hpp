#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// Card purchase through outside payment services: the fiat currencies and
// coins on offer with their limits, a rate per pair (the market's price of
// the coin in the fiat), the services' quotes (each with its own rate and
// arrival time, moving between refreshes) and the payments each user
// submitted. A payment waits until the person pays on the service's page;
// then the coin arrives in the user's spot account, through the ledger.
class CardBuy {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr std::string_view kUnknownPairCode = "31001";
    static constexpr std::string_view kLimitCode = "31002";
    static constexpr std::string_view kUnknownQuoteCode = "31003";
    static constexpr std::string_view kBadAmountCode = "31004";
    static constexpr std::string_view kUnknownPaymentCode = "31005";

    struct Fiat {
        std::string name, iconColor, iconContent, limitMin, limitMax;
    };
    struct Coin {
        std::string name;
        Words alias;
        std::string iconUrl;
    };
    struct Service {
        std::string name, servicePic, paymentPic;
        Decimal markup;  // fraction added to the pair's rate
    };
    struct Quote {
        std::string quoteId, name, fiat, coin, num, rate, amount, baseAmount, totalAmount, arrivalTime, validUntil,
            servicePic, paymentPic;
    };
    enum class PaymentState { processing, completed };
    struct Payment {
        std::int64_t id = 0;
        std::string fiat, coin, num, amount, rate, service, quoteId;
        std::int64_t ctime = 0;
        PaymentState state = PaymentState::processing;
    };
    struct Outcome {
        std::optional<Payment> payment;
        std::string code, msg;
    };

    // One coin's price in USDT now; none for a coin the market does not price.
    using PriceOf = std::function<std::optional<Decimal>(const std::string& coin)>;
    using SpotOf = std::function<Ledger::AccountId(const std::string& user, const std::string& coin)>;

    // Without a market the coins keep fixed prices; without a ledger no coin
    // arrives when a payment is made.
    explicit CardBuy(std::uint64_t seed, PriceOf priceOf = {}, std::shared_ptr<Ledger> ledger = {}, SpotOf spotOf = {});

    const std::vector<Fiat>& fiats() const { return fiats_; }
    const std::vector<Coin>& coins() const { return coins_; }
    const std::vector<Service>& services() const { return services_; }
    const Fiat* fiat(std::string_view name) const;
    const Coin* coin(std::string_view name) const;
    // The price of one coin in the fiat; none for a pair not on offer.
    std::optional<Decimal> rate(std::string_view fiat, std::string_view coin) const;
    // Fresh quotes of the named services (comma-joined) for the amount; each
    // call moves the services' prices and arrival times.
    std::vector<Quote> quote(const std::string& fiat, const std::string& coin, const std::string& num,
                             const std::string& names, std::int64_t now);
    // Checks the quote and the limits again before recording the payment.
    Outcome submit(const std::string& user, const std::string& quoteId, const std::string& num, std::int64_t now);
    // The person paid on the service's page: the coin arrives in the user's
    // spot account and the payment is completed. Paying twice is refused.
    Outcome pay(std::int64_t paymentId);
    std::optional<std::pair<std::string, Payment>> payment(std::int64_t paymentId) const;
    // Newest first; page counts from 1.
    std::vector<Payment> history(const std::string& user, int page, int pageSize) const;
    // Whether the amount is a number within the fiat's limits, bounds included.
    static bool withinLimits(const Fiat& fiat, const std::string& num);

private:
    mutable std::mutex mutex_;
    std::vector<Fiat> fiats_;
    std::vector<Coin> coins_;
    std::vector<Service> services_;
    PriceOf priceOf_;
    std::shared_ptr<Ledger> ledger_;
    SpotOf spotOf_;
    std::map<std::string, Decimal> usdPrice_;  // when the market has none
    std::map<std::string, Decimal> perUsd_;
    std::map<std::string, Quote> quotes_;
    std::map<std::string, std::vector<Payment>> payments_;
    std::uint64_t round_ = 0;
    std::uint64_t seed_ = 0;
    std::int64_t nextPayment_ = 1;
};

}  // namespace ExchangeSim
