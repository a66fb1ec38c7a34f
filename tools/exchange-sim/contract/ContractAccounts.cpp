// Margin accounts, whose money is the ledger's, and the replies of the
// account and the user's configuration. Their requests are in ContractAccountRoutes.

#include <algorithm>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
namespace req = ContractRequests;

namespace {

// The leverage of a contract for which the user has set none; leverOf answers with it without
// storing it.
constexpr int kDefaultLever = 20;

}  // namespace

// The first use of a token creates its user and pays in the starting money, booked out of the
// house's deposits account so that both sides of the ledger move. Since try_emplace leaves an
// existing user alone, later calls pay nothing.
Impl::User& Impl::user(const std::string& token) {
    auto [it, added] = users.try_emplace(token);
    if (added) {
        it->second.token = token;
        for (const auto& [coin, amount] : {std::pair{"USDT", kStartingUsdt}, std::pair{"BTC", kStartingBtc}}) {
            (void)ledger->transfer(ledger->house(HouseAccount::deposits, coin),
                                   ledger->account(token, AccountKind::contract, coin), Money::number(amount));
        }
    }
    return it->second;
}

// Unlike user(), this never creates anyone: an unknown token gives null and no starting money
// moves.
const Impl::User* Impl::findUser(const std::string& token) const {
    auto it = users.find(token);
    return it == users.end() ? nullptr : &it->second;
}

int Impl::leverOf(const User& user, std::int64_t contractId) const {
    auto it = user.lever.find(contractId);
    return it == user.lever.end() ? kDefaultLever : it->second;
}

// A contract without a stored mode counts as cross, and setMarginMode compares against that
// default too.
int Impl::marginModeOf(const User& user, std::int64_t contractId) const {
    auto it = user.marginMode.find(contractId);
    return it == user.marginMode.end() ? kCross : it->second;
}

Ledger::AccountId Impl::accountOf(const User& user, const std::string& coin) const {
    return ledger->account(user.token, AccountKind::contract, coin);
}

// Free and frozen money together. A coin for which the ledger finds no account counts as zero.
Decimal Impl::balanceOf(const User& user, const std::string& coin) const {
    const auto id = ledger->find(user.token, AccountKind::contract, coin);
    return id ? ledger->balance(*id).total() : Decimal();
}

// What the coin's positions hold as margin plus what the user's orders have frozen. It is summed
// from the positions and the book, not read from the ledger; holdMargin carries the result over to
// the ledger's frozen part. Every position and order must be on a contract that ContractTerms
// knows.
Decimal Impl::lockedOf(const std::string& token, const User& user, const std::string& coin) const {
    Decimal locked;
    for (const auto& position : user.positions)
        if (ContractTerms::find(position.contractId)->marginCoin == coin) locked = locked.add(position.margin);
    for (const auto& order : book)
        if (order.token == token && ContractTerms::find(order.contractId)->marginCoin == coin)
            locked = locked.add(order.frozen);
    return locked;
}

// Takes cross and isolated positions alike, gains as well as losses, at the current price;
// availableOf counts only cross losses.
Decimal Impl::unrealizedOf(const User& user, const std::string& coin) const {
    Decimal total;
    for (const auto& position : user.positions) {
        const auto& terms = *ContractTerms::find(position.contractId);
        if (terms.marginCoin != coin) continue;
        total = total.add(terms.profit(position.isLong, position.volume, position.avgPrice, priceOf(terms.id)));
    }
    return total;
}

Decimal Impl::availableOf(const std::string& token, const User& user, const std::string& coin) const {
    // Losses of cross positions come out of what is free; profits stay until realised.
    Decimal crossLoss;
    for (const auto& position : user.positions) {
        const auto& terms = *ContractTerms::find(position.contractId);
        if (terms.marginCoin != coin || position.positionType != kCross) continue;
        // Each position is judged alone, so one position's gain does not offset another's loss.
        // With a balance of 1000, 300 locked and cross positions at -50 and +80, 650 is available.
        const Decimal gain = terms.profit(position.isLong, position.volume, position.avgPrice, priceOf(terms.id));
        if (gain.sign() < 0) crossLoss = crossLoss.add(gain);
    }
    const Decimal free = balanceOf(user, coin).subtract(lockedOf(token, user, coin)).add(crossLoss);
    // Losses can exceed the free money, and callers then see zero, not a negative amount.
    return free.sign() < 0 ? Decimal() : free;
}

