/*
 * Keeps an in-memory trading desk: merchants, adverts and payment methods live in maps behind one
 * mutex, and the constructor fills them from constant tables and a seeded number sequence.
 * Searches copy the matching adverts under the lock, order them and cut out one page, so callers
 * work on copies. Orders change an advert's remaining volume through reserve and restore, while
 * close ends an advert without erasing it. Prices and quantities are stored as decimal text and
 * parsed when arithmetic is needed. The mutex is not recursive, so code that holds it must not
 * call a method that locks; lookups in the constant tables need no lock.
 */
#include "exchange-sim/otc/OtcDesk.hpp"

#include "exchange-sim/pictures/Pictures.hpp"

#include <algorithm>
#include <cctype>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/Money.hpp"

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;
using Money::plain;

// Rates are text so that they are parsed straight into Decimal and never pass through a binary
// float.
struct OtcFiat {
    const char* key;
    const char* title;
    const char* symbol;
    const char* perUsd;
    const char* hide;
};
constexpr OtcFiat kOtcFiats[] = {{"CNY", "CNY", "¥", "7.19", "0"},
                                 {"USD", "USD", "$", "1", "0"},
                                 {"EUR", "EUR", "€", "0.92", "1"},
                                 {"INR", "INR", "₹", "83.12", "1"}};

// The dollar price is text for the same reason as a fiat's rate; the decimals set where seeded
// volumes are cut.
struct OtcCoin {
    const char* name;
    const char* usd;
    int decimals;  // of a quantity
};
constexpr OtcCoin kOtcCoins[] = {{"USDT", "1", 2}, {"BTC", "43125.37", 6}, {"ETH", "2287.41", 4}};

constexpr const char* kBank = "otc.payment.domestic.bank.transfer";
constexpr const char* kSwift = "otc.payment.swift";
constexpr const char* kImps = "otc.payment.imps";

// The constructor indexes this list with 0 to 11 and deals adverts out modulo 12, so the length
// and those numbers must change together. A new name also needs an entry in named() to appear in
// Chinese.
constexpr const char* kMerchantNames[] = {"Harbour Desk", "Kestrel Trade", "Lumen Counter", "Mosswood",
                                          "Northgate",    "Orchid Swap",   "Pinecrest",     "Quarry Coins",
                                          "Redfern Desk", "Saltmarsh",     "Tidewater",     "Umber Trade"};
constexpr const char* kCountries[] = {"86", "91", "1", "49"};

// How many seeded adverts each market holds: selling, buying.
struct OtcSeedMarket {
    const char* coin;
    const char* payCoin;
    int selling;
    int buying;
};
// Every coin and fiat here must also stand in kOtcCoins and kOtcFiats, because the constructor
// uses the looked-up price and coin without a check. The rows add up to 90 adverts, which take the
// ids 1001 to 1090.
constexpr OtcSeedMarket kSeedMarkets[] = {{"USDT", "CNY", 27, 23}, {"USDT", "USD", 6, 5}, {"USDT", "EUR", 4, 3},
                                          {"USDT", "INR", 3, 3},   {"BTC", "CNY", 5, 4},  {"ETH", "CNY", 4, 3}};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string otcLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string otcUpper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Matches the exact case, so "cny" finds nothing; referencePrice raises its argument to upper case
// first, while paySymbol passes it on as it is.
const OtcFiat* otcFiat(std::string_view key) {
    for (const auto& f : kOtcFiats)
        if (key == f.key) return &f;
    return nullptr;
}

// Ignores case, which defaultCoin() relies on: it returns "usdt" while the table holds "USDT". The
// pointer is into a constant table and stays valid.
const OtcCoin* otcCoin(std::string_view name) {
    const auto upper = otcUpper(name);
    for (const auto& c : kOtcCoins)
        if (upper == c.name) return &c;
    return nullptr;
}

// Cuts instead of rounding to nearest: 7.08215 with 2 decimals becomes 7.08.
Decimal otcCut(const Decimal& value, int decimals) {
    return value.rounded({static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Down});
}

