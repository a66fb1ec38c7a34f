/*
 * Models buying coins by card: it prices a pair, quotes it per service, turns a quote into a
 * payment and completes that payment. quote stores what it offers under a quote id, submit
 * exchanges that id for a processing payment, and pay moves the coin through the ledger and marks
 * the payment completed. The mutex guards the quotes, the payments and the counters; the offer
 * tables are filled in the constructor and only read afterwards, which is why their getters and
 * rate take no lock.
 */
#include "exchange-sim/cardbuy/CardBuy.hpp"

#include <algorithm>

#include "exchange-sim/pictures/Pictures.hpp"

namespace ExchangeSim {

namespace {

using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

// cardBuyArrival in the endpoints translates these by exact text, so a changed or added entry
// needs the same change there, or it is shown in English to everyone.
constexpr const char* kArrivalTimes[] = {"5-10 minutes", "10-30 minutes", "1-2 hours", "Within 1 day"};

// The gate for amounts arriving as text: unreadable text, NaN, zero and negative numbers all give
// none, so callers can divide by the result.
std::optional<Decimal> cardBuyAmount(const std::string& text) {
    auto value = Decimal::parseExact(text);
    if (!value || value->isNaN() || value->sign() <= 0) return std::nullopt;
    return value;
}

}  // namespace

CardBuy::CardBuy(std::uint64_t seed, PriceOf priceOf, std::shared_ptr<Ledger> ledger, SpotOf spotOf)
    : priceOf_(std::move(priceOf)), ledger_(std::move(ledger)), spotOf_(std::move(spotOf)), seed_(seed) {
    fiats_ = {{"USD", "#1E6B52", "$", "10", "1000"},
              {"EUR", "#23408E", "€", "20", "2000"},
              {"GBP", "#6A1B9A", "£", "15", "1500"}};
    // Icons are paths on the exchange's own host, which the reply names.
    coins_ = {{"USDT", "Tether", Pictures::path("coin", "usdt")},
              {"BTC", "Bitcoin", Pictures::path("coin", "btc")},
              {"ETH", "Ethereum", Pictures::path("coin", "eth")}};
    // The pictures are image names of the program's bundle.
    services_ = {{"Bankly", "pay_bankly", "pay_visa,pay_master", Decimal::parse("0.01")},
                 {"Paywise", "pay_paywise", "pay_visa,pay_master,pay_apple", Decimal::parse("0.02")}};
    // These two tables decide what rate will price: a coin needs an entry in usdPrice_ and a fiat
    // one in perUsd_, even when the market knows the coin. perUsd_ is the amount of the fiat for
    // one dollar.
    usdPrice_ = {{"USDT", Decimal::parse("1")}, {"BTC", Decimal::parse("43000")}, {"ETH", Decimal::parse("2300")}};
    perUsd_ = {{"USD", Decimal::parse("1")}, {"EUR", Decimal::parse("0.92")}, {"GBP", Decimal::parse("0.79")}};
}

// The pointer goes into fiats_ and stays valid as long as the model, because the vector is not
// changed after construction.
const CardBuy::Fiat* CardBuy::fiat(std::string_view name) const {
    for (const auto& f : fiats_)
        if (f.name == name) return &f;
    return nullptr;
}

const CardBuy::Coin* CardBuy::coin(std::string_view name) const {
    for (const auto& c : coins_)
        if (c.name == name) return &c;
    return nullptr;
}

// Must not lock mutex_: quote calls this while holding it, and a std::mutex cannot be locked twice
// by one thread. With the fixed price, BTC in EUR is 43000 * 0.92 = 39560.
std::optional<Decimal> CardBuy::rate(std::string_view fiat, std::string_view coin) const {
    const auto k = perUsd_.find(std::string(fiat));
    const auto fixed = usdPrice_.find(std::string(coin));
    if (k == perUsd_.end() || fixed == usdPrice_.end()) return std::nullopt;
    // A dollar is a tether here; the coin costs what the market says now.
    auto price = priceOf_ ? priceOf_(std::string(coin)) : std::nullopt;
    // A market answer of none, zero or less falls back to the fixed price, so the rate never comes
    // from a non-positive price.
    if (!price || price->sign() <= 0) price = fixed->second;
    // Quoted in the fiat's cents.
    return price->multiply(k->second, DecimalRounding{2, RoundingMode::Plain});
}

// An empty limit means no bound on that side. For USD, "10" and "1000" pass, while "9.99" and
// "abc" do not.
bool CardBuy::withinLimits(const Fiat& fiat, const std::string& num) {
    const auto amount = cardBuyAmount(num);
    if (!amount) return false;
    if (!fiat.limitMin.empty() && *amount < Decimal::parse(fiat.limitMin)) return false;
    if (!fiat.limitMax.empty() && *amount > Decimal::parse(fiat.limitMax)) return false;
    return true;
}

std::vector<CardBuy::Quote> CardBuy::quote(const std::string& fiat, const std::string& coin, const std::string& num,
                                           const std::string& names, std::int64_t now) {
    std::lock_guard lock(mutex_);
    const auto base = rate(fiat, coin);
    const auto amount = cardBuyAmount(num);
    std::vector<Quote> out;
    if (!base || !amount) return out;
    // One round covers the whole call; it moves the prices and makes the quote ids of different
    // calls distinct.
    const auto round = ++round_;
    for (std::size_t i = 0; i < services_.size(); ++i) {
        const auto& s = services_[i];
        // The commas around both texts make only whole names match: "Bankly,Paywise" finds both
        // services, "BanklyX" finds neither, and an empty list finds none.
        if (("," + names + ",").find("," + s.name + ",") == std::string::npos) continue;
        // Each refresh moves the price by up to 0.4% and may change the wait.
        const auto step = static_cast<std::int64_t>((seed_ + round * 7 + i * 13) % 9) - 4;
        // The step runs from -4 to 4, in thousandths. With seed 0 and round 1 the first service
        // has 7 % 9 - 4 = 3, so its factor is 1 + 0.01 + 0.003 = 1.013.
        const auto drift = Decimal::fromInt64(step).multiplyByPowerOf10(-3);
        const auto offered = base->multiply(Decimal::fromInt64(1).add(s.markup).add(drift));
        // For 100 USD the fee is 1.50 and 98.50 remains. The remainder is the divisor below, so
        // the amount must exceed its fee; the limits, which the endpoint checks before calling,
        // start at 10.
        const auto fee = amount->multiply(Decimal::parse("0.015"), DecimalRounding{2, RoundingMode::Up});
        const auto base_amount = amount->subtract(fee);
        // The price quoted is what one coin costs in the fiat, the fee
        // included, so the amount paid divided by it is what arrives.
        const auto r = offered.multiply(*amount).divide(base_amount, DecimalRounding{8, RoundingMode::Up});
        Quote q;
        q.quoteId = "Q" + std::to_string(round) + "-" + std::to_string(i + 1);
        q.name = s.name;
        q.fiat = fiat;
        q.coin = coin;
        q.num = num;
        q.rate = r.toString();
        q.baseAmount = base_amount.toString();
        q.totalAmount = amount->toString();
        // The rate is rounded up and the coin amount down, so rounding never adds coin. At an
        // offered price of 1.013 for USDT, 100 USD gives a rate of 1.0284264 and about 97.2359
        // USDT.
        q.amount = amount->divide(r, DecimalRounding{8, RoundingMode::Down}).toString();
        q.arrivalTime = kArrivalTimes[(seed_ + round + i) % std::size(kArrivalTimes)];
        q.validUntil = std::to_string(now + 30);
        q.servicePic = s.servicePic;
        q.paymentPic = s.paymentPic;
        // The stored copy is the one submit reads, so a client can choose a quote only by its id
        // and cannot alter its price.
        quotes_[q.quoteId] = q;
        out.push_back(std::move(q));
    }
    return out;
}

// A quote serves one payment: success erases it, and a second submit with its id is refused as
// unknown. A refused submit leaves it in place for another try.
CardBuy::Outcome CardBuy::submit(const std::string& user, const std::string& quoteId, const std::string& num,
                                 std::int64_t now) {
    std::lock_guard lock(mutex_);
    const auto it = quotes_.find(quoteId);
    if (it == quotes_.end()) return {std::nullopt, std::string(kUnknownQuoteCode), "The quote has expired"};
    const auto& q = it->second;
    const auto* f = fiat(q.fiat);
    if (!f) return {std::nullopt, std::string(kUnknownPairCode), "Not on offer"};
    // The screen checks the limits too; the server is the one that counts.
    if (!cardBuyAmount(num) || Decimal::parse(num) != Decimal::parse(q.num))
        return {std::nullopt, std::string(kBadAmountCode), "The amount does not match the quote"};
    if (!withinLimits(*f, num)) return {std::nullopt, std::string(kLimitCode), "The amount is outside the limits"};
    Payment p{nextPayment_++, q.fiat, q.coin,    q.num, q.amount,
              q.rate,         q.name, q.quoteId, now,   PaymentState::processing};
    payments_[user].push_back(p);
    // Has to stay after the payment is built, because q refers to the entry erased here.
    quotes_.erase(it);
    return {p, "0", ""};
}

// The id comes without a user, so all users' payments are searched. The lock is held from the
// state test to the state change, so two calls at once cannot both credit the same payment.
CardBuy::Outcome CardBuy::pay(std::int64_t paymentId) {
    std::lock_guard lock(mutex_);
    for (auto& [user, list] : payments_)
        for (auto& p : list) {
            if (p.id != paymentId) continue;
            if (p.state != PaymentState::processing)
                return {std::nullopt, std::string(kUnknownPaymentCode), "This payment is made already"};
            if (ledger_ && spotOf_) {
                const auto error = ledger_->transfer(ledger_->house(HouseAccount::deposits, p.coin),
                                                     spotOf_(user, p.coin), Decimal::parse(p.amount));
                if (error != LedgerError::none)
                    return {std::nullopt, std::string(kUnknownPaymentCode), std::string(describe(error))};
            }
            // Reached only after the transfer succeeded, or when no ledger is set. A failed
            // transfer leaves the payment processing, and it can be paid again later.
            p.state = PaymentState::completed;
            return {p, "0", ""};
        }
    return {std::nullopt, std::string(kUnknownPaymentCode), "No such payment"};
}

// Returns copies of the user and the payment, which stay usable after the lock is released.
std::optional<std::pair<std::string, CardBuy::Payment>> CardBuy::payment(std::int64_t paymentId) const {
    std::lock_guard lock(mutex_);
    for (const auto& [user, list] : payments_)
        for (const auto& p : list)
            if (p.id == paymentId) return std::pair{user, p};
    return std::nullopt;
}

std::vector<CardBuy::Payment> CardBuy::history(const std::string& user, int page, int pageSize) const {
    std::lock_guard lock(mutex_);
    std::vector<Payment> out;
    const auto it = payments_.find(user);
    if (it == payments_.end() || page < 1 || pageSize < 1) return out;
    const auto& all = it->second;
    const auto skip = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    // Payments are stored oldest first, so the index counts back from the end. With five payments,
    // page 2 of size 2 skips two and gives the third and then the second; a page past the end is
    // empty.
    for (std::size_t i = skip; i < all.size() && out.size() < static_cast<std::size_t>(pageSize); ++i)
        out.push_back(all[all.size() - 1 - i]);
    return out;
}

}  // namespace ExchangeSim