// Moves money between the user's contract account and a house account, then journals it. A
// positive amount goes to the user, a negative one is paid by them, and the record type picks the
// house account on the other side. It may release held margin and does not freeze it again itself;
// that is holdMargin's work.
void Impl::credit(User& user, const std::string& coin, const Decimal& amount, const char* type,
                  const std::string& contractName) {
    const std::string_view kind = type;
    const HouseAccount role = kind == kOpenFeeRecord || kind == kCloseFeeRecord ? HouseAccount::fees
                              : kind == kTransferInRecord                       ? HouseAccount::deposits
                              : kind == kTransferOutRecord                      ? HouseAccount::withdrawals
                                                                                : HouseAccount::market;
    const auto account = accountOf(user, coin);
    const auto counterpart = ledger->house(role, coin);
    using Part = Ledger::Part;
    Decimal moved = amount;
    // What is held as margin pays too; the hold is laid again once the change is through.
    if (const auto before = ledger->balance(account);
        amount.sign() < 0 && before.available < amount.negated() && before.frozen.sign() > 0)
        (void)ledger->unfreeze(account, before.frozen);
    // Read after the release above, so it includes former margin. A figure taken earlier would
    // book a shortfall although the money is there.
    const Decimal held = ledger->balance(account).available;
    // Three cases: money in, a payment the account can cover, and one it cannot. With 30 available
    // and -50 asked, the account gives 30, the insurance account 20, and the counterpart still
    // receives the full 50, so the three parts sum to zero.
    if (amount.sign() >= 0) {
        (void)ledger->transfer(counterpart, account, amount);
    } else if (amount.negated() <= held) {
        (void)ledger->transfer(account, counterpart, amount.negated());
    } else {
        // The account pays what it holds; the rest of the loss is the exchange's.
        moved = held.negated();
        (void)ledger->apply({{account, Part::available, held.negated()},
                             {ledger->house(HouseAccount::insurance, coin), Part::available, amount.add(held)},
                             {counterpart, Part::available, amount.negated()}});
    }
    // The journal shows what the account really moved, which is -30 and not -50 in the case above.
    user.records.push_back({nowMs(), type, moved, coin, contractName});
}

// Brings the ledger's frozen part into line with lockedOf for each of the user's contract
// accounts. It has to follow changes to positions, orders or balance, as those do not move the
// hold by themselves.
void Impl::holdMargin(const User& user) {
    for (const auto& [key, held] : ledger->accountsOf(user.token, AccountKind::contract)) {
        const Decimal total = held.total();
        Decimal target = lockedOf(user.token, user, key.coin);
        if (target.sign() < 0) target = Decimal();
        // No more can be frozen than the account has: 120 locked against a total of 100 freezes
        // 100.
        if (target > total) target = total;
        // Only the difference moves: with 60 frozen and a target of 45, 15 are released.
        const Decimal change = target.subtract(held.frozen);
        if (change.isZero()) continue;
        const auto id = accountOf(user, key.coin);
        (void)(change.sign() > 0 ? ledger->freeze(id, change) : ledger->unfreeze(id, change.negated()));
    }
}

// Running this again with nothing changed moves no money, since holdMargin skips accounts already
// in line.
void Impl::holdMargins() {
    for (const auto& [token, user] : users) holdMargin(user);
}

std::optional<Impl::Refusal> Impl::openAccount(User& user) {
    // Only a verified user outside the limited regions may open one.
    if (user.authLevel != "1" || user.futuresLocalLimit == "1")
        return Refusal{kNoAccountCode, "Identity verification or region does not allow contract trading"};
    user.opened = true;
    return std::nullopt;
}

// Works in passes: every sent value is checked, then the position mode's lock, and only then is
// anything stored. One bad value therefore leaves all settings untouched.
std::optional<Impl::Refusal> Impl::editSettings(User& user, const Settings& settings) {
    // Ties a request key to its sent value, the user's field and the allowed texts, so one loop
    // can check and another store. The sent value is a reference into the caller's settings, so
    // the table must not outlive this call.
    struct Setting {
        const char* key;
        const std::optional<std::string>& sent;
        std::string User::*field;
        std::initializer_list<const char*> allowed;
    };
    const Setting all[] = {{"positionModel", settings.positionModel, &User::positionModel, {"1", "2"}},
                           {"coUnit", settings.coUnit, &User::coUnit, {"1", "2"}},
                           {"expireTime", settings.expireTime, &User::expireTime, {"1", "7", "14", "30"}},
                           {"priceBasis", settings.priceBasis, &User::priceBasis, {"0", "1"}},
                           {"pcSecondConfirm", settings.pcSecondConfirm, &User::pcSecondConfirm, {"0", "1"}}};
    for (const auto& setting : all) {
        if (!setting.sent) continue;
        if (std::none_of(setting.allowed.begin(), setting.allowed.end(),
                         [&](const char* option) { return *setting.sent == option; }))
            return Refusal{kBadNumberCode, std::string("Invalid ") + setting.key};
    }
    // Sending the mode already in force passes even with positions open; only a real change needs
    // an empty account.
    if (settings.positionModel && *settings.positionModel != user.positionModel && !positionModelCanSwitch(user))
        return Refusal{kModeLockedCode, "Close positions and cancel orders before changing the position mode"};
    for (const auto& setting : all)
        if (setting.sent) user.*setting.field = *setting.sent;
    return std::nullopt;
}

