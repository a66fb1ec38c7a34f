/*
 * Keeps the red packets in memory and moves their money through the ledger. create records an
 * unpaid order, pay moves the amount from the sender's spot account to a held sub-account and
 * fixes the shares, claim pays them out one by one, and expire returns what is left. A paid packet
 * has status "1" while open, "2" when every share is claimed and "3" when expired. One mutex
 * guards the packets, the rules and the payment mode, and the public methods hand out copies so
 * that callers need no lock.
 */
#include "exchange-sim/redpacket/RedPackets.hpp"

#include <algorithm>
#include <chrono>
#include <charconv>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;

// Shares are kept at the coin's eight decimals.
constexpr std::int16_t kShareScale = 8;

std::int64_t packetNowMs() {
    return clockMillis();
}

// Reads a whole number with nothing before or after it. Zero and negative numbers do come through,
// so the caller has to check the range.
std::optional<int> packetCount(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Text that does not parse becomes not-a-number, which create rejects before it calculates with
// the amount.
Decimal packetDec(const std::string& text) {
    return Decimal::parseExact(text).value_or(Decimal::notANumber());
}

}  // namespace

// Adds up the claims made so far; it is zero for a packet nobody has opened.
Decimal RedPackets::Packet::claimed() const {
    Decimal sum;
    for (const auto& c : claims) sum = sum.add(c.amount);
    return sum;
}

RedPackets::RedPackets(std::shared_ptr<Ledger> ledger,
                       std::function<Ledger::AccountId(const std::string&, const std::string&)> spot, CodeCheck codes,
                       NickOf nickOf, std::string payAddress)
    : ledger_(std::move(ledger)),
      spot_(std::move(spot)),
      codes_(std::move(codes)),
      nickOf_(std::move(nickOf)),
      payAddress_(std::move(payAddress)) {
    // Limits are kept as text: the index route sends them unchanged, and create parses them when
    // it checks an order.
    rules_ = {{"USDT", "0.01", "50", "100", "24", true, true},
              {"BTC", "0.00001", "0.01", "50", "24", true, true},
              {"ETH", "0.0001", "0.5", "50", "48", true, false},
              {"TRX", "1", "1000", "200", "24", false, true}};
}

std::vector<RedPackets::CoinRule> RedPackets::rules() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

void RedPackets::setOlderPayment(bool on) {
    std::lock_guard lock(mutex_);
    olderPayment_ = on;
}

bool RedPackets::olderPayment() const {
    std::lock_guard lock(mutex_);
    return olderPayment_;
}

// The account belongs to a sender and a coin, not to one packet. Two open USDT packets of one
// person share it, so what a packet still owes has to be worked out from its own amount and
// claims.
Ledger::AccountId RedPackets::heldAccount(const std::string& user, const std::string& coin) {
    return ledger_->account(user, AccountKind::spot, coin, kHeldSub);
}

// Takes no lock itself; claim and expire call it with mutex_ held, and the pointer must not be
// used after that lock is released.
RedPackets::Packet* RedPackets::find(const std::string& packetSn) {
    for (auto& p : packets_)
        if (p.packetSn == packetSn) return &p;
    return nullptr;
}

// Lucky shares follow fixed weights, so a seeded run splits alike; the last
// share takes what rounding left, so the shares add up to the packet.
std::vector<Decimal> RedPackets::split(const Packet& p) {
    // With type "0", 10 in 3 shares gives 3.33333333 twice and 3.33333334 for the last.
    std::vector<Decimal> out;
    if (p.type == "0") {
        const auto each = p.amount.divide(Decimal::fromInt64(p.count), Keelbase::DecimalRounding{kShareScale, Keelbase::RoundingMode::Down});
        out.assign(static_cast<std::size_t>(p.count), each);
    } else {
        std::vector<int> weights;
        int sum = 0;
        for (int i = 0; i < p.count; ++i) {
            // Weights run from 3 to 11. With serial_ at 1 and 3 shares they are 4, 11 and 9, sum
            // 24, so a packet of 12 splits into 2, 5.5 and 4.5. serial_ is that of the latest
            // order created, not necessarily of this packet.
            weights.push_back(3 + (i * 7 + static_cast<int>(serial_ % 5)) % 9);
            sum += weights.back();
        }
        for (int w : weights)
            out.push_back(p.amount.multiply(Decimal::fromInt64(w))
                              .divide(Decimal::fromInt64(sum),
                                      Keelbase::DecimalRounding{kShareScale, Keelbase::RoundingMode::Down}));
    }
    // The total leaves out the last share, which is then set to whatever remains. Since the other
    // shares were rounded down, the last one can only gain by this.
    Decimal total;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) total = total.add(out[i]);
    if (!out.empty()) out.back() = p.amount.subtract(total);
    return out;
}

