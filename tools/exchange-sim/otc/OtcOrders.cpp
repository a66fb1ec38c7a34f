/*
 * Carries an OTC order from the moment a taker accepts an advert until its coin is released or
 * given back. Placing reserves the quantity on the desk's advert and freezes the same quantity in
 * the seller's ledger account; each ending then settles both holds. Nothing runs on a timer:
 * time-driven steps happen when a later call reaches an order and moves it on first. Orders and
 * problem reports share one mutex, and methods ending in "Locked" expect the caller to hold it
 * already.
 */
#include "exchange-sim/otc/OtcOrders.hpp"

#include <algorithm>
#include <cctype>

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;

// The cast to unsigned char matters, since toupper is undefined for negative char values. Coins
// keep the advert's spelling in the order and are upper-cased for each account lookup, so "usdt"
// and "USDT" reach the same account.
std::string ordersUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The character filter turns away signs, exponents and spaces before parsing, so "-5", "1e3" and "
// 5" give none. Text such as "1.2.3" passes the filter and is left to parseExact. Zero is refused
// by the sign test.
std::optional<Decimal> ordersPositive(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    const auto value = Decimal::parseExact(text);
    if (!value || value->isNaN() || value->sign() <= 0) return std::nullopt;
    return value;
}

// These states count against a user's limit of open orders. "3", "4", "8" and "9" are endings: the
// coin has been released or given back by then.
bool unfinished(const std::string& status) {
    return status == "1" || status == "2" || status == "5" || status == "6";
}

}  // namespace

// The desk and the ledger are held by reference, so both must outlive this object.
OtcOrders::OtcOrders(OtcDesk& desk, Ledger& ledger, AccountOf accountOf, Clock clock)
    : desk_(desk), ledger_(ledger), accountOf_(std::move(accountOf)), clock_(std::move(clock)) {}

// Finds the account the coin is frozen in, topping it up for a seller accountOf_ does not know.
// Callers that settle an existing order pass Decimal() for the need, because the coin was brought
// in when the order was placed.
std::optional<Ledger::AccountId> OtcOrders::sellerAccountLocked(const Order& order, const Decimal& needed) {
    if (auto id = accountOf_(order.seller, ordersUpper(order.coin))) return id;
    // A seeded merchant holds its coin outside; it comes in as an order takes it.
    const auto id = ledger_.account(order.seller, AccountKind::otc, ordersUpper(order.coin));
    // Only the missing part is moved from the house: with 5 needed and 2 available, 3 comes in.
    const auto shortfall = needed.subtract(ledger_.balance(id).available);
    if (shortfall.sign() > 0)
        (void)ledger_.transfer(ledger_.house(HouseAccount::deposits, ordersUpper(order.coin)), id, shortfall);
    return id;
}

