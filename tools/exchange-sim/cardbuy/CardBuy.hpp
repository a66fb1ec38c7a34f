#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/HttpRouter.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// Card purchase through outside payment services: the fiat currencies and
// coins on offer with their limits, a rate per pair, the services' quotes
// (each with its own rate and arrival time, moving between refreshes) and
// the payments each user submitted. No balance moves here: the coin arrives
// only once the outside service pays, which the simulator never does.
class CardBuy {
public:
    using Decimal = Keelbase::Decimal;
    static constexpr std::string_view kUnknownPairCode = "31001";
    static constexpr std::string_view kLimitCode = "31002";
    static constexpr std::string_view kUnknownQuoteCode = "31003";
    static constexpr std::string_view kBadAmountCode = "31004";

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
    struct Payment {
        std::int64_t id = 0;
        std::string fiat, coin, num, amount, rate, service, quoteId;
        std::int64_t ctime = 0;
    };
    struct Outcome {
        std::optional<Payment> payment;
        std::string code, msg;
    };

    explicit CardBuy(std::uint64_t seed);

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
    // Newest first; page counts from 1.
    std::vector<Payment> history(const std::string& user, int page, int pageSize) const;
    // Whether the amount is a number within the fiat's limits, bounds included.
    static bool withinLimits(const Fiat& fiat, const std::string& num);

private:
    mutable std::mutex mutex_;
    std::vector<Fiat> fiats_;
    std::vector<Coin> coins_;
    std::vector<Service> services_;
    std::map<std::pair<std::string, std::string>, Decimal> rates_;
    std::map<std::string, Quote> quotes_;
    std::map<std::string, std::vector<Payment>> payments_;
    std::uint64_t round_ = 0;
    std::uint64_t seed_ = 0;
    std::int64_t nextPayment_ = 1;
};

}  // namespace ExchangeSim