RedPackets::Created RedPackets::create(const std::string& sender, const std::string& type, const std::string& coin,
                                       const std::string& amount, const std::string& count, const std::string& tip,
                                       const std::string& onlyNew) {
    std::lock_guard lock(mutex_);
    const auto rule = std::find_if(rules_.begin(), rules_.end(), [&](const CoinRule& r) { return r.coin == coin; });
    if (rule == rules_.end()) return {{std::string(kBadInputCode), "This coin cannot be sent"}, std::nullopt};
    // Type "1" is the random kind and "0" the general one; a coin's rule may allow just one of
    // them, and any other type is refused.
    if ((type == "1" && !rule->random) || (type == "0" && !rule->general) || (type != "1" && type != "0"))
        return {{std::string(kBadInputCode), "This kind of packet cannot be sent in this coin"}, std::nullopt};
    const auto total = packetDec(amount);
    const auto shares = packetCount(count);
    if (total.isNaN() || total.sign() <= 0) return {{std::string(kBadInputCode), "Invalid amount"}, std::nullopt};
    // A limit that cannot be read counts as 0, which lets no number of shares through.
    if (!shares || *shares <= 0 || *shares > packetCount(rule->singleCountMax).value_or(0))
        return {{std::string(kBadInputCode), "Invalid number of packets"}, std::nullopt};
    const auto n = Decimal::fromInt64(*shares);
    // The limits are held against the average share, so a single random share may lie above or
    // below them.
    const auto average = total.divide(n, Keelbase::DecimalRounding{kShareScale, Keelbase::RoundingMode::Down});
    if (average < packetDec(rule->singleAmountMin) || packetDec(rule->singleAmountMax) < average)
        return {{std::string(kBadInputCode), "Each packet is outside the limits"}, std::nullopt};
    Packet p;
    // Both numbers come from one serial: 7 gives RP7 and ORD7.
    ++serial_;
    p.packetSn = "RP" + std::to_string(serial_);
    p.orderNum = "ORD" + std::to_string(serial_);
    p.sender = sender;
    p.nickName = nickOf_ ? nickOf_(sender) : sender;
    p.type = type;
    p.coin = coin;
    p.amount = total;
    p.count = *shares;
    p.tip = tip;
    p.onlyNew = onlyNew == "1";
    packets_.push_back(p);
    // The order is stored unpaid and its shares are still empty; they are made in pay.
    return {{}, p};
}

RedPackets::Created RedPackets::pay(const std::string& sender, const std::string& orderNum, const std::string& sms,
                                    const std::string& google) {
    std::lock_guard lock(mutex_);
    // Order number and sender must both match, so one person cannot pay or probe the order of
    // another.
    auto it = std::find_if(packets_.begin(), packets_.end(),
                           [&](const Packet& p) { return p.orderNum == orderNum && p.sender == sender; });
    if (it == packets_.end()) return {{std::string(kUnknownOrderCode), "No such order"}, std::nullopt};
    // This stops a repeated request from moving the money twice.
    if (it->paid) return {{std::string(kUnknownOrderCode), "The order is paid already"}, std::nullopt};
    // The codes are checked before any money moves. Without a check function every payment passes
    // this step.
    if (codes_ && !codes_(sender, sms, google)) return {{std::string(kWrongCodeCode), "Wrong verification code"}, std::nullopt};
    const auto error = ledger_->transfer(spot_(sender, it->coin), heldAccount(sender, it->coin), it->amount);
    if (error == LedgerError::overdraft) return {{std::string(kInsufficientCode), "Insufficient balance"}, std::nullopt};
    if (error != LedgerError::none) return {{std::string(kBadInputCode), std::string(describe(error))}, std::nullopt};
    // The packet opens after the transfer has succeeded; any refusal above leaves it unpaid, and
    // the same order can be tried again.
    it->paid = true;
    it->status = "1";
    // Seconds here, but claims keep milliseconds.
    it->stime = packetNowMs() / 1000;
    it->shares = split(*it);
    return {{}, *it};
}