// Checks run from the advert to the amounts to the taker's open orders, and the first failure is
// returned. Nothing is held until the reserve near the end, so earlier refusals need no undoing.
OtcOrders::Placed OtcOrders::place(const std::string& taker, std::int64_t advertId, const std::string& takerSide,
                                   const std::string& totalPrice, const std::string& volume, const std::string& price,
                                   const std::string& type) {
    const auto advert = desk_.advert(advertId);
    if (!advert || advert->state != OtcDesk::State::open) return {std::string(kAdvertGoneCode), "advert is closed"};
    if (advert->owner == taker) return {std::string(kOwnAdvertCode), "you cannot trade with your own advert"};
    // The taker's side is the advert's opposite.
    if ((takerSide == "buy") != (advert->side == "sell"))
        return {std::string(kBadAmountCode), "this advert does not trade that side"};
    // Both amounts come as text from the client and are parsed strictly; the order later stores
    // the parsed values turned back into text.
    const auto total = ordersPositive(totalPrice);
    const auto quantity = ordersPositive(volume);
    if (!total || !quantity) return {std::string(kBadAmountCode), "amount must be a number above 0"};
    // The price is compared as text, so "7.10" does not match an advert at "7.1".
    if (price != advert->price) return {std::string(kAdvertGoneCode), "the advert's price has changed"};
    const auto unit = Decimal::parse(advert->price);
    // Both limits are inclusive: a total equal to minTrade or maxTrade is accepted.
    if (*total < Decimal::parse(advert->minTrade) || *total > Decimal::parse(advert->maxTrade))
        return {std::string(kBadAmountCode), "amount outside the advert's limits"};
    // The client cuts the one it computes to the decimals it is given: a
    // quantity is short of the total by less than one step of the coin, a
    // total of the quantity's worth by less than one step of the fiat.
    const auto decimals = decimals_ ? decimals_(advert->coin, advert->payCoin) : Decimals{};
    // One unit in the last decimal place: 2 places give 0.01, 0 places give 1.
    const auto step = [](int places) { return Decimal::fromInt64(1).multiplyByPowerOf10(-places); };
    const auto gap = quantity->multiply(unit).subtract(*total);
    // Example for "price" at a unit price of 7 with 2 coin decimals: the slack is 7 x 0.01 = 0.07.
    // A total of 100 with quantity 14.28 is worth 99.96, a gap of -0.04, and passes; 14.27 is
    // worth 99.89, a gap of -0.11, and is refused. For "volume" with 4 and 8 decimals the slack is
    // 0.0001 + 0.00000001.
    const auto slack =
        type == "volume" ? step(decimals.fiat).add(step(decimals.coin)) : unit.multiply(step(decimals.coin));
    if (gap > slack || gap < slack.negated()) return {std::string(kBadAmountCode), "quantity and amount disagree"};

    std::lock_guard lock(mutex_);
    // Counts the taker's orders only, not the advert owner's. It must come before the reserve, as
    // it also expires overdue orders, whose quantity goes back to their adverts and can then be
    // taken by this one.
    if (!roomLocked(taker)) return {std::string(kTooManyOpenCode), "Finish your unfinished orders first."};

    Order order;
    // Seconds followed by a counter: at 1700000000000 ms the first order is "1700000000100001".
    // The counter keeps orders of the same second apart, and a number is used up even if the
    // reserve or freeze below fails.
    order.sequence = std::to_string(now() / 1000) + std::to_string(100000 + nextOrder_++);
    order.advertId = advertId;
    // A buying taker buys from the advert's owner; a selling taker makes the owner the buyer.
    order.buyer = takerSide == "buy" ? taker : advert->owner;
    order.seller = takerSide == "buy" ? advert->owner : taker;
    order.coin = advert->coin;
    order.payCoin = advert->payCoin;
    order.price = advert->price;
    order.volume = quantity->toString();
    order.totalPrice = total->toString();
    order.ctime = now();
    // The advert's limit is in minutes, 15 when it names none: 15 x 60,000 = 900,000 ms.
    order.limitMs = std::stoll(advert->limitTime.empty() ? "15" : advert->limitTime) * 60'000;
    order.blockTrade = advert->blockTrade;
    order.payments = advert->payments;

    // The advert is reserved first and the coin frozen second. If the freeze fails the reserve
    // must be undone, or the advert would lose quantity to an order that does not exist.
    if (!desk_.reserve(advertId, *quantity)) return {std::string(kAdvertShortCode), "the advert has less left"};
    const auto seller = sellerAccountLocked(order, *quantity);
    if (!seller || ledger_.freeze(*seller, *quantity) != LedgerError::none) {
        desk_.restore(advertId, *quantity);
        return {std::string(kAdvertShortCode), "the seller holds too little"};
    }
    // Copied before the move below, which may leave the order's own string empty.
    const auto sequence = order.sequence;
    orders_[sequence] = std::move(order);
    return {{}, {}, sequence};
}