// Pages count from 1, and anything lower is read as page 1. With 45 adverts, page 3 starts at 40
// and ends at min(45, 60), giving the last five.
std::vector<OtcDesk::Advert> otcPageOf(std::vector<OtcDesk::Advert> all, int page) {
    const auto first = static_cast<std::size_t>(std::max(page, 1) - 1) * OtcDesk::kPageSize;
    // This must come before the iterators are formed, since a start past the end would make an
    // invalid range.
    if (first >= all.size()) return {};
    const auto last = std::min(all.size(), first + OtcDesk::kPageSize);
    return {all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace

OtcDesk::OtcDesk(std::uint64_t seed, std::string pictureHost) : pictureHost_(std::move(pictureHost)) {
    // Merchants: their rates and counts follow the seed, so each run of one seed is alike.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ULL + 11;
    // A xorshift step that returns 0 to below - 1, so below must be positive. Each call advances
    // the shared state: adding, removing or reordering a draw changes every later merchant value
    // for the same seed.
    const auto next = [&state](int below) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<int>(state % static_cast<std::uint64_t>(below));
    };
    for (int i = 0; i < 12; ++i) {
        Merchant m;
        // The uids 30001 to 30012 all have five digits, so the map's text order is also their
        // numeric order.
        m.uid = std::to_string(30001 + i);
        m.nickName = kMerchantNames[i];
        m.imageUrl = Pictures::address(pictureHost_, "avatar", m.uid);
        m.country = kCountries[i % 4];
        m.online = i % 3 != 2;
        m.completeOrders = 40 + next(1900);
        // Starting at 8000 keeps four digits after the point, so the fraction runs from "0.8000"
        // to "0.9999" with no padding needed.
        m.completion = "0." + std::to_string(8000 + next(2000));
        m.complaintRate = "0.0" + std::to_string(next(10));
        // Draws 5 to 904 and shifts the point one place, giving 0.5 to 90.4.
        m.turnover = plain(Decimal::fromInt64(5 + next(900)).multiplyByPowerOf10(-1));
        m.phoneVerified = true;
        m.identityVerified = i % 4 != 3;
        // Most keep their side; as people do, a few sellers keep the coin they
        // were paid for, and a few buyers never pay or only say they did.
        m.releases = i != 7 && i != 10;
        m.paying = i == 2 || i == 8 ? Paying::never : i == 4 || i == 11 ? Paying::falsely : Paying::pays;
        merchants_[m.uid] = m;
    }
    // Runs on across all markets and both sides, while i restarts for each side. Owner, payment
    // kinds, size, block flag and time limit follow n, so a row inserted into kSeedMarkets changes
    // the adverts of the rows after it.
    int n = 0;
    for (const auto& market : kSeedMarkets) {
        const auto reference = *referencePrice(market.coin, market.payCoin);
        const auto* coin = otcCoin(market.coin);
        for (int side = 0; side < 2; ++side) {
            const int count = side == 0 ? market.selling : market.buying;
            for (int i = 0; i < count; ++i, ++n) {
                Advert a;
                // Deals adverts round the twelve merchants. Because 12 divides by both 3 and 4,
                // one merchant's seeded adverts share the same payment kinds and time limit: 30001
                // gets n = 0, 12, 24 and so on, each with bank transfer and 15 minutes.
                a.owner = std::to_string(30001 + (n % 12));
                a.side = side == 0 ? "sell" : "buy";
                a.coin = market.coin;
                a.payCoin = market.payCoin;
                // Within 1.5 % of the reference, a step of 0.5 % per place.
                const auto offset =
                    Decimal::fromInt64((i % 7) - 3).multiplyByPowerOf10(-3).multiply(Decimal::fromInt64(5));
                // For USDT in CNY the reference is 7.19, so i = 0 gives 7.08215, cut to 7.08, and
                // i = 6 gives 7.29. At i = 3 the offset is zero and the price equals the
                // reference, which seedCounterparty depends on to find its adverts.
                a.price = plain(otcCut(reference.add(reference.multiply(offset)), 2));
                // The size is chosen in dollars, 500 to 4999, then turned into coin. The first BTC
                // advert has n = 74: 500 + 10138 % 4500 = 1638 dollars, which is 0.037982 BTC
                // after the cut to 6 decimals.
                const auto volume = otcCut(Decimal::fromInt64(500 + (n * 137) % 4500).divide(Decimal::parse(coin->usd)),
                                           coin->decimals);
                a.volume = plain(volume);
                // A fifth counts as already traded. Setting the balance here also keeps add() from
                // filling it with the full volume.
                a.volumeBalance = plain(otcCut(volume.multiply(Decimal::parse("0.8")), coin->decimals));
                a.minTrade = "100";
                // The upper limit is in fiat, a whole number capped at 50000. For n = 0, 500 USDT
                // at 7.08 gives 3540.
                const auto worth = otcCut(volume.multiply(Decimal::parse(a.price)), 0);
                a.maxTrade = plain(std::min(worth, Decimal::fromInt64(50000)));
                switch (n % 3) {
                    case 0:
                        a.payments = {kBank};
                        break;
                    case 1:
                        a.payments = {kBank, kSwift};
                        break;
                    default:
                        a.payments = {kImps, kSwift};
                        break;
                }
                a.blockTrade = n % 10 == 9;
                a.limitTime = std::to_string(15 + 5 * (n % 4));
                a.days = "30";
                // add() takes the mutex itself, so the constructor must not be holding it here.
                add(std::move(a));
            }
        }
    }
    // Has to follow the merchant loop, because it walks merchants_ to decide who receives methods.
    seedMerchantMethods();
}

// Does not take the mutex, which is fine while the constructor is running; a call on a desk
// already shared between threads would need it. It appends without looking at what is held, so a
// second run would double the methods.
void OtcDesk::seedMerchantMethods() {
    constexpr const char* kBanks[] = {"Trovane Bank", "Harbour Savings Bank", "Northgate Commercial Bank"};
    int n = 0;
    for (const auto& [uid, m] : merchants_) {
        // Gives 4100 to 4507 for the twelve merchants, always four digits, so the account numbers
        // built from it keep one length.
        const auto digits = std::to_string(4100 + 37 * n);
        PaymentMethod bank{0, kBank, m.nickName, "6222 0210 0112 " + digits, true};
        bank.bankName = kBanks[n % 3];
        bank.bankOfDeposit = m.country == "86" ? "Harbour Street branch" : "Main branch";
        PaymentMethod swift{0, kSwift, m.nickName, "TRVN" + std::string(n % 2 ? "SGSG" : "CNSH") + digits, true};
        swift.bankName = kBanks[(n + 1) % 3];
        PaymentMethod imps{0, kImps, m.nickName, "5010 0042 " + digits, true};
        imps.ifscCode = "TRVN000" + digits;
        for (auto* method : {&bank, &swift, &imps}) {
            // Ids go up across merchants, not per merchant: the first one gets 501 to 503, the
            // next 504 to 506.
            method->id = ++nextMethod_;
            methods_[uid].push_back(*method);
        }
        ++n;
    }
}

// Works in two stages. Under the lock it records the merchant, hands over one advert per side and
// collects the payment kinds they name; after the lock is released it adds the methods for those
// kinds.
void OtcDesk::seedCounterparty(const std::string& uid, const std::string& nickName) {
    std::vector<std::string> kinds;
    {
        // The enclosing block ends this lock early, because paymentMethods and addPaymentMethod
        // below lock the same mutex and would otherwise deadlock.
        std::lock_guard lock(mutex_);
        Merchant m;
        m.uid = uid;
        m.nickName = nickName;
        m.imageUrl = Pictures::address(pictureHost_, "avatar", uid);
        m.country = "86";
        m.online = true;
        m.completeOrders = 128;
        m.completion = "0.9843";
        m.complaintRate = "0.01";
        m.turnover = "3.2";
        m.phoneVerified = true;
        m.identityVerified = true;
        merchants_[uid] = m;
        // Compared below as text, so it has to be formatted by plain() just as the seeded prices
        // were.
        const auto reference = plain(*referencePrice(defaultCoin(), defaultPayCoin()));
        for (const char* side : {"sell", "buy"}) {
            for (auto& [id, a] : adverts_) {
                if (a.side != side || a.coin != "USDT" || a.payCoin != defaultPayCoin() || a.price != reference ||
                    a.blockTrade)
                    continue;
                a.owner = uid;
                for (const auto& key : a.payments)
                    if (std::find(kinds.begin(), kinds.end(), key) == kinds.end()) kinds.push_back(key);
                // Stops after one advert for this side. On a freshly seeded desk these are 1004
                // for selling and 1031 for buying, both at 7.19 and both paid by bank transfer.
                break;
            }
        }
    }
    const auto held = paymentMethods(uid, false);
    for (const auto& key : kinds) {
        // Skips kinds the user already holds, so seeding the same user again adds no second method
        // of a kind.
        if (std::any_of(held.begin(), held.end(), [&](const PaymentMethod& m) { return m.payment == key; })) continue;
        PaymentMethod method{0, key, nickName, "6217 0033 1000 " + std::to_string(4100 + held.size()), true};
        if (key == kBank) {
            method.bankName = "Trovane Bank";
            method.bankOfDeposit = "Harbour Street branch";
        } else if (key == kImps) {
            method.ifscCode = "TRVN0004100";
        }
        addPaymentMethod(uid, std::move(method));
    }
}

std::vector<OtcDesk::Choice> OtcDesk::payments() const {
    return {{kBank, {"Bank transfer", "银行转账"}, Pictures::address(pictureHost_, "payment", "bank"), ""},
            {kSwift, {"SWIFT", "SWIFT"}, Pictures::address(pictureHost_, "payment", "swift"), ""},
            {kImps, {"IMPS transfer", "IMPS转账"}, Pictures::address(pictureHost_, "payment", "imps"), ""}};
}

std::vector<OtcDesk::Choice> OtcDesk::countries() const {
    return {{"86", {"China", "中国"}, "", ""},
            {"91", {"India", "印度"}, "", ""},
            {"1", {"United States", "美国"}, "", ""},
            {"49", {"Germany", "德国"}, "", ""}};
}

std::vector<OtcDesk::Choice> OtcDesk::payCoins() const {
    std::vector<Choice> out;
    // The code serves as the title in both languages.
    for (const auto& f : kOtcFiats) out.push_back({f.key, {f.title, f.title}, "", f.hide});
    return out;
}

std::vector<std::string> OtcDesk::coins() const {
    std::vector<std::string> out;
    for (const auto& c : kOtcCoins) out.emplace_back(c.name);
    return out;
}

std::string OtcDesk::named(const Request& request, const std::string& name) {
    // The seed's merchants, the payee, the demo user and their banks.
    static const std::map<std::string, std::string, std::less<>> chinese{
        {"Harbour Desk", "港湾商行"},
        {"Kestrel Trade", "红隼贸易"},
        {"Lumen Counter", "流明柜台"},
        {"Mosswood", "苔木"},
        {"Northgate", "北门"},
        {"Orchid Swap", "兰花兑换"},
        {"Pinecrest", "松冠"},
        {"Quarry Coins", "石场币行"},
        {"Redfern Desk", "红蕨商行"},
        {"Saltmarsh", "盐沼"},
        {"Tidewater", "潮水"},
        {"Umber Trade", "赭石贸易"},
        {"Pat Payee", "帕特"},
        {"Dana Demo", "戴娜"},
        {"Trovane Bank", "特罗万银行"},
        {"Harbour Savings Bank", "港湾储蓄银行"},
        {"Northgate Commercial Bank", "北门商业银行"},
        {"Harbour Street branch", "港湾街支行"},
        {"Harbour Street", "港湾街"},
        {"Main branch", "总行"},
    };
    // Only a request for Chinese changes anything; all others get the stored name back.
    if (!request.asksChinese()) return name;
    if (const auto found = chinese.find(name); found != chinese.end()) return found->second;
    // A user who never chose a name goes by the exchange's word for one.
    if (name.starts_with(kUnnamedUser)) return "用户" + name.substr(kUnnamedUser.size());
    return name;
}

std::string OtcDesk::paySymbol(std::string_view payCoin) const {
    const auto* fiat = otcFiat(payCoin);
    return fiat ? fiat->symbol : "";
}

// Reads only constant tables and takes no lock, so seedCounterparty can call it while holding the
// mutex. BTC in CNY is 43125.37 × 7.19 = 310071.4103, cut to 310071.41.
std::optional<Decimal> OtcDesk::referencePrice(std::string_view coin, std::string_view payCoin) const {
    const auto* c = otcCoin(coin);
    const auto* f = otcFiat(otcUpper(payCoin));
    if (!c || !f) return std::nullopt;
    return otcCut(Decimal::parse(c->usd).multiply(Decimal::parse(f->perUsd)), 2);
}

OtcDesk::Page OtcDesk::search(const SearchQuery& query) const {
    std::lock_guard lock(mutex_);
    // Any side other than "SELL", in any case, is treated as buying, and a buyer is shown the
    // adverts of sellers.
    const bool buying = otcUpper(query.side) != "SELL";
    const auto wantedSide = buying ? "sell" : "buy";
    const auto limit = query.price.empty() ? std::optional<Decimal>() : Decimal::parseExact(query.price);
    std::vector<Advert> found;
    for (const auto& [id, a] : adverts_) {
        if (a.state != State::open || a.side != wantedSide) continue;
        // Coin and fiat are compared even when empty, unlike the filters below. The coin ignores
        // case; the fiat must match exactly.
        if (otcUpper(a.coin) != otcUpper(query.coin) || a.payCoin != query.payCoin) continue;
        if (a.blockTrade != query.blockTrade || (!query.viewer.empty() && a.owner == query.viewer)) continue;
        if (!query.payment.empty() &&
            std::find(a.payments.begin(), a.payments.end(), query.payment) == a.payments.end())
            continue;
        if (!query.country.empty()) {
            auto m = merchants_.find(a.owner);
            // An owner without a merchant record has no known country, so a country filter leaves
            // that advert out.
            if (m == merchants_.end() || m->second.country != query.country) continue;
        }
        if (limit) {
            const auto price = Decimal::parse(a.price);
            // The limit itself is included: a buyer with 7.15 keeps adverts at 7.08, 7.11 and 7.15
            // and loses those at 7.19.
            if (buying ? price > *limit : price < *limit) continue;
        }
        found.push_back(a);
    }
    // Equal prices keep the map's id order, so an unchanged set of adverts is split into the same
    // pages on every call.
    std::stable_sort(found.begin(), found.end(), [buying](const Advert& l, const Advert& r) {
        const auto lp = Decimal::parse(l.price), rp = Decimal::parse(r.price);
        return buying ? lp < rp : rp < lp;
    });
    Page page;
    // Counts all matches, not the page, and must be read before found is moved from. A new desk
    // has 27 selling adverts for USDT in CNY, two of them block trades, so an ordinary search
    // counts 25 and shows 20, then 5.
    page.count = static_cast<std::int64_t>(found.size());
    page.adverts = otcPageOf(std::move(found), query.page);
    return page;
}

OtcDesk::Page OtcDesk::personAds(const std::string& uid, const std::string& side, int page, bool hideClosed) const {
    std::lock_guard lock(mutex_);
    std::vector<Advert> found;
    // Ids only rise, so walking the map backwards gives the newest first without a sort.
    for (auto it = adverts_.rbegin(); it != adverts_.rend(); ++it) {
        const auto& a = it->second;
        if (a.owner != uid || a.side != otcLower(side)) continue;
        if (hideClosed && a.state != State::open) continue;
        found.push_back(a);
    }
    Page out;
    out.count = static_cast<std::int64_t>(found.size());
    out.adverts = otcPageOf(std::move(found), page);
    return out;
}

std::optional<OtcDesk::Advert> OtcDesk::advert(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    auto it = adverts_.find(id);
    if (it == adverts_.end()) return std::nullopt;
    return it->second;
}

// An unknown uid gets a record made up for this call and not stored. Its rates are "0" and not
// empty because the endpoints parse them as JSON numbers, and empty text would not parse.
OtcDesk::Merchant OtcDesk::merchant(const std::string& uid) const {
    std::lock_guard lock(mutex_);
    if (auto it = merchants_.find(uid); it != merchants_.end()) return it->second;
    Merchant m;
    m.uid = uid;
    m.nickName = std::string(kUnnamedUser) + uid;
    m.online = true;
    m.completion = "0";
    m.complaintRate = "0";
    m.turnover = "0";
    m.phoneVerified = true;
    return m;
}

std::int64_t OtcDesk::add(Advert advert) {
    std::lock_guard lock(mutex_);
    // Replaces any id or state the caller filled in.
    advert.id = ++nextAdvert_;
    advert.state = State::open;
    // Strictly rising on the exchange's clock, so the newest is last.
    clock_ = std::max(clock_ + 1, clockMillis());
    advert.createdAt = clock_;
    if (advert.volumeBalance.empty()) advert.volumeBalance = advert.volume;
    // Read before the advert is moved into the map.
    const auto id = advert.id;
    adverts_[id] = std::move(advert);
    return id;
}

// An unknown id is refused first, then a wrong owner, then a second close. The advert stays in the
// map, so advert() and personAds() can still return it.
OtcDesk::Result OtcDesk::close(const std::string& uid, std::int64_t id) {
    std::lock_guard lock(mutex_);
    auto it = adverts_.find(id);
    if (it == adverts_.end()) return {std::string(kUnknownAdvertCode), "advert not found"};
    if (it->second.owner != uid) return {std::string(kNotOwnerCode), "not your advert"};
    if (it->second.state == State::closed) return {std::string(kAlreadyClosedCode), "advert already closed"};
    it->second.state = State::closed;
    return {};
}

// The check and the subtraction share one lock, so two orders cannot both take the last of an
// advert. With 400 left, taking 150 leaves 250, and a following 300 is refused with 250 untouched.
// Taking everything leaves 0 and the advert open.
bool OtcDesk::reserve(std::int64_t id, const Decimal& volume) {
    std::lock_guard lock(mutex_);
    auto it = adverts_.find(id);
    if (it == adverts_.end() || it->second.state != State::open) return false;
    const auto left = Decimal::parse(it->second.volumeBalance).subtract(volume);
    if (left.isNaN() || left.sign() < 0) return false;
    it->second.volumeBalance = left.toString();
    return true;
}

// Works on closed adverts too, and does nothing for an unknown id. It keeps no link to a
// reservation, so the caller must give back the same quantity, and only once.
void OtcDesk::restore(std::int64_t id, const Decimal& volume) {
    std::lock_guard lock(mutex_);
    if (auto it = adverts_.find(id); it != adverts_.end())
        it->second.volumeBalance = Decimal::parse(it->second.volumeBalance).add(volume).toString();
}

std::vector<OtcDesk::PaymentMethod> OtcDesk::paymentMethods(const std::string& uid, bool openOnly) const {
    std::lock_guard lock(mutex_);
    std::vector<PaymentMethod> out;
    auto it = methods_.find(uid);
    if (it == methods_.end()) return out;
    for (const auto& m : it->second)
        if (!openOnly || m.open) out.push_back(m);
    return out;
}

// Appends without checking the kind or how many are open; seedUser and seedCounterparty look at
// what is held before calling it.
std::int64_t OtcDesk::addPaymentMethod(const std::string& uid, PaymentMethod method) {
    std::lock_guard lock(mutex_);
    method.id = ++nextMethod_;
    const auto id = method.id;
    methods_[uid].push_back(std::move(method));
    return id;
}

void OtcDesk::seedUser(const std::string& uid) {
    // Any method, open or closed, counts as already seeded, so repeated calls do not pile up
    // copies.
    if (!paymentMethods(uid, false).empty()) return;
    PaymentMethod bank{0, kBank, "Dana Demo", "6222 0210 0112 3456", true};
    bank.bankName = "Trovane Bank";
    bank.bankOfDeposit = "Harbour Street";
    addPaymentMethod(uid, std::move(bank));
}

}  // namespace ExchangeSim