RedPackets::Result RedPackets::claim(const std::string& packetSn, const std::string& account, bool isNew) {
    std::lock_guard lock(mutex_);
    Packet* p = find(packetSn);
    if (!p || p->status != "1") return {std::string(kClaimCode), "The packet is not open"};
    if (account == p->sender) return {std::string(kClaimCode), "A sender does not claim a packet of their own"};
    if (std::any_of(p->claims.begin(), p->claims.end(), [&](const Claim& c) { return c.account == account; }))
        return {std::string(kClaimCode), "Claimed already"};
    if (p->onlyNew && !isNew) return {std::string(kClaimCode), "Only new users may claim"};
    // Shares go out in order, so the third claim gets the share at index 2. The index stays in
    // range because the packet leaves status "1" as soon as the claims are as many as the shares.
    const auto share = p->shares[p->claims.size()];
    // The claim is recorded after the money has moved. If the transfer fails, nothing changes and
    // the next claimant is offered the same share.
    if (ledger_->transfer(heldAccount(p->sender, p->coin), spot_(account, p->coin), share) != LedgerError::none)
        return {std::string(kClaimCode), "The share could not be paid"};
    p->claims.push_back({account, nickOf_ ? nickOf_(account) : account, share, packetNowMs(), isNew, false});
    if (p->claims.size() == p->shares.size()) {
        p->status = "2";
        if (p->type == "1") {
            // The luckiest claim is known once all shares are gone. Of equal amounts, max_element
            // takes the first, so the earlier claim wins.
            auto best = std::max_element(p->claims.begin(), p->claims.end(),
                                         [](const Claim& a, const Claim& b) { return a.amount < b.amount; });
            best->isLucky = true;
        }
    }
    return {};
}

RedPackets::Result RedPackets::expire(const std::string& packetSn) {
    std::lock_guard lock(mutex_);
    Packet* p = find(packetSn);
    if (!p || p->status != "1") return {std::string(kClaimCode), "The packet is not open"};
    // A packet of 10 with one claim of 3.33333333 returns 6.66666667 to the sender.
    const auto rest = p->amount.subtract(p->claimed());
    if (!rest.isZero() &&
        ledger_->transfer(heldAccount(p->sender, p->coin), spot_(p->sender, p->coin), rest) != LedgerError::none)
        return {std::string(kClaimCode), "The rest could not be returned"};
    // Set last, so a failed return leaves the packet open and expire can be called again.
    p->status = "3";
    return {};
}

std::optional<RedPackets::Packet> RedPackets::packet(const std::string& packetSn) const {
    std::lock_guard lock(mutex_);
    for (const auto& p : packets_)
        if (p.packetSn == packetSn) return p;
    return std::nullopt;
}

std::vector<RedPackets::Packet> RedPackets::sentBy(const std::string& sender) const {
    std::lock_guard lock(mutex_);
    std::vector<Packet> out;
    // Packets are appended as they are created, so walking backwards gives the newest order first,
    // by creation and not by payment.
    for (auto it = packets_.rbegin(); it != packets_.rend(); ++it)
        if (it->sender == sender && it->paid) out.push_back(*it);
    return out;
}

std::vector<std::pair<RedPackets::Packet, RedPackets::Claim>> RedPackets::receivedBy(const std::string& account) const {
    std::lock_guard lock(mutex_);
    // Each claim travels with a copy of its packet, because the coin, the number and the sender's
    // nickname are kept there.
    std::vector<std::pair<Packet, Claim>> out;
    for (const auto& p : packets_)
        for (const auto& c : p.claims)
            if (c.account == account) out.emplace_back(p, c);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second.ctime > b.second.ctime; });
    return out;
}

// The sum held for all of this sender's packets in the coin, not for a single one.
Keelbase::Decimal RedPackets::held(const std::string& sender, const std::string& coin) {
    std::lock_guard lock(mutex_);
    return ledger_->balance(heldAccount(sender, coin)).available;
}

}  // namespace ExchangeSim