// Undoes both holds made by place. It must run once per order; callers ensure this by moving the
// order out of the state they required, so a second attempt is turned away.
void OtcOrders::giveBackLocked(Order& order) {
    const auto quantity = Decimal::parse(order.volume);
    if (auto seller = sellerAccountLocked(order, Decimal())) (void)ledger_.unfreeze(*seller, quantity);
    desk_.restore(order.advertId, quantity);
}

// True when the exchange holds no account for this uid in the order's coin, which is what marks a
// party that acts by itself.
bool OtcOrders::merchant(const Order& order, const std::string& uid) const {
    return !accountOf_(uid, ordersUpper(order.coin));
}

// Takes the steps that are due. The checks are separate, not alternatives, so one call can carry
// an order through several states. Calling it again with nothing due changes nothing.
void OtcOrders::advanceLocked(Order& order) {
    expireLocked(order);
    const auto paying =
        merchant(order, order.buyer) ? desk_.merchant(order.buyer).paying : std::optional<OtcDesk::Paying>();
    // A buyer with an account leaves `paying` empty, so the order waits for markPaid.
    if (order.status == "1" && paying && *paying != OtcDesk::Paying::never &&
        now() >= order.ctime + kMerchantActsAfterMs) {
        // It pays into the first of the seller's methods the order takes.
        const auto methods = desk_.paymentMethods(order.seller, true);
        // If none of the seller's methods matches, the advert's first payment key stands, or an
        // empty key when it lists none.
        std::string key = order.payments.empty() ? std::string() : order.payments.front();
        for (const auto& m : methods)
            if (std::find(order.payments.begin(), order.payments.end(), m.payment) != order.payments.end()) {
                key = m.payment;
                break;
            }
        order.status = "2";
        // Stamped with the moment the payment fell due, not the moment of this call, so the waits
        // counted from payTime do not depend on when someone looked.
        order.payTime = order.ctime + kMerchantActsAfterMs;
        order.payKey = key;
        // Conduct other than `never` or `pays` marks the order paid with no money sent, and a
        // later appeal then goes to the seller.
        order.moneySent = *paying == OtcDesk::Paying::pays;
    }
    // The result is dropped on purpose: a failed release leaves the order in "2", and the next
    // call tries again.
    if (order.status == "2" && merchant(order, order.seller) && desk_.merchant(order.seller).releases &&
        now() >= order.payTime + kMerchantActsAfterMs)
        (void)releaseLocked(order, order.payTime + kMerchantActsAfterMs);
    // The desk finds for the buyer when the money went, else for the seller.
    if (order.status == "5" && now() >= order.complainTime + kDeskDecidesAfterMs)
        (void)decideLocked(order, order.moneySent, order.complainTime + kDeskDecidesAfterMs);
}

// Moves the coin from the seller's frozen part to the buyer's available part in one ledger call,
// and changes the order only if that succeeds. `at` is the time to record, which for steps that
// fell due earlier lies before now.
bool OtcOrders::releaseLocked(Order& o, std::int64_t at) {
    const auto quantity = Decimal::parse(o.volume);
    const auto seller = sellerAccountLocked(o, Decimal());
    auto buyer = accountOf_(o.buyer, ordersUpper(o.coin));
    if (!buyer) buyer = ledger_.account(o.buyer, AccountKind::otc, ordersUpper(o.coin));
    if (!seller || ledger_.apply({{*seller, Ledger::Part::frozen, quantity.negated()},
                                  {*buyer, Ledger::Part::available, quantity}}) != LedgerError::none)
        return false;
    o.status = "3";
    o.sendCoinTime = at;
    return true;
}

// The limit itself counts as run out: with ctime 1,000,000 and limitMs 900,000 the order ends at
// 1,900,000. Leaving "1" here keeps the coin from being given back twice.
void OtcOrders::expireLocked(Order& order) {
    if (order.status != "1" || now() < order.ctime + order.limitMs) return;
    order.status = "4";
    order.cancelStatus = "3";
    giveBackLocked(order);
}