// The position mode holds for the whole account, so a position or resting order on any contract
// blocks the switch.
bool Impl::positionModelCanSwitch(const User& user) const {
    if (!user.positions.empty()) return false;
    return std::none_of(book.begin(), book.end(), [&](const Order& order) { return order.token == user.token; });
}

// The margin mode is kept per contract, so only this contract's positions and orders block it.
bool Impl::marginModelCanSwitch(const User& user, std::int64_t contractId) const {
    for (const auto& position : user.positions)
        if (position.contractId == contractId) return false;
    return std::none_of(book.begin(), book.end(), [&](const Order& order) {
        return order.token == user.token && order.contractId == contractId;
    });
}

std::optional<Impl::Refusal> Impl::setMarginMode(User& user, std::int64_t contractId, std::optional<int> mode) {
    if (!ContractTerms::find(contractId)) return Refusal{kUnknownContractCode, "No such contract"};
    // An empty optional differs from both constants, so it is refused here and the dereferences
    // below have a value.
    if (mode != kCross && mode != kIsolated) return Refusal{kBadNumberCode, "Invalid margin mode"};
    if (*mode != marginModeOf(user, contractId) && !marginModelCanSwitch(user, contractId))
        return Refusal{kModeLockedCode, "Close positions and cancel orders before changing the margin mode"};
    user.marginMode[contractId] = *mode;
    return std::nullopt;
}

// Checks everything before writing anything, so a refusal leaves leverage, margins and orders as
// they were. The ledger's hold is not touched here; holdMargin derives it from the new margins.
std::optional<Impl::Refusal> Impl::setLeverage(const std::string& token, User& user, std::int64_t contractId,
                                               int lever) {
    const auto* terms = ContractTerms::find(contractId);
    if (!terms) return Refusal{kUnknownContractCode, "No such contract"};
    // No ceiling means the leverage is not offered; the dereference further down relies on this
    // test.
    if (!terms->ceiling(lever)) return Refusal{kLeverageCode, "Leverage out of range"};
    // What the contract holds and has resting must fit the leverage's step,
    // and the margin the new leverage asks of positions must be there.
    const Decimal price = priceOf(contractId);
    // held is the contract's total value, with positions at the current price and orders at their
    // own. extra is the change in margin: a position worth 1000 at entry with a margin of 50 adds
    // 50 at leverage 10, and -30 at leverage 50.
    Decimal held, extra;
    for (const auto& position : user.positions) {
        if (position.contractId != contractId) continue;
        const Decimal value = terms->value(position.volume, position.avgPrice);
        held = held.add(terms->value(position.volume, price));
        extra = extra.add(value.divide(Decimal::fromInt64(lever), Money::kStep).subtract(position.margin));
    }
    for (const auto& order : book)
        if (order.token == token && order.contractId == contractId && order.open) {
            // Only the unfilled part counts: an order for 10 with 4 dealt weighs in with 6.
            const Decimal value = terms->value(order.volume.subtract(order.dealVolume), order.price);
            held = held.add(value);
            extra = extra.add(value.divide(Decimal::fromInt64(lever), Money::kStep).subtract(order.frozen));
        }
    if (held > *terms->ceiling(lever)) return Refusal{kLeverageCode, "The position is too large for this leverage"};
    // The available money is already net of the present margins, so only the difference has to
    // fit. A raised leverage usually makes extra negative and passes.
    if (extra > availableOf(token, user, terms->marginCoin))
        return Refusal{kInsufficientCode, "Insufficient balance for this leverage"};
    user.lever[contractId] = lever;
    for (auto& position : user.positions)
        if (position.contractId == contractId) {
            position.lever = lever;
            // The same formula as in the check above, on the entry price; the two must stay alike
            // or the margin laid down would differ from the one tested.
            position.margin = terms->value(position.volume, position.avgPrice)
                                  .divide(Decimal::fromInt64(lever), Money::kStep);
        }
    for (auto& order : book)
        if (order.token == token && order.contractId == contractId && order.open) {
            order.lever = lever;
            order.frozen = terms->value(order.volume.subtract(order.dealVolume), order.price)
                               .divide(Decimal::fromInt64(lever), Money::kStep);
        }
    return std::nullopt;
}

}  // namespace ExchangeSim