// Works from the order passed in, so a copy returned by order() will do, and takes no lock. A
// limit of 900,000 ms with 300,000 gone leaves 600,000.
std::int64_t OtcOrders::remainingMs(const Order& order) const {
    if (order.status != "1") return 0;
    return std::max<std::int64_t>(0, order.ctime + order.limitMs - now());
}

// Returns a copy, so later changes to the order do not show in it.
std::optional<OtcOrders::Order> OtcOrders::order(const std::string& uid, const std::string& sequence) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end() || (it->second.buyer != uid && it->second.seller != uid)) return std::nullopt;
    advanceLocked(it->second);
    return it->second;
}

// Does not move the order on: buyer and seller are fixed when it is placed.
std::optional<std::pair<std::string, std::string>> OtcOrders::parties(const std::string& sequence) const {
    std::lock_guard lock(mutex_);
    const auto it = orders_.find(sequence);
    if (it == orders_.end()) return std::nullopt;
    return std::pair{it->second.buyer, it->second.seller};
}

OtcOrders::Done OtcOrders::markPaid(const std::string& uid, const std::string& sequence, const std::string& payment) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    auto& o = it->second;
    if (o.buyer != uid) return {std::string(kNotPartyCode), "only the buyer marks an order paid"};
    // Expiry comes before the state test, so a payment reported too late finds "4" and is refused.
    expireLocked(o);
    if (o.status != "1") return {std::string(kWrongStateCode), "the order is not waiting for payment"};
    if (std::find(o.payments.begin(), o.payments.end(), payment) == o.payments.end())
        return {std::string(kBadAmountCode), "the advert does not take that payment"};
    o.status = "2";
    o.payTime = now();
    o.payKey = payment;
    // A person's word is taken: the desk has no other.
    o.moneySent = true;
    return {};
}

OtcOrders::Done OtcOrders::release(const std::string& uid, const std::string& sequence) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    auto& o = it->second;
    if (o.seller != uid) return {std::string(kNotPartyCode), "only the seller releases the coin"};
    // Brings the order up to date first, so an appeal the desk has already settled by now is not
    // released a second time.
    advanceLocked(o);
    if (o.status != "2" && o.status != "6") return {std::string(kWrongStateCode), "the order is not paid"};
    if (!releaseLocked(o, now())) return {std::string(kWrongStateCode), "the coin could not be released"};
    return {};
}

OtcOrders::Done OtcOrders::cancel(const std::string& uid, const std::string& sequence) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    auto& o = it->second;
    if (o.buyer != uid) return {std::string(kNotPartyCode), "only the buyer cancels an order"};
    // An order already out of time becomes "4" with cancelStatus "3" here, and the buyer's cancel
    // is then refused instead of being recorded as "1".
    expireLocked(o);
    if (o.status != "1") return {std::string(kWrongStateCode), "the order can no longer be cancelled"};
    o.status = "4";
    o.cancelStatus = "1";
    giveBackLocked(o);
    return {};
}

OtcOrders::Done OtcOrders::complain(const std::string& uid, const std::string& sequence,
                                    const std::string& complainId) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    auto& o = it->second;
    if (o.buyer != uid && o.seller != uid) return {std::string(kNotPartyCode), "not your order"};
    if (o.status != "2" && o.status != "6") return {std::string(kWrongStateCode), "the order cannot be appealed"};
    // The wait must be exceeded: exactly 300,000 ms after payTime is still too early.
    if (now() - o.payTime <= kAppealAfterMs) return {std::string(kTooEarlyCode), "appeal after 5 minutes"};
    const auto problem = problems_.find(complainId);
    if (problem == problems_.end() || problem->second.owner != uid)
        return {std::string(kBadAmountCode), "no such problem report"};
    o.status = "5";
    o.complainId = complainId;
    o.complainUser = uid;
    o.complainTime = now();
    return {};
}

OtcOrders::Done OtcOrders::cancelComplaint(const std::string& uid, const std::string& sequence) {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    auto& o = it->second;
    if (o.status != "5") return {std::string(kWrongStateCode), "the order is not under appeal"};
    if (o.complainUser != uid) return {std::string(kNotPartyCode), "only who appealed cancels the appeal"};
    // Back to paid with payTime unchanged, so the waits that count from it do not start again.
    o.status = "2";
    o.complainUser.clear();
    return {};
}

OtcOrders::Done OtcOrders::decide(const std::string& sequence, bool releaseCoin) {
    std::unique_lock lock(mutex_);
    auto it = orders_.find(sequence);
    if (it == orders_.end()) return {std::string(kUnknownOrderCode), "order not found"};
    return decideLocked(it->second, releaseCoin, now());
}

// Shared by decide and advanceLocked. The latter already holds the mutex, which cannot be taken
// twice by one thread, so the locking stays in decide.
OtcOrders::Done OtcOrders::decideLocked(Order& o, bool releaseCoin, std::int64_t at) {
    if (o.status != "5") return {std::string(kWrongStateCode), "the order is not under appeal"};
    if (releaseCoin) {
        if (!releaseLocked(o, at)) return {std::string(kWrongStateCode), "the coin could not be released"};
        // Replaces the "3" that releaseLocked has just set, while sendCoinTime stays. If the
        // release fails the order remains in "5".
        o.status = "8";
    } else {
        o.status = "9";
        o.cancelStatus = "2";
        giveBackLocked(o);
    }
    return {};
}

// The id and owner are set here whatever the caller filled in; complain relies on that owner. The
// counter is raised first, so the first id is "9001".
std::string OtcOrders::createProblem(const std::string& uid, Problem problem) {
    std::lock_guard lock(mutex_);
    problem.id = std::to_string(++nextProblem_);
    problem.owner = uid;
    const auto id = problem.id;
    problems_[id] = std::move(problem);
    return id;
}

std::optional<OtcOrders::Problem> OtcOrders::problem(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = problems_.find(id);
    if (it == problems_.end()) return std::nullopt;
    return it->second;
}

// Moves each order on before counting, so one whose payment time has run out no longer takes up
// room. With a limit of 3, two open orders leave room and three do not.
bool OtcOrders::roomLocked(const std::string& uid) {
    std::size_t open = 0;
    for (auto& [seq, o] : orders_) {
        advanceLocked(o);
        if ((o.buyer == uid || o.seller == uid) && unfinished(o.status)) ++open;
    }
    return open < kMostOpenOrders;
}

// The locking entry to roomLocked. place calls roomLocked directly, because it holds the mutex at
// that point.
bool OtcOrders::roomForOrder(const std::string& uid) {
    std::lock_guard lock(mutex_);
    return roomLocked(uid);
}

// Stops at the first match; orders after it are not moved on by this call, which is harmless as
// they catch up when next reached.
bool OtcOrders::hasUnfinished(const std::string& uid) {
    std::lock_guard lock(mutex_);
    for (auto& [seq, o] : orders_) {
        advanceLocked(o);
        if ((o.buyer == uid || o.seller == uid) && unfinished(o.status)) return true;
    }
    return false;
}

// Each order is moved on before it is copied, so the list shows states as of now.
std::vector<OtcOrders::Order> OtcOrders::ordersOf(const std::string& uid) {
    std::lock_guard lock(mutex_);
    std::vector<Order> out;
    for (auto& [seq, o] : orders_) {
        advanceLocked(o);
        if (o.buyer == uid || o.seller == uid) out.push_back(o);
    }
    std::sort(out.begin(), out.end(), [](const Order& a, const Order& b) { return a.ctime > b.ctime; });
    return out;
}

}  // namespace ExchangeSim
